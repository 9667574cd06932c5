// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/autosave.h"

#include <system_error>

#include "core/affairs/endings.h"
#include "core/career/history.h"
#include "core/shell/save_load.h"
#include "core/state/save_file.h"

namespace zelvoria {

namespace fs = std::filesystem;

fs::path autosaveFile(const fs::path& dir) {
    return dir / kAutosaveName;
}

// Marks a save as due only when an autosave folder is set; otherwise the flag keeps its old value.
void autosaveDue(Game& g) {
    if (g.career.autosaveDir) g.career.autosaveDue = true;
}

// The due flag alone is not enough. The career must not have ended, Finito must be 0 and gameOver
// must be false, so a finished game is never autosaved.
bool autosavePending(const Game& g) {
    return g.career.autosaveDue && g.career.autosaveDir && g.career.end == CareerEnd::None &&
           g.s.Finito == 0 && !gameOver(g);
}

std::optional<std::string> autosaveIfDue(Game& g) {
    const bool pending = autosavePending(g);
    // The flag is cleared before the checks act, so each request gives at most one attempt. A
    // failed write is reported as text and is not retried until autosaveDue runs again.
    g.career.autosaveDue = false;
    if (!pending) return std::nullopt;
    // The bytes of a save, written without the save's marks on the game in
    // memory (the selected list entries, UefaTurn): the autosave must not
    // be felt.
    const auto bytes = formatSave(g);
    if (!bytes) return std::string(kSaveNotStorable);
    const fs::path file = autosaveFile(*g.career.autosaveDir);
    if (!writeFileAtomically(file, *bytes)) return std::string(kSaveWriteFailed);
    // Once the save file is written, the result is whatever writing the history file beside it
    // returns.
    return writeHistoryBeside(g, file);
}

void careerOver(Game& g) {
    g.career.autosaveDue = false;
    if (!g.career.autosaveDir) return;
    const fs::path file = autosaveFile(*g.career.autosaveDir);
    // Removal errors go into this ignored code, so a missing autosave or history file throws
    // nothing.
    std::error_code ignored;
    fs::remove(file, ignored);
    fs::remove(historyFileFor(file), ignored);
}

std::optional<AutosaveInfo> autosaveInfo(const fs::path& dir) {
    const SaveSummary summary = summarizeSave(autosaveFile(dir));
    // Any summary state other than Valid yields no information.
    if (summary.state != SaveSummary::State::Valid) return std::nullopt;
    return AutosaveInfo{summary.Year, summary.week, summary.writtenAt};
}

} // namespace zelvoria
