/*
 * Builds the main window from the core's layout table and passes its events on to the typing,
 * document and command code. The constructor's order matters: CreateComponents fills the members,
 * buttons_ and document_ that binding, describing and the menus then use. Character keys share one
 * click handler, while keystrokes go through typing_, which edits the text itself or clicks a key
 * found through keys_. Changes in the text area reach document_ through OnChange. Start comes
 * after construction and decides which text the window opens with.
 */
#include "window/form1.h"

#include "commands/conversion.h"
#include "commands/editing.h"
#include "commands/fontselection.h"
#include "commands/printing.h"
#include "commands/recovery.h"
#include "keyset/accessiblekeys.h"
#include "keyset/keyclick.h"
#include "keyset/keytable.h"
#include "platform/errors.h"
#include "platform/menuactions.h"
#include "platform/textdata.h"
#include "platform/translations.h"
#include "typing/batakmodekeys.h"
#include "window/layouttable.h"
#include "window/startup.h"
#include "window/startuptext.h"
#include "window/typingstylechoice.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// Pairs a component of the layout with the TForm1 member that points to its button, so one loop
// over the layout can fill the named members.
struct ButtonMember {
    ComponentId id;
    TButton* TForm1::*member;
};

// Entries are found by id, so their order is free. A new button needs a layout row, a member in
// the class and an entry here; the static_assert below stops the build when the entry is left out
// or doubled.
constexpr ButtonMember kButtonMembers[] = {
    {"btGa", &TForm1::btGa}, {"btQa", &TForm1::btQa}, {"btKa", &TForm1::btKa}, {"btZa", &TForm1::btZa},
    {"btJa", &TForm1::btJa}, {"btCa", &TForm1::btCa}, {"btNga", &TForm1::btNga}, {"btU", &TForm1::btU},
    {"btI", &TForm1::btI}, {"btA", &TForm1::btA}, {"btO", &TForm1::btO}, {"btDa", &TForm1::btDa},
    {"btTa", &TForm1::btTa}, {"btNya", &TForm1::btNya}, {"btVa", &TForm1::btVa}, {"btFa", &TForm1::btFa},
    {"btPa", &TForm1::btPa}, {"btNa", &TForm1::btNa}, {"btYa", &TForm1::btYa}, {"btMa", &TForm1::btMa},
    {"btBa", &TForm1::btBa}, {"btSa", &TForm1::btSa}, {"btWa", &TForm1::btWa}, {"btLa", &TForm1::btLa},
    {"btRa", &TForm1::btRa}, {"btKha", &TForm1::btKha}, {"btHa", &TForm1::btHa}, {"btXa", &TForm1::btXa},
    {"btSad", &TForm1::btSad}, {"btYar", &TForm1::btYar}, {"btCek", &TForm1::btCek},
    {"btSya", &TForm1::btSya}, {"btiKu", &TForm1::btiKu}, {"btKra", &TForm1::btKra},
    {"btKal", &TForm1::btKal}, {"btPAE", &TForm1::btPAE}, {"btPU", &TForm1::btPU}, {"btPI", &TForm1::btPI},
    {"btBor", &TForm1::btBor}, {"btPE", &TForm1::btPE}, {"btPO", &TForm1::btPO}, {"btEh", &TForm1::btEh},
    {"btHij", &TForm1::btHij}, {"btDua", &TForm1::btDua}, {"btTil", &TForm1::btTil},
    {"btOpa", &TForm1::btOpa}, {"btLim", &TForm1::btLim}, {"btGen", &TForm1::btGen},
    {"btTuj", &TForm1::btTuj}, {"btDal", &TForm1::btDal}, {"btSal", &TForm1::btSal},
    {"btSap", &TForm1::btSap}, {"btSpasi", &TForm1::btSpasi}, {"btKlip", &TForm1::btKlip},
    {"Button1", &TForm1::Button1}, {"btnTa", &TForm1::btnTa}, {"btWa2", &TForm1::btWa2},
    {"btP2", &TForm1::btP2}, {"btEnter", &TForm1::btEnter}, {"btUpperU", &TForm1::btUpperU},
    {"Button2", &TForm1::Button2}, {"btRiak", &TForm1::btRiak}, {"Button3", &TForm1::Button3},
    {"Button4", &TForm1::Button4}, {"btnPrint", &TForm1::btnPrint}, {"Button5", &TForm1::Button5},
};

