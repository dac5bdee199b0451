#pragma once
// The top-level window: caption, designed position and client size, window
// font, tab order, the close question and dropped files.

#include "qt/font.h"
#include "qt/windowplacement.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <initializer_list>
#include <vector>

class TControl;

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();

    TFont Font{[this] { setFont(Font.ToQFont(layoutScale_)); }};

    // The title as the caption bar shows it: "[*]" in the caption stands for
    // the unsaved mark, "*" while the mark is set and nothing otherwise.
    QString Caption() const;
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    bool CaptionMarked() const { return isWindowModified(); }
    void SetCaptionMarked(bool marked) { setWindowModified(marked); }

    // The outer top-left corner on the screen and the size of the client
    // area, which is also the smallest the window may get.
    void SetDesignedBounds(int left, int top, int clientWidth, int clientHeight);

    // The control that has the keyboard focus after a mouse click on any
    // button, as the text does under an on-screen keyboard (none: the focus
    // stays where it is).
    void SetMouseClickFocus(TControl* control) { mouseClickFocus_ = control; }
    // A button is being pressed with the mouse.
    void ButtonPressedByMouse();

    // Tab and Shift+Tab visit the controls in this order. Every control of
    // the window is in it, and so follows the window's layout scale.
    void SetTabOrder(const std::vector<TControl*>& controls);

    // The factor the whole layout is drawn at: 1, or less on a screen too
    // small for the designed window.
    double LayoutScale() const { return layoutScale_; }

    // Shows the window where it was designed and gives the focus to the
    // first enabled control in tab order. Where that place would put part of
    // the window, frame included, off the available area, the window moves
    // only as far as needed; on a screen too small for it the whole layout is
    // drawn smaller. The frame is known only once the window manager has
    // framed the window: the place is corrected once then if needed.
    void ShowDesigned();

    // Asked before the window closes, by the user or by the end of the
    // session: true lets it close.
    virtual bool CanClose() { return true; }

protected:
    // Files dropped from a file manager anywhere on the window, the text area
    // included; called once the drop is over.
    virtual void FilesDropped(const QStringList& paths) { Q_UNUSED(paths); }

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Hands the paths on once the running event is done, so that a question
    // asked for them does not run inside the drop.
    void DropFiles(const QStringList& paths);
    void WatchWindowHandle();
    // The designed window fitted on its screen with this frame around it.
    WindowPlacement Fitted(QMargins frame) const;
    void Place(const WindowPlacement& placement);
    void CorrectPlacementForFrame();

    QPoint designedTopLeft_;
    QSize designedClientSize_;
    TControl* mouseClickFocus_ = nullptr;
    std::vector<TControl*> controls_;
    double layoutScale_ = 1.0;
    WindowPlacement placement_;
    // Shown, but not yet placed for the frame the window manager gave it.
    bool correctPlacement_ = false;
    QPointer<QWindow> watchedWindow_;
};
