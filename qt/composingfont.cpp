#include "qt/composingfont.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLoggingCategory>

// QT_LOGGING_RULES="mirong.fonts.info=true" shows which font files were
// registered (the install test checks that the installed program finds its own).
Q_LOGGING_CATEGORY(lcFonts, "mirong.fonts", QtWarningMsg)

#ifndef MIRONG_FONTS_FROM_BINDIR
#define MIRONG_FONTS_FROM_BINDIR "../share/mirong/fonts"
#endif

QStringList ComposingFontSearchDirs()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    return {bin.filePath(QStringLiteral("fonts")),
            QDir::cleanPath(bin.filePath(QStringLiteral(MIRONG_FONTS_FROM_BINDIR)))};
}

namespace {
bool RegisterFamilyIfAbsent(const QString& family, const QString& fileName, const QStringList& searchDirs)
{
    if (QFontDatabase::families().contains(family, Qt::CaseInsensitive))
        return false;
    for (const QString& dir : searchDirs) {
        const QString path = QDir(dir).filePath(fileName);
        if (!QFileInfo(path).isFile())
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            continue;
        // A stray file of that name that is some other font must not stand in
        // for ours; it is unloaded again.
        if (QFontDatabase::applicationFontFamilies(id).contains(family, Qt::CaseInsensitive)) {
            qCInfo(lcFonts).noquote() << "registered" << family << "from" << QFileInfo(path).canonicalFilePath();
            return true;
        }
        QFontDatabase::removeApplicationFont(id);
    }
    return false;
}
} // namespace

bool RegisterComposingFontIfAbsent(const QStringList& searchDirs)
{
    const bool composing = RegisterFamilyIfAbsent(QString::fromLatin1(kComposingFontFamily),
                                                  QString::fromLatin1(kComposingFontFile), searchDirs);
    const bool window = RegisterFamilyIfAbsent(QString::fromLatin1(kWindowFontFamily),
                                               QString::fromLatin1(kWindowFontFile), searchDirs);
    return composing || window;
}

void RegisterComposingFontIfAbsent()
{
    RegisterComposingFontIfAbsent(ComposingFontSearchDirs());
}
