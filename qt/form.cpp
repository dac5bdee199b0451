#include "qt/form.h"

#include "qt/control.h"
#include "qt/droppedfiles.h"
#include "qt/errors.h"
#include "qt/windowplacement.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QSessionManager>
#include <QScreen>
#include <QWindow>

namespace {
// Qt tells assistive technology that a plain top-level widget is a client
// area (a filler to AT-SPI); the form is the application's window.
QAccessibleInterface* FormAccessible(const QString&, QObject* object)
{
    auto* form = qobject_cast<TForm*>(object);
    return form && form->isWindow() ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}
} // namespace

TForm::TForm()
{
    static const bool installed = [] {
        QAccessible::installFactory(FormAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setAcceptDrops(true);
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

void TForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    RunHandler([&] { canClose = CanClose(); });
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (!LocalFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm::dragMoveEvent(QDragMoveEvent* event)
{
    if (!LocalFilesOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TForm::dropEvent(QDropEvent* event)
{
    const QStringList paths = LocalFilesOf(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    DropFiles(paths);
}

void TForm::DropFiles(const QStringList& paths)
{
    QMetaObject::invokeMethod(
        this,
        [this, paths] { RunHandler([&] { FilesDropped(paths); }); },
        Qt::QueuedConnection);
}

void TForm::SetDesignedBounds(int left, int top, int clientWidth, int clientHeight)
{
    designedTopLeft_ = {left, top};
    designedClientSize_ = {clientWidth, clientHeight};
    setMinimumSize(designedClientSize_);
    resize(designedClientSize_);
    move(designedTopLeft_);
}

void TForm::ButtonPressedByMouse()
{
    if (mouseClickFocus_)
        mouseClickFocus_->ControlWidget().setFocus(Qt::MouseFocusReason);
}

void TForm::SetTabOrder(const std::vector<TControl*>& controls)
{
    controls_ = controls;
    for (std::size_t i = 1; i < controls.size(); ++i)
        setTabOrder(&controls[i - 1]->ControlWidget(), &controls[i]->ControlWidget());
}

QString TForm::Caption() const
{
    QString shown = windowTitle();
    return shown.replace(QStringLiteral("[*]"), isWindowModified() ? QStringLiteral("*") : QString());
}

WindowPlacement TForm::Fitted(QMargins frame) const
{
    QScreen* screen = QGuiApplication::screenAt(designedTopLeft_);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const WindowPlacement designed{designedTopLeft_, designedClientSize_};
    return screen ? FitOnScreen(designed, frame, screen->availableGeometry()) : designed;
}

void TForm::Place(const WindowPlacement& placement)
{
    if (placement.scale != layoutScale_) {
        layoutScale_ = placement.scale;
        setFont(Font.ToQFont(layoutScale_));
        for (TControl* control : controls_)
            control->ApplyLayoutScale();
    }
    setMinimumSize(placement.clientSize);
    resize(placement.clientSize);
    move(placement.outerTopLeft);
    placement_ = placement;
}

void TForm::CorrectPlacementForFrame()
{
    // Once: from here on the place is the user's. Where the frame changes
    // nothing, the window is left alone.
    const WindowPlacement fitted = Fitted(windowHandle()->frameMargins());
    correctPlacement_ = false;
    if (fitted != placement_)
        Place(fitted);
}

void TForm::ShowDesigned()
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

bool TForm::event(QEvent* event)
{
    // The native window exists from the first show (or winId()) on, and may
    // be made anew; the placement's correction watches it.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
        WatchWindowHandle();
    return QWidget::event(event);
}

void TForm::WatchWindowHandle()
{
    QWindow* window = windowHandle();
    if (window == watchedWindow_)
        return;
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    // A guarded pointer: the handle goes while QWidget's destructor runs,
    // after this form's own part is gone, so no handler of ours may run then.
    watchedWindow_ = window;
    if (window)
        window->installEventFilter(this);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    // The first exposure comes once the window manager has framed the window.
    if (event->type() == QEvent::Expose && correctPlacement_ && watched == watchedWindow_.data()
        && watchedWindow_->isExposed())
        CorrectPlacementForFrame();
    return QWidget::eventFilter(watched, event);
}
