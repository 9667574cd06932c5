// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/dressing_rooms.h"

#include <cstdint>

namespace zelvoria {

namespace {

constexpr const char* kRefereeSays = "Ο διαιτητής λέει:";

// Pressure on a referee nobody has bought: the club plays harder by the
// president's temper, and the referee's tolerance drops to a random 1..8; he
// reports the intimidation after the match when the temper reaches it.
void pressReferee(Game& g) {
    g.s.BH = 1;
    g.s.refpol = g.rnd->d(8);
    g.s.mystr += g.s.PTember;
}

} // namespace

void Korak(Game& g) {
    GameState& s = g.s;
    if (s.matchdraw == 1) return;

    if (s.Bribe > 0 && s.OnEuroMatch == 0) {
        // The bought referee only whispers; his tolerance stays untouched.
        s.mystr += 2;
        g.host->box(Question::BoughtRefereeWhispers, BoxIcon::None, BoxButtons::Ok,
                    "Ο διαιτητής ψυθιρίζει:",
                    s.vsscor < s.myscor ? "Δεν κερδίζεις;... Τι περισσότερο θες;"
                                        : "Μη φωνάζεις! Κάνω ό,τι καλύτερο μπορώ!");
        return;
    }

    if (s.Eneref == 1 && s.OnEuroMatch == 0) {
        // The referee the opponent bought. If he sends the president away,
        // his tolerance stays at 1 and he reports the visit whatever the
        // president's temper; if he only calls for the stewards, the
        // president presses him like any other referee.
        s.refpol = 1;
        g.host->cue(Cue::mapa);
        s.DATM = g.rnd->d(10);
        if (s.DATM >= 5) {
            g.host->box(Question::RefereeSendsAway, BoxIcon::Critical, BoxButtons::Ok, kRefereeSays,
                        "Βρε άντε χάσου!");
            return;
        }
        g.host->box(Question::RefereeCallsStewards, BoxIcon::Critical, BoxButtons::Ok, kRefereeSays,
                    "Πετάξτε έξω τον κύριο σας παρακαλώ!");
    }

    pressReferee(g);
}

void add(Game& g, int strength, int morale, Money bonus) {
    GameState& s = g.s;
    if (s.matchdraw == 1) return;
    s.mystr += strength;
    s.Morale -= morale;
    s.Prim += bonus;
    Changes what = Change::Morale;
    if (bonus > Money(0)) {
        s.Orders = 1;
        g.lists.CboOrders.selected = 0; // "Πριμ νίκης!"
        what |= Change::Lists;
    }
    g.host->changed(what);
}

} // namespace zelvoria
