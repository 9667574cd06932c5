// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/club/sponsors.h"

#include "core/shell/clicks.h"

namespace zelvoria {

namespace {

constexpr std::int64_t kMillion = 1'000'000;

// The largest draw of an offer week after week 3, in millions.
int offerRange(int week) {
    // Only weeks 5, 10, 15 and 20 have a range, so together with week 3 these are the only offer
    // weeks.
    switch (week) {
    case 5:
        return 30;
    case 10:
        return 40;
    case 15:
        return 50;
    case 20:
        return 60;
    }
    return 0;
}

} // namespace

SponsorView sponsorView(const Game& g) {
    return {g.s.ClubMark, g.screens.sponsorOffer.plain()};
}

bool sponsorWeek(int week) {
    return week == 3 || offerRange(week) > 0;
}

void sponcor2(Game& g) {
    GameState& s = g.s;
    // An offer not yet answered stays on its window until b76 or b77; a new
    // offer only replaces its amount.
    s.SponFa = 0;
    if (s.week == 35) return;
    // Drawn before the offer checks, so the random sequence advances on every call except in week
    // 35.
    const Currency b = Currency(g.rnd->d(10) * kMillion);
    if (s.Sponsorship != 0 || !sponsorWeek(s.week)) return;
    const bool firstOffer = s.week == 3;
    Currency amount = firstOffer ? Currency(10 * kMillion) + b
                                 : Currency(g.rnd->d(offerRange(s.week)) * kMillion);
    // For example, week 3 with b = 4.000.000, Europe 1 and Year 2 gives 10 + 4 + 50 + 10 =
    // 74.000.000.
    if (s.Europe == 1) amount += Currency(50 * kMillion);
    if (s.Europe == 2) amount += Currency(25 * kMillion);
    if (s.Year == 2) amount += Currency(10 * kMillion);
    if (s.Year >= 3) amount += Currency(20 * kMillion);
    // A later offer under 15.000.000, such as a draw of 2 plus 10 for Year 2, becomes 15.000.000 +
    // b.
    if (!firstOffer && amount < Currency(15 * kMillion)) amount = Currency(15 * kMillion) + b;
    s.offer = amount;
    g.screens.sponsorOffer = amount;
    g.host->show(Screen::frmSponsor);
    s.SponFa = 1;
}

void sponcor(Game& g, int answer) {
    GameState& s = g.s;
    if (answer != 1) return;
    g.host->cue(Cue::TMoney);
    // Pays the amount on the screen; Sponsorship = 1 then blocks offers until PreparetionFun
    // clears it for the new season.
    s.Money += g.screens.sponsorOffer;
    g.host->changed(Change::Money);
    s.Sponsorship = 1;
}

void Sponcor3(Game& g) {
    // A declined offer leaves Sponsorship 0 and SponFa 1, so the window reappears here until the
    // next sponcor2 clears SponFa.
    if (g.s.SponFa == 1 && g.s.Sponsorship == 0) g.host->show(Screen::frmSponsor);
}

void SponsorScreen::answer(Game& g, int yaa) {
    kubi(g);
    yaa_ = yaa;
    sponcor(g, yaa_);
    g.host->hide(Screen::frmSponsor);
}

void SponsorScreen::b76Click(Game& g) {
    answer(g, 1);
}

void SponsorScreen::b77Click(Game& g) {
    answer(g, 2);
}

} // namespace zelvoria
