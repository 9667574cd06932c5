// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/aftermatch.h"

#include "core/europe/champions.h"
#include "core/europe/finals.h"
#include "core/europe/uefa_cup.h"
#include "core/results/headline_codes.h"
#include "core/results/turnover.h"
#include "core/season/league.h"
#include "core/shell/autosave.h"

namespace zelvoria {

namespace {

// The fans invade the pitch when their club loses to a club at least ten
// points weaker: four times in ten when their patience is gone, twice in ten
// when a little is left.
void fansRevolt(Game& g) {
    GameState& s = g.s;
    if (s.vsscor > s.myscor && s.matchloose == 0) {
        const int d10 = g.rnd->d(10);
        const bool weakerOpponent = s.totpower >= s.str + 10;
        if (weakerOpponent && ((s.Easy == 0 && d10 <= 4) || (s.Easy == 1 && d10 <= 2))) {
            s.Rage = 1;
            s.Page = headline::PitchInvasion;
            s.Morale -= 5;
        }
    }
}

void defeat(GameState& s) {
    s.Easy = 0;
    s.Vspoints = 3;
    s.Morale -= 5;
    if (s.Morale < 0) {
        s.Morale = 0;
    }
    s.Lose += 1;
    if (s.matchloose == 0 && s.Page != headline::PitchInvasion) {
        s.Page = headline::Defeat;
    }
}

void win(GameState& s) {
    s.mypoints += 3;
    s.Vspoints = 0;
    s.Lose -= 1;
    const bool clean = s.matchvic == 0 && s.Bribe == 0;
    if (clean) {
        s.Page = headline::CleanWin;
    }
    if (s.Morale < 80) {
        s.Morale += 5;
    }
    if (s.myscor > s.vsscor + 2 && clean) {
        s.Page = headline::EasyWin;
    }
    if (s.Orders == 1) {
        s.Gprim = 1;
    }
}

void draw(GameState& s) {
    s.mypoints += 1;
    s.Vspoints = 1;
    s.Prim = 0;
    s.Lose -= 1;
    s.Page = s.myscor == 0 ? headline::GoallessDraw : headline::ScoreDraw;
    if (s.matchdraw == 1) {
        s.Page = headline::FixedDrawOrLoss;
    }
    if (s.Orders == 1) {
        s.Gprim = 0;
    }
}

// A losing streak of three or more colours the defeat's headline; a good
// result cuts a long streak back to two.
void streak(GameState& s) {
    if (s.Page == headline::Defeat && s.Lose >= 3) {
        s.Page = headline::LosingStreak;
    }
    if ((s.Page == headline::CleanWin || s.Page == headline::EasyWin ||
         s.Page == headline::GoallessDraw) &&
        s.Lose >= 3) {
        s.Lose = 2;
    }
    if (s.Lose < 0) {
        s.Lose = 0;
    }
}

} // namespace

bool processResult(Game& g) {
    GameState& s = g.s;

    s.FunsFine = 15'000'000;
    if (s.Try == 1) {
        s.Eneref = 1;
    }
    if (s.Teit == 1) {
        s.Bribe = 1;
    }
    // A president with this weekly income can fall ill again in the same season.
    if (s.Personal == Currency(3'000'000)) {
        s.TotDis = 0;
    }

    if (s.OnEuroMatch == 2 || s.OnEuroMatch == 1) {
        recordEuropeanMatch(g, s.OnEuroMatch == 2 ? EuropeanRun::ChampionsLeague
                                                  : EuropeanRun::UefaCup);
        autosaveDue(g);
    }
    if (s.OnEuroMatch == 2) {
        if (s.Eurohome == 10) {
            Euronoc2(g);
        } else {
            ChamLe(g);
        }
        return false;
    }
    if (s.OnEuroMatch == 1) {
        if (s.Eurohome == 10) {
            Euronoc2(g);
        } else {
            Euronoc(g);
        }
        return false;
    }

    // A bought referee who did not bring a win.
    if (s.vsscor >= s.myscor && s.Bribe > 0 && s.matchvic == 0) {
        s.Refapol = 1;
        s.Page = headline::BoughtReferee;
    }

    fansRevolt(g);

    if (s.vsscor > s.myscor) {
        defeat(s);
    } else if (s.vsscor < s.myscor) {
        win(s);
    } else {
        draw(s);
    }
    streak(s);
    g.host->changed(Change::Morale);

    s.TeamPoints[s.opon] += s.Vspoints;
    refreshTable(g);

    if (s.Refapol > 0) {
        g.host->box(Question::RefereeExcuse, BoxIcon::Warning, BoxButtons::Ok, "Ο διαιτητής λέει:",
                    "Έκανα ό,τι καλύτερο μπορούσα, αλλά οι παίκτες σου δε με βοήθησαν καθόλου!");
        s.Page = headline::BoughtRefereeFailed;
    }
    return true;
}

void Aftermatch(Game& g) {
    if (processResult(g)) {
        weeklyTurnover(g);
    }
}

} // namespace zelvoria
