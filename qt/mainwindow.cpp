#include "qt/mainwindow.h"

#include "qt/conversion.h"
#include "qt/editing.h"
#include "qt/fontselection.h"
#include "qt/printing.h"
#include "qt/recovery.h"
#include "qt/accessiblekeys.h"
#include "qt/keyclick.h"
#include "core/script/keytable.h"
#include "qt/errors.h"
#include "qt/menuactions.h"
#include "qt/textdata.h"
#include "qt/translations.h"
#include "qt/batakmodekeys.h"
#include "core/script/layouttable.h"
#include "qt/startup.h"
#include "core/script/startuptext.h"
#include "qt/typingstylechoice.h"

#include <QAction>
#include <QMenu>
#include <algorithm>
#include <iterator>
#include <utility>

MainWindow::MainWindow()
{
    CreateComponents();
    typing_ = std::make_unique<WindowTyping>(*textArea, [this](ComponentId key) { WriteKey(key); });
    BindEvents();
    DescribeKeys();
    BuildMenus();
    MarkMisorderedSigns(*textArea);
    typing_->SetStyle(RememberedTypingStyle());
    RefreshMenuActions(styleActions_);
    DescribeModeButton(*modeButton, BatakMode(), typing_->Style());
}

MainWindow::~MainWindow()
{
}

