// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/game.h"
#include "core/results/headline_codes.h"

namespace zelvoria {

// A text of the front page: `lead`, then the club's name when `name` is set,
// then `rest`.
struct PageText {
    std::string_view lead;
    bool name = false;
    std::string_view rest = {};
};

// Which of a code's headlines a row is: the only one, or variant A (printed
// for a low draw) or B (for a high one).
enum class Variant { Only, A, B };

// One headline of the newspaper, as data. A code that gives way to the
// money-trouble page below some cash has that amount in cashAtLeast.
struct HeadlineRow {
    headline::Code page;
    Variant variant;
    int printedCode;      // LastPage once printed; 0 for a code's only headline
    Currency cashAtLeast; // 0: printed whatever the cash
    PageText headline;
    PageText article;
    FrontLayout layout;
    int headlinePoints;
    int articlePoints; // 0: the label's designed size
    int morale;        // change of Morale when printed
};

// Every headline a code can print, the money-trouble page aside.
std::span<const HeadlineRow> headlineTable();

// Fills the front page from the headline code Page, the memory of the last
// printed variant LastPage and the turnover's draw q (1..10): variant A for
// q < 5, B otherwise, except that a code comes out as the other variant of the
// one it printed last. Low cash turns some codes into the money-trouble page
// (Page = MoneyTrouble). Applies the morale effects of the page and remembers the
// printed variant. Leaves the photo as it was.
void fillFrontPage(Game& g, int q);

// The turnover's newspaper: draws q, draws the photo, fills the front page
// and shows frmNews.
void openNewspaper(Game& g);

// The newspaper's Command1: back to the main screen and the week's
// follow-ups, in order: the season-end check, a sponsor's offer, an offer to
// sell the next match, the pitch-invasion fine, blackmail and special offers.
void closeNewspaper(Game& g);

// The pitch-invasion fine after a defeat (Rage = 1), charged whatever the cash.
void pame(Game& g);

const FrontPage& frontPage(const Game& g);

} // namespace zelvoria
