#include "qt/mainwindow.h"

#include "qt/conversion.h"
#include "qt/editing.h"
#include "qt/fontselection.h"
#include "qt/printing.h"
#include "qt/recovery.h"
#include "qt/accessiblekeys.h"
#include "core/script/keytable.h"
#include "qt/errors.h"
#include "qt/menuactions.h"
#include "qt/textdata.h"
#include "qt/translations.h"
#include "core/script/layouttable.h"
#include "qt/startup.h"
#include "core/script/startuptext.h"
#include "qt/typingstylechoice.h"
#include "qt/droppedfiles.h"
#include "qt/textareaeditor.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMenu>
#include <QScreen>
#include <QSessionManager>
#include <algorithm>
#include <iterator>
#include <utility>

namespace {
// Qt tells assistive technology that a plain top-level widget is a client
// area (a filler to AT-SPI); the main window is the application's window.
QAccessibleInterface* MainWindowAccessible(const QString&, QObject* object)
{
    auto* window = qobject_cast<MainWindow*>(object);
    return window && window->isWindow() ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}
} // namespace

MainWindow::MainWindow()
{
    static const bool installed = [] {
        QAccessible::installFactory(MainWindowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAcceptDrops(true);
    AskBeforeSessionEnds();
    CreateComponents();
    typing_ = std::make_unique<WindowTyping>(
        *textArea, [this](ComponentId key) { return Key(key); }, [this](ComponentId key) { emit KeyWritten(key); });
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
    designedFont_ = {ToQString(kWindowLayout.fontName), kWindowLayout.fontHeight};
    setFont(designedFont_.At(1.0));
    // The client area's designed size is also the smallest the window may get.
    designedTopLeft_ = {kWindowLayout.left, kWindowLayout.top};
    designedClientSize_ = {kWindowLayout.clientWidth, kWindowLayout.clientHeight};
    setMinimumSize(designedClientSize_);
    resize(designedClientSize_);
    move(designedTopLeft_);

    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ComponentLayout& row : kComponentLayout) {
        const QString family = ToQString(row.fontName.empty() ? kWindowLayout.fontName : row.fontName);
        const int height = row.fontName.empty() ? kWindowLayout.fontHeight : row.fontHeight;
        const bool bold = !row.fontName.empty() && row.bold;
        const QString name = ToQString(row.id.Name());
        QWidget* widget = nullptr;
        if (row.kind == ComponentKind::Memo) {
            textArea = new TextArea(this, name);
            textArea->SetTextFont(LayoutFont{family, height, bold});
            widget = &textArea->QtView();
        } else {
            auto* button = new KeyButton(this, name);
            button->setText(ToQString(row.caption));
            button->SetDesignedFont({family, height, bold});
            button->setEnabled(row.enabled);
            buttons_[row.id.Index()] = button;
            widget = button;
        }
        layout_.Add(*widget, QRect(row.left, row.top, row.width, row.height));
        tabOrder.emplace_back(row.tabOrder, widget);
    }
    // Tab and Shift+Tab visit every control in the designed order.
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    clearButton = Key("Button3");
    modeButton = Key("Button4");
    fontButton = Key("Button2");
    aboutButton = Key("Button1");
    infoButton = Key("Button5");
    printButton = Key("btnPrint");
    klipButton = Key("btKlip");
    spaceButton = Key("btSpasi");
    enterButton = Key("btEnter");

    document_ = std::make_unique<DocumentFiles>(*textArea, *this, ToQString(kWindowTitle));
}

void MainWindow::BindEvents()
{
    // Batak mode's typing has every key pressed in the window first.
    textArea->SetKeyTyping(typing_.get());
    for (KeyButton* button : buttons_) {
        if (button)
            button->SetKeyTyping(typing_.get());
    }
    textArea->OutgoingText = TextAsItLeaves;
    // With a file's text in the window there is no notice to agree to, and
    // the keys type into it.
    connect(document_.get(), &DocumentFiles::Opened, this, [this] {
        clearButton->setText(QStringLiteral("CLEAR"));
        textArea->SetFocus();
    });

    for (KeyButton* button : buttons_) {
        // Keys write into the text: a mouse click leaves the typing there, as
        // under an on-screen keyboard. The focus moves before the click runs,
        // so that a dialog the click opens gives it back there.
        if (button)
            connect(button, &KeyButton::PressedByMouse, this,
                    [this] { textArea->QtView().setFocus(Qt::MouseFocusReason); });
    }
    const auto onClick = [this](KeyButton* button, auto handler) {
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
    onClick(fontButton, [this] { ChooseTextFont(*fontButton, keys_, *textArea); });
    onClick(modeButton, [this] { ModeClicked(); });
    onClick(infoButton, [] {}); // the designed window's "i" does nothing
}

void MainWindow::DescribeKeys()
{
    textArea->SetAccessibleName(Translated("Form1", "Text"));
    DescribeCharacterKeys();
    for (const CommandDescription& command : kCommandDescriptions) {
        KeyButton& button = *Key(command.key);
        button.SetAccessibleDescription(Translated("CommandDescription", command.description));
        button.SetToolTipText(Translated("CommandDescription", command.description));
    }
    // The text area's font decides what Ka and vowel sign U write.
    connect(textArea, &TextArea::FontChanged, this, &MainWindow::DescribeCharacterKeys);
}

void MainWindow::DescribeCharacterKeys()
{
    for (const KeyRow& row : kKeyTable) {
        const QString description = KeyDescription(row, textArea->TextFont().family);
        KeyButton& key = *Key(row.key);
        key.SetAccessibleName(KeyAccessibleName(row, textArea->TextFont().family));
        key.SetAccessibleDescription(description);
        key.SetToolTipText(description);
    }
}

void MainWindow::BuildMenus()
{
    // The text area's own entries, top to bottom: the file commands, the
    // conversions, the typing styles; Qt's editing entries follow them.
    std::vector<MenuEntry> items;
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
    typing_->Click(key);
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

void MainWindow::AskBeforeSessionEnds()
{
    // The end of the session asks the same question as closing the window;
    // a window that must stay cancels the logout where the session allows it.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        if (!isVisible() || !manager.allowsInteraction())
            return;
        bool canClose = true;
        RunHandler([&] { canClose = CanClose(); });
        manager.release();
        if (!canClose)
            manager.cancel();
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    RunHandler([&] { canClose = CanClose(); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event)
{
    if (!LocalFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFilesOf(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // Opened once the drop is over, so that a question asked for them does
    // not run inside the drop.
    QMetaObject::invokeMethod(
        this, [this, paths] { RunHandler([&] { document_->OpenDropped(paths); }); }, Qt::QueuedConnection);
}

QString MainWindow::ShownTitle() const
{
    QString shown = windowTitle();
    return shown.replace(QStringLiteral("[*]"), isWindowModified() ? QStringLiteral("*") : QString());
}

// ---- where the window opens -----------------------------------------------------

WindowPlacement MainWindow::Fitted(QMargins frame) const
{
    QScreen* screen = QGuiApplication::screenAt(designedTopLeft_);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const WindowPlacement designed{designedTopLeft_, designedClientSize_};
    return screen ? FitOnScreen(designed, frame, screen->availableGeometry()) : designed;
}

void MainWindow::Place(const WindowPlacement& placement)
{
    if (placement.scale != layout_.Scale()) {
        // The same fonts drawn smaller or larger: no change of the fonts themselves.
        setFont(designedFont_.At(placement.scale));
        layout_.SetScale(placement.scale);
        for (KeyButton* button : buttons_) {
            if (button)
                button->SetLayoutScale(placement.scale);
        }
        textArea->SetLayoutScale(placement.scale);
    }
    setMinimumSize(placement.clientSize);
    resize(placement.clientSize);
    move(placement.outerTopLeft);
    placement_ = placement;
}

void MainWindow::CorrectPlacementForFrame()
{
    // Once: from here on the place is the user's. Where the frame changes
    // nothing, the window is left alone.
    const WindowPlacement fitted = Fitted(windowHandle()->frameMargins());
    correctPlacement_ = false;
    if (fitted != placement_)
        Place(fitted);
}

void MainWindow::ShowDesigned()
{
    // Before the first show the frame is known only if the window was shown
    // before; otherwise none is assumed until the window manager adds it.
    Place(Fitted(QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                          frameGeometry().right() - geometry().right(),
                          frameGeometry().bottom() - geometry().bottom())));
    correctPlacement_ = true;
    if (!focusWidget()) {
        // Enabled controls in tab order; the chain starts after the window.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            if (w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
    show();
}

bool MainWindow::event(QEvent* event)
{
    // The native window exists from the first show (or winId()) on, and may
    // be made anew; the placement's correction watches it.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
        WatchWindowHandle();
    return QWidget::event(event);
}

void MainWindow::WatchWindowHandle()
{
    QWindow* window = windowHandle();
    if (window == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window;
    if (window)
        window->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The first exposure comes once the window manager has framed the window.
    if (event->type() == QEvent::Expose && correctPlacement_ && watched == watchedWindow_.data()
        && watchedWindow_->isExposed())
        CorrectPlacementForFrame();
    return QWidget::eventFilter(watched, event);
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