void MainWindow::CreateComponents()
{
    setObjectName(QStringLiteral("Form1"));
    Font = TFont(ToQString(kWindowLayout.fontName), kWindowLayout.fontHeight);
    SetDesignedBounds(kWindowLayout.left, kWindowLayout.top, kWindowLayout.clientWidth,
                      kWindowLayout.clientHeight);

    std::vector<std::pair<int, TControl*>> tabOrder;
    for (const ComponentLayout& row : kComponentLayout) {
        const TFont font = row.fontName.empty()
                               ? Font
                               : TFont(ToQString(row.fontName), row.fontHeight, row.bold);
        const QString name = ToQString(row.id.Name());
        TControl* control = nullptr;
        if (row.kind == ComponentKind::Memo) {
            textArea = new TextArea(this, name);
            textArea->Font = font;
            control = textArea;
        } else {
            auto* button = new TButton(this, name);
            button->SetCaption(ToQString(row.caption));
            button->Font = font;
            button->SetEnabled(row.enabled);
            buttons_[row.id.Index()] = button;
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
    clearButton = Key("Button3");
    modeButton = Key("Button4");
    fontButton = Key("Button2");
    aboutButton = Key("Button1");
    infoButton = Key("Button5");
    printButton = Key("btnPrint");
    klipButton = Key("btKlip");
    spaceButton = Key("btSpasi");
    enterButton = Key("btEnter");
    // Keys write into the text: a mouse click leaves the typing there.
    SetMouseClickFocus(textArea);

    fontDialog = new TFontDialog(this, TFont(ToQString(kFontDialogFontName), kFontDialogFontHeight));
    fontDialog->setObjectName(QStringLiteral("FontDialog1"));

    document_ = std::make_unique<DocumentFiles>(*textArea, *this, ToQString(kWindowTitle));
}

void MainWindow::BindEvents()
{
    // Batak mode's typing has every key pressed in the window first.
    textArea->SetKeyTyping(typing_.get());
    for (TButton* button : buttons_) {
        if (button)
            button->SetKeyTyping(typing_.get());
    }
    textArea->OutgoingText = TextAsItLeaves;
    // With a file's text in the window there is no notice to agree to, and
    // the keys type into it.
    document_->OnOpened = [this] {
        clearButton->SetCaption(QStringLiteral("CLEAR"));
        textArea->SetFocus();
    };

    const auto onClick = [this](TButton* button, auto handler) {
        connect(button, &QPushButton::clicked, this, [handler] { RunHandler(handler); });
    };
    for (const KeyRow& row : kKeyTable)
        onClick(Key(row.key), [this, key = row.key] { WriteKey(key); });
    onClick(spaceButton, [this] { WriteKey(ComponentId("btSpasi")); });
    onClick(enterButton, [this] { AppendLineBreak(*textArea); });
    onClick(klipButton, [this] { CopyWholeText(*textArea); });
    onClick(aboutButton, [] { ShowAbout(); });
    onClick(clearButton, [this] { ClearText(*textArea, *clearButton); });
    onClick(printButton, [this] { PrintLines(*textArea); });
    onClick(fontButton, [this] { ChooseTextFont(*fontDialog, *fontButton, keys_, *textArea); });
    onClick(modeButton, [this] { ModeClicked(); });
    onClick(infoButton, [] {}); // the designed window's "i" does nothing
}

void MainWindow::DescribeKeys()
{
    textArea->SetAccessibleName(Translated("Form1", "Text"));
    DescribeCharacterKeys();
    for (const CommandDescription& command : kCommandDescriptions) {
        TButton& button = *Key(command.key);
        button.SetAccessibleDescription(Translated("CommandDescription", command.description));
        button.SetHint(Translated("CommandDescription", command.description));
    }
    // The text area's font decides what Ka and vowel sign U write.
    connect(textArea, &TextArea::FontChanged, this, &MainWindow::DescribeCharacterKeys);
}

void MainWindow::DescribeCharacterKeys()
{
    for (const KeyRow& row : kKeyTable) {
        const QString description = KeyDescription(row, textArea->Font.Name()) + QStringLiteral(". ")
                                    + BatakModeKeys(row.key);
        TButton& key = *Key(row.key);
        key.SetAccessibleName(KeyAccessibleName(row, textArea->Font.Name()));
        key.SetAccessibleDescription(description);
        key.SetHint(description);
    }
}

void MainWindow::BuildMenus()
{
    // The text area's own entries, top to bottom: the file commands, the
    // conversions, the typing styles; Qt's editing entries follow them.
    std::vector<TMenuItem> items;
    std::ranges::move(FileMenuItems(*document_), std::back_inserter(items));
    items.emplace_back(); // a separator
    std::ranges::move(ConversionMenuItems(*textArea), std::back_inserter(items));
    items.emplace_back(); // a separator
    const auto currentStyle = [this] { return typing_->Style(); };
    const auto chooseStyle = [this](TypingStyle style) { TypingStyleClick(style); };
    AddTypingStyleMenu(items, currentStyle, chooseStyle);
    contextActions_ = MakeMenuActions(*this, items);
    textArea->SetContextMenuActions(contextActions_);
    // A right click on the Mode button offers the same style actions.
    styleActions_ = contextActions_.back()->menu()->actions();
    modeButton->setContextMenuPolicy(Qt::ActionsContextMenu);
    modeButton->addActions(styleActions_);
}

// ---- what the keys and buttons do --------------------------------------------

void MainWindow::WriteKey(ComponentId key)
{
    if (key == ComponentId("btSpasi"))
        InsertTwoSpaces(*textArea);
    else
        WriteCharacterKey(key, *Key(key), *textArea);
    emit KeyWritten(key);
}

void MainWindow::Start(const QStringList& arguments)
{
    RunHandler([&] {
        RunStartup(*this, *textArea, keys_);
        // The start-up text counts as unchanged.
        document_->MarkKept();
        OpenCommandLineFile(arguments);
    });
}

void MainWindow::OpenCommandLineFile(const QStringList& arguments)
{
    // Text left unsaved by a program that ended comes first.
    const QString file = arguments.isEmpty() ? QString() : arguments.first();
    if (!OfferLeftText(*document_, file) && !file.isEmpty())
        document_->OpenFile(file, false);
}

bool MainWindow::CanClose()
{
    const bool canClose = document_->MaybeSave();
    if (canClose)
        document_->Closing();
    return canClose;
}

void MainWindow::FilesDropped(const QStringList& paths)
{
    document_->OpenDropped(paths);
}

void MainWindow::ModeClicked()
{
    SwitchTypingMode(*typing_, *modeButton, *textArea);
    DescribeModeButton(*modeButton, BatakMode(), typing_->Style());
}

void MainWindow::TypingStyleClick(TypingStyle style)
{
    ChooseTypingStyle(style, *typing_, *modeButton, BatakMode());
    RefreshMenuActions(styleActions_);
}
