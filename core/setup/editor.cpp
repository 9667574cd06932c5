// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/setup/editor.h"

#include "core/setup/default_world.h"
#include "core/setup/new_game.h"
#include "core/shell/skin.h"

namespace zelvoria {

namespace {

// Indexed by club 1..18: index 0 is the empty entry and index 18 is the own club's "?".
// strengthCaption indexes this table directly, so callers must keep the club within 0..18.
constexpr std::array<const char*, 19> kStrengthCaptions = {
    "",   "99", "62", "74", "60", "71", "80", "61", "73", "99",
    "61", "99", "64", "66", "86", "63", "59", "69", "?",
};

} // namespace

// Delegates to markPicture, so the picture previewed here always matches the number that mark
// stores. For example, choice 0 gives 17, choice 5 gives 4 and choice 19 gives 19.
int designPicture(int choice) {
    return markPicture(choice);
}

const char* designFolder(DesignPart part) {
    switch (part) {
    case DesignPart::Badge:
        return "Clubs";
    case DesignPart::Shirt:
        return "shirts";
    case DesignPart::Scarf:
        return "Kascol";
    }
    // Reached only by a DesignPart value outside the three enumerators, which falls back to the
    // badge folder.
    return "Clubs";
}

// The separator is always a forward slash. For example, Shirt with picture 4 gives
// "shirts/Image4.bmp".
std::string designFile(DesignPart part, int pictureNo) {
    return std::string(designFolder(part)) + "/Image" + std::to_string(pictureNo) + ".bmp";
}

const char* designTip(DesignPart part) {
    switch (part) {
    case DesignPart::Badge:
        return kBadgeTip;
    case DesignPart::Shirt:
        return kShirtTip;
    case DesignPart::Scarf:
        return kScarfTip;
    }
    return kBadgeTip;
}

const char* nameTip(int club) {
    return club == kOwnClub ? kOwnNameTip : kOtherNameTip;
}

std::uint32_t nameColour(int club) {
    return club == kOwnClub ? kOwnNameColour : kOtherNameColour;
}

const char* strengthCaption(int club) {
    return kStrengthCaptions[static_cast<std::size_t>(club)];
}

// Works on the UTF-8 bytes. Multi-byte separators are matched by their lead and trailing bytes and
// replaced whole, so every other character passes through unchanged. For example, "A\r\nB" becomes
// "A B".
std::string oneLineName(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // Swallowing the LF of a CR LF pair makes the pair one blank instead of two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out += ' ';
        } else if (c == '\n' || c == '\v' || c == '\f') {
            out += ' ';
        } else if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\x85') {
            // NEL, U+0085
            out += ' ';
            // Skips the second byte of NEL so that it is not copied on its own.
            ++i;
        } else if (c == '\xE2' && i + 2 < text.size() && text[i + 1] == '\x80' &&
                   (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            // the line and paragraph separators, U+2028 and U+2029
            out += ' ';
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// Starts from a copy of the default names; load leaves them as they are.
EditorModel::EditorModel() : names(defaultClubNames()) {}

void openEditor(Game& g) {
    g.host->hide(Screen::frmMainW);
    g.host->show(Screen::frmEdit);
}

void editorAcceptClick(Game& g) {
    g.host->cue(Cue::kubi);
    g.host->show(Screen::Frmwait);
}

// mark must come after Edit, because Edit sets ClubMark to 17 and would otherwise overwrite the
// chosen design.
void acceptEditor(Game& g, const EditorModel& editor) {
    Edit(g, editor.names);
    Graf(g);
    mark(g, editor.DesignChoice);
    g.host->hide(Screen::frmEdit);
    g.host->hide(Screen::FrmTeamOwner);
    g.host->show(Screen::frmWelcome);
}

// No mark call follows here, so the badge stays at the 17 that Edit sets, which is the picture of
// design 0.
void startDefaultWorld(Game& g) {
    g.host->hide(Screen::frmMainW);
    Edit(g);
    Graf(g);
    g.host->show(Screen::frmWelcome);
}

} // namespace zelvoria
