/*
 * Offers the texts left behind in recovery copies, one question per copy, until one is restored or
 * none remain. Damaged copies are reported first. When a file was named on the command line,
 * copies of other files are passed over and stay where they are.
 */
#include "commands/recovery.h"

#include "commands/document.h"
#include "core/texts/documenttexts.h"
#include "platform/coretexts.h"
#include "platform/messagebox.h"
#include "platform/recoveryfile.h"
#include "platform/savequestion.h"
#include "platform/textdata.h"
#include "platform/translations.h"

#include <QFileInfo>
#include <QLocale>

namespace {
// The same file, however it was named.
QString FileIdentity(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a deleted file is compared by
    // its absolute path.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Characters as a reader counts them: a surrogate pair or a line break is one.
qsizetype CharacterCount(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        const QChar unit = text[i];
        const bool pair = unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair || (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
            ++i;
    }
    return count;
}
} // namespace

QString RestoreQuestion(const TRecoveryCopy& copy)
{
    const qsizetype count = CharacterCount(copy.text);
    const QString name = copy.path.isEmpty() ? Translated(kNewTextName) : QFileInfo(copy.path).fileName();
    const QString time = QLocale().toString(copy.written.toLocalTime(), QLocale::ShortFormat);
    // One arg call fills every place in a single pass, so a "%1" inside a file name is not
    // replaced.
    return Translated(kRestoreQuestion)
        .arg(QString::number(count), Translated(count == 1 ? kCharacter : kCharacters), name, time);
}

bool OfferLeftText(TDocument& document, const QString& commandLineFile)
{
    QStringList damaged;
    std::vector<TLeftCopy> copies = FindLeftCopies(damaged);
    for (const QString& message : damaged)
        ShowMessage(message);
    const QString wanted = commandLineFile.isEmpty() ? QString() : FileIdentity(commandLineFile);
    for (TLeftCopy& left : copies) {
        if (!wanted.isEmpty() && (left.Copy().path.isEmpty() || FileIdentity(left.Copy().path) != wanted))
            continue;
        if (AskRestore(RestoreQuestion(left.Copy())) == TRestoreAnswer::Restore) {
            // Restore comes before Delete, so the copy still exists if restoring throws.
            document.Restore(left.Copy());
            left.Delete();
            return true;
        }
        left.Delete();
    }
    return false;
}
