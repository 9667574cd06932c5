#include "policy_host.h"

#include <array>
#include <stdexcept>
#include <string>

#include "core/career/summer_camp.h"
#include "core/club/stadium.h"
#include "core/club/transfers.h"
#include "core/match/dressing_rooms.h"
#include "core/season/week_cycle.h"
#include "core/shell/clicks.h"

namespace zelvoria::sim {

namespace {

// The number of entries of the orders list.
constexpr int kOrderPositions = 5;

// Amounts a careless hand types for the fans, none of which may be paid.
constexpr std::array<const char*, 9> kBadGifts = {
    "-1000000", "0", "abc", "1,5", "2000000.5", "99999999999999999999", "1.00.000", "   ", ""};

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
    case Question::TrainerOffersPlayer:
    case Question::TransferPrice:
    case Question::SaleOffer:
    case Question::TrainerPrice:
    case Question::TrainerFire:
    case Question::StadiumPrice:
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
    case Question::SeasonScore:
    case Question::QualifiedForUefa:
    case Question::HolderEntersChampionsLeague:
    case Question::LeagueTitleWon:
    case Question::ChampionEntersChampionsLeague:
    case Question::Relegated:
    case Question::TelevisionMoney:
    case Question::AdvertisingMoney:
    case Question::GroundTooPoorForEurope:
    case Question::TrainerOfferTooDear:
    case Question::CampTooDear:
    case Question::TenSeasonsFarewell:
    case Question::HofNotSaved:
    case Question::HofDamaged:
    case Question::HofDamagedNotKept:
    case Question::TransferNoneChosen:
    case Question::TransferSquadFull:
    case Question::TransferNoCash:
    case Question::SaleNoneChosen:
    case Question::SaleSquadMinimum:
    case Question::TrainerNoneChosen:
    case Question::TrainerAlreadyHired:
    case Question::TrainerNoCash:
    case Question::StadiumRuined:
    case Question::StadiumPoor:
    case Question::StadiumBest:
    case Question::StadiumNoCash:
    case Question::FanGiftNoCash:
    case Question::FanGiftInvalid:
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
    if (screen == Screen::frmPrepar) preparOpen = true;
    if (screen == Screen::frmHof) hofOpen = true;
    if (screen == Screen::frmSponsor) sponsorShown = true;
    if (onShow) onShow(screen);
}

void PolicyHost::hide(Screen screen) {
    if (screen == Screen::frmPrepar) preparOpen = false;
    if (screen == Screen::frmHof) hofOpen = false;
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
    // The markets: an entry of cboTransfer, CboSquad or cboTrainers (any
    // entry, blank ones included, or none at all), then b1, B10 or b2; b4.
    // Hiring and firing never happen in the same week.
    const auto choose = [this](ComboList& list) {
        list.selected = pick(static_cast<int>(list.items.size()) + 1) - 1;
    };
    if (pick(4) == 0) {
        choose(g.lists.cboTransfer);
        buyPlayer(g);
    }
    if (pick(4) == 0) {
        choose(g.lists.CboSquad);
        sellPlayer(g);
    }
    switch (pick(8)) {
    case 0:
        choose(g.lists.cboTrainers);
        hireTrainer(g);
        break;
    case 1:
        fireTrainer(g);
        break;
    default:
        break;
    }
    if (pick(6) == 0) visitStadium(g);
    if (pick(6) == 0) visitFans(g);
}

void PolicyHost::visitStadium(Game& g) {
    b20Click(g);
    if (pick(2) == 0 && b41Click(g)) {
        // The wait box's moment, then the skin of the new condition.
        Timer1(g);
        return;
    }
    closeScreen(g, Screen::frmStadium);
}

void PolicyHost::visitFans(Game& g) {
    b18Click(g);
    if (pick(2) == 0) {
        b48Click(g);
        std::string typed;
        const bool good = pick(2) == 0;
        if (good) {
            typed = std::to_string(pick(10) + 1) + (pick(2) == 0 ? "000000" : ".000.000");
        } else {
            typed = kBadGifts[static_cast<std::size_t>(pick(static_cast<int>(kBadGifts.size())))];
        }
        const Currency money = g.s.Money;
        const float mood = g.s.Easy;
        if (!give_.b58Click(g, typed)) {
            if (good) throw std::runtime_error("a good amount for the fans was refused: " + typed);
            give_.b36Click(g);
        } else if (!good) {
            throw std::runtime_error("a bad amount for the fans was taken: " + typed);
        }
        if (!good && (g.s.Money != money || g.s.Easy != mood))
            throw std::runtime_error("a bad amount for the fans changed money or mood: " + typed);
    }
    closeScreen(g, Screen::FrmFanClub);
}

void PolicyHost::answerSponsor(Game& g) {
    if (!sponsorShown || kind_ != PolicyKind::Random) return;
    sponsorShown = false;
    if (pick(2) == 0) {
        sponsor_.b76Click(g);
    } else {
        sponsor_.b77Click(g);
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

void PolicyHost::summerCamp(Game& g) {
    if (kind_ != PolicyKind::Random) {
        b72Click(g);
        return;
    }
    if (pick(2) == 0) preparOptionClick(g, pick(static_cast<int>(camps().size())) + 1);
    if (pick(5) == 0) {
        b72Click(g);
    } else {
        b73Click(g);
    }
}

} // namespace zelvoria::sim
