// One keystroke's worth of editing in a long text, and its floor.
//
// The program's window is shown with its start-up done; its text area is given
// a text of 1 K, 100 K or 1 M code units, either in 60-unit lines or as one
// long word-wrapped paragraph, and the caret is put at the end or in the
// middle. Each step is timed from the click or key event until the paint it
// caused has been processed, so the layout work is counted:
//
//   click-ba  Key("btBa")->Click()              a character key
//   click-pu  Key("btPU")->Click() after BA (untimed), vowel sign U composing
//   type-b    key B on the window in Batak mode (through the text area's key handling)
//   type-u    key U after key B (untimed)
//   write-copy  the recovery copy of the whole text written at once, as the
//             program does about a second after typing rests
//
// The floor is a plain QPlainTextEdit of the same size, font, wrapping and
// text, in a window of its own, inserting one character at the same place:
// by QTextCursor::insertText for a click, by the same key event (carrying the
// Batak character the program writes) for typing. For vowel sign U the
// floor's untimed part also selects the consonant, so that its timed part
// makes the same change as the program: the composed syllable replaces it.
// The floor of write-copy is a plain save of the same text: QSaveFile, UTF-8.
// Each runs in its own window, made active, with the focus (and so a drawn
// caret) in its text area. The two take turns in rounds so that load from
// other processes falls on both alike; each figure is the median of all rounds.
//
//   bench_edit [--sizes 1000,100000,1000000] [--shapes lines,paragraph]
//              [--where end,middle] [--ops click-ba,click-pu,type-b,type-u]
//              [--rounds 5] [--reps 20] [--budget-ms 1500] [--count]
//
// --count runs each step --reps times (no rounds) between callgrind marks, for
// `valgrind --tool=callgrind --collect-atstart=no`; its lines carry no times.

#include "benchsupport.h"

#include "qt/composingfont.h"
#include "qt/textareaeditor.h"
#include "qt/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <climits>
#include <functional>

