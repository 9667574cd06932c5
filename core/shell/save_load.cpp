// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/save_load.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

#include "core/career/history.h"
#include "core/paths.h"
#include "core/random.h"
#include "core/setup/default_world.h"
#include "core/setup/editor.h"
#include "core/shell/autosave.h"
#include "core/shell/clicks.h"
#include "core/shell/skin.h"
#include "core/state/safe_file.h"
#include "core/state/save_file.h"

namespace zelvoria {

namespace fs = std::filesystem;

namespace {

// The folder to search: the current one when dir is empty.
fs::path searchBase(const fs::path& dir) {
    return dir.empty() ? fs::path(".") : dir;
}

} // namespace

fs::path slotFile(const fs::path& dir, int slot) {
    const fs::path name = slotPath({}, slot);
    return resolveNoCase(searchBase(dir), name).value_or(dir / name);
}

bool slotUsed(const fs::path& dir, int slot) {
    return resolveNoCase(searchBase(dir), slotPath({}, slot)).has_value();
}

SaveSummary summarizeSave(const fs::path& file) {
    SaveSummary out;
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return out;
    out.state = SaveSummary::State::Damaged;
    const auto time = fs::last_write_time(file, error);
    if (!error) {
        // The file clock's moment on the system clock, through the two
        // clocks' present moments.
        const auto system = std::chrono::system_clock::now() +
                            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                time - fs::file_time_type::clock::now());
        out.writtenAt =
            std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
    }
    NullHost quiet;
    SeededRandom unused(1);
    Game saved(unused, quiet);
    if (loadFromFile(saved, file)) return out;
    out.state = SaveSummary::State::Valid;
    out.Year = saved.s.Year;
    out.week = saved.s.week;
    out.Mypos = saved.s.Mypos;
    out.money = saved.s.Money;
    return out;
}

std::string localDateTime(std::int64_t secondsSinceEpoch) {
    const std::time_t t = static_cast<std::time_t>(secondsSinceEpoch);
    std::tm local{};
    if (!localtime_r(&t, &local)) return {};
    char text[32];
    if (std::strftime(text, sizeof text, "%d/%m/%Y %H:%M", &local) == 0) return {};
    return text;
}

std::string saveDetailsText(const SaveSummary& summary) {
    switch (summary.state) {
    case SaveSummary::State::Empty:
        return kEmptySlotDetails;
    case SaveSummary::State::Damaged:
        return kDamagedSlotDetails;
    case SaveSummary::State::Valid:
        break;
    }
    return "Σεζόν " + std::to_string(summary.Year) + ", εβδ. " + std::to_string(summary.week) +
           ", " + std::to_string(summary.Mypos) + "η θέση\n" + summary.money.plain() + " δρχ. · " +
           localDateTime(summary.writtenAt);
}

std::optional<std::string> loadAndRebuild(Game& g, const fs::path& file) {
    if (auto error = loadFromFile(g, file)) return error;
    readHistoryBeside(g, file);
    Graf(g);
    return std::nullopt;
}

const std::string& SaveSlots::description(int slot) const {
    static const std::string none;
    return validSlot(slot) ? descriptions_[static_cast<std::size_t>(slot - 1)] : none;
}

void SaveSlots::readDescriptions() {
    // What a game killed in the middle of a save left behind goes first.
    removeStaleTemporaries(dir_);
    auto file = resolveNoCase(searchBase(dir_), "Savenames");
    if (!file) {
        // Opened for appending and closed again: an empty file.
        std::ofstream(dir_ / "Savenames", std::ios::binary | std::ios::app);
        file = resolveNoCase(searchBase(dir_), "Savenames");
    }
    std::error_code error;
    if (file && fs::file_size(*file, error) > 0 && !error) descriptions_ = readSavenames(dir_);
}

void SaveScreen::chooseSlot(int slot) {
    if (validSlot(slot)) choise_ = slot;
}

void SaveScreen::describe(int slot, std::string text) {
    // A description is one line of Savenames: a line break typed or pasted
    // into it becomes a blank, as in the editor's names, rather than make
    // the save refuse the whole game.
    if (validSlot(slot)) descriptions_[static_cast<std::size_t>(slot - 1)] = oneLineName(text);
}

