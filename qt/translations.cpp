/*
 * Puts up to two translators in force for a language, the program's own and Qt's, and looks up the
 * program's texts through them. InstallTranslations fills the two slots through Replace, and Qt
 * asks the translator installed last first, so the order of those calls decides which one wins. A
 * slot stays null when no file fits the language, and lookups then end at the English source text.
 * The tables of Qt's texts are not read at run time: they show lupdate each context and text,
 * which must match Qt's own strings letter for letter, ampersands included, to be found.
 */
#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
// Qt's own texts in the text area's menu, in the buttons of our questions and
// in Qt's file and font dialogs. Qt comes without Indonesian, so our
// translation carries them; where Qt has a translation of its own, that one
// comes first. Key names stay as the keys are labelled: Qt reads shortcuts
// such as "Alt+Left" back through them.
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
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    // The file dialog.
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Alt+Left"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Alt+Right"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Alt+Up"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "All Files (*)"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "Show "),
    QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given."),
    QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"),
    QT_TRANSLATE_NOOP("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"),
    QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "My Computer"),
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    // The font dialog, its writing systems and styles.
    QT_TRANSLATE_NOOP("QFontDialog", "Select Font"),
    QT_TRANSLATE_NOOP("QFontDialog", "&Font"),
    QT_TRANSLATE_NOOP("QFontDialog", "Font st&yle"),
    QT_TRANSLATE_NOOP("QFontDialog", "&Size"),
    QT_TRANSLATE_NOOP("QFontDialog", "Effects"),
    QT_TRANSLATE_NOOP("QFontDialog", "Stri&keout"),
    QT_TRANSLATE_NOOP("QFontDialog", "&Underline"),
    QT_TRANSLATE_NOOP("QFontDialog", "Sample"),
    QT_TRANSLATE_NOOP("QFontDialog", "Wr&iting System"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Italic"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Oblique"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Any"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Latin"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Greek"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Cyrillic"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Armenian"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Hebrew"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Arabic"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Syriac"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Thaana"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Devanagari"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Bengali"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Gurmukhi"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Gujarati"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Oriya"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Tamil"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Telugu"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Kannada"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Malayalam"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Sinhala"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Thai"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Lao"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Tibetan"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Myanmar"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Georgian"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Khmer"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Simplified Chinese"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Traditional Chinese"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Japanese"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Korean"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Vietnamese"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Symbol"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Ogham"),
    QT_TRANSLATE_NOOP("QFontDatabase", "Runic"),
    QT_TRANSLATE_NOOP("QFontDatabase", "N'Ko"),
    // Key names, as shortcuts spell them.
    QT_TRANSLATE_NOOP("QShortcut", "Alt"),
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),
    QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QShortcut", "Meta"),
    QT_TRANSLATE_NOOP("QShortcut", "Num"),
    QT_TRANSLATE_NOOP("QShortcut", "Space"),
    QT_TRANSLATE_NOOP("QShortcut", "Esc"),
    QT_TRANSLATE_NOOP("QShortcut", "Tab"),
    QT_TRANSLATE_NOOP("QShortcut", "Backtab"),
    QT_TRANSLATE_NOOP("QShortcut", "Backspace"),
    QT_TRANSLATE_NOOP("QShortcut", "Return"),
    QT_TRANSLATE_NOOP("QShortcut", "Enter"),
    QT_TRANSLATE_NOOP("QShortcut", "Ins"),
    QT_TRANSLATE_NOOP("QShortcut", "Del"),
    QT_TRANSLATE_NOOP("QShortcut", "Pause"),
    QT_TRANSLATE_NOOP("QShortcut", "Print"),
    QT_TRANSLATE_NOOP("QShortcut", "SysReq"),
    QT_TRANSLATE_NOOP("QShortcut", "Home"),
    QT_TRANSLATE_NOOP("QShortcut", "End"),
    QT_TRANSLATE_NOOP("QShortcut", "Left"),
    QT_TRANSLATE_NOOP("QShortcut", "Up"),
    QT_TRANSLATE_NOOP("QShortcut", "Right"),
    QT_TRANSLATE_NOOP("QShortcut", "Down"),
    QT_TRANSLATE_NOOP("QShortcut", "PgUp"),
    QT_TRANSLATE_NOOP("QShortcut", "PgDown"),
};

// Qt's texts that carry a note telling them apart from the same words elsewhere.
struct QtTextWithNote {
    // QT_TRANSLATE_NOOP3 expands to a braced pair of text and note, so this field has to stay
    // before the note.
    const char* source;
    // Part of the lookup key: Qt passes the same note with the text, so a changed word here leaves
    // the translation unfound and the English text showing.
    const char* comment;
};
// The macro drops its first argument, the context, so the array holds only text and note. lupdate
// reads the context from the source line itself, which is why it must be written there as a
// literal.
[[maybe_unused]] constexpr QtTextWithNote kQtTextsWithNote[] = {
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms"),
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    QT_TRANSLATE_NOOP3("QFontDatabase", "Normal", "The Normal or Regular font weight"),
};

// The translators belong to the application object, which deletes them when it goes. QPointer then
// turns null by itself, so these globals do not keep dangling pointers at exit.
QPointer<QTranslator> ownTexts;
QPointer<QTranslator> qtTexts;

// Takes the slot's old translator out of force and puts in the one found for the locale. If
// nothing can be loaded or installed, the slot ends up null: the old language does not linger. The
// application object must exist by then, since installTranslator fails without it and the new
// translator would be deleted again.
void Replace(QPointer<QTranslator>& slot, const QLocale& locale, const QString& name, const QString& folder)
{
    // Null on the first call, and after a call that found no file.
    if (slot) {
        // Taken out before it is deleted, so that Qt does not search a translator that is being
        // destroyed. Qt also tells the application of the language change at this point.
        QCoreApplication::removeTranslator(slot);
        // Deleting also clears the slot, because QPointer follows the object. The failure branch
        // below relies on this: it leaves the slot untouched, and therefore null.
        delete slot.data();
    }
    // The parent owns it from here on; the explicit delete below keeps failed attempts from piling
    // up until the program ends. The file name is built from name, "_" and language, so "mirong"
    // with Indonesian finds mirong_id.qm in the folder.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // "id_ID" falls back to "id"; English needs no file.
    if (translator->load(locale, name, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        slot = translator;
    else
        delete translator;
}
}

// Both slots are replaced on each call, and in this order. Replacing only the program's own would
// install it after Qt's and so put it in front, and its copies of Qt's texts would then hide Qt's
// translation. Texts already fetched as strings do not change by themselves; whoever shows them
// has to fetch them again.
void InstallTranslations(const QLocale& locale)
{
    // The program's translations are built into it under :/i18n.
    Replace(ownTexts, locale, QStringLiteral("mirong"), QStringLiteral(":/i18n"));
    // Installed last and so asked first. With Indonesian, where Qt has no file, this slot stays
    // null and Qt's texts come from the program's own translation; with German, Qt's file answers
    // for them. The folder is the one Qt itself reports for its translations, outside the
    // program's resources.
    Replace(qtTexts, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Looks the text up at the moment of the call, in the translators then in force. A call made
// before InstallTranslations therefore gives English.
QString Translated(const char* context, const char* text)
{
    // Gives back the text itself, read as UTF-8, when no translator knows it under this context,
    // so a misspelt context shows up as English rather than as an error.
    return QCoreApplication::translate(context, text);
}
