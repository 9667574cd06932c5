// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/game.h"
#include "core/money.h"

namespace zelvoria {

// The fan club FrmFanClub, its anger label, and the screen frmGive where the
// president hands the fans money to calm them: 2.000.000 buys one step of
// mood.

inline constexpr const char* kFansTitle = "Οι οπαδοί λένε:";
inline constexpr const char* kFansWantCash = "Θέλουμε μετρητά πρόεδρε!";
inline constexpr const char* kFansBadAmount =
    "Πρόεδρε, γράψε το ποσό σε δραχμές με ψηφία μόνο, π.χ. 2000000 ή 2.000.000!";
inline constexpr std::int64_t kMoneyPerMoodStep = 2'000'000;

// The colour of lblAnger for a mood: red at 0 or less, yellow at exactly 1,
// green at 2 or more; any other mood keeps the colour it had.
AngerColour angerColourFor(float Easy, AngerColour current);
// Sets the game's anger colour from the mood.
void updateAnger(Game& g);

// What the fan club's screen shows.
struct FanClubView {
    std::string Label1; // the club's name
    int ClubMark = 0;   // Image2: the club's colours, "Kascol/Image<n>.bmp"
    AngerColour lblAnger = AngerColour::Unset;
};
FanClubView fanClubView(const Game& g);

// The click of b18: the click cue, the anger colour brought up to date and
// the fan club's screen shown.
void b18Click(Game& g);
// The click of b48: the fans' chant and the screen frmGive shown.
void b48Click(Game& g);

// How the amount typed into txtAm reads.
struct TypedGift {
    enum class Kind {
        Empty,   // nothing typed (blanks only): the click does nothing
        Invalid, // not a positive whole number of drachmas that Money can hold
        Amount,
    };
    Kind kind = Kind::Empty;
    Currency amount; // when kind == Amount
};
// A positive whole number of drachmas: digits, optionally grouped by "." in
// thousands as the game writes money ("2000000", "2.000.000"); blanks around
// it are ignored. Signs, decimals, letters, zero, badly grouped digits and
// amounts too large for Money are Invalid.
TypedGift readGift(std::string_view typed);

// Gives the fans money: refused when the cash is short; otherwise the money
// goes and the mood rises by amount / 2.000.000. Returns true when given.
bool Giveee(Game& g, Currency amount);

// The screen frmGive: the last amount given stays with it.
class GiveScreen {
  public:
    // The click of b58 with the text of txtAm. Nothing typed: nothing
    // happens and the screen stays. An amount that is not a positive whole
    // number is refused with a box, and the screen stays with money and mood
    // as they were. Otherwise Give is set, the screen hidden and the money
    // given through Giveee. Returns true when the screen was closed.
    bool b58Click(Game& g, std::string_view txtAm);
    // The click of b36: the screen closes without paying.
    void b36Click(Game& g);

    Currency Give() const { return Give_; }

  private:
    Currency Give_;
};

} // namespace zelvoria
