// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shell/save_load.h"

#include <fstream>
#include <system_error>

#include "core/paths.h"
#include "core/setup/editor.h"
#include "core/shell/clicks.h"
#include "core/shell/skin.h"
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

std::optional<std::string> loadAndRebuild(Game& g, const fs::path& file) {
    if (auto error = loadFromFile(g, file)) return error;
    Graf(g);
    return std::nullopt;
}

const std::string& SaveSlots::description(int slot) const {
    static const std::string none;
    return validSlot(slot) ? descriptions_[static_cast<std::size_t>(slot - 1)] : none;
}

void SaveSlots::readDescriptions() {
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
    if (auto error = writeSavenames(dir_, descriptions_)) {
        g.host->box(Question::SaveFailed, BoxIcon::Critical, BoxButtons::Ok, kSaveTitle, *error);
        return false;
    }
    if (auto error = save(g, dir_, choise_)) {
        g.host->box(Question::SaveFailed, BoxIcon::Critical, BoxButtons::Ok, kSaveTitle, *error);
        return false;
    }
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

bool LoadScreen::Start(Game& g) {
    g.host->hide(Screen::frmLoadGame);
    if (auto error = loadAndRebuild(g, slotFile(dir_, choise_))) {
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
