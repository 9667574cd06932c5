// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/game.h"

namespace zelvoria {

// The club and league editor: the eighteen club names, and one of 21 designs
// of badge, shirt and scarf, which always move together.

inline constexpr int kDesignCount = 21; // choices 0..20

// The picture number of design choice 0..20: 17 for choice 0 (the default
// club), choice - 1 for 1..17, the choice itself for 18..20.
int designPicture(int choice);

enum class DesignPart { Badge, Shirt, Scarf };
inline constexpr std::array<DesignPart, 3> kDesignParts = {DesignPart::Badge, DesignPart::Shirt,
                                                           DesignPart::Scarf};

// The folder of a part's pictures in the data folder: "Clubs", "shirts",
// "Kascol".
const char* designFolder(DesignPart part);
// The file of a part's picture number, relative to the data folder
// ("Clubs/Image17.bmp").
std::string designFile(DesignPart part, int pictureNo);

// The texts of the editor screen.
inline constexpr const char* kOwnNameTip = "Κάνε κλικ εδώ για να αλλάξεις το όνομα της ομάδας σου";
inline constexpr const char* kOtherNameTip =
    "Κάνε κλικ εδώ για να αλλάξεις το όνομα αυτής της ομάδας";
inline constexpr const char* kBadgeTip = "Κάνε κλικ εδώ για να αλλάξεις το σήμα";
inline constexpr const char* kShirtTip = "Κάνε κλικ εδώ για να αλλάξεις τη φανέλα";
inline constexpr const char* kScarfTip = "Κάνε κλικ εδώ για να αλλάξεις το κασκόλ";
inline constexpr const char* kDesignBackTip = "Ένα βήμα πίσω";
inline constexpr const char* kDesignForwardTip = "Ένα βήμα μπροστά";
inline constexpr const char* kEditorAcceptTip = "Αποδοχή των επιλογών και συνέχεια";
inline constexpr const char* kEditorInstruction =
    "Κάνε κλικ στις αντίστοιχες εικόνες για να ζωγραφίσεις το δικό σου σήμα, φανέλα και κασκόλ.";
// The name boxes' backgrounds: the own club's yellow, the others' white.
inline constexpr std::uint32_t kOwnNameColour = 0xFFFF00;
inline constexpr std::uint32_t kOtherNameColour = 0xFFFFFF;

const char* designTip(DesignPart part);
// The name box's tooltip and background of club 1..18.
const char* nameTip(int club);
std::uint32_t nameColour(int club);
// The fixed caption beside name box 1..18: the strength the editor has
// always printed (club 12 shows 64 though it plays with 62), "?" for the
// own club.
const char* strengthCaption(int club);

// A club name as a name box holds it: any text, empty or repeated, of any
// length, but on one line. Each line break (CR LF, CR, LF, vertical tab,
// form feed, NEL, line and paragraph separators) becomes one blank, so that
// the name stays one text line of the save file and one line on the screens.
std::string oneLineName(const std::string& text);

// The editor's own variables.
struct EditorModel {
    // Name boxes 1..18 (index 0 unused), the default names at first.
    std::array<std::string, 19> names;
    int DesignChoice = 0;

    EditorModel();
    // What the screen sets when it loads: design 0. The names keep what the
    // boxes hold.
    void load() { DesignChoice = 0; }
    // b23 and b27: one design back or forward, wrapping round 0..20.
    void stepBack() { DesignChoice = DesignChoice <= 0 ? kDesignCount - 1 : DesignChoice - 1; }
    void stepForward() { DesignChoice = DesignChoice >= kDesignCount - 1 ? 0 : DesignChoice + 1; }
    int DesignNo() const { return designPicture(DesignChoice); }
    // The current file of a part (BadgePath, ShirtPath, ScarfPath), relative
    // to the data folder.
    std::string path(DesignPart part) const { return designFile(part, DesignNo()); }
    // Name box 1..18 takes a text.
    void setName(int club, const std::string& text) {
        names[static_cast<std::size_t>(club)] = oneLineName(text);
    }
};

// The title screen's editor button: the title screen hidden, the editor shown.
void openEditor(Game& g);
// b22, accepting: the click and the wait box; the screen runs acceptEditor
// one second later.
void editorAcceptClick(Game& g);
// The wait is over: the new game with the editor's names, the chosen badge,
// the editor and the main screen hidden, the welcome screen shown.
void acceptEditor(Game& g, const EditorModel& editor);

// Starting with the default clubs, once the title's wait box is up: the
// title hidden, the default world, the skin rebuilt (a new game wears
// "\Button1"), the welcome screen shown.
void startDefaultWorld(Game& g);

} // namespace zelvoria
