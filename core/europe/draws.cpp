// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/europe/draws.h"

#include "core/europe/champions.h"

#include "core/europe/european_table.h"
#include "core/money.h"
#include "core/shell/clicks.h"
#include "core/state/save_file.h"

namespace zelvoria {

namespace {

constexpr Money kSpyFee = 5'000'000;
constexpr const char* kSpyTitle = "Πρόσληψη κατασκόπου:";

void clearMarks(GameState& s) {
    s.EuroDrawn.fill(0);
}

const std::string& poolEntry(const std::vector<std::string>& pool, int position) {
    static const std::string kNone;
    const auto i = static_cast<std::size_t>(position - 1);
    return i < pool.size() ? pool[i] : kNone;
}

// One stage: `pool` holds the clubs still in, `winners` receives those who
// go through; k spreads the first guess of each opponent's position.
void runDraw(Game& g, int stage, const std::vector<std::string>& pool,
             std::vector<std::string>& winners, int k) {
    GameState& s = g.s;
    clearMarks(s);
    winners.clear();
    if (g.rnd->d(10) < 6) {
        s.Euroaway = 1;
        s.Eurohome = 0;
    } else {
        s.Eurohome = 1;
        s.Euroaway = 0;
    }
    s.Half = s.Eurolist / 2;
    const int size = 2 * s.Half;
    auto& labels = g.lists.drawCaptions[static_cast<std::size_t>(stage)];
    for (s.draw = 1; s.draw <= s.Half; ++s.draw) {
        int p = g.rnd->d(k) + s.Half;
        if (p > size) p = s.Half + 1;
        // A position already drawn passes to the next free one; the second
        // half always has one left for each tie.
        while (s.EuroDrawn[static_cast<std::size_t>(p)] == 2) {
            ++p;
            if (p > size) p = s.Half + 1;
        }
        s.EuroDrawn[static_cast<std::size_t>(p)] = 2;
        s.Euroopon = p;

        s.thi = poolEntry(pool, s.draw);
        s.EuroStre = europeanStrength(s, s.thi);
        s.tha = poolEntry(pool, p);
        s.EuroStr = europeanStrength(s, s.tha);
        labels[static_cast<std::size_t>(s.draw)] = s.thi;
        labels[static_cast<std::size_t>(s.Half + s.draw)] = s.tha;

        if (s.draw == 1) {
            winners.insert(winners.begin(), s.TeamNames[kOwnClub]);
            s.Oponstay = s.tha;
            s.Vsstay = s.EuroStr;
        } else {
            const int first = s.EuroStre + g.rnd->d(50);
            const int second = s.EuroStr + g.rnd->d(50);
            winners.push_back(first > second ? s.thi : s.tha);
        }
    }
    s.Eurolist = s.Half;
    g.host->changed(Change::NextEvent | Change::Badge);
}

} // namespace

void Uefa(Game& g) {
    runDraw(g, 1, g.lists.List1, g.lists.List2, g.s.Eurolist / 2);
}

void UefaT2(Game& g) {
    runDraw(g, 2, g.lists.List2, g.lists.List1, g.s.Eurolist / 2 + 1);
}

void UefaT3(Game& g) {
    runDraw(g, 3, g.lists.List1, g.lists.List2, g.s.Eurolist / 2);
}

void UefaT4(Game& g) {
    runDraw(g, 4, g.lists.List2, g.lists.List1, g.s.Eurolist / 2 + 1);
}

void UefaT5(Game& g) {
    GameState& s = g.s;
    s.Eurohome = 10;
    auto& labels = g.lists.drawCaptions[5];
    labels[1] = s.TeamNames[kOwnClub];
    s.Oponstay = poolEntry(g.lists.List1, 2);
    labels[2] = s.Oponstay;
    s.Vsstay = europeanStrength(s, s.Oponstay);
    g.host->show(Screen::frmUefa5);
}

void Eurodraw(Game& g) {
    GameState& s = g.s;
    if (s.Europe == 0) return;
    s.Leg = 0;
    clearMarks(s);
    if (s.Eurolist == 2 && s.week == 28) {
        UefaT5(g);
    } else if (s.Eurolist == 4 && s.week == 19) {
        g.lists.List1.clear();
        UefaT4(g);
    } else if (s.Eurolist == 8 && s.week == 12) {
        g.lists.List2.clear();
        UefaT3(g);
    } else if (s.Eurolist == 16 && s.week == 5) {
        g.lists.List1.clear();
        UefaT2(g);
    }
    s.nextEurope = 1;
}

Screen drawScreen(int stage) {
    switch (stage) {
    case 1:
        return Screen::frmUefa1;
    case 2:
        return Screen::frmUefa2;
    case 3:
        return Screen::frmUefa3;
    case 4:
        return Screen::frmUefa4;
    default:
        return Screen::frmUefa5;
    }
}

// The title follows the competition and the stage each time a screen is
// shown: the Champions League's knockout stages (3 to the final) carry its
// name, every UEFA cup stage the cup's. A title set once to "Champions
// League" and left so would still stand over a later season's UEFA cup
// draw on the same screen.
std::string drawScreenTitle(const GameState& s, int stage) {
    if (s.Europe == 1 && stage >= 3) return "Champions League";
    return stage == 2 ? "Κύπελλο ΟΥΕΦΑ" : "Κύπελλο UEFA";
}

std::string drawScreenWeeks(int stage) {
    switch (stage) {
    case 1:
        return "Αγώνες τις εβδομάδες 2  και 5";
    case 2:
        return "Αγώνες τις εβδομάδες   9 και 12";
    case 3:
        return "Αγώνες τις εβδομάδες 16 και 19";
    case 4:
        return "Αγώνες τις εβδομάδες  25 και 28";
    default:
        return "ΤΕΛΙΚΟΣ ΤΗΝ ΕΒΔΟΜΑΔΑ 33";
    }
}

const std::string& drawnOpponent(const Game& g, int stage) {
    static constexpr std::array<int, 6> kOpponentLabel = {0, 17, 9, 5, 3, 2};
    const auto st = static_cast<std::size_t>(stage < 1 || stage > 5 ? 5 : stage);
    return g.lists.drawCaptions[st][static_cast<std::size_t>(kOpponentLabel[st])];
}

void b8Click(Game& g) {
    const GameState& s = g.s;
    if (s.Europe == 0) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::NotInEurope, BoxIcon::Critical, BoxButtons::Ok, "",
                    "Πρόεδρε σύνελθε! Δεν παίζουμε στην Ευρώπη!");
        return;
    }
    if (s.week == 35) return;
    g.host->cue(Cue::kubi);
    const int stage = tailDrawStage(s.week, s.nextEurope);
    // The Champions League shows its group table until week 12; its
    // knockout stages use the draw screens from the quarter-finals on.
    if (inChampionsGroup(s)) {
        g.host->show(Screen::frmCl);
        return;
    }
    if (s.Europe == 1 && stage < 3) return;
    g.host->show(drawScreen(stage));
}

void ScoutFun(Game& g) {
    GameState& s = g.s;
    kubi(g);
    if (g.host->box(Question::SpyOffer, BoxIcon::Question, BoxButtons::YesNo, kSpyTitle,
                    "Αυτό θα σου στοιχίσει 5.000.000.") != BoxAnswer::Yes) {
        return;
    }
    const std::string name = drawnOpponent(g, tailDrawStage(s.week, s.nextEurope));
    const int strength = europeanStrength(s, name);
    if (s.Money < kSpyFee) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::SpyNoCash, BoxIcon::Critical, BoxButtons::Ok, kSpyTitle,
                    "Δεν έχεις αρκετά λεφτά!");
        return;
    }
    s.Money -= kSpyFee;
    g.host->changed(Change::Money);
    g.host->box(Question::SpyReport, BoxIcon::Information, BoxButtons::Ok, "Αναφορά κατασκόπου:",
                "Η δύναμη της ομάδας " + name + " είναι " + std::to_string(strength));
}

} // namespace zelvoria
