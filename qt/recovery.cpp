/*
 * Offers the texts that ended programs left behind and hands the accepted one to the document.
 * Damaged copies are reported first, then CopiesToOffer picks the copies to ask about and their
 * order. The copies found stay locked until OfferLeftText returns or deletes them, and those not
 * asked about remain on disk.
 */
#include "qt/recovery.h"

#include "qt/documentfiles.h"
#include "core/document/recoverypolicy.h"
#include "core/texts/documenttexts.h"
#include "qt/coretexts.h"
#include "qt/messagebox.h"
#include "qt/recoveryfile.h"
#include "qt/savequestion.h"
#include "qt/textdata.h"
#include "qt/translations.h"

#include <QFileInfo>
#include <QLocale>

namespace {
// The same file, however it was named.
QString FileIdentity(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // A file that no longer exists has no canonical path, so its absolute path serves, with links
    // unresolved.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

QString RestoreQuestion(const RecoveryCopy& copy)
{
    const qsizetype count = qsizetype(RestoredCharacterCount(ViewOf(copy.text)));
    const QString name = copy.path.isEmpty() ? Translated(kNewTextName) : QFileInfo(copy.path).fileName();
    const QString time = QLocale().toString(copy.written.toLocalTime(), QLocale::ShortFormat);
    // One arg call fills all the places at once, so a file name containing "%4" is not itself
    // replaced.
    return Translated(kRestoreQuestion)
        .arg(QString::number(count), Translated(count == 1 ? kCharacter : kCharacters), name, time);
}

bool OfferLeftText(DocumentFiles& document, const QString& commandLineFile)
{
    QStringList damaged;
    std::vector<LeftCopy> copies = FindLeftCopies(damaged);
    for (const QString& message : damaged)
        ShowMessage(message);
    std::vector<LeftCopyEntry> entries;
    entries.reserve(copies.size());
    // Entry i describes copy i; the indexes from CopiesToOffer are used on `copies`, so the two
    // lists must keep the same order.
    for (const LeftCopy& left : copies) {
        const QString& path = left.Copy().path;
        entries.push_back({path.isEmpty() ? std::u16string() : std::u16string(ViewOf(FileIdentity(path))),
                           left.Copy().written.toMSecsSinceEpoch()});
    }
    const QString wanted = commandLineFile.isEmpty() ? QString() : FileIdentity(commandLineFile);
    for (const std::size_t index : CopiesToOffer(entries, ViewOf(wanted))) {
        LeftCopy& left = copies[index];
        if (AskRestore(RestoreQuestion(left.Copy())) == RestoreAnswer::Restore) {
            // Restoring comes before deleting: if it throws, the copy is still on disk.
            document.Restore(left.Copy());
            left.Delete();
            return true;
        }
        left.Delete();
    }
    return false;
}
