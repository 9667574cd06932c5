// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/career/hall_of_fame.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "core/shell/autosave.h"
#include "core/state/safe_file.h"
#include "core/state/save_file.h"

namespace zelvoria {

namespace fs = std::filesystem;

namespace {

// The damaged copies sit beside this file as Hof.bad, Hof.bad2 and so on (hofKeptAsPath).
constexpr const char* kHofName = "Hof";
// A hall of fame is a few hundred bytes; anything far larger is not one.
constexpr std::uintmax_t kLargestHof = 64 * 1024;

// Accepts an optional leading minus followed by at least one digit. "-12" passes, while "", "-"
// and "1.000" fail, so a score line with separators makes the file damaged.
bool wholeNumber(std::string_view t) {
    std::size_t i = (!t.empty() && t.front() == '-') ? 1 : 0;
    if (i >= t.size()) return false;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
    }
    return true;
}

// Line breaks in a name become spaces, so each name stays on the single line parseHof expects
// after its score.
std::string oneLine(std::string name) {
    for (char& c : name) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return name;
}

// Missing means nothing exists at the path. Damaged means it exists but is not a readable regular
// file within kLargestHof, or is not ten valid lines.
enum class FileState { Sound, Missing, Damaged };

struct HofRead {
    FileState state = FileState::Missing;
    HofList list{};
    fs::path path;
};

HofRead readHof(const fs::path& dir) {
    HofRead r;
    r.path = fileInDir(dir, kHofName);
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link counts as present and then, failing
    // the regular-file check, as damaged.
    const fs::file_status st = fs::symlink_status(r.path, ec);
    if (ec || !fs::exists(st)) {
        r.state = FileState::Missing;
        return r;
    }
    // From here on every early return reports Damaged, read errors included.
    r.state = FileState::Damaged;
    if (!fs::is_regular_file(fs::status(r.path, ec)) || ec) return r;
    const std::uintmax_t size = fs::file_size(r.path, ec);
    if (ec || size > kLargestHof) return r;
    std::ifstream in(r.path, std::ios::binary);
    if (!in) return r;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return r;
    if (auto list = parseHof(bytes)) {
        r.state = FileState::Sound;
        r.list = *list;
    }
    return r;
}

void showList(Game& g, const HofList& list) {
    HofScreen& h = g.career.hof;
    // Scores go to Label1(1..5) and names to Label1(6..10); Label1(0) is never written.
    for (int k = 1; k <= 5; ++k) {
        const HofEntry& e = list[static_cast<std::size_t>(k - 1)];
        h.Label1[static_cast<std::size_t>(k)] = e.score.plain();
        h.Label1[static_cast<std::size_t>(k + 5)] = e.name;
    }
}

void writeFailed(Game& g, int error) {
    g.host->box(Question::HofNotSaved, BoxIcon::Critical, BoxButtons::Ok, kHofTitle,
                hofWriteFailedText(error));
}

int writeHof(const fs::path& dir, const HofList& list) {
    // Yields the write's error code; MakeHof and the callers treat 0 as written.
    return writeFileSafely(fileInDir(dir, kHofName), formatHof(list));
}

// The list the hall of fame starts from. Writes the delivered file when
// there is none; keeps a damaged one aside first and tells the player.
// `writable` turns false when a damaged file could not be kept aside, so
// that nothing overwrites it. The file is read and replaced under the
// folder's lock, so that a career another game merges at the same moment is
// not overwritten by the delivered list; the boxes come after the lock.
HofList hofForScreen(Game& g, bool& writable) {
    const fs::path& dir = g.career.hofDir;
    writable = true;
    int error = 0;
    std::optional<fs::path> keptAs;
    {
        // The lock's scope closes before any box is shown, so a box left open does not hold the
        // folder.
        const FolderLock lock(dir);
        HofRead r = readHof(dir);
        switch (r.state) {
        case FileState::Sound:
            // A sound file returns at once, with writable still true and no box.
            return r.list;
        case FileState::Missing:
            error = writeHof(dir, deliveredHof());
            break;
        case FileState::Damaged: {
            const fs::path kept = hofKeptAsPath(dir);
            std::error_code ec;
            // If the damaged file cannot be renamed, it stays in place and writable turns false.
            // The delivered list is then shown but never written.
            fs::rename(r.path, kept, ec);
            if (ec) {
                writable = false;
            } else {
                keptAs = kept;
                error = writeHof(dir, deliveredHof());
            }
            break;
        }
        }
    }
    if (!writable) {
        g.host->box(Question::HofDamagedNotKept, BoxIcon::Warning, BoxButtons::Ok, kHofTitle,
                    kHofDamagedNotKept);
    }
    if (keptAs) {
        g.host->box(Question::HofDamaged, BoxIcon::Warning, BoxButtons::Ok, kHofTitle,
                    hofDamagedText(keptAs->filename().string()));
    }
    if (error != 0) writeFailed(g, error);
    // In both the missing and the damaged case the delivered list is shown, whether or not it was
    // written.
    return deliveredHof();
}

} // namespace

