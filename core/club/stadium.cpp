// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/club/stadium.h"

#include "core/shell/clicks.h"
#include "core/shell/skin.h"
#include "core/state/strength.h"

namespace zelvoria {

// Only the five exact steps have a price, so a condition between them, such as 45, gets none; from
// 70 the works cost 50.000.000 and lead to 80, whose next step costs 80.000.000.
std::optional<Currency> worksPrice(int condition) {
    switch (condition) {
    case 40:
        return Currency(10'000'000);
    case 50:
        return Currency(20'000'000);
    case 60:
        return Currency(30'000'000);
    case 70:
        return Currency(50'000'000);
    case 80:
        return Currency(80'000'000);
    }
    return std::nullopt;
}

std::string worksQuestion(Currency price) {
    return "Αυτό θα σου κοστίσει " + price.dotted() + "!";
}

StadiumLabels stadiumLabels(const GameState& s) {
    return {std::to_string(s.condition), s.seats.plain()};
}

// Any condition other than 40 or 50 only shows the screen, with no word about the ground.
void b20Click(Game& g) {
    kubi(g);
    g.host->show(Screen::frmStadium);
    if (g.s.condition == 40) {
        g.host->box(Question::StadiumRuined, BoxIcon::Information, BoxButtons::Ok, kStadiumTitle,
                    kStadiumRuined);
    } else if (g.s.condition == 50) {
        g.host->box(Question::StadiumPoor, BoxIcon::Information, BoxButtons::Ok, kStadiumTitle,
                    kStadiumPoor);
    }
}

bool FixStadium(Game& g) {
    GameState& s = g.s;
    // Conditions of 90 and above are refused here, before any price is worked out or asked.
    if (s.condition > kBestCondition - 1) {
        g.host->box(Question::StadiumBest, BoxIcon::Critical, BoxButtons::OkCancel, kWorksTitle,
                    kWorksBest);
        return false;
    }
    // A condition between the steps (an edited save) has no price: the works
    // are refused as at the best condition rather than done for nothing.
    const std::optional<Currency> price = worksPrice(s.condition);
    if (!price) {
        g.host->box(Question::StadiumBest, BoxIcon::Critical, BoxButtons::OkCancel, kWorksTitle,
                    kWorksBest);
        return false;
    }
    // The shared offer holds the stadium price from here on, even when the answer below is No.
    s.offer = *price;
    if (g.host->box(Question::StadiumPrice, BoxIcon::Question, BoxButtons::YesNo, kWorksTitle,
                    worksQuestion(*price)) != BoxAnswer::Yes) {
        return false;
    }
    // The cash is checked only after a Yes, so the price is always asked first.
    if (s.Money < s.offer) {
        g.host->cue(Cue::mapa);
        g.host->box(Question::StadiumNoCash, BoxIcon::Critical, BoxButtons::Ok, kWorksTitle,
                    kWorksNoCash);
        return false;
    }
    g.host->cue(Cue::Repairs);
    s.Money -= s.offer;
    // From 60 this leaves oldCondit at 60, sets the condition to 70 and adds 5.000 seats.
    s.oldCondit = s.condition;
    s.condition += kConditionStep;
    s.seats += Currency(kSeatsPerStep);
    // The strength rule runs after the condition and the seats have risen, so it sees the new
    // ground.
    applyStrengthRule(s, PowerRounding::Nearest);
    g.host->changed(Change::Money | Change::Power);
    g.host->show(Screen::Frmwait);
    return true;
}

bool b41Click(Game& g) {
    kubi(g);
    return FixStadium(g);
}

// Graf rebuilds the skin, which now follows the new condition.
void Timer1(Game& g) {
    Graf(g);
}

} // namespace zelvoria