namespace {

struct Options {
    QList<qsizetype> sizes{1000, 100000, 1000000};
    QStringList shapes{QStringLiteral("lines"), QStringLiteral("paragraph")};
    QStringList wheres{QStringLiteral("end"), QStringLiteral("middle")};
    QStringList ops{QStringLiteral("click-ba"), QStringLiteral("click-pu"), QStringLiteral("type-b"),
                    QStringLiteral("type-u"), QStringLiteral("write-copy")};
    int rounds = 5;
    int reps = 20;
    int budgetMs = 1500;
    bool count = false;
};

Options ParseOptions(const QStringList& args)
{
    Options options;
    for (qsizetype i = 1; i + 1 < args.size() || (i < args.size() && args[i] == QLatin1String("--count"));) {
        const QString name = args[i];
        if (name == QLatin1String("--count")) {
            options.count = true;
            ++i;
            continue;
        }
        const QString value = args[i + 1];
        i += 2;
        if (name == QLatin1String("--sizes")) {
            options.sizes.clear();
            for (const QString& size : value.split(u','))
                options.sizes << size.toLongLong();
        } else if (name == QLatin1String("--shapes")) {
            options.shapes = value.split(u',');
        } else if (name == QLatin1String("--where")) {
            options.wheres = value.split(u',');
        } else if (name == QLatin1String("--ops")) {
            options.ops = value.split(u',');
        } else if (name == QLatin1String("--rounds")) {
            options.rounds = value.toInt();
        } else if (name == QLatin1String("--reps")) {
            options.reps = value.toInt();
        } else if (name == QLatin1String("--budget-ms")) {
            options.budgetMs = value.toInt();
        } else {
            qFatal("unknown option %s", qPrintable(name));
        }
    }
    return options;
}

// Batak words of two to six code units (consonants with vowel signs and the
// final signs) separated by spaces, so that word wrap has places to break.
// Lines hold 60 code units each and end in CR LF, but for the first, which
// takes what is left over, so that the last line is a whole one at every
// size; the total is `size`.
QString MakeText(qsizetype size, bool lines)
{
    static const char16_t kUnits[] = {0x1BC5, 0x1BD4, 0x1BDB, 0x1BD2, 0x1BDE, 0x1BCB, 0x1BD8, 0x1BC2,
                                      0x1BE2, 0x1BEA, 0x1BE0, 0x1BD6, 0x1BD1, 0x1BEC, 0x1BC9, 0x1BC7,
                                      0x1BE7, 0x1BF0, 0x1BE9, 0x1BF2};
    unsigned seed = 12345;
    int wordLeft = 0;
    const auto nextUnit = [&]() -> QChar {
        seed = seed * 1103515245 + 12345;
        if (wordLeft == 0) {
            wordLeft = 2 + int(seed >> 16) % 5;
            return QChar(u' ');
        }
        --wordLeft;
        return QChar(kUnits[(seed >> 12) % std::size(kUnits)]);
    };
    QString text;
    text.reserve(size);
    if (!lines || size < 60) {
        while (text.size() < size)
            text += nextUnit();
        return text;
    }
    const qsizetype lineCount = (size + 2) / 62;
    qsizetype lineLength = 60 + (size + 2 - lineCount * 62);
    for (qsizetype line = 0; line < lineCount; ++line) {
        if (line > 0)
            text += QStringLiteral("\r\n");
        for (qsizetype i = 0; i < lineLength; ++i)
            text += nextUnit();
        lineLength = 60;
    }
    return text;
}

// The position in the text with LF breaks of a position in the same text
// with CR LF breaks; between CR and LF it is the end of the line.
qsizetype PlainPosition(const QString& textWithCrLf, qsizetype position)
{
    const qsizetype breaks = textWithCrLf.left(position).count(u'\r');
    return position - breaks;
}

// Counts the paint events that reach a viewport.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* viewport) { viewport->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The floor's editor: plain Qt, which can say which paragraphs it shows.
class FloorEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Wavy underlines under the spans (positions, the same in both
    // documents) that lie in the paragraphs on screen.
    QList<QTextEdit::ExtraSelection> MarksOnScreen(const std::vector<std::pair<qsizetype, qsizetype>>& spans) const
    {
        const QTextBlock first = firstVisibleBlock();
        QTextBlock last = first;
        for (QTextBlock block = first; block.isValid(); block = block.next()) {
            if (blockBoundingGeometry(block).translated(contentOffset()).top() > viewport()->height())
                break;
            last = block;
        }
        const int from = first.position();
        const int to = last.position() + last.length();
        QTextCharFormat wavy;
        wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        wavy.setUnderlineColor(Qt::red);
        QList<QTextEdit::ExtraSelection> marks;
        for (const auto& [start, end] : spans) {
            if (start < from || start >= to)
                continue;
            QTextCursor span(document());
            span.setPosition(int(start));
            span.setPosition(int(end), QTextCursor::KeepAnchor);
            marks.append({span, wavy});
        }
        return marks;
    }
};

// Runs what is posted, the pending update and its paint among it.
void Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The same without timers: a counted step must not take in the recovery
// copy, which the program writes about a second after typing rests and so,
// under callgrind, in whichever step of either subject that second ends.
// The paint is a posted event and still runs.
void SettleUntimed()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

struct Subject {
    QString name;
    QWidget* window;
    PaintCounter* paints;
    QTextDocument* document;
    std::function<void()> prepare; // untimed, before each step
    std::function<void()> step;    // timed
    int unpainted = 0;
    // Of the unpainted steps, those that left the text as it was: nothing to
    // show. An unpainted step that changed the text would be a view that
    // does not follow an edit.
    int unpaintedUnchanged = 0;

    double TimedStep()
    {
        prepare();
        Settle();
        const int before = paints->paints;
        const int revision = document->revision();
        QElapsedTimer timer;
        timer.start();
        step();
        Settle();
        const double micros = double(timer.nsecsElapsed()) / 1000.0;
        if (paints->paints == before) {
            ++unpainted;
            if (document->revision() == revision)
                ++unpaintedUnchanged;
        }
        return micros;
    }

