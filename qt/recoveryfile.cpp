/*
 * Writes and reads recovery copies, finds those left behind, and keeps this program's own copy
 * current. A copy is a heading followed by UTF-16 LE text, with a lock file of the same stem
 * beside it. In RecoveryKeeper, Changed starts a timer, TimeUp waits longer or calls WriteNow, and
 * that takes the lock before writing. The lock must be held before the copy exists and let go only
 * after it is deleted, because FindLeftCopies takes any copy it can lock for an abandoned one.
 */
#include "qt/recoveryfile.h"

#include "qt/errors.h"
#include "qt/textdata.h"
#include "qt/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QUuid>
#include <QtEndian>

namespace {

const QString kCopySuffix = QStringLiteral(".recovery");
const QString kLockSuffix = QStringLiteral(".lock");
const QString kDamagedSuffix = QStringLiteral(".damaged");

constexpr QFile::Permissions kOwnerOnlyFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions kOwnerOnlyFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// Being noreturn, it lets the cases in ReadRecoveryCopy stand without a break.
[[noreturn]] void Damaged(const QString& file, const QString& what)
{
    throw PlatformError(Translated("RecoveryFile", "The recovery copy \"%1\" cannot be read: %2.")
                             .arg(QDir::toNativeSeparators(file), what));
}

// Makes the folder if it is missing, for its owner only.
void MakeFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isDir())
        return;
    // Missing parents get the usual permissions; only the last folder is made private. One that
    // already exists keeps the permissions it has.
    const QString parent = info.absolutePath();
    if (!QDir().mkpath(parent) || !QDir().mkdir(folder, kOwnerOnlyFolder))
        throw PlatformError(Translated("RecoveryFile", "Cannot make the folder \"%1\" for recovery copies.")
                                 .arg(QDir::toNativeSeparators(folder)));
}

QString StemOf(const QString& copyFile)
{
    // The name must end in the copy suffix: "12-ab.recovery" gives "12-ab", whose lock is
    // "12-ab.lock".
    return copyFile.left(copyFile.size() - kCopySuffix.size());
}

// A name no program has used: process numbers come back, random parts do not.
QString NewCopyFile()
{
    return RecoveryFolder() + u'/' + QString::number(QCoreApplication::applicationPid()) + u'-'
           + QUuid::createUuid().toString(QUuid::Id128) + kCopySuffix;
}

} // namespace

QString RecoveryFolder()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // XDG base directories are absolute; a relative one is ignored.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/mirong");
}

void WriteRecoveryCopy(const QString& file, const RecoveryCopy& copy)
{
    const auto refused = [&](const QString& why) {
        throw PlatformError(Translated("RecoveryFile", "Cannot write the recovery copy \"%1\": %2.")
                                 .arg(QDir::toNativeSeparators(file), why));
    };
    // The heading is built before the disk is touched, so a text or path that is refused leaves
    // the earlier copy as it was.
    const RecoveryWriting heading =
        RecoveryCopyHeading(ViewOf(copy.text), ViewOf(copy.path), copy.format,
                            RecoveryTime(std::chrono::milliseconds(copy.written.toMSecsSinceEpoch())));
    if (heading.error == RecoveryWriteError::TextTooLarge)
        refused(Translated("RecoveryFile", "the text is too large"));
    if (heading.error)
        refused(Translated("RecoveryFile", "the file's path is too long"));
    // The text's code units as they are (UTF-16 LE); on a little-endian
    // machine, the string's own memory, uncopied.
    QByteArray text;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        // The array only points into copy.text, which must stay alive and unchanged until the
        // write is done. Its size is in bytes: 5 code units are 10.
        text = QByteArray::fromRawData(reinterpret_cast<const char*>(copy.text.utf16()), copy.text.size() * 2);
    } else {
        const std::string bytes = RecoveryTextBytes(ViewOf(copy.text));
        text = QByteArray(bytes.data(), qsizetype(bytes.size()));
    }

    MakeFolder(QFileInfo(file).absolutePath());
    QSaveFile out(file);
    const auto failed = [&] { refused(out.errorString()); };
    // Permissions are narrowed before any text is written, so the text is at no time readable by
    // others. If a step fails before the commit, QSaveFile drops its temporary file.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(kOwnerOnlyFile))
        failed();
    const auto headingSize = qint64(heading.bytes.size());
    if (out.write(heading.bytes.data(), headingSize) != headingSize || out.write(text) != text.size())
        failed();
    if (!out.commit())
        failed();
}

