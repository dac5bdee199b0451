// Start-up: from process start to the first paint of the text area.
//
//   bench_startup mirong   the program's own entry sequence (as main/main.cpp)
//   bench_startup floor    the same 66 buttons and an empty plain text area,
//                          with no start-up work
//
// Each run is one fresh process. When the text area's viewport has painted
// for the first time (the whole window is painted and flushed in the same
// update), it prints "painted_ns=<CLOCK_MONOTONIC> hwm_kb=... rss_kb=..." and
// quits; the driver compares the time with the moment it started the process.

#include "benchsupport.h"

#include "platform/application.h"
#include "platform/composingfont.h"
#include "platform/font.h"
#include "platform/memoeditor.h"
#include "window/form1.h"
#include "window/layouttable.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <cstring>

namespace {

QString ToQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Reports once, after the paint event that reached the viewport has been
// handled (a queued call runs after the update that painted and flushed).
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* viewport) { viewport->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [] {
                    const qint64 painted = bench::MonotonicNs();
                    bench::CountDump(QStringLiteral("startup"));
                    bench::Emit(QStringLiteral("painted_ns=%1 hwm_kb=%2 rss_kb=%3")
                                    .arg(painted)
                                    .arg(bench::StatusKb("VmHWM"))
                                    .arg(bench::StatusKb("VmRSS")));
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool seen_ = false;
};

int RunProgram(int argc, char* argv[])
{
    // main/main.cpp, line for line, plus the watcher on the text area.
    Application->Initialize(argc, argv, QString());
    Application->CreateForm(Form1);
    FirstPaint watcher(Form1->TntMemo1->QtView().viewport());
    return Application->Run();
}

int RunFloor(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirong"));
    QApplication::setApplicationDisplayName(QStringLiteral("Mirong"));

    // The designed window as plain Qt widgets: same places, captions and
    // fonts, an empty text area, no key bindings, nothing written.
    QWidget window;
    window.setFont(TFont(ToQString(kWindowLayout.fontName), kWindowLayout.fontHeight).ToQFont());
    window.resize(kWindowLayout.clientWidth, kWindowLayout.clientHeight);
    window.move(kWindowLayout.left, kWindowLayout.top);
    QPlainTextEdit* text = nullptr;
    for (const ComponentLayout& row : kComponentLayout) {
        QWidget* widget = nullptr;
        if (row.kind == ComponentKind::Memo) {
            text = new QPlainTextEdit(&window);
            widget = text;
        } else {
            auto* button = new QPushButton(ToQString(row.caption), &window);
            button->setEnabled(row.enabled);
            widget = button;
        }
        if (!row.fontName.empty())
            widget->setFont(TFont(ToQString(row.fontName), row.fontHeight, row.bold).ToQFont());
        widget->setGeometry(row.left, row.top, row.width, row.height);
    }
    FirstPaint watcher(text->viewport());
    text->setFocus();
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "mirong") == 0)
        return RunProgram(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "floor") == 0)
        return RunFloor(argc, argv);
    std::fprintf(stderr, "usage: %s mirong|floor\n", argv[0]);
    return 2;
}
