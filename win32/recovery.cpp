/*
 * Keeps a recovery copy of the running program's text on disk and finds the copies that ended
 * programs left behind. Each copy has a lock file beside it, held open while its program uses it,
 * so a lock that can be taken marks a copy as left. Writing takes the lock first and then replaces
 * the copy through a temporary file. A search at start takes the locks of the copies it returns,
 * and the caller must delete or release each one.
 */
#include "win32/recovery.h"

#include "win32/translator.h"
#include "win32/userfolder.h"
#include "win32/widetext.h"

#include <shlobj.h>

#include <algorithm>
#include <array>
#include <random>

namespace {
constexpr wchar_t kCopySuffix[] = L".mirong-recovery";

std::wstring RecoveryFolder()
{
    return MirongFolderIn(FOLDERID_LocalAppData);
}

std::wstring LockOf(const std::wstring& file)
{
    return file + L".lock";
}

// Opens the lock for this process alone; deleted once its handle closes.
HANDLE TakeLock(const std::wstring& file)
{
    // Share mode 0 makes a second open fail while the first handle lives, even within the same
    // process. Windows closes the handles of a crashed process too, so its lock goes away without
    // any cleanup code.
    return CreateFileW(LockOf(file).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

bool WriteWhole(const std::wstring& path, const std::string& bytes)
{
    // The temporary file lies in the same folder, so the move is a rename on one volume.
    const std::wstring temporary = path + L".new";
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    // The bytes reach the disk before the rename makes them the copy: a
    // power cut then leaves the old copy or the new one, never an empty one.
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)
                    && written == bytes.size() && FlushFileBuffers(file);
    CloseHandle(file);
    // When the write or the move fails, the temporary file is removed and the former copy stays as
    // it was.
    if (!ok || !MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

// No value means the file could not be opened or read, and the search then leaves it alone. An
// oversized file gives an empty string instead, which still goes on to be parsed.
std::optional<std::string> ReadWhole(const std::wstring& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    // Two bytes for each UTF-16 unit of the text, plus the heading.
    const long long limit = 2 * kMaxRecoveryUnits + kMaxRecoveryHeadingBytes;
    if (size.QuadPart > limit) {
        CloseHandle(file);
        return std::string(); // too large: not a copy the program wrote
    }
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    const bool ok = bytes.empty() || ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    if (!ok)
        return std::nullopt;
    // Keeps only the bytes that were really read, should the file have been shorter than its size
    // said.
    bytes.resize(read);
    return bytes;
}
} // namespace

OwnRecoveryCopy::OwnRecoveryCopy()
{
    const std::wstring folder = RecoveryFolder();
    if (folder.empty())
        return;
    std::random_device random;
    // Windows reuses process ids, so the random part keeps a new process from taking the name of a
    // copy left by an older one.
    file_ = folder + L"\\" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(random())
            + kCopySuffix;
}

// Lets go of the lock but leaves the copy itself; unless Remove ran before, a later start finds
// it.
OwnRecoveryCopy::~OwnRecoveryCopy()
{
    if (lock_ != INVALID_HANDLE_VALUE)
        CloseHandle(lock_);
}

bool OwnRecoveryCopy::Write(const RecoveryCopyData& copy)
{
    if (file_.empty())
        return false;
    // The folder and the lock are made at the first write and the lock is kept for later ones. It
    // must be held before the copy exists, or another running program could take the copy for a
    // left one.
    if (lock_ == INVALID_HANDLE_VALUE) {
        CreateDirectoryW(RecoveryFolder().c_str(), nullptr);
        lock_ = TakeLock(file_);
        if (lock_ == INVALID_HANDLE_VALUE)
            return false;
    }
    const RecoveryWriting writing = RecoveryCopyBytes(copy);
    // A copy that cannot be encoded never reaches the disk, so the last good one remains.
    return !writing.error && WriteWhole(file_, writing.bytes);
}

void OwnRecoveryCopy::Remove()
{
    if (lock_ == INVALID_HANDLE_VALUE)
        return;
    // The copy goes while the lock is still held, so no other program can find it unlocked. A
    // later Write takes the lock anew.
    DeleteFileW(file_.c_str());
    CloseHandle(lock_);
    lock_ = INVALID_HANDLE_VALUE;
}

namespace {
// As the Qt window says it: the copy, why it cannot be read, where it went.
std::u16string DamagedCopyMessage(const std::wstring& file, RecoveryReadError error, const std::wstring& aside)
{
    const char* why = "its text is damaged";
    switch (error) {
    case RecoveryReadError::NotACopy: why = "it is not a recovery copy"; break;
    case RecoveryReadError::HeadingDamaged: why = "its heading is damaged"; break;
    case RecoveryReadError::TooLarge: why = "it is too large"; break;
    case RecoveryReadError::WrongSize: why = "it is cut short or too long"; break;
    case RecoveryReadError::TextDamaged: why = "its text is damaged"; break;
    }
    // The reason is translated on its own and then put into the translated sentence as %2.
    return Args(Tr("RecoveryFile", "The recovery copy \"%1\" cannot be read: %2."), {U16(file), Tr("RecoveryFile", why)})
           + Args(Tr("RecoveryFile", " It was set aside as \"%1\"."), {U16(aside)});
}
} // namespace

// Returns the readable left copies, newest first, and adds a message to `damaged` for each
// unreadable one. Every returned copy carries its open lock, which keeps other running programs
// from offering the same text.
std::vector<LeftCopy> FindLeftCopies(std::vector<std::u16string>& damaged)
{
    std::vector<LeftCopy> copies;
    const std::wstring folder = RecoveryFolder();
    if (folder.empty())
        return copies;
    WIN32_FIND_DATAW found{};
    // The pattern matches the end of the name, so the .lock, .new and .damaged files beside the
    // copies are passed over.
    HANDLE search = FindFirstFileW((folder + L"\\*" + kCopySuffix).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return copies;
    do {
        const std::wstring file = folder + L"\\" + found.cFileName;
        HANDLE lock = TakeLock(file);
        if (lock == INVALID_HANDLE_VALUE)
            continue; // its program runs
        const std::optional<std::string> bytes = ReadWhole(file);
        if (!bytes) {
            CloseHandle(lock);
            continue;
        }
        RecoveryReading reading = ReadRecoveryCopy(*bytes);
        if (reading.error) {
            const std::wstring aside = file + L".damaged";
            // Under the new name the file no longer matches the search, so it is not reported at
            // each start. An earlier file set aside under that name is replaced.
            MoveFileExW(file.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING);
            CloseHandle(lock);
            damaged.push_back(DamagedCopyMessage(file, *reading.error, aside));
            continue;
        }
        copies.push_back({file, std::move(reading.copy), lock});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::sort(copies.begin(), copies.end(),
              [](const LeftCopy& a, const LeftCopy& b) { return a.copy.written > b.copy.written; });
    return copies;
}

void DeleteLeftCopy(LeftCopy& left)
{
    DeleteFileW(left.file.c_str());
    ReleaseLeftCopy(left);
}

void ReleaseLeftCopy(LeftCopy& left)
{
    if (left.lock != INVALID_HANDLE_VALUE)
        CloseHandle(left.lock);
    // Resetting the handle makes a second release do nothing.
    left.lock = INVALID_HANDLE_VALUE;
}

RecoveryTime RecoveryNow()
{
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// Gives the date and time in the user's own format and time zone, without seconds, or an empty
// string when the time cannot be converted.
std::u16string LocalTimeText(RecoveryTime time)
{
    // FILETIME counts 100 ns from 1601; the copy, milliseconds from 1970.
    const long long milliseconds = time.time_since_epoch().count();
    // One millisecond is 10000 ticks, and the constant is 1 January 1970 in ticks. A time of 1000
    // ms thus gives 116444736010000000, one second past that midnight in UTC.
    const unsigned long long ticks = static_cast<unsigned long long>(milliseconds) * 10000ULL + 116444736000000000ULL;
    FILETIME utc{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    if (!FileTimeToSystemTime(&utc, &universal) || !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local))
        return {};
    std::array<wchar_t, 128> date{};
    std::array<wchar_t, 128> clock{};
    GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &local, nullptr, date.data(),
                    static_cast<int>(date.size()), nullptr);
    GetTimeFormatEx(LOCALE_NAME_USER_DEFAULT, TIME_NOSECONDS, &local, nullptr, clock.data(),
                    static_cast<int>(clock.size()));
    return U16(std::wstring(date.data()) + L" " + clock.data());
}
