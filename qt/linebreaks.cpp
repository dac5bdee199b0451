#include "qt/linebreaks.h"

QString WithCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.count(u'\n'));
    for (const QChar unit : text) {
        if (unit == u'\n')
            out.append(u'\r');
        out.append(unit);
    }
    return out;
}

QString WithLf(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r') {
            out.append(text[i]);
            continue;
        }
        out.append(u'\n');
        if (i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    return out;
}
