#pragma once
// The top-level window: caption, designed position and client size, window
// font, the key-preview flag and the creation and key-down events.

#include "platform/events.h"
#include "platform/font.h"

#include <QWidget>

class TForm : public QWidget {
    Q_OBJECT
public:
    TForm();
    ~TForm() override;

    TFont Font;
    TNotifyEvent OnCreate;
    TKeyEvent OnKeyDown;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // While on, every key-down addressed to the window reaches OnKeyDown first.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }

    // The outer top-left corner on the screen and the size of the client area.
    void SetDesignedBounds(int left, int top, int clientWidth, int clientHeight);

    // Runs OnCreate once the components exist.
    void DoCreate();

    // Shows the window where it was designed and gives the focus to the
    // first enabled control in tab order.
    void ShowDesigned();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PreviewKeyDown(QKeyEvent& event);

    bool keyPreview_ = false;
    QPoint designedTopLeft_;
};