// Every button of the layout has exactly one member, and only buttons do.
constexpr bool EachButtonHasOneMember()
{
    for (const ComponentLayout& row : kComponentLayout) {
        // A button left out counts 0 and one listed twice counts 2, and both fail. A row that is
        // not a button, such as the text area, must count 0.
        int members = 0;
        for (const ButtonMember& entry : kButtonMembers)
            members += entry.id == row.id ? 1 : 0;
        if (members != (row.kind == ComponentKind::Button ? 1 : 0))
            return false;
    }
    return true;
}
static_assert(EachButtonHasOneMember(), "each button of the layout needs one member of TForm1");

// Gives null for a component that is no button. CreateComponents uses the result unchecked, which
// holds because it asks for button rows alone and the static_assert has found an entry for each of
// them.
constexpr TButton* TForm1::* MemberOf(ComponentId id)
{
    for (const ButtonMember& entry : kButtonMembers) {
        if (entry.id == id)
            return entry.member;
    }
    return nullptr;
}
} // namespace

TForm1::TForm1()
{
    CreateComponents();
    BindEvents();
    DescribeKeys();
    BuildMenus();
    MarkMisorderedSigns(*TntMemo1);
    // The style is set before the menu and the Mode button are refreshed, since both show what
    // typing_ holds. The refresh also needs styleActions_, which BuildMenus fills.
    typing_.SetStyle(RememberedTypingStyle());
    RefreshMenuActions(styleActions_);
    DescribeModeButton(*Button4, KeyPreview(), typing_.Style());
}

// document_ is destroyed once this body ends, and the text area later, with the window's children.
// A change reported in between would reach TntMemo1Change with no document left.
TForm1::~TForm1()
{
    // The text area goes after the document does.
    TntMemo1->OnChange = nullptr;
}

void TForm1::CreateComponents()
{
    setObjectName(QStringLiteral("Form1"));
    // Set before the loop, because rows without a font name of their own take the form's font.
    Font = TFont(ToQString(kWindowLayout.fontName), kWindowLayout.fontHeight);
    SetDesignedBounds(kWindowLayout.left, kWindowLayout.top, kWindowLayout.clientWidth,
                      kWindowLayout.clientHeight);

    // Layout rows need not stand in tab order, so each control is kept with its number and sorted
    // afterwards: rows numbered 2, 0, 1 are visited as 0, 1, 2.
    std::vector<std::pair<int, TControl*>> tabOrder;
    for (const ComponentLayout& row : kComponentLayout) {
        const TFont font = row.fontName.empty()
                               ? Font
                               : TFont(ToQString(row.fontName), row.fontHeight, row.bold);
        const QString name = ToQString(row.id.Name());
        TControl* control = nullptr;
        if (row.kind == ComponentKind::Memo) {
            TntMemo1 = new TMemo(this, name);
            TntMemo1->Font = font;
            control = TntMemo1;
        } else {
            auto* button = new TButton(this, name);
            button->SetTag(static_cast<int>(row.id.Index()));
            button->SetCaption(ToQString(row.caption));
            button->Font = font;
            button->SetEnabled(row.enabled);
            // Each button is stored twice: by index for KeyNamed, and in its named member for the
            // handlers. The text area's place in buttons_ stays null.
            buttons_[row.id.Index()] = button;
            this->*MemberOf(row.id) = button;
            control = button;
        }
        control->SetBounds(row.left, row.top, row.width, row.height);
        tabOrder.emplace_back(row.tabOrder, control);
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TControl*> controls;
    for (const auto& [order, control] : tabOrder)
        controls.push_back(control);
    SetTabOrder(controls);
    // Keys write into the text: a mouse click leaves the typing there.
    SetMouseClickFocus(TntMemo1);

    FontDialog1 = new TFontDialog(this, TFont(ToQString(kFontDialogFontName), kFontDialogFontHeight));
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));

    // Made last because it takes the text area by reference, but still within this method:
    // BindEvents sets a handler on it right after.
    document_ = std::make_unique<TDocument>(*TntMemo1, *this, ToQString(kWindowTitle));
}

