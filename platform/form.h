#pragma once
// The top-level window: caption, designed position and client size, window
// font, tab order, the key-preview flag and the creation and key-down events.

#include "platform/events.h"
#include "platform/font.h"

#include <QWidget>
#include <initializer_list>
#include <vector>

class TControl;
class QMimeData;

// The local files a drag carries, by path; empty when it carries anything else.
QStringList LocalFilesOf(const QMimeData* data);

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();

    TFont Font{[this] { setFont(Font.ToQFont()); }};
    TNotifyEvent OnCreate;
    TKeyEvent OnKeyDown;
    // Asked before the window closes, by the user or by the end of the session.
    TCloseQueryEvent OnCloseQuery;
    // Files dropped from a file manager anywhere on the window, the text area
    // included; it runs once the drop is over.
    TDropFilesEvent OnDropFiles;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // While on, every key-down addressed to the window reaches OnKeyDown first.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    // The outer top-left corner on the screen and the size of the client area.
    void SetDesignedBounds(int left, int top, int clientWidth, int clientHeight);

    // Tab and Shift+Tab visit the controls in this order.
    void SetTabOrder(const std::vector<TControl*>& controls);

    // Runs OnCreate once the components exist.
    void DoCreate();

    // Shows the window where it was designed and gives the focus to the
    // first enabled control in tab order.
    void ShowDesigned();

    // True when OnCloseQuery lets the window close (or there is none).
    bool CloseQuery();

    // Hands the paths to OnDropFiles once the running event is done, so that
    // a question it asks does not run inside the drop.
    void DropFiles(const QStringList& paths);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool PreviewKeyDown(QKeyEvent& event);
    void WatchWindowHandle();

    bool keyPreview_ = false;
    QPoint designedTopLeft_;
    QObject* watchedWindow_ = nullptr;
};
