#pragma once
// Copies of unsaved text kept while the program runs, so that a crash, a
// kill, a power cut or a forced logout loses at most about a second of
// typing. They live in $XDG_STATE_HOME/mirong (~/.local/state/mirong when
// that is unset), a folder only its owner may enter, and each copy may be
// read by its owner only: they hold the writer's text.
//
// Each running program keeps its own copy under a name no other program has
// used (its process number and a random part: a later process with the same
// number never takes an old copy over), and holds a lock beside it for as
// long as it runs; the system lets the lock go when the process ends,
// however it ends. A copy whose lock is still held belongs to a program that
// is running and is never offered, however old its lock file.

#include "core/document/recoverycopy.h"
#include "core/document/recoverypolicy.h"
#include "qt/textfile.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLockFile;

struct RecoveryCopy {
    QString text; // the code units exactly, every line break as CR LF
    QString path; // the file the text belongs to (absolute); empty for a new text
    TextFileFormat format;
    QDateTime written; // when the copy was written
};

// The folder the copies live in.
QString RecoveryFolder();

// The copy's format and its limits (kMaxRecoveryUnits code units of text,
// kMaxRecoveryHeadingBytes of heading) are core/document/recoverycopy.h's.

// Writes the copy to that file atomically (the old copy stays whole until
// the new one is), readable by its owner only. Raises PlatformError, also
// for a text longer than kMaxRecoveryUnits.
void WriteRecoveryCopy(const QString& file, const RecoveryCopy& copy);
// Reads a copy back, every copy WriteRecoveryCopy writes; a copy that is
// damaged, cut short, too large or not a copy at all raises PlatformError
// saying what is wrong with it.
RecoveryCopy ReadRecoveryCopy(const QString& file);

// A copy that a program which ended without saving or discarding left behind.
// While this lives it holds the copy's lock, so that no other program offers
// the same copy at the same time.
class LeftCopy {
public:
    LeftCopy(QString file, RecoveryCopy copy, std::unique_ptr<QLockFile> lock);
    LeftCopy(LeftCopy&&) noexcept;
    LeftCopy& operator=(LeftCopy&&) noexcept;
    ~LeftCopy();

    const QString& File() const { return file_; }
    const RecoveryCopy& Copy() const { return copy_; }
    // Deletes the copy and its lock.
    void Delete();

private:
    QString file_;
    RecoveryCopy copy_;
    std::unique_ptr<QLockFile> lock_;
};

// The copies left behind, in no order (CopiesToOffer orders them). A copy that cannot be read is set
// aside (renamed, ending in ".damaged") and its message added to `damaged`;
// it is never offered again.
std::vector<LeftCopy> FindLeftCopies(QStringList& damaged);

// This program's own copy of its text: written about a second after the
// last change, never while keys are being typed, and gone once the text is
// saved or given up.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    // `contents` tells what to write when the time comes; nothing when there
    // is nothing to keep.
    explicit RecoveryKeeper(std::function<std::optional<RecoveryCopy>()> contents);
    // The program ends with its text saved or given up: the copy goes.
    ~RecoveryKeeper() override;

    // The text changed: the copy is written once changes rest for about a
    // second (or, while they go on, every few seconds). Cheap enough for
    // every key.
    void Changed();
    // Writes the copy at once.
    void WriteNow();
    // The text is saved or given up: no copy, and none pending.
    void Remove();

    // Where this program's copy is written.
    QString File() const { return file_; }

signals:
    // Writing the copy started failing (with what went wrong), or works
    // again or no copy is needed any more (with nothing): once per turn,
    // never at every attempt.
    void ProblemChanged(const QString& problem);

private:
    void TimeUp();
    bool TakeLock();

    std::function<std::optional<RecoveryCopy>()> contents_;
    void SetProblem(const QString& problem);

    QTimer timer_;
    QElapsedTimer clock_;
    RecoverySchedule schedule_;
    RecoveryProblem problem_; // what went wrong at the last attempt
    QString file_;
    std::unique_ptr<QLockFile> lock_;
};
