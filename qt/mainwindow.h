#pragma once
// The main window: 57 character keys made from the layout table, the command
// buttons and the text area, at their designed places and scaled as one; the close question and files dropped on the window.

#include "qt/documentfiles.h"
#include "core/script/components.h"
#include "qt/keylookup.h"
#include "qt/keybutton.h"
#include "qt/font.h"
#include "qt/textarea.h"
#include "qt/windowplacement.h"
#include "qt/windowtyping.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <memory>

class QAction;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Runs start-up once the components exist: the start-up text, then a
    // text left behind by a program that ended, or the file the program was
    // given (`mirong FILE`: arguments {FILE}).
    void Start(const QStringList& arguments);

    TextArea* textArea = nullptr;
    // Shows AGREE under the start-up notice; once agreed to, CLEAR empties the text.
    KeyButton* clearButton = nullptr;
    // Switches between Latin and Batak typing; its right-click menu chooses the typing style.
    KeyButton* modeButton = nullptr;
    KeyButton* fontButton = nullptr;
    KeyButton* aboutButton = nullptr;
    // Does nothing: the designed window has it.
    KeyButton* infoButton = nullptr;
    KeyButton* printButton = nullptr;
    // Copies the whole text to the clipboard.
    KeyButton* klipButton = nullptr;
    KeyButton* spaceButton = nullptr;
    KeyButton* enterButton = nullptr;

    // The key or command button that is that component (not the text area).
    KeyButton* Key(ComponentId key) const { return buttons_[key.Index()]; }

    // The file behind the text.
    DocumentFiles& Document() const { return *document_; }
    // A typing style chosen from the Mode button's or the text area's menu.
    void TypingStyleClick(TypingStyle style);

    // Asked before the window closes, by the user or by the end of the
    // session: offers unsaved text for saving; false keeps the window open.
    bool CanClose();

    // Shows the window where it was designed and gives the focus to the
    // first enabled control in tab order. Where that place would put part of
    // the window, frame included, off the available area, the window moves
    // only as far as needed; on a screen too small for it the whole layout is
    // drawn smaller. The frame is known only once the window manager has
    // framed the window: the place is corrected once then if needed.
    void ShowDesigned();

    // The factor the whole layout is drawn at: 1, or less on a screen too
    // small for the designed window.
    double LayoutScale() const { return layout_.Scale(); }

    // The title as the title bar shows it: the "[*]" of the title stands for
    // the unsaved mark, "*" while the window is modified and nothing otherwise.
    QString ShownTitle() const;

    TypingStyle CurrentTypingStyle() const { return typing_->Style(); }
    // Keys pressed in the window write Batak letters (the Mode button switches).
    bool BatakMode() const { return typing_->BatakMode(); }
    // What Batak mode makes of a key pressed in the window.
    KeyTyping& Typing() const { return *typing_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Files dropped from a file manager anywhere on the window, the text area
    // included.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    // A key wrote what it writes: clicked, or through Batak mode's typing.
    void KeyWritten(ComponentId key);

private:
    void CreateComponents();
    void BindEvents();
    void DescribeKeys();
    void BuildMenus();
    void DescribeCharacterKeys();
    void OpenCommandLineFile(const QStringList& arguments);
    void AskBeforeSessionEnds();

    // The designed window fitted on its screen with this frame around it.
    WindowPlacement Fitted(QMargins frame) const;
    void Place(const WindowPlacement& placement);
    void CorrectPlacementForFrame();
    void WatchWindowHandle();

    // What the keys and buttons do.
    // What the key writes, clicked or reached through Batak mode's typing.
    void WriteKey(ComponentId key);
    void ClearClicked();
    void ModeClicked();

    // The window's own font as designed, which the keys without a font of
    // their own use.
    LayoutFont designedFont_;
    DesignedLayout layout_;
    QPoint designedTopLeft_;
    QSize designedClientSize_;
    WindowPlacement placement_;
    // Shown, but not yet placed for the frame the window manager gave it.
    bool correctPlacement_ = false;
    // A guarded pointer: the handle goes while QWidget's destructor runs,
    // after this window's own part is gone, so no handler of ours may run then.
    QPointer<QWindow> watchedWindow_;

    std::array<KeyButton*, kComponentCount> buttons_{};
    // The keys by component, as start-up, typing and the font button reach them.
    const KeyLookup keys_ = [this](ComponentId key) -> KeyButton& { return *Key(key); };
    std::unique_ptr<DocumentFiles> document_;
    std::unique_ptr<WindowTyping> typing_;
    // The text area's context menu, made once; its shortcuts work in the whole window.
    QList<QAction*> contextActions_;
    // The typing styles, in the text area's submenu and the Mode button's menu alike.
    QList<QAction*> styleActions_;
};
