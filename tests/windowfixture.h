#pragma once
// A main window made the way the program makes it, and helpers to spell
// expected text as code units.

#include "qt/application.h"
#include "qt/textareaeditor.h"
#include "testseams.h"
#include "qt/keybutton.h"
#include "qt/mainwindow.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStyle>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

// The windows of a test keep their recovery copies in a folder of the
// test's own, made afresh for each run and gone when it ends: never the
// user's, and none left over from an earlier run to be offered.
inline const bool kTestStateHome = [] {
    static QTemporaryDir folder;
    qputenv("XDG_STATE_HOME", folder.path().toLocal8Bit());
    return true;
}();

// Nor do they read or write the user's settings: a test that chooses a
// typing style would leave it for every later run (of the program and of
// the other tests). A test of the settings sets a folder of its own.
inline const bool kTestConfigHome = [] {
    static QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
    return true;
}();

// The arguments the program was given after its name, as main hands them to
// the window; ScopedArguments sets them.
inline QStringList& ProgramArgumentsForTests()
{
    static QStringList arguments;
    return arguments;
}

// Why the Mode button's caption does not fit within the button in the font
// it is drawn with (both lines of it under a phonetic style, each whole,
// within the button's frame); empty when it fits.
inline QString ModeCaptionOverflow(MainWindow& form)
{
    KeyButton& button = *form.modeButton;
    const QFontMetrics metrics(button.font());
    const QStringList lines = button.text().split(u'\n');
    const int margin = button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > button.width() - 2 * margin)
            return QStringLiteral("\"%1\" is %2 px wide in a button of %3").arg(line).arg(metrics.horizontalAdvance(line)).arg(button.width());
    }
    if (metrics.height() * int(lines.size()) > button.height() - 2 * margin)
        return QStringLiteral("%1 lines of %2 px in a button of %3").arg(lines.size()).arg(metrics.height()).arg(button.height());
    return {};
}

inline std::unique_ptr<MainWindow> MakeStartedWindow()
{
    auto form = std::make_unique<MainWindow>();
    form->Start(ProgramArgumentsForTests());
    return form;
}

// Confirms the font dialog with that family and size through the font button,
// as a user would. setFamilies keeps the name exactly as given. Asked whether
// to convert the text to standard Unicode, the user answers `convert`.
inline void ChooseFontThroughButton(MainWindow& form, const QString& family, int points, bool convert = false)
{
    AnswerFontDialog([family, points](const QFont&) {
        QFont font;
        font.setFamilies({family});
        font.setPointSize(points);
        return std::optional<QFont>(font);
    });
    const ScopedYesNoAnswer answer([convert](const QString&) { return convert; });
    form.fontButton->Click();
    AnswerFontDialog({});
}

// The key or button of a name known only at run time (test data).
inline KeyButton& Key(const MainWindow& form, QStringView name)
{
    const std::optional<ComponentId> id = FindComponent(name.toLatin1().toStdString());
    if (!id)
        qFatal("no component named %s", qPrintable(name.toString()));
    return *form.Key(*id);
}

// The button of a name known only at run time; nullptr for none.
inline KeyButton* KeyByName(const MainWindow& form, std::string_view name)
{
    const std::optional<ComponentId> id = FindComponent(name);
    return id && name != "TntMemo1" ? form.Key(*id) : nullptr;
}

// A list of components by their names.
template <std::size_t N>
std::vector<std::string_view> Names(const std::array<ComponentId, N>& ids)
{
    std::vector<std::string_view> names;
    for (ComponentId id : ids)
        names.push_back(id.Name());
    return names;
}

inline QString Name(ComponentId id)
{
    return QString::fromLatin1(id.Name().data(), static_cast<qsizetype>(id.Name().size()));
}

// A file's bytes in UTF-16 LE with its byte-order mark.
inline QByteArray Utf16LE(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar unit : text) {
        bytes.append(char(unit.unicode() & 0xFF));
        bytes.append(char(unit.unicode() >> 8));
    }
    return bytes;
}

inline QString Units(std::initializer_list<char16_t> units)
{
    QString text;
    for (char16_t unit : units)
        text.append(QChar(unit));
    return text;
}

// "U+1BC0 U+0020 ..." for readable failure messages.
inline QString Spelled(const QString& text)
{
    QStringList units;
    for (QChar unit : text)
        units << QStringLiteral("U+%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return units.join(u' ');
}

// Hands argv to the application as main does, and takes it back when it goes.
class ScopedArguments {
public:
    explicit ScopedArguments(const QStringList& arguments) { Set(arguments); }
    ~ScopedArguments() { Set({}); }

private:
    static void Set(const QStringList& arguments)
    {
        SetUpApplication(QString());
        ProgramArgumentsForTests() = arguments;
    }
};