    // `quiet` runs untimed before the step: it writes the recovery copy that
    // the last steps left pending.
    void CountedStep(const std::function<void()>& quiet)
    {
        prepare();
        Settle();
        quiet();
        const int before = paints->paints;
        const int revision = document->revision();
        bench::CountBegin();
        step();
        SettleUntimed();
        bench::CountEnd();
        if (paints->paints == before) {
            ++unpainted;
            if (document->revision() == revision)
                ++unpaintedUnchanged;
        }
    }
};

void Activate(QWidget* window)
{
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qWarning("window %s did not become active", qPrintable(window->objectName()));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const Options options = ParseOptions(QCoreApplication::arguments());
    // A steady caret: a blinking one repaints on a timer, now inside a timed
    // step and now not, in either subject.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    RegisterComposingFontIfAbsent();
    // The recovery copies of the texts typed here go to a scratch folder.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());

    // The program's window as it opens, in Batak mode for the typing steps.
    auto* form = new MainWindow();
    form->Start({});
    form->ShowDesigned();
    TextArea* memo = form->textArea;
    // Both text areas hold the focus in an active window, so both draw a caret.
    memo->SetFocus();
    if (!QTest::qWaitForWindowExposed(form))
        qFatal("the window was not shown");

    // The floor: the same text area size, font and wrapping, plain Qt.
    QWidget floorWindow;
    floorWindow.setObjectName(QStringLiteral("floor"));
    floorWindow.resize(form->size());
    auto* plain = new FloorEdit(&floorWindow);
    plain->setGeometry(memo->QtView().geometry());
    plain->setFont(memo->QtView().font());
    plain->setLineWrapMode(memo->QtView().lineWrapMode());
    plain->setWordWrapMode(memo->QtView().wordWrapMode());
    plain->setVerticalScrollBarPolicy(memo->QtView().verticalScrollBarPolicy());
    plain->setHorizontalScrollBarPolicy(memo->QtView().horizontalScrollBarPolicy());
    floorWindow.show();
    plain->setFocus();
    if (!QTest::qWaitForWindowExposed(&floorWindow))
        qFatal("the floor window was not shown");

    PaintCounter memoPaints(memo->QtView().viewport());
    PaintCounter plainPaints(plain->viewport());

    const auto insertPlain = [plain](char16_t unit) {
        QTextCursor cursor = plain->textCursor();
        cursor.insertText(QString(QChar(unit)));
        plain->setTextCursor(cursor);
        plain->ensureCursorVisible();
    };
    // The same key event, carrying the character the program writes for it,
    // so that both lay out the same script in the same font.
    const auto typePlain = [&floorWindow](Qt::Key key, char16_t unit) {
        QTest::sendKeyEvent(QTest::Click, floorWindow.windowHandle(), key, QString(QChar(unit)), Qt::NoModifier);
    };
    // Selects the consonant before the caret, which the composed syllable
    // then replaces: the same change to the text as the program's.
    const auto selectBack = [plain] {
        QTextCursor cursor = plain->textCursor();
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
        plain->setTextCursor(cursor);
    };
    const auto none = [] {};

    bench::Emit(QStringLiteral("machine qt=%1 platform=%2 font=\"%3\" memo=%4x%5")
                    .arg(QString::fromLatin1(qVersion()), QGuiApplication::platformName(),
                         memo->QtView().font().family())
                    .arg(memo->QtView().viewport()->width())
                    .arg(memo->QtView().viewport()->height()));

    for (const qsizetype size : options.sizes) {
        for (const QString& shape : options.shapes) {
            const QString text = MakeText(size, shape == QLatin1String("lines"));
            const QString plainText = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            if (text.size() != size)
                qFatal("made %lld code units instead of %lld", qlonglong(text.size()), qlonglong(size));

            for (const QString& where : options.wheres) {
                for (const QString& op : options.ops) {
                    // Every case starts from the same text in both, the caret
                    // at the same place: the program's position (past the end
                    // means the end), then the document position it stands for.
                    // Emptied first: SetText of the text it holds already
                    // changes nothing and would leave the view where the last
                    // case scrolled it, while setPlainText always starts at
                    // the top. A caret scrolled into view from above ends on
                    // the last line shown, and Qt repaints the whole view at
                    // each edit there; from below it ends on the first line.
                    memo->Clear();
                    memo->SetText(plainText);
                    memo->ClearUndo();
                    plain->setPlainText(plainText);
                    Settle();
                    const qsizetype at =
                        where == QLatin1String("end") ? qsizetype(INT_MAX) : PlainPosition(text, size / 2);
                    memo->SetCaret(at);
                    QTextCursor cursor = plain->textCursor();
                    cursor.setPosition(int(memo->QtView().textCursor().position()));
                    plain->setTextCursor(cursor);
                    plain->ensureCursorVisible();
                    // The program underlines the misordered signs on screen
                    // with Qt's own extra selections; the floor draws the
                    // same underlines, so that both paint the same.
                    // The floor's own: the marks of the paragraphs on its
                    // screen, as Qt's editor would be given them.
                    Settle();
                    plain->setExtraSelections(plain->MarksOnScreen(memo->MarkedSpans()));

                    const bool typing = op.startsWith(QLatin1String("type"));
                    if (typing && !form->BatakMode())
                        form->modeButton->Click(); // Batak mode, focus on the text area
                    Subject program{QStringLiteral("mirong"), form, &memoPaints, memo->QtView().document(), none, none};
                    Subject floor{QStringLiteral("floor"), &floorWindow, &plainPaints, plain->document(), none, none};
                    if (op == QLatin1String("click-ba")) {
                        program.step = [form] { form->Key("btBa")->Click(); };
                        floor.step = [&] { insertPlain(0x1BC5); };
                    } else if (op == QLatin1String("click-pu")) {
                        program.prepare = [form] { form->Key("btBa")->Click(); };
                        program.step = [form] { form->Key("btPU")->Click(); };
                        floor.prepare = [&] {
                            insertPlain(0x1BC5);
                            selectBack();
                        };
                        floor.step = [&] { insertPlain(0x1C13); };
                    } else if (op == QLatin1String("type-b")) {
                        program.step = [form] { QTest::keyClick(form->windowHandle(), Qt::Key_B); };
                        floor.step = [&] { typePlain(Qt::Key_B, 0x1BC5); };
                    } else if (op == QLatin1String("type-u")) {
                        program.prepare = [form] { QTest::keyClick(form->windowHandle(), Qt::Key_B); };
                        program.step = [form] { QTest::keyClick(form->windowHandle(), Qt::Key_U); };
                        floor.prepare = [&] {
                            typePlain(Qt::Key_B, 0x1BC5);
                            selectBack();
                        };
                        floor.step = [&] { typePlain(Qt::Key_U, 0x1C13); };
                    } else if (op == QLatin1String("write-copy")) {
                        program.step = [form] { form->Document().Recovery().WriteNow(); };
                        floor.step = [&] {
                            QSaveFile file(state.filePath(QStringLiteral("saved.txt")));
                            if (!file.open(QIODevice::WriteOnly) || file.write(plainText.toUtf8()) < 0 || !file.commit())
                                qFatal("cannot save");
                        };
                    } else {
                        qFatal("unknown step %s", qPrintable(op));
                    }
                    const QString label = QStringLiteral("op=%1 size=%2 shape=%3 where=%4")
                                              .arg(op).arg(size).arg(shape, where);

                    if (options.count) {
                        const auto quiet = [form] { form->Document().Recovery().WriteNow(); };
                        for (Subject* subject : {&program, &floor}) {
                            Activate(subject->window);
                            for (int i = 0; i < options.reps; ++i)
                                subject->CountedStep(quiet);
                            bench::CountDump(QStringLiteral("%1 subject=%2 reps=%3")
                                                 .arg(label, subject->name).arg(options.reps));
                        }
                        bench::Emit(label
                                    + QStringLiteral(" counted reps=%1 unpainted=%2/%3 unpainted_unchanged=%4/%5")
                                          .arg(options.reps)
                                          .arg(program.unpainted)
                                          .arg(floor.unpainted)
                                          .arg(program.unpaintedUnchanged)
                                          .arg(floor.unpaintedUnchanged));
                        continue;
                    }

                    // One untimed step each, which also sizes the rounds to the budget.
                    Activate(form);
                    const double first = program.TimedStep();
                    Activate(&floorWindow);
                    floor.TimedStep();
                    const double perRound = double(options.budgetMs) * 1000.0 / options.rounds / 2;
                    const int reps = std::clamp(int(perRound / std::max(first, 1.0)), 3, options.reps);

                    std::vector<double> programTimes;
                    std::vector<double> floorTimes;
                    for (int round = 0; round < options.rounds; ++round) {
                        const bool programFirst = round % 2 == 0;
                        for (int turn = 0; turn < 2; ++turn) {
                            Subject& subject = (turn == 0) == programFirst ? program : floor;
                            std::vector<double>& times = &subject == &program ? programTimes : floorTimes;
                            Activate(subject.window);
                            for (int i = 0; i < reps; ++i)
                                times.push_back(subject.TimedStep());
                        }
                    }
                    if (!memo->QtView().hasFocus() || !plain->hasFocus())
                        qWarning("a text area lost the focus");
                    const double programMedian = bench::Median(programTimes);
                    const double floorMedian = bench::Median(floorTimes);
                    bench::Emit(label
                                + QStringLiteral(" mirong_us=%1 floor_us=%2 ratio=%3 samples=%4 unpainted=%5/%6"
                                                 " unpainted_unchanged=%7/%8")
                                      .arg(programMedian, 0, 'f', 1)
                                      .arg(floorMedian, 0, 'f', 1)
                                      .arg(programMedian / floorMedian, 0, 'f', 2)
                                      .arg(programTimes.size())
                                      .arg(program.unpainted)
                                      .arg(floor.unpainted)
                                      .arg(program.unpaintedUnchanged)
                                      .arg(floor.unpaintedUnchanged));
                }
            }
        }
    }
    delete form;
    return 0;
}