RecoveryCopy ReadRecoveryCopy(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        Damaged(file, in.errorString());
    // The heading first: it says how much text follows, and nothing larger
    // than a copy the writer makes is read.
    const QByteArray start = in.read(kMaxRecoveryHeadingBytes);
    const RecoveryHeadingReading heading =
        ReadRecoveryHeading({start.constData(), size_t(start.size())}, quint64(in.size()));
    std::optional<RecoveryReadError> error = heading.error;
    QByteArray text;
    if (!error) {
        // Each code unit takes two bytes, so 100 units need 200. A shorter read counts as
        // WrongSize, and the text is checked only when it is complete.
        const auto textSize = qint64(2 * heading.heading.units);
        if (!in.seek(qint64(heading.heading.textOffset)) || (text = in.read(textSize)).size() != textSize)
            error = RecoveryReadError::WrongSize;
        else
            error = CheckRecoveryText(heading.heading, {text.constData(), size_t(text.size())});
    }
    if (error) {
        switch (*error) {
        case RecoveryReadError::NotACopy:
            Damaged(file, Translated("RecoveryFile", "it is not a recovery copy"));
        case RecoveryReadError::HeadingDamaged:
            Damaged(file, Translated("RecoveryFile", "its heading is damaged"));
        case RecoveryReadError::TooLarge:
            Damaged(file, Translated("RecoveryFile", "it is too large"));
        case RecoveryReadError::WrongSize:
            Damaged(file, Translated("RecoveryFile", "it is cut short or too long"));
        case RecoveryReadError::TextDamaged:
            Damaged(file, Translated("RecoveryFile", "its text is damaged"));
        }
    }

    const RecoveryCopyData& read = heading.heading.copy;
    RecoveryCopy copy;
    copy.path = ToQString(read.path);
    copy.format = read.format;
    copy.written = QDateTime::fromMSecsSinceEpoch(read.written.time_since_epoch().count(), Qt::UTC);
    const auto units = qsizetype(heading.heading.units);
    copy.text.resize(units);
    // Brings the units into the machine's byte order. The string was resized first, as this writes
    // straight into its memory.
    qFromLittleEndian<char16_t>(text.constData(), units, copy.text.data());
    return copy;
}

// ---- copies left behind ---------------------------------------------------------

LeftCopy::LeftCopy(QString file, RecoveryCopy copy, std::unique_ptr<QLockFile> lock)
    : file_(std::move(file)), copy_(std::move(copy)), lock_(std::move(lock))
{
}

// These are defaulted here because the header only declares QLockFile, and destroying the
// unique_ptr needs the complete type.
LeftCopy::LeftCopy(LeftCopy&&) noexcept = default;
LeftCopy& LeftCopy::operator=(LeftCopy&&) noexcept = default;
LeftCopy::~LeftCopy() = default;

void LeftCopy::Delete()
{
    // The copy goes before the lock; the other way round, another program could lock and offer it
    // in between.
    QFile::remove(file_);
    lock_.reset(); // unlocking removes the lock file
}

std::vector<LeftCopy> FindLeftCopies(QStringList& damaged)
{
    const QDir folder(RecoveryFolder());
    std::vector<LeftCopy> found;
    // A missing folder gives an empty list. Copies set aside end in ".damaged", so the pattern
    // does not match them.
    const QStringList names = folder.entryList({QStringLiteral("*") + kCopySuffix}, QDir::Files);
    for (const QString& name : names) {
        const QString file = folder.filePath(name);
        auto lock = std::make_unique<QLockFile>(StemOf(file) + kLockSuffix);
        // Only a program that still runs holds the lock, however old it is.
        lock->setStaleLockTime(0);
        // Does not wait: a copy whose lock cannot be had at once is skipped.
        if (!lock->tryLock(0))
            continue;
        try {
            // If reading throws, the lock has not been moved yet, so it is still held while the
            // file is renamed below.
            found.emplace_back(file, ReadRecoveryCopy(file), std::move(lock));
        } catch (const PlatformError& error) {
            const QString aside = file + kDamagedSuffix;
            // QFile::rename does not overwrite, so an earlier file of that name has to go first.
            QFile::remove(aside);
            QFile::rename(file, aside);
            damaged << QString::fromUtf8(error.what())
                           + Translated("RecoveryFile", " It was set aside as \"%1\".").arg(QDir::toNativeSeparators(aside));
        }
    }
    return found;
}

