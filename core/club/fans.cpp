// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/club/fans.h"

#include <limits>

#include "core/shell/clicks.h"

namespace zelvoria {

// Easy is a float, so moods strictly between 0 and 1 or between 1 and 2 fall through and keep the
// current colour; for example, 1.5 leaves a red label red.
AngerColour angerColourFor(float Easy, AngerColour current) {
    if (Easy <= 0) return AngerColour::Red;
    if (Easy == 1) return AngerColour::Yellow;
    if (Easy >= 2) return AngerColour::Green;
    return current;
}

void updateAnger(Game& g) {
    g.screens.anger = angerColourFor(g.s.Easy, g.screens.anger);
}

FanClubView fanClubView(const Game& g) {
    return {g.s.TeamNames[18], g.s.ClubMark, g.screens.anger};
}

void b18Click(Game& g) {
    kubi(g);
    updateAnger(g);
    g.host->show(Screen::FrmFanClub);
}

void b48Click(Game& g) {
    g.host->cue(Cue::FanSound);
    g.host->show(Screen::frmGive);
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Digits, or digits in groups of three after a first group of one to three,
// joined by full stops.
bool wellGrouped(std::string_view text) {
    // Text without full stops passes at any length. "2.000.000" gives groups 1, 3, 3 and passes;
    // "20.00" fails on a second group of 2, and "1234.567" on a first group of 4.
    if (text.find('.') == std::string_view::npos) return true;
    std::size_t group = 0;
    bool first = true;
    // Running up to i == size closes the last group, so "5." fails with a last group of 0 and ".5"
    // with a first group of 0.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '.') {
            if (first ? (group < 1 || group > 3) : group != 3) return false;
            first = false;
            group = 0;
        } else {
            ++group;
        }
    }
    return true;
}

} // namespace

TypedGift readGift(std::string_view typed) {
    while (!typed.empty() && isBlank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && isBlank(typed.back()))
        typed.remove_suffix(1);
    if (typed.empty()) return {};
    const TypedGift invalid{TypedGift::Kind::Invalid, {}};
    for (char c : typed)
        if (!isDigit(c) && c != '.') return invalid;
    if (!wellGrouped(typed)) return invalid;
    // The largest whole amount Money holds.
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / Money::kScale;
    std::int64_t value = 0;
    for (char c : typed) {
        if (c == '.') continue;
        const int digit = c - '0';
        // Tested before multiplying, so value * 10 + digit never exceeds kLimit and the amount
        // still fits once scaled by Money::kScale.
        if (value > (kLimit - digit) / 10) return invalid;
        value = value * 10 + digit;
    }
    // All-zero text such as "0" or "0.000" ends here; leading zeros pass, so "0005" gives 5.
    if (value <= 0) return invalid;
    return {TypedGift::Kind::Amount, Currency(value)};
}

bool Giveee(Game& g, Currency amount) {
    GameState& s = g.s;
    if (s.Money < amount) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::FanGiftNoCash, BoxIcon::Critical, BoxButtons::Ok, kFansTitle,
                    kFansWantCash);
        return false;
    }
    s.Money -= amount;
    // The rise is the whole amount divided by 2.000.000 as a float. 3.000.000 adds 1.5, so a mood
    // of 0 becomes 1.5 and the label keeps its colour.
    s.Easy += static_cast<float>(static_cast<double>(amount.raw()) /
                                 static_cast<double>(kMoneyPerMoodStep * Money::kScale));
    updateAnger(g);
    g.host->changed(Change::Money);
    return true;
}

bool GiveScreen::b58Click(Game& g, std::string_view txtAm) {
    kubi(g);
    const TypedGift gift = readGift(txtAm);
    switch (gift.kind) {
    case TypedGift::Kind::Empty:
        return false;
    case TypedGift::Kind::Invalid:
        g.host->cue(Cue::mapa);
        g.host->box(Question::FanGiftInvalid, BoxIcon::Warning, BoxButtons::Ok, kFansTitle,
                    kFansBadAmount);
        return false;
    case TypedGift::Kind::Amount:
        break;
    }
    // Give_ is set and the screen hidden before Giveee runs. When the cash is short, the refusal
    // box comes after the screen has closed, the method still returns true and Give_ keeps the
    // amount.
    Give_ = gift.amount;
    g.host->hide(Screen::frmGive);
    g.host->cue(Cue::GiveSound);
    Giveee(g, Give_);
    return true;
}

void GiveScreen::b36Click(Game& g) {
    kubi(g);
    // Cancelling clears the remembered amount.
    Give_ = Currency(0);
    g.host->hide(Screen::frmGive);
}

} // namespace zelvoria
