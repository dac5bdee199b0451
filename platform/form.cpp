#include "platform/form.h"

#include "platform/errors.h"
#include "platform/keyboardstate.h"
#include "platform/memo.h"
#include "platform/virtualkey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

TForm::TForm()
{
    Font.OnChange = [this] { setFont(Font.ToQFont()); };
    // The key preview must see a key-down before the focused control does:
    // only the application sees it while it is still addressed to the window.
    qApp->installEventFilter(this);
}

TForm::~TForm()
{
    qApp->removeEventFilter(this);
}

void TForm::SetDesignedBounds(int left, int top, int clientWidth, int clientHeight)
{
    designedTopLeft_ = {left, top};
    resize(clientWidth, clientHeight);
    move(designedTopLeft_);
}

void TForm::DoCreate()
{
    if (OnCreate)
        RunHandler([this] { OnCreate(this); });
}

void TForm::ShowDesigned()
{
    move(designedTopLeft_);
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

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && keyPreview_ && OnKeyDown && windowHandle()
        && watched == windowHandle())
        return PreviewKeyDown(*static_cast<QKeyEvent*>(event));
    return false;
}

bool TForm::PreviewKeyDown(QKeyEvent& event)
{
    quint16 key = VirtualKeyOf(event);
    {
        KeyboardStateScope state(KeyboardStateOf(event));
        RunHandler([&] { OnKeyDown(this, key, event.modifiers()); });
    }
    if (key != 0)
        return false; // not consumed: the focused control handles it as usual
    // A consumed key-down still lets its character reach the focused control.
    if (auto* memo = qobject_cast<TMemo*>(QApplication::focusWidget()); memo && !event.text().isEmpty())
        memo->DeliverCharacters(event.text());
    return true;
}