bool SaveScreen::b64Click(Game& g) {
    kubi(g);
    if (!validSlot(choise_)) {
        g.host->box(Question::SaveNoSlot, BoxIcon::Warning, BoxButtons::Ok, kSaveTitle,
                    kNoSlotToSave);
        return false;
    }
    // The game first: its description follows only a game that was saved,
    // so that Savenames never names a game the slot does not hold.
    if (auto error = save(g, dir_, choise_)) {
        g.host->box(Question::SaveFailed, BoxIcon::Critical, BoxButtons::Ok, kSaveTitle, *error);
        return false;
    }
    // Only the chosen slot's description: the other four stay as the file
    // holds them now, whatever another game in this folder saved meanwhile.
    const std::size_t chosen = static_cast<std::size_t>(choise_ - 1);
    if (auto error = writeSavename(dir_, choise_, descriptions_[chosen])) {
        g.host->box(Question::SaveNameFailed, BoxIcon::Warning, BoxButtons::Ok, kSaveTitle, *error);
    }
    // The history is the slot's companion: a side file that cannot be
    // written loses the charts, never the game, and the next load starts
    // the history afresh.
    writeHistoryBeside(g, slotFile(dir_, choise_));
    g.host->hide(Screen::frmSave);
    g.host->hide(Screen::frmOptions);
    g.host->changed(Change::Lists);
    return true;
}

void SaveScreen::b42Click(Game& g) {
    closeScreen(g, Screen::frmSave);
}

void LoadScreen::chooseSlot(int slot) {
    if (validSlot(slot)) choise_ = slot;
}

bool LoadScreen::b37Click(Game& g) {
    kubi(g);
    if (!validSlot(choise_)) {
        g.host->box(Question::LoadNoSlot, BoxIcon::Warning, BoxButtons::Ok, kLoadTitle,
                    kNoSlotToLoad);
        return false;
    }
    if (!slotUsed(dir_, choise_)) {
        g.host->box(Question::LoadEmptySlot, BoxIcon::Warning, BoxButtons::Ok, kLoadTitle,
                    kEmptySlot);
        return false;
    }
    g.host->show(Screen::Frmwait);
    return true;
}

namespace {

// A load from the title: there is no game in memory yet, so the new-game
// state the load replaces is built first (the clubs' strengths and the
// orders list, which a save does not hold); then the title makes way for the
// main screen.
std::optional<std::string> loadFromTitle(Game& g, const fs::path& file) {
    Edit(g);
    if (auto error = loadAndRebuild(g, file)) return error;
    g.host->hide(Screen::frmMainW);
    g.host->show(Screen::FrmTeamOwner);
    return std::nullopt;
}

} // namespace

bool continueClick(Game& g, const fs::path& dir) {
    kubi(g);
    if (!fs::exists(autosaveFile(dir))) {
        g.host->box(Question::LoadEmptySlot, BoxIcon::Warning, BoxButtons::Ok, kLoadTitle,
                    kNoAutosave);
        return false;
    }
    g.host->show(Screen::Frmwait);
    return true;
}

bool continueAfterWait(Game& g, const fs::path& dir) {
    if (auto error = loadFromTitle(g, autosaveFile(dir))) {
        g.host->hide(Screen::Frmwait);
        g.host->box(Question::LoadFailed, BoxIcon::Critical, BoxButtons::Ok, kLoadTitle, *error);
        return false;
    }
    return true;
}

bool LoadScreen::Start(Game& g) {
    g.host->hide(Screen::frmLoadGame);
    const fs::path file = slotFile(dir_, choise_);
    if (auto error = fromTitle_ ? loadFromTitle(g, file) : loadAndRebuild(g, file)) {
        g.host->hide(Screen::Frmwait);
        g.host->box(Question::LoadFailed, BoxIcon::Critical, BoxButtons::Ok, kLoadTitle, *error);
        g.host->show(Screen::frmLoadGame);
        return false;
    }
    // The load itself has asked for every redraw, and the skin rebuild for
    // the pictures when the stadium's condition differs.
    g.host->hide(Screen::frmOptions);
    return true;
}

void LoadScreen::b42Click(Game& g) {
    closeScreen(g, Screen::frmLoadGame);
}

} // namespace zelvoria
