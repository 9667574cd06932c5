// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/career/summer_camp.h"

#include "core/shell/autosave.h"
#include "core/state/strength.h"

namespace zelvoria {

namespace {

// Camps costing at most this go ahead even when the money falls short, so only the 60.000.000 and
// 45.000.000 camps can be refused; a cheaper one may leave Money negative.
constexpr std::int64_t kNeverRefused = 15'000'000;

} // namespace

const std::array<Camp, 4>& camps() {
    // A function-local static built once on first call; entry k-1 is Option k, with its cost expen
    // and season bonus prep.
    static const std::array<Camp, 4> list = {{
        {"'Gold camp', Γερμανία.         Κόστος: 60.000.000",
         "Αυτό είναι ένα εξαιρετικό μέρος  προετοιμασίας", 60'000'000, 12},
        {"'Olimpic center', Ρουμανία.   Κόστος: 45.000.000",
         "Αυτό είναι ένα καλό μέρος προετοιμασίας.", 45'000'000, 9},
        {"'Δώδεκα Πηγάδια', Ελλάδα.  Κόστος: 30.000.000",
         "Δεν είναι και το καλύτερο αλλά θα κάνουμε ωραίο μαύρισμα!", 30'000'000, 6},
        {"'Sports villas', Ελλάδα.     Κόστος: 15.000.000",
         "Δώρο με κάθε διαμονή ένα αντιτετανικό εμβόλιο!", 15'000'000, 3},
    }};
    return list;
}

void openPrepar(Game& g) {
    PreparScreen& p = g.career.prepar;
    // Only the first opening selects option 1 (60.000.000, bonus 12); later openings keep whatever
    // was last chosen.
    if (!p.loaded) {
        p.loaded = true;
        preparOptionClick(g, 1);
    }
    p.Label3 = g.s.Money.plain();
    g.host->show(Screen::frmPrepar);
}

void preparOptionClick(Game& g, int option) {
    // Numbers outside 1..4 are ignored and leave the previous choice in place.
    if (option < 1 || option > 4) return;
    PreparScreen& p = g.career.prepar;
    const Camp& c = camps()[static_cast<std::size_t>(option - 1)];
    p.option = option;
    p.expen = c.expen;
    p.prep = c.prep;
}

void b73Click(Game& g) {
    g.host->cue(Cue::kubi);
    const PreparScreen& p = g.career.prepar;
    // The champion's raise inside PreparetionFun works on its own copy of the bonus, so p.prep
    // keeps the camp's own value.
    PreparetionFun(g, p.expen, p.prep);
}

void b72Click(Game& g) {
    g.host->cue(Cue::kubi);
    PreparScreen& p = g.career.prepar;
    // No camp this summer; the option last clicked stays checked.
    p.expen = 0;
    p.prep = 0;
    PreparetionFun(g, p.expen, p.prep);
}

bool PreparetionFun(Game& g, Money cost, int bonus) {
    GameState& s = g.s;
    // With cost 0, as from b72, this block is skipped, so no money moves and Prepare and totpower
    // keep their earlier values.
    if (cost > Money(0)) {
        if (s.Money < cost && cost > Money(kNeverRefused)) {
            g.host->cue(Cue::mapa);
            g.host->box(Question::CampTooDear, BoxIcon::Critical, BoxButtons::Ok,
                        "Προετοιμασία:", "Λυπάμαι, αλλά τα λεφτά σας δεν φτάνουν!");
            return false;
        }
        g.host->cue(Cue::GiveSound);
        // A champion's bonus grows by two thirds: a camp bonus of 12 gives 12 + 24/3 = 20, and 9
        // gives 9 + 6 = 15.
        if (bonus > 0 && s.ChaWon > 0) bonus += roundedDiv(2 * bonus, 3);
        s.Prepare = bonus;
        s.totpower = roundedDiv(s.Morale + s.trainer + s.power + s.Prepare, 3);
        s.Money -= cost;
        g.host->changed(Change::Power | Change::Money);
    }
    // Recorded even when 0, so a summer without a camp is stored as costing nothing.
    g.career.lastSeason.camp = cost;

    g.host->hide(Screen::frmPrepar);
    g.host->show(Screen::FrmTeamOwner);

    // The new league season starts from nothing.
    for (int i = 1; i <= 17; ++i) {
        s.TeamPos[static_cast<std::size_t>(i)] = 0;
        s.TeamPoints[static_cast<std::size_t>(i)] = 0;
    }
    s.mypoints = 0;
    for (int row = 1; row <= 18; ++row)
        g.lists.table[static_cast<std::size_t>(row)].points = 0;
    s.Sponsorship = 0;
    s.TotDis = 0;
    g.host->changed(Change::Table | Change::NextEvent | Change::Badge);

    // These run after the standings, points, sponsorship and TotDis are cleared, so both see the
    // new season's empty state.
    callInformer(g);
    autosaveDue(g);
    return true;
}

} // namespace zelvoria
