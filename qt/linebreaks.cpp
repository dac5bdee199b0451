#include "qt/linebreaks.h"

#include <algorithm>

// The recovery copy runs the whole text through WithCrLf each time it is
// written: each line is copied whole into a string sized once (a
// QString::append per code unit cost twenty times the copy).

QString WithCrLf(const QString& text)
{
    const QStringView all(text);
    const QChar lf(u'\n');
    qsizetype breaks = 0;
    for (qsizetype at = all.indexOf(lf); at >= 0; at = all.indexOf(lf, at + 1))
        ++breaks;
    if (breaks == 0)
        return text;
    QString out(text.size() + breaks, Qt::Uninitialized);
    QChar* to = out.data();
    qsizetype from = 0;
    for (qsizetype at = all.indexOf(lf); at >= 0; at = all.indexOf(lf, from)) {
        to = std::copy(all.data() + from, all.data() + at, to);
        *to++ = u'\r';
        *to++ = lf;
        from = at + 1;
    }
    std::copy(all.data() + from, all.data() + all.size(), to);
    return out;
}

QString WithLf(const QString& text)
{
    if (!text.contains(u'\r'))
        return text;
    QString out(text.size(), Qt::Uninitialized);
    QChar* to = out.data();
    const QChar* const end = text.constEnd();
    for (const QChar* from = text.constBegin(); from != end; ++from) {
        if (*from != u'\r') {
            *to++ = *from;
            continue;
        }
        *to++ = u'\n';
        if (from + 1 != end && from[1] == u'\n')
            ++from;
    }
    out.truncate(to - out.constData());
    return out;
}
