// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelvoria::headline {

// The newspaper's headline codes: what result processing and the week cycle
// leave in Page for the next front page. The values are those the record
// holds, so they never change.
enum Code : int {
    None = 0,                 // no headline: masthead and photo only, as for 13..19
    FixedLossFansRevolt = 1,  // a fixed defeat the fans saw through
    FixedWin = 2,             // a win bought by telephone
    FixedDrawOrLoss = 3,      // a draw or defeat bought by telephone
    BoughtReferee = 4,        // the referee of the match was paid
    EasyWin = 5,              // a clean win by three goals or more
    LosingStreak = 6,         // a clean defeat in a losing streak of three or more
    CleanWin = 7,             // a clean win
    Defeat = 8,               // a clean defeat
    GoallessDraw = 9,         // 0-0
    BoughtRefereeFailed = 10, // the paid referee did not bring a win
    ScoreDraw = 11,           // a draw with goals
    PitchInvasion = 12,       // the fans invaded the pitch after a defeat
    MoneyTrouble = 13,        // the money-trouble page was printed in place of the code's
    MoneyTroubleNow = 20,     // print the money-trouble page whatever else happened
};

} // namespace zelvoria::headline
