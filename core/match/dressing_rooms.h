// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

#include "core/game.h"
#include "core/money.h"

namespace zelvoria {

// The two half-time visits: the referee's dressing room (frmReflocker) and
// the club's own dressing room (frmAdorders).

// What the president may shout at the referee, in list order. The choice
// does not change the referee's reaction.
inline constexpr std::array<std::string_view, 6> kRefereePhrases = {
    "Τα Χριστούγεννα μοιράζω περισσότερες κάρτες από εσένα!",
    "Αφού είσαι τυφλός γιατί δεν κρατάς μπαστουνάκι;!",
    "Γεννήθηκες πουλημένος ή σου συνέβει αργότερα; ",
    "Πάντα μαύρα να φοράς ρε!",
    "Όλοι θα πεθάνουμε κάποια μέρα, αλλά εσύ βιάζεσαι πολύ!",
    "Ο Θεός συγχωρεί εγώ όχι!",
};

// One line of the team talk and what it does: strength added, morale taken
// away, bonus added.
struct TalkLine {
    std::string_view text;
    int adstr;
    int minmor;
    Money moreprim;
};

inline constexpr std::array<TalkLine, 10> kTeamTalk = {{
    {"Είστε οι πιο ωραίες μπαλαρίνες που έχω δει!", 4, 5, Money(0)},
    {"Μην πηγαίνετε πολύ κοντά στην μπάλα.Μπορεί να σας δαγκώσει!", 4, 5, Money(0)},
    {"Η πεθερά μου παίζει καλύτερα από εσάς!", 4, 5, Money(0)},
    {"Ο Θεός συγχωρεί, εγώ όχι!", 4, 5, Money(0)},
    {"Η φανέλα αυτής της ομάδας είναι πολύ βαριά!...", 4, 5, Money(0)},
    {"Μερικοί από σάς κάνουν λάθος επάγγελμα!", 4, 5, Money(0)},
    {"Είστε οι καλύτεροι!", 2, 0, Money(0)},
    {"Θέλω να τρώτε σίδερα!", 2, 0, Money(0)},
    {"Είστε όλοι παιδιά μου.", 2, 0, Money(0)},
    {"Πριμ νίκης (ή διπλό πριμ νίκης).", 5, 0, Money(7'000'000)},
}};

// The rooms' windows are loaded once per program run and only hidden after
// a visit, so the chosen lines and the own room's last values carry over
// from match to match. The owner of the running game keeps one of these.
struct DressingRooms {
    int cboRefsay = -1;   // chosen phrase 0..5, -1 = none
    int lboAdorders = -1; // chosen talk line 0..9, -1 = none
    int adstr = 0;        // strength the last talk added
    int minmor = 0;       // morale the last talk took away
    Money moreprim;       // bonus the last talk added
};

// The referee's reaction when the president leaves his room.
void Korak(Game& g);

// The effect of the team talk: strength added, morale taken away (no lower
// bound), bonus added; a bonus also turns the orders into the win bonus.
// Nothing happens in a match fixed as a draw.
void add(Game& g, int strength, int morale, Money bonus);

} // namespace zelvoria
