#pragma once
// Copies of unsaved text in %LOCALAPPDATA%\Mirong, in the core's format
// (core/document/recoverycopy.h), so that a crash or a kill loses at most
// about a second of typing.
//
// Each running program keeps its own copy under a name no other has used
// (its process id and a random part) and holds a lock file beside it open
// for itself alone, deleted when its handle closes; Windows closes it
// however the process ends. A copy whose lock cannot be opened belongs to a
// program that runs and is never offered.

#include "core/document/recoverycopy.h"

#include <windows.h>

#include <string>
#include <vector>

class OwnRecoveryCopy {
public:
    OwnRecoveryCopy();
    ~OwnRecoveryCopy();
    OwnRecoveryCopy(const OwnRecoveryCopy&) = delete;
    OwnRecoveryCopy& operator=(const OwnRecoveryCopy&) = delete;

    // Writes the copy whole (beside it first, then in its place); false when
    // it cannot be written.
    bool Write(const RecoveryCopyData& copy);
    // The text was saved or given up: no copy.
    void Remove();

private:
    std::wstring file_;
    HANDLE lock_ = INVALID_HANDLE_VALUE;
};

// A copy a program left behind, held locked while it is offered.
struct LeftCopy {
    std::wstring file;
    RecoveryCopyData copy;
    HANDLE lock = INVALID_HANDLE_VALUE;
};

// The copies left by programs that ended without saving, newest first. A
// copy that cannot be read is set aside (renamed to end in ".damaged"), and
// what the user is told about it added to `damaged`.
std::vector<LeftCopy> FindLeftCopies(std::vector<std::u16string>& damaged);
// Deletes the copy and lets its lock go.
void DeleteLeftCopy(LeftCopy& left);
// Lets the lock go and keeps the copy.
void ReleaseLeftCopy(LeftCopy& left);

// The time now, as a copy keeps it.
RecoveryTime RecoveryNow();
// The time in the user's short date and time format.
std::u16string LocalTimeText(RecoveryTime time);
