// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zelvoria {

// The player's files (the save slots, Savenames, Hof) are written so that
// neither a kill, a full disk nor a second game writing the same file at the
// same moment can leave one half-written:
// - each write goes to a temporary file of its own, created exclusively
//   beside the target ("<name>.tmp.XXXXXX"), and holds a lock on it while it
//   lives, so that a tidy-up by another game never takes it away;
// - the bytes are flushed to disk, the file renamed over the target and the
//   folder flushed, so that a power loss right after a save keeps the new
//   file;
// - on every failure the temporary file is removed and the old file stays.
//
// Two games may share one folder. A save replaces its slot whole (the last
// one to finish wins, as when one game saves twice); the descriptions and the
// hall of fame are read, changed and written under a lock of the folder, so
// that neither game undoes what the other wrote.

// Writes `bytes` over `file` as above. Returns 0 on success, else the
// system's error number (errno) of the step that failed.
int writeFileSafely(const std::filesystem::path& file, const std::string& bytes);

// Why a write failed, in Greek and in lower case, for the end of a sentence
// ("ο δίσκος είναι γεμάτος"). Never the system's own English text.
std::string writeFailureReason(int error);
// A box's text about a failed write: what failed, "Αιτία: " and the reason,
// then what stayed as it was (may be empty).
std::string writeFailureText(const std::string& failed, int error, const std::string& kept);

// An exclusive lock of a folder (flock on the folder itself, so that it works
// in a folder where no file can be created), held while it lives. Two games,
// or two threads, that lock the same folder take turns. A folder that cannot
// be opened is not locked (held() is false) and the caller goes on: its
// write then fails on its own and says why.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& dir);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// Removes the temporary files that writers killed in the middle of a write
// left in dir: those of the safe writer whose lock nobody holds, and the
// single "<name>.tmp" of earlier versions once it is ten minutes old. Only
// the temporaries of the slots, Savenames and Hof are touched. Returns how
// many were removed.
int removeStaleTemporaries(const std::filesystem::path& dir);

// For tests: called with the temporary file once its bytes are written and
// flushed, before the rename; a writer can be slowed down here, or made to
// fail with an error number (0 lets it go on). An empty hook removes it.
using WriteHook = std::function<int(const std::filesystem::path& temporary)>;
void setWriteHookForTests(WriteHook hook);

} // namespace zelvoria
