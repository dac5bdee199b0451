#include "window/form1.h"

#include "commands/editing.h"
#include "commands/fontselection.h"
#include "commands/printing.h"
#include "keyset/accessiblekeys.h"
#include "keyset/keyclick.h"
#include "keyset/keytable.h"
#include "platform/textdata.h"
#include "typing/typingmode.h"
#include "window/layouttable.h"
#include "window/startup.h"

#include <algorithm>
#include <utility>

TForm1* Form1 = nullptr;

namespace {
const std::pair<std::string_view, TButton* TForm1::*> kButtonMembers[] = {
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
} // namespace

TForm1::TForm1()
{
    Form1 = this;
    CreateComponents();
    BindMembers();
    BindEvents();
    DescribeKeys(*this, *TntMemo1);
}

void TForm1::CreateComponents()
{
    setObjectName(QStringLiteral("Form1"));
    Font.Assign(TFont(ToQString(kWindowLayout.fontName), kWindowLayout.fontHeight));
    SetDesignedBounds(kWindowLayout.left, kWindowLayout.top, kWindowLayout.clientWidth,
                      kWindowLayout.clientHeight);

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ComponentLayout& row : kComponentLayout) {
        const TFont font = row.fontName.empty()
                               ? Font
                               : TFont(ToQString(row.fontName), row.fontHeight, row.bold);
        QWidget* widget = nullptr;
        if (row.kind == ComponentKind::Memo) {
            auto* memo = new TMemo(this);
            memo->setObjectName(ToQString(row.name));
            memo->Font.Assign(font);
            widget = memo;
        } else {
            auto* button = new TButton(this, ToQString(row.name));
            button->SetCaption(ToQString(row.caption));
            button->Font.Assign(font);
            button->SetEnabled(row.enabled);
            widget = button;
        }
        widget->setGeometry(row.left, row.top, row.width, row.height);
        tabOrder.emplace_back(row.tabOrder, widget);
    }
    std::sort(tabOrder.begin(), tabOrder.end());
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);

    FontDialog1 = new TFontDialog(this, TFont(ToQString(kFontDialogFontName), kFontDialogFontHeight));
    FontDialog1->setObjectName(QStringLiteral("FontDialog1"));
}

void TForm1::BindMembers()
{
    for (const auto& [name, member] : kButtonMembers)
        this->*member = findChild<TButton*>(ToQString(name), Qt::FindDirectChildrenOnly);
    TntMemo1 = findChild<TMemo*>(QStringLiteral("TntMemo1"), Qt::FindDirectChildrenOnly);
}

void TForm1::BindEvents()
{
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnKeyDown = [this](TObject* sender, quint16& key, Qt::KeyboardModifiers shift) { FormKeyDown(sender, key, shift); };
    TntMemo1->OnKeyPress = [this](TObject* sender, char16_t& key) { TntMemo1KeyPress(sender, key); };

    const auto bind = [this](TButton* button, void (TForm1::*handler)(TObject*)) {
        button->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
    };
    for (const ComponentLayout& row : kComponentLayout) {
        if (row.kind == ComponentKind::Button && FindKeyRow(ToQString(row.name)))
            bind(KeyNamed(row.name), &TForm1::TntButtonClick);
    }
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

TButton* TForm1::KeyNamed(std::string_view name) const
{
    for (const auto& [memberName, member] : kButtonMembers) {
        if (memberName == name)
            return this->*member;
    }
    return nullptr;
}

// ---- handlers ---------------------------------------------------------------

void TForm1::TntButtonClick(TObject* Sender)
{
    if (auto* key = qobject_cast<TButton*>(Sender))
        ClickCharacterKey(*key, *TntMemo1);
}

void TForm1::FormCreate(TObject*)
{
    RunStartup(*this);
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
    ChooseTextFont(*FontDialog1, *Button2, [this](std::string_view name) { return KeyNamed(name); }, *TntMemo1);
}

void TForm1::btSpasiClick(TObject*)
{
    InsertTwoSpaces(*TntMemo1);
}

void TForm1::Button3Click(TObject*)
{
    ClearText(*TntMemo1, *Button3);
}

void TForm1::FormKeyDown(TObject*, quint16& Key, Qt::KeyboardModifiers)
{
    MapKeyDown(Key, [this](std::string_view name) { return KeyNamed(name); });
}

void TForm1::TntMemo1KeyPress(TObject*, char16_t& Key)
{
    FilterCharacter(KeyPreview(), Key);
}

void TForm1::Button4Click(TObject*)
{
    SwitchTypingMode(*this, *Button4, *TntMemo1);
}

void TForm1::btnPrintClick(TObject*)
{
    PrintLines(*TntMemo1);
}

void TForm1::Button5Click(TObject*)
{
}