std::string hofWriteFailedText(int error) {
    return writeFailureText(kHofWriteFailed, error, kHofOldIntact);
}

std::string hofDamagedText(const std::string& keptAs) {
    return "Το αρχείο με τα καλύτερα σκορ ήταν κατεστραμμένο. Φυλάχτηκε ως " + keptAs +
           " και ο πίνακας ξεκινά ξανά από τα αρχικά σκορ.";
}

const HofList& deliveredHof() {
    // Built once. Its scores descend from 900.000 to 500.000, the order mergeIntoHof relies on.
    static const HofList list = {{
        {900'000, "Αλέξης Μαυρογένης"},
        {850'000, "Στέλιος Δεληγιάννης"},
        {700'000, "Κώστας Βασιλάκος"},
        {600'000, "Μαρία Ζαχαράκη"},
        {500'000, "Νίκος Παπαναστασίου"},
    }};
    return list;
}

// Writes five pairs of CRLF-ended lines, the plain score and then the quoted one-line name, which
// is the layout parseHof reads back.
std::string formatHof(const HofList& list) {
    std::string out;
    for (const HofEntry& e : list) {
        out += e.score.plain();
        out += "\r\n";
        out += quoteText(oneLine(e.name));
        out += "\r\n";
    }
    return out;
}

std::optional<HofList> parseHof(std::string_view bytes) {
    std::vector<std::string_view> lines;
    // Splits on LF and drops one trailing CR. A final newline ends the loop without an empty last
    // line, so formatHof's output gives exactly ten lines, while an extra blank line makes eleven
    // and fails.
    while (!bytes.empty()) {
        const std::size_t nl = bytes.find('\n');
        std::string_view line = bytes.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos) break;
        bytes.remove_prefix(nl + 1);
    }
    if (lines.size() != 10) return std::nullopt;
    HofList list;
    for (std::size_t k = 0; k < 5; ++k) {
        const std::string_view scoreLine = lines[2 * k];
        if (!wholeNumber(scoreLine)) return std::nullopt;
        const std::optional<Money> score = Money::parse(scoreLine);
        const std::optional<std::string> name = unquoteText(lines[2 * k + 1]);
        if (!score || !name) return std::nullopt;
        list[k] = {*score, *name};
    }
    return list;
}

// Inserts before the first entry with a strictly lower score, shifts the rest down and drops the
// last. A tie goes below the existing entry. For example, 750.000 into the delivered list lands
// third and pushes 500.000 out; a score not above the lowest changes nothing.
HofList mergeIntoHof(const HofList& list, Money score, const std::string& name) {
    HofList out = list;
    for (std::size_t k = 0; k < out.size(); ++k) {
        if (list[k].score < score) {
            out[k] = {score, name};
            for (std::size_t j = k + 1; j < out.size(); ++j)
                out[j] = list[j - 1];
            break;
        }
    }
    return out;
}

bool MakeHof(const fs::path& dir) {
    return writeHof(dir, deliveredHof()) == 0;
}

fs::path hofKeptAsPath(const fs::path& dir) {
    // Probes Hof.bad, then Hof.bad2 and onward, and returns the first name with nothing at it; a
    // dangling link counts as taken.
    for (int n = 1;; ++n) {
        const std::string name = n == 1 ? std::string("Hof.bad") : "Hof.bad" + std::to_string(n);
        const fs::path p = dir / name;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(p, ec))) return p;
    }
}

void showscore(Game& g) {
    const GameState& s = g.s;
    ScoreScreen& sc = g.career.score;
    sc.lblY = std::to_string(s.Year);
    sc.lblGS = s.Gamescore.plain();
    sc.lblCH = std::to_string(s.ChaWon);
    sc.lblU = std::to_string(s.UefaWon);
    sc.lblCHL = std::to_string(s.ChaLeWon);
    g.host->show(Screen::frmScore);
}

void optionsScoreClick(Game& g) {
    g.host->cue(Cue::kubi);
    showscore(g);
}

void b56Click(Game& g) {
    g.host->cue(Cue::kubi);
    g.host->hide(Screen::frmScore);
}

void b63Click(Game& g) {
    g.host->cue(Cue::kubi);
    OnlyHof(g);
}

void OnlyHof(Game& g) {
    g.host->show(Screen::frmHof);
    // The flag is ignored here because this screen only shows the list.
    bool writable = true;
    showList(g, hofForScreen(g, writable));
}

void EndOfGame(Game& g) {
    GameState& s = g.s;
    const bool finished = s.Finito == 1;
    // The career end is set before careerOver runs. The farewell and the end caption come only
    // when Finito is 1.
    g.career.end = CareerEnd::Complete;
    careerOver(g);
    if (finished) {
        g.host->cue(Cue::Champ);
        g.host->box(Question::TenSeasonsFarewell, BoxIcon::Warning, BoxButtons::Ok,
                    "Τέλος του παιχνιδιού:",
                    "Κύριε, πέρασαν δέκα χρόνια από τότε που γίνατε πρόεδρος της ομάδας " +
                        s.TeamNames[kOwnClub] +
                        ", και καταφέρατε να φτάσετε στο τέλος του "
                        "παιχνιδιού!");
    }
    g.host->show(Screen::frmHof);
    if (finished) g.career.hof.Command1 = kThatsAllFolks;

    bool writable = true;
    // This first merge stands when the file cannot be written.
    HofList after = mergeIntoHof(hofForScreen(g, writable), s.Gamescore, s.Play);
    int error = 0;
    if (writable) {
        // Merged into the file as it stands under the folder's lock: a career
        // another game ended meanwhile keeps its place.
        const FolderLock lock(g.career.hofDir);
        // hofForScreen has released its lock, so the file is read again under a new one. If it is
        // sound, the merge is redone on what another game may have written meanwhile.
        const HofRead now = readHof(g.career.hofDir);
        if (now.state == FileState::Sound) after = mergeIntoHof(now.list, s.Gamescore, s.Play);
        error = writeHof(g.career.hofDir, after);
    }
    showList(g, after);
    if (error != 0) writeFailed(g, error);
    g.host->changed(Changes::all());
}

void b53Click(Game& g) {
    g.host->cue(Cue::kubi);
    g.host->hide(Screen::frmHof);
    // Only the caption a finished career sets starts the credits and ends the program; otherwise
    // closing just hides the screen.
    if (g.career.hof.Command1 == kThatsAllFolks) {
        g.host->hide(Screen::FrmTeamOwner);
        callStartCredits(g);
        callEndProgram(g);
    }
}

} // namespace zelvoria
