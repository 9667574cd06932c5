#include "policy_host.h"

#include <array>

#include "core/match/dressing_rooms.h"
#include "core/season/week_cycle.h"

namespace zelvoria::sim {

namespace {

// The number of entries of the orders list.
constexpr int kOrderPositions = 5;

} // namespace

std::optional<PolicyKind> policyFromName(std::string_view name) {
    if (name == "passive") return PolicyKind::Passive;
    if (name == "random") return PolicyKind::Random;
    return std::nullopt;
}

const char* policyName(PolicyKind kind) {
    return kind == PolicyKind::Passive ? "passive" : "random";
}

int PolicyHost::pick(int n) {
    return choices_->d(n) - 1;
}

BoxAnswer passiveAnswer(Question id) {
    switch (id) {
    // The week runs, and the club flies to an away match.
    case Question::FixtureAnnouncement:
        return BoxAnswer::Ok;
    case Question::TravelAway:
        return BoxAnswer::Yes;
    // Questions that would change something: go on without the change.
    case Question::FixedMatchBonusOrder:
    case Question::FixedMatchUntold:
    case Question::MoraleMoneyOffer:
    case Question::ExitGame:
    case Question::QuitGame:
        return BoxAnswer::No;
    // Boxes that only tell.
    case Question::FixedDrawPaid:
    case Question::FixedDefeatPaid:
    case Question::FixedMatchNotice:
    case Question::OrdersReply:
    case Question::HalfTime:
    case Question::FullTime:
    case Question::DressingRoomRefused:
    case Question::BoughtRefereeWhispers:
    case Question::RefereeSendsAway:
    case Question::RefereeCallsStewards:
    case Question::RefereeExcuse:
    case Question::WinBonusPaid:
    case Question::PoliceReport:
    case Question::RefereeReportFine:
    case Question::CourtFinePaid:
    case Question::CourtFineUnpaid:
    case Question::ProsecutorBribePaid:
    case Question::ProsecutorBribeUnpaid:
    case Question::AdvanceReturned:
    case Question::AdvanceUnpaid:
    case Question::LoanRepaid:
    case Question::LoanUnpaid:
    case Question::DebtsOverLimit:
    case Question::ExpensesUnpaid:
    case Question::FanRiot:
    case Question::FanRiotFine:
    case Question::MoraleMoneyNotNeeded:
    case Question::MoraleMoneyNoCash:
    case Question::MoraleMoneyPaid:
    case Question::LoanStillOpen:
    case Question::NewGameWarning:
    case Question::SaveNoSlot:
    case Question::SaveFailed:
    case Question::LoadNoSlot:
    case Question::LoadEmptySlot:
    case Question::LoadFailed:
    case Question::QuitFarewell:
        return BoxAnswer::Ok;
    }
    return BoxAnswer::Ok;
}

BoxAnswer PolicyHost::box(Question id, BoxIcon, BoxButtons buttons, const std::string&,
                          const std::string&) {
    ++boxes_;
    BoxAnswer answer = BoxAnswer::Ok;
    if (kind_ == PolicyKind::Random) {
        switch (buttons) {
        case BoxButtons::Ok:
            answer = BoxAnswer::Ok;
            break;
        case BoxButtons::OkCancel:
            answer = pick(2) == 0 ? BoxAnswer::Ok : BoxAnswer::Cancel;
            break;
        case BoxButtons::YesNo:
            answer = pick(2) == 0 ? BoxAnswer::Yes : BoxAnswer::No;
            break;
        case BoxButtons::YesNoCancel: {
            static constexpr std::array<BoxAnswer, 3> kAll = {BoxAnswer::Yes, BoxAnswer::No,
                                                              BoxAnswer::Cancel};
            answer = kAll[static_cast<std::size_t>(pick(3))];
            break;
        }
        }
    } else {
        answer = passiveAnswer(id);
    }
    return answer;
}

void PolicyHost::show(Screen screen) {
    if (screen == Screen::FrmMatchday) matchShown = true;
    if (screen == Screen::frmNews) newsShown = true;
    if (onShow) onShow(screen);
}

WelcomeChoice PolicyHost::welcome() {
    WelcomeChoice choice; // the screen's preset: face 2, fourth profession, middle temper
    if (kind_ == PolicyKind::Random) {
        choice.FaceChoice = pick(kFaceCount);
        choice.Income = kProfessions[static_cast<std::size_t>(pick(kProfessions.size()))].income;
        choice.Tember = kTempers[static_cast<std::size_t>(pick(kTempers.size()))].value;
    }
    return choice;
}

void PolicyHost::beforeWeek(Game& g) {
    if (kind_ != PolicyKind::Random) return;
    g.lists.CboOrders.selected = pick(kOrderPositions);
    if (pick(2) == 0) b3Click(g);

    // The finance screen: b17, an option, b47, b49.
    if (pick(4) == 0) {
        finance_.open(g);
        if (pick(2) == 0) finance_.chooseTicketPrice(pick(kTicketOptions) + 1);
        if (pick(2) == 0) b47Click(g);
        finance_.leave(g);
    }
    // The usurer: b15, an amount mark, a period button, then b57 or b44.
    if (pick(8) == 0 && b15Click(g)) {
        if (pick(2) == 0) loan_.chooseAmount(pick(kLoanAmounts) + 1);
        if (pick(2) == 0)
            loan_.choosePeriod(
                kLoanPeriods[static_cast<std::size_t>(pick(static_cast<int>(kLoanPeriods.size())))]
                    .button);
        if (pick(2) == 0) {
            loan_.take(g);
        } else {
            b44Click(g);
        }
    }
}

void PolicyHost::halfTime(MatchSession& match) {
    if (kind_ != PolicyKind::Random) return;
    const bool refereeFirst = pick(2) == 0;
    for (int visit = 0; visit < 2; ++visit) {
        const bool referee = (visit == 0) == refereeFirst;
        if (pick(2) != 0) continue;
        if (referee) {
            match.b38Click();
            match.chooseRefereePhrase(pick(static_cast<int>(kRefereePhrases.size())));
            match.b54Click();
        } else {
            match.b39Click();
            match.chooseTeamTalk(pick(static_cast<int>(kTeamTalk.size())));
            match.b55Click();
        }
    }
}

} // namespace zelvoria::sim
