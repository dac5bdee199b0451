#include "platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
// Qt's own texts in the text area's menu and in the buttons of our questions.
// Qt comes without Indonesian, so our translation carries them; where Qt has
// a translation of its own, that one comes first.
[[maybe_unused]] constexpr const char* kQtTexts[] = {
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Undo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Redo"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Cu&t"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "&Paste"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Delete"),
    QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Open"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Discard"),
};

QPointer<QTranslator> ownTexts;
QPointer<QTranslator> qtTexts;

void Replace(QPointer<QTranslator>& slot, const QLocale& locale, const QString& name, const QString& folder)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot.data();
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "id_ID" falls back to "id"; English needs no file.
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        slot = translator;
    else
        delete translator;
}
}

void InstallTranslations(const QLocale& locale)
{
    // The program's translations are built into it under :/i18n.
    Replace(ownTexts, locale, QStringLiteral("mirong"), QStringLiteral(":/i18n"));
    Replace(qtTexts, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text);
}
