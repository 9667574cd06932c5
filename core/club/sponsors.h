// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/game.h"
#include "core/money.h"

namespace zelvoria {

// The shirt sponsor: up to five offers a season, in weeks 3, 5, 10, 15 and
// 20, each shown on frmSponsor after the weekly newspaper until the club
// accepts one. Sponsorship is cleared when a new season starts.

// What the sponsor screen shows.
struct SponsorView {
    int ClubMark = 0;      // Image1: the club's shirt, "shirts/Image<n>.bmp"
    std::string lblSporof; // the amount offered, in plain digits
};
SponsorView sponsorView(const Game& g);

// Whether a sponsor makes an offer in a week.
bool sponsorWeek(int week);

// The week's offer, after the newspaper: SponFa cleared, then, unless the
// season's last match has been played, a draw b of 1..10 millions and, when
// the club has no sponsor yet and the week is an offer week, the offer
// worked out, put in offer and shown on frmSponsor (SponFa = 1). A sponsor
// screen left open from an earlier week is closed first: its offer no longer
// stands.
void sponcor2(Game& g);
// The answer to the offer: 1 accepts (the money comes in and the season's
// offers end), anything else waits for a better one and changes nothing.
// The money paid is the amount the sponsor screen shows: offer is shared
// with the stadium works and the transfers, whose prices must not end up in
// the sponsor's cheque.
void sponcor(Game& g, int answer);
// Shows the pending offer again, if one was made this week and no sponsor
// has been accepted.
void Sponcor3(Game& g);

// The screen frmSponsor: the last answer stays with it.
class SponsorScreen {
  public:
    // The click of b76: accept.
    void b76Click(Game& g);
    // The click of b77: wait for a better offer.
    void b77Click(Game& g);

    int yaa() const { return yaa_; }

  private:
    void answer(Game& g, int yaa);
    int yaa_ = 0;
};

} // namespace zelvoria