// ---- this program's copy -----------------------------------------------------------

RecoveryKeeper::RecoveryKeeper(std::function<std::optional<RecoveryCopy>()> contents) : contents_(std::move(contents))
{
    // Only the name is chosen here; the folder, lock and copy are made at the first write.
    file_ = NewCopyFile();
    clock_.start();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &RecoveryKeeper::TimeUp);
}

RecoveryKeeper::~RecoveryKeeper()
{
    // Whoever listens may be going too.
    blockSignals(true);
    Remove();
}

void RecoveryKeeper::Changed()
{
    // A wait in milliseconds starts the timer afresh; no value leaves it as it is.
    if (const std::optional<std::int64_t> wait = schedule_.Changed(clock_.elapsed()))
        timer_.start(int(*wait));
}

void RecoveryKeeper::TimeUp()
{
    // A wait puts the writing off once more; without one the copy is written now.
    if (const std::optional<std::int64_t> wait = schedule_.TimerRanOut(clock_.elapsed())) {
        timer_.start(int(*wait));
        return;
    }
    WriteNow();
}

bool RecoveryKeeper::TakeLock()
{
    // Held, unless the folder was emptied meanwhile: then it is taken afresh,
    // or another program would offer this one's copy.
    if (lock_ && QFile::exists(lock_->fileName()))
        return true;
    const bool ownName = lock_ != nullptr; // its copy, if still there, is this program's
    // The old lock goes first, since the first attempt below tries the same name again.
    lock_.reset();
    MakeFolder(RecoveryFolder());
    // A name in use, however unlikely, is never taken over: another is drawn.
    for (int attempt = 0; attempt < 4; ++attempt, file_ = NewCopyFile()) {
        const QString lockFile = StemOf(file_) + kLockSuffix;
        // With ownName, the first attempt keeps its name even if the copy is still there; any
        // other attempt needs both names free. Each continue also draws a new name in the loop's
        // step.
        if (!(ownName && attempt == 0) && (QFile::exists(file_) || QFile::exists(lockFile)))
            continue;
        auto lock = std::make_unique<QLockFile>(lockFile);
        lock->setStaleLockTime(0);
        // Fails if another program took the lock after the check above.
        if (!lock->tryLock(0))
            continue;
        lock_ = std::move(lock);
        return true;
    }
    // After four failures file_ already holds a fresh name for the next call.
    return false;
}

void RecoveryKeeper::WriteNow()
{
    std::optional<RecoveryCopy> copy = contents_();
    if (!copy) {
        Remove();
        return;
    }
    // Nothing stays scheduled, even if the write fails: the next attempt comes from a later
    // Changed or a direct call.
    schedule_.Done();
    timer_.stop();
    try {
        if (!TakeLock())
            throw PlatformError(Translated("RecoveryFile", "Cannot lock \"%1\".").arg(StemOf(file_) + kLockSuffix));
        // The time is set here, whatever contents_ put in it.
        copy->written = QDateTime::currentDateTimeUtc();
        WriteRecoveryCopy(file_, *copy);
    } catch (const PlatformError& error) {
        SetProblem(QString::fromUtf8(error.what()));
        return;
    }
    SetProblem({});
}

void RecoveryKeeper::SetProblem(const QString& problem)
{
    // A repeated problem is neither logged nor signalled again.
    if (!problem_.Turns(ViewOf(problem)))
        return;
    // The "%s" keeps a percent sign in a path from being read as a format.
    if (!problem.isEmpty())
        qWarning("%s", qPrintable(problem));
    emit ProblemChanged(problem);
}

void RecoveryKeeper::Remove()
{
    schedule_.Done();
    timer_.stop();
    // No copy is needed: nothing is left unprotected.
    SetProblem({});
    // A program that has not written yet has no lock and no file to remove.
    if (!lock_)
        return;
    // The copy goes first, as in LeftCopy::Delete. file_ keeps its name, and the next write tries
    // to lock it again.
    QFile::remove(file_);
    lock_.reset();
}
