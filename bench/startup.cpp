// Start-up: from process start to the first paint of the text area.
//
//   bench_startup mirong        the program's own entry sequence (as qt/main.cpp)
//   bench_startup dump FILE     writes what the window shows once start-up is
//                               done (captions, fonts, the text) to FILE
//   bench_startup floor FILE    plain Qt showing what FILE holds: the 66 buttons
//                               with those captions and fonts and a
//                               QPlainTextEdit given that text once, in that
//                               font, the composing fonts registered as the
//                               program registers them; no start-up work
//   bench_startup floor-empty   the floor of earlier figures: the buttons with
//                               their designed captions and fonts and an empty
//                               text area, no composing fonts registered
//
// Each run is one fresh process. When the text area's viewport has painted
// for the first time (the whole window is painted and flushed in the same
// update), it prints "painted_ns=<CLOCK_MONOTONIC> hwm_kb=... rss_kb=..." and
// quits; the driver compares the time with the moment it started the process.

#include "benchsupport.h"

#include "qt/application.h"
#include "qt/composingfont.h"
#include "qt/font.h"
#include "qt/textareaeditor.h"
#include "qt/mainwindow.h"
#include "core/script/layouttable.h"

#include <QApplication>
#include <QDataStream>
#include <QFile>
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

int RunProgram(char* argv[])
{
    // qt/main.cpp, line for line, plus the watcher on the text area. The
    // program is given only its own name: any further argument is a file for
    // it to open. The toolkit keeps a reference to the count for its lifetime.
    int argc = 1;
    QApplication app(argc, argv);
    SetUpApplication(QString());
    MainWindow window;
    window.Start(ProgramArguments(argc, argv));
    FirstPaint watcher(window.textArea->QtView().viewport());
    window.ShowDesigned();
    return QApplication::exec();
}

// What the started window shows, in the order of the layout table.
struct ShownButton {
    QString caption;
    QString font; // QFont::toString()
    bool enabled = true;
};
struct ShownWindow {
    QString title;
    QString font;
    QString textFont;
    QString text; // as the text area's document holds it, breaks as \n
    QList<ShownButton> buttons;
};

QDataStream& operator<<(QDataStream& out, const ShownWindow& shown)
{
    out << shown.title << shown.font << shown.textFont << shown.text << qint32(shown.buttons.size());
    for (const ShownButton& button : shown.buttons)
        out << button.caption << button.font << button.enabled;
    return out;
}

QDataStream& operator>>(QDataStream& in, ShownWindow& shown)
{
    qint32 count = 0;
    in >> shown.title >> shown.font >> shown.textFont >> shown.text >> count;
    for (qint32 i = 0; i < count; ++i) {
        ShownButton button;
        in >> button.caption >> button.font >> button.enabled;
        shown.buttons << button;
    }
    return in;
}

int RunDump(char* argv[], const char* path)
{
    // As in RunProgram, the program sees no argument but its name.
    int argc = 1;
    QApplication app(argc, argv);
    SetUpApplication(QString());
    auto window = std::make_unique<MainWindow>();
    window->Start(ProgramArguments(argc, argv));
    ShownWindow shown;
    shown.title = window->windowTitle();
    shown.font = window->font().toString();
    TextAreaEditor& editor = window->textArea->QtView();
    shown.textFont = editor.font().toString();
    shown.text = editor.toPlainText();
    for (const ComponentLayout& row : kComponentLayout) {
        if (row.kind == ComponentKind::Memo)
            continue;
        const KeyButton& button = *window->Key(row.id);
        shown.buttons << ShownButton{button.text(), button.font().toString(), button.isEnabled()};
    }
    window.reset();
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QDataStream out(&file);
    out << shown;
    return out.status() == QDataStream::Ok ? 0 : 1;
}

int RunFloor(int argc, char* argv[], const char* path)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirong"));
    QApplication::setApplicationDisplayName(QStringLiteral("Mirong"));
    RegisterComposingFontIfAbsent();

    ShownWindow shown;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    QDataStream in(&file);
    in >> shown;

    // The started window as plain Qt widgets: same places, the captions and
    // fonts start-up left, the final text set once; no key bindings.
    QWidget window;
    window.setWindowTitle(shown.title);
    QFont windowFont;
    windowFont.fromString(shown.font);
    window.setFont(windowFont);
    window.resize(kWindowLayout.clientWidth, kWindowLayout.clientHeight);
    window.move(kWindowLayout.left, kWindowLayout.top);
    QPlainTextEdit* text = nullptr;
    qsizetype next = 0;
    for (const ComponentLayout& row : kComponentLayout) {
        QWidget* widget = nullptr;
        QFont font;
        if (row.kind == ComponentKind::Memo) {
            // As the text area sets itself up (qt/memo.cpp).
            text = new QPlainTextEdit(&window);
            text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
            text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            font.fromString(shown.textFont);
            text->setFont(font);
            text->setPlainText(shown.text);
            widget = text;
        } else {
            const ShownButton& shownButton = shown.buttons.value(next++);
            auto* button = new QPushButton(shownButton.caption, &window);
            button->setEnabled(shownButton.enabled);
            font.fromString(shownButton.font);
            button->setFont(font);
            widget = button;
        }
        widget->setGeometry(row.left, row.top, row.width, row.height);
        // The program opens with the focus on AGREE, the text area unfocused.
        if (row.id == ComponentId("Button3"))
            widget->setFocus();
    }
    FirstPaint watcher(text->viewport());
    window.show();
    return QApplication::exec();
}

int RunEmptyFloor(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Mirong"));
    QApplication::setApplicationDisplayName(QStringLiteral("Mirong"));

    // The designed window as plain Qt widgets: same places, captions and
    // fonts, an empty text area, no key bindings, nothing written.
    QWidget window;
    window.setFont(FontOfHeight(ToQString(kWindowLayout.fontName), kWindowLayout.fontHeight));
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
            widget->setFont(FontOfHeight(ToQString(row.fontName), row.fontHeight, row.bold));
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
        return RunProgram(argv);
    if (argc >= 3 && std::strcmp(argv[1], "dump") == 0)
        return RunDump(argv, argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "floor") == 0)
        return RunFloor(argc, argv, argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "floor-empty") == 0)
        return RunEmptyFloor(argc, argv);
    std::fprintf(stderr, "usage: %s mirong | dump FILE | floor FILE | floor-empty\n", argv[0]);
    return 2;
}