void TForm1::BindEvents()
{
    OnKeyDown = [this](TObject* sender, KeyboardKey& key, const Keystroke& stroke) { FormKeyDown(sender, key, stroke); };
    TntMemo1->OnKeyPress = [this](TObject* sender, char16_t& key) { TntMemo1KeyPress(sender, key); };
    TntMemo1->OnChange = [this](TObject* sender) { TntMemo1Change(sender); };
    TntMemo1->OutgoingText = TextAsItLeaves;
    OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
    OnDropFiles = [this](TObject* sender, const QStringList& paths) { FormDropFiles(sender, paths); };
    // With a file's text in the window there is no notice to agree to, and
    // the keys type into it.
    document_->OnOpened = [this] {
        Button3->SetCaption(QStringLiteral("CLEAR"));
        TntMemo1->SetFocus();
    };

    // Wraps a member function as a click handler. The sender is passed along, which is how the one
    // handler of the character keys knows which key was clicked.
    const auto bind = [this](TButton* button, void (TForm1::*handler)(TObject*)) {
        button->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    for (const KeyRow& row : kKeyTable)
        bind(&KeyNamed(row.key), &TForm1::TntButtonClick);
    bind(btSpasi, &TForm1::btSpasiClick);
    bind(btEnter, &TForm1::btEnterClick);
    bind(btKlip, &TForm1::btKlipClick);
    bind(Button1, &TForm1::Button1Click);
    bind(Button3, &TForm1::Button3Click);
    bind(Button5, &TForm1::Button5Click);
    bind(btnPrint, &TForm1::btnPrintClick);
    bind(Button2, &TForm1::Button2Click);
    bind(Button4, &TForm1::Button4Click);
}

// Command buttons are described once, as their texts do not depend on the font. The character keys
// are described now and again at each font change.
void TForm1::DescribeKeys()
{
    TntMemo1->SetAccessibleName(Translated("Form1", "Text"));
    DescribeCharacterKeys();
    for (const CommandDescription& command : kCommandDescriptions) {
        TButton& button = KeyNamed(command.key);
        button.SetAccessibleDescription(Translated("CommandDescription", command.description));
        button.SetHint(Translated("CommandDescription", command.description));
    }
    // The text area's font decides what Ka and vowel sign U write.
    connect(TntMemo1, &TMemo::FontChanged, this, &TForm1::DescribeCharacterKeys);
}

void TForm1::DescribeCharacterKeys()
{
    for (const KeyRow& row : kKeyTable) {
        // Name and description are worked out from the text area's current font and replace the
        // earlier ones, so this may run any number of times. The hint repeats the description, so
        // mouse users and screen readers get the same words.
        const QString description = KeyDescription(row, TntMemo1->Font.Name()) + QStringLiteral(". ")
                                    + BatakModeKeys(row.key);
        TButton& key = KeyNamed(row.key);
        key.SetAccessibleName(KeyAccessibleName(row, TntMemo1->Font.Name()));
        key.SetAccessibleDescription(description);
        key.SetHint(description);
    }
}

void TForm1::BuildMenus()
{
    // The text area's own entries, top to bottom: the file commands, the
    // conversions, the typing styles; Qt's editing entries follow them.
    std::vector<TMenuItem> items;
    std::ranges::move(FileMenuItems(*document_), std::back_inserter(items));
    items.emplace_back(); // a separator
    std::ranges::move(ConversionMenuItems(*TntMemo1), std::back_inserter(items));
    items.emplace_back(); // a separator
    // Reads the style when called, not when the menu is built, so the menu can follow a style set
    // later.
    const auto currentStyle = [this] { return typing_.Style(); };
    const auto chooseStyle = [this](TypingStyle style) { TypingStyleClick(style); };
    // The style menu must stay the last item: its actions are taken below from
    // contextActions_.back(). An entry added after it would make back() a different action,
    // perhaps one without a menu.
    AddTypingStyleMenu(items, currentStyle, chooseStyle);
    contextActions_ = MakeMenuActions(*this, items);
    TntMemo1->SetContextMenuActions(contextActions_);
    // A right click on the Mode button offers the same style actions.
    styleActions_ = contextActions_.back()->menu()->actions();
    Button4->setContextMenuPolicy(Qt::ActionsContextMenu);
    // These are the same action objects as in the submenu, not copies, so one RefreshMenuActions
    // brings both menus up to date.
    Button4->addActions(styleActions_);
}

TButton& TForm1::KeyNamed(ComponentId key) const
{
    // Valid once CreateComponents has run, and for buttons only: the text area's entry is null and
    // must not be asked for.
    return *buttons_[key.Index()];
}

// ---- handlers ---------------------------------------------------------------

void TForm1::TntButtonClick(TObject* Sender)
{
    // A sender that is no button gives null, and the click is ignored.
    if (TButton* key = TButton::FromSender(Sender))
        ClickCharacterKey(*key, *TntMemo1);
}

void TForm1::Start(const QStringList& arguments)
{
    RunHandler([&] {
        RunStartup(*this, *TntMemo1, keys_);
        // The start-up text counts as unchanged.
        document_->MarkKept();
        // Comes after MarkKept: a restored text is still unsaved, and marking it kept here would
        // let it go without a question.
        OpenCommandLineFile(arguments);
    });
}

void TForm1::OpenCommandLineFile(const QStringList& arguments)
{
    // Text left unsaved by a program that ended comes first.
    const QString file = arguments.isEmpty() ? QString() : arguments.first();
    // A restored text wins over the file, which is then not opened over it. With {a.txt} and
    // nothing restored, a.txt opens without a question, as it replaces just the start-up text.
    // Without arguments left text is still offered, and arguments after the first are not used.
    if (!OfferLeftText(*document_, file) && !file.isEmpty())
        document_->OpenFile(file, false);
}

void TForm1::btKlipClick(TObject*)
{
    CopyWholeText(*TntMemo1);
}

void TForm1::Button1Click(TObject*)
{
    ShowAbout();
}

void TForm1::btEnterClick(TObject*)
{
    AppendLineBreak(*TntMemo1);
}

void TForm1::Button2Click(TObject*)
{
    ChooseTextFont(*FontDialog1, *Button2, keys_, *TntMemo1);
}

void TForm1::btSpasiClick(TObject*)
{
    InsertTwoSpaces(*TntMemo1);
}

void TForm1::Button3Click(TObject*)
{
    ClearText(*TntMemo1, *Button3);
}

void TForm1::FormKeyDown(TObject*, KeyboardKey& Key, const Keystroke& Stroke)
{
    // Key is passed by reference: typing_ sets it to None when it has used the stroke for an edit
    // or a key click. KeyPreview doubles as the switch for Batak mode.
    typing_.KeyDown(Key, Stroke, KeyPreview(), *TntMemo1, keys_);
}

void TForm1::TntMemo1KeyPress(TObject*, char16_t& Key)
{
    // The second stage of a keystroke: a character the typing rules drop becomes 0 here, before it
    // is typed into the text.
    typing_.FilterCharacter(Key, KeyPreview());
}

void TForm1::Button4Click(TObject*)
{
    // Reset comes first so that a pending backslash from the old mode cannot join the first key of
    // the new one. The description comes last because SwitchTypingMode flips KeyPreview, which it
    // reads.
    typing_.Reset();
    SwitchTypingMode(*this, *Button4, *TntMemo1);
    DescribeModeButton(*Button4, KeyPreview(), typing_.Style());
}

void TForm1::btnPrintClick(TObject*)
{
    PrintLines(*TntMemo1);
}

void TForm1::Button5Click(TObject*)
{
}

void TForm1::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = document_->MaybeSave();
    // Closing is told to the document only when the text may go. After a Cancel the window stays
    // open and the document has to carry on as before.
    if (CanClose)
        document_->Closing();
}

void TForm1::FormDropFiles(TObject*, const QStringList& Paths)
{
    document_->OpenDropped(Paths);
}

void TForm1::TntMemo1Change(TObject*)
{
    document_->TextChanged();
}

void TForm1::TypingStyleClick(TypingStyle style)
{
    // The new style is in typing_ before the refresh, because the style actions read it from
    // there.
    ChooseTypingStyle(style, typing_, *Button4, KeyPreview());
    RefreshMenuActions(styleActions_);
}
