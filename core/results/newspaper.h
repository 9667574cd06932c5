#pragma once

#include <string>

#include "core/game.h"

namespace zelvoria {

// Fills the front page from the headline code Page, the memory of the last
// printed variant LastPage and the turnover's draw q (1..10): variant A for
// q < 5, B otherwise, except that a code comes out as the other variant of the
// one it printed last. Low cash turns some codes into the money-trouble page
// (Page = 13). Applies the morale effects of the page and remembers the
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
