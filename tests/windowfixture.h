#pragma once
// A main window made the way the program makes it, and helpers to spell
// expected text as code units.

#include "window/form1.h"

#include <QFont>
#include <QString>
#include <initializer_list>
#include <memory>

inline std::unique_ptr<TForm1> MakeStartedWindow()
{
    auto form = std::make_unique<TForm1>();
    form->DoCreate();
    return form;
}

// Confirms the font dialog with that family and size through the font button,
// as a user would. setFamilies keeps the name exactly as given.
inline void ChooseFontThroughButton(TForm1& form, const QString& family, int points)
{
    TFontDialog::SetAnswer([family, points](const QFont&) {
        QFont font;
        font.setFamilies({family});
        font.setPointSize(points);
        return std::optional<QFont>(font);
    });
    form.Button2->Click();
    TFontDialog::SetAnswer({});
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
        units << QStringLiteral("U+%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper().replace("U+", "U+");
    return units.join(u' ');
}
