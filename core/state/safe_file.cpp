// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <random>
#include <string_view>
#include <system_error>

namespace zelvoria {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempMark = ".tmp.";
constexpr std::size_t kTempSuffix = 6;

std::mutex hookMutex;
WriteHook& hook() {
    static WriteHook h;
    return h;
}

int retryFlock(int fd, int operation) {
    for (;;) {
        if (::flock(fd, operation) == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

// Six letters and digits no other writer is likely to draw at the same time.
std::string randomSuffix() {
    static constexpr std::string_view kChars =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 draw = [] {
        std::random_device device;
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        std::seed_seq seed{device(), device(), static_cast<unsigned>(::getpid()),
                           static_cast<unsigned>(now)};
        return std::mt19937_64(seed);
    }();
    std::string s(kTempSuffix, 'x');
    for (char& c : s)
        c = kChars[draw() % kChars.size()];
    return s;
}

// A new temporary file beside `file`, created exclusively and locked, its
// path in `temp`; -1 with errno set when none can be made.
int createTemporary(const fs::path& file, fs::path& temp) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = file;
        temp += std::string(kTempMark) + randomSuffix();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR) continue;
            return -1;
        }
        if (const int e = retryFlock(fd, LOCK_EX); e != 0) {
            ::unlink(temp.c_str());
            ::close(fd);
            errno = e;
            return -1;
        }
        // A tidy-up may have taken the file between its creation and the
        // lock: then it has no name any more, and another is made.
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

int writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<std::size_t>(w);
    }
    return 0;
}

// Flushes the folder's entries, so that the rename survives a power loss.
// The new file is in place by then, so a folder that cannot be flushed (a
// file system that does not flush folders) does not make the save fail.
void flushFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path folderOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Whether `base` names one of the player's files the safe writer writes.
bool playerFile(std::string_view base) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "Savegame1", "Savegame2", "Savegame3", "Savegame4", "Savegame5", "Savenames", "Hof"};
    for (std::string_view n : kNames) {
        if (sameNoCase(base, n)) return true;
    }
    return false;
}

enum class TempKind { None, Ours, Earlier };

TempKind temporaryKind(std::string_view name) {
    const std::size_t mark = name.rfind(kTempMark);
    if (mark != std::string_view::npos && name.size() == mark + kTempMark.size() + kTempSuffix) {
        for (char c : name.substr(mark + kTempMark.size())) {
            if (!std::isalnum(static_cast<unsigned char>(c))) return TempKind::None;
        }
        return playerFile(name.substr(0, mark)) ? TempKind::Ours : TempKind::None;
    }
    if (name.ends_with(".tmp") && playerFile(name.substr(0, name.size() - 4))) {
        return TempKind::Earlier;
    }
    return TempKind::None;
}

// Removes one of the safe writer's temporaries when no writer holds it.
bool removeIfAbandoned(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    bool removed = false;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
        named.st_dev == held.st_dev) {
        removed = ::unlink(path.c_str()) == 0;
    }
    ::close(fd);
    return removed;
}

// Removes a temporary of an earlier version once it is old enough that no
// writer of that version can still be busy with it.
bool removeIfOld(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const auto age = std::chrono::system_clock::now() -
                     std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    if (age < std::chrono::minutes(10)) return false;
    return ::unlink(path.c_str()) == 0;
}

} // namespace

int writeFileSafely(const fs::path& file, const std::string& bytes) {
    fs::path temp;
    const int fd = createTemporary(file, temp);
    if (fd < 0) return errno;
    int error = writeAll(fd, bytes);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error == 0) {
        WriteHook h;
        {
            std::lock_guard<std::mutex> lock(hookMutex);
            h = hook();
        }
        if (h) error = h(temp);
    }
    if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) ::unlink(temp.c_str());
    // Closing drops the lock, once the temporary has its final name or none;
    // the bytes were flushed before the rename, so a late close error
    // changes nothing on the disk.
    ::close(fd);
    if (error == 0) flushFolder(folderOf(file));
    return error;
}

std::string writeFailureReason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "ο δίσκος είναι γεμάτος";
    case EROFS:
        return "ο δίσκος επιτρέπει μόνο ανάγνωση";
    case EACCES:
    case EPERM:
        return "δεν επιτρέπεται η εγγραφή σε αυτόν τον φάκελο";
    case ENOENT:
    case ENOTDIR:
        return "ο φάκελος δεν υπάρχει";
    case EISDIR:
        return "στη θέση του αρχείου υπάρχει φάκελος";
    case EIO:
        return "ο δίσκος παρουσίασε σφάλμα";
    case EMFILE:
    case ENFILE:
        return "είναι ανοιχτά πάρα πολλά αρχεία";
    case ENAMETOOLONG:
        return "το όνομα του φακέλου είναι πολύ μακρύ";
    case ELOOP:
        return "ο φάκελος δείχνει κυκλικά στον εαυτό του";
    case EBUSY:
    case ETXTBSY:
        return "το αρχείο είναι σε χρήση";
    case ENOMEM:
        return "δεν υπάρχει αρκετή μνήμη";
    case EEXIST:
        return "δεν βρέθηκε ελεύθερο όνομα για το προσωρινό αρχείο";
    default:
        return "σφάλμα του συστήματος με αριθμό " + std::to_string(error);
    }
}

std::string writeFailureText(const std::string& failed, int error, const std::string& kept) {
    std::string text = failed + " Αιτία: " + writeFailureReason(error) + ".";
    if (!kept.empty()) text += " " + kept;
    return text;
}

FolderLock::FolderLock(const fs::path& dir) {
    const fs::path where = dir.empty() ? fs::path(".") : dir;
    fd_ = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ >= 0 && retryFlock(fd_, LOCK_EX) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

int removeStaleTemporaries(const fs::path& dir) {
    std::error_code ec;
    fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
    if (ec) return 0;
    int removed = 0;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        switch (temporaryKind(name)) {
        case TempKind::None:
            break;
        case TempKind::Ours:
            removed += removeIfAbandoned(entry.path()) ? 1 : 0;
            break;
        case TempKind::Earlier:
            removed += removeIfOld(entry.path()) ? 1 : 0;
            break;
        }
    }
    return removed;
}

void setWriteHookForTests(WriteHook h) {
    std::lock_guard<std::mutex> lock(hookMutex);
    hook() = std::move(h);
}

} // namespace zelvoria
