#pragma once
// A main window made the way the program makes it, and helpers to spell
// expected text as code units.

#include "window/form1.h"

#include <QString>
#include <initializer_list>
#include <memory>

inline std::unique_ptr<TForm1> MakeStartedWindow()
{
    auto form = std::make_unique<TForm1>();
    form->DoCreate();
    return form;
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
