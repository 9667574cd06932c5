// SPDX-License-Identifier: GPL-3.0-or-later
#include "policy_host.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "core/affairs/disasters.h"
#include "core/affairs/fixing.h"
#include "core/affairs/trials.h"
#include "core/career/season_end.h"
#include "core/career/summer_camp.h"
#include "core/club/finances.h"
#include "core/club/stadium.h"
#include "core/club/transfers.h"
#include "core/europe/draws.h"
#include "core/match/dressing_rooms.h"
#include "core/season/week_cycle.h"
#include "core/shell/clicks.h"
#include "core/state/save_file.h"

namespace zelvoria::sim {

namespace {

// What the blackmailer asks.
const Currency kBlackmailPrice = Currency(50'000'000);

// The number of entries of the orders list.
constexpr int kOrderPositions = 5;

// Amounts a careless hand types for the fans, none of which may be paid.
constexpr std::array<const char*, 9> kBadGifts = {
    "-1000000", "0", "abc", "1,5", "2000000.5", "99999999999999999999", "1.00.000", "   ", ""};

// The builder keeps this many weeks of the week's bills in the bank.
constexpr std::int64_t kReserveWeeks = 6;
// The orders list's win bonus and what a win with it costs; the new game's
// order, no bonus, when it cannot be paid (the game's list always holds a
// choice: European match days read it too).
constexpr int kWinBonusOrder = 0;
constexpr int kNoBonusOrder = 1;
constexpr Currency kBuilderWinBonus = Currency(7'000'000);
// Morale from which the players want no extra money.
constexpr int kMoraleWanted = kMohiMoraleCeiling;

// The professions whose disasters demand 50.000.000 within two weeks (the
// oil trader's prosecutor, the contractor's advance), and the debts to the
// court and the prosecutor already pending: the careful president keeps
// them in the bank as well.
Currency criminalReserve(const GameState& s) {
    Currency kept = s.Fine;
    const bool exposed = s.Personal == Currency(4'000'000) || s.Personal == Currency(5'000'000);
    if (exposed || s.Dabribe != 0 || s.Downpay != 0) kept += kBlackmailPrice;
    return kept;
}

Currency reserve(const GameState& s) {
    return weeklyBills(s).Totbill * kReserveWeeks + criminalReserve(s);
}

// Whether a price leaves the reserve in the bank.
bool affordable(const GameState& s, Currency price) {
    return s.Money - price >= reserve(s);
}

// Lasting purchases (players, trainers, works) also leave a fund for a few
// weeks of extra money for morale: the stronger squad's wages grow every
// season, and a club that cannot lift its morale loses it match by match.
constexpr std::int64_t kMoraleFundWeeks = 4;

bool investable(const GameState& s, Currency price) {
    return affordable(s, price + kMohiCost * kMoraleFundWeeks);
}

// The squad slot (1..16) of the weakest player, none for an empty squad.
std::vector<int> weakestSlots(const GameState& s) {
    std::vector<int> slots;
    for (int k = 1; k <= kSquadSize; ++k) {
        const int a = s.Tplayer[k];
        if (a == 0) continue;
        if (!slots.empty() && a > s.Tplayer[slots.front()]) continue;
        if (!slots.empty() && a < s.Tplayer[slots.front()]) slots.clear();
        slots.push_back(k);
    }
    return slots;
}

} // namespace

std::optional<PolicyKind> policyFromName(std::string_view name) {
    if (name == "passive") return PolicyKind::Passive;
    if (name == "random") return PolicyKind::Random;
    if (name == "builder") return PolicyKind::Builder;
    if (name == "crook") return PolicyKind::Crook;
    return std::nullopt;
}

const char* policyName(PolicyKind kind) {
    switch (kind) {
    case PolicyKind::Passive:
        return "passive";
    case PolicyKind::Random:
        return "random";
    case PolicyKind::Builder:
        return "builder";
    case PolicyKind::Crook:
        return "crook";
    }
    return "passive";
}

int PolicyHost::pickTie(const std::vector<int>& positions) {
    if (positions.size() == 1) return positions.front();
    return positions[static_cast<std::size_t>(pick(static_cast<int>(positions.size())))];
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
    case Question::FixWinPrice:
    case Question::FixDrawPrice:
    case Question::FixDefeatOffer:
    case Question::TrainerObjectsToSale:
    case Question::BribeOutbid:
    case Question::BribePrice:
    case Question::SpyOffer:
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
    case Question::BlackmailRefused:
    case Question::VerdictGuiltyFine:
    case Question::VerdictGuiltyPrison:
    case Question::VerdictNotGuilty:
    case Question::FinePaidAtVerdict:
    case Question::ProsecutorWaits:
    case Question::AdvanceWaits:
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
    case Question::FixAlreadyFixed:
    case Question::FixTooEarly:
    case Question::FixNoneChosen:
    case Question::FixNotOpponent:
    case Question::FixRefused:
    case Question::FixNoCash:
    case Question::FixDefeatNeedless:
    case Question::FixDefeatUnimportant:
    case Question::TrainerLeavesOverSale:
    case Question::TrainerRefund:
    case Question::BribeAlreadyPaid:
    case Question::BribePoliceKnow:
    case Question::BribeNotNeeded:
    case Question::BribeBigClub:
    case Question::BribeOpponentPaid:
    case Question::BribeCallsPolice:
    case Question::BribeNoCash:
    case Question::OpponentBribesReferee:
    // The European match of the week is always played.
    case Question::EuropeanFixture:
    case Question::EuropeGroundBanned:
    case Question::EuropeanTelevision:
    case Question::EuropeanTravelCost:
    case Question::ChampionsLeagueBonus:
    case Question::ChampionsLeagueThrough:
    case Question::EuropeanPenaltiesWon:
    case Question::EuropeanPenaltiesLost:
    case Question::FinalPenaltiesWon:
    case Question::FinalPenaltiesLost:
    case Question::NotInEurope:
    case Question::NewGameWarning:
    case Question::SaveNoSlot:
    case Question::SaveFailed:
    case Question::SaveNameFailed:
    case Question::LoadNoSlot:
    case Question::LoadEmptySlot:
    case Question::LoadFailed:
    case Question::QuitFarewell:
    case Question::SpyNoCash:
    case Question::SpyReport:
        return BoxAnswer::Ok;
    }
    return BoxAnswer::Ok;
}

BoxAnswer PolicyHost::box(Question id, BoxIcon, BoxButtons buttons, const std::string&,
                          const std::string& text) {
    ++boxes_;
    if (id == Question::HofNotSaved || id == Question::HofDamagedNotKept) hofNotWritten_ = text;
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
    } else if (kind_ == PolicyKind::Builder) {
        answer = builderAnswer(id);
    } else if (kind_ == PolicyKind::Crook) {
        answer = crookAnswer(id);
    } else {
        answer = passiveAnswer(id);
    }
    return answer;
}

BoxAnswer PolicyHost::builderAnswer(Question id) const {
    // Asked only after the builder's own clicks, which it has weighed.
    static constexpr std::array kWeighed = {Question::MoraleMoneyOffer, Question::TransferPrice,
                                            Question::SaleOffer,        Question::TrainerPrice,
                                            Question::TrainerFire,      Question::StadiumPrice};
    if (std::find(kWeighed.begin(), kWeighed.end(), id) != kWeighed.end()) return BoxAnswer::Yes;
    // Every other question, the way the passive president answers it.
    if (id != Question::TrainerOffersPlayer) return passiveAnswer(id);

    if (game_ == nullptr) return BoxAnswer::No;
    const GameState& s = game_->s;
    if (!investable(s, offeredPrice(s.Tran))) return BoxAnswer::No;
    const std::vector<int> weakest = weakestSlots(s);
    const bool slotFree = lowestEmptySlot(s).has_value();
    const bool stronger = !weakest.empty() && s.Tran > s.Tplayer[weakest.front()];
    return slotFree || stronger ? BoxAnswer::Yes : BoxAnswer::No;
}

void PolicyHost::show(Screen screen) {
    if (screen == Screen::FrmMatchday) matchShown = true;
    if (screen == Screen::frmNews) newsShown = true;
    if (screen == Screen::frmPrepar) preparOpen = true;
    if (screen == Screen::frmHof) hofOpen = true;
    if (screen == Screen::frmSponsor) sponsorShown = true;
    if (screen == Screen::frmPlease) pleaseShown = true;
    if (screen == Screen::frmAgent) agentOpen = true;
    if (screen == Screen::frmTrial) trialOpen = true;
    if (screen == Screen::frmDisaster) disasterOpen = true;
    if (screen == Screen::FrmInformer) informerOpen = true;
    lastShown = screen;
    if (onShow) onShow(screen);
}

void PolicyHost::hide(Screen screen) {
    if (screen == Screen::frmPrepar) preparOpen = false;
    if (screen == Screen::frmHof) hofOpen = false;
    if (screen == Screen::frmAgent) agentOpen = false;
    if (screen == Screen::frmTrial) trialOpen = false;
    if (screen == Screen::frmDisaster) disasterOpen = false;
    if (screen == Screen::FrmInformer) informerOpen = false;
}

void PolicyHost::answerBlackmail(Game& g) {
    if (!agentOpen) return;
    bool pay = true;
    switch (kind_) {
    case PolicyKind::Passive:
    // A court may cost more than the blackmailer: the careful president pays.
    case PolicyKind::Builder:
        break;
    case PolicyKind::Random:
        pay = pick(2) == 0;
        break;
    case PolicyKind::Crook:
        pay = g.s.Money >= kBlackmailPrice;
        break;
    }
    if (pay) {
        Blackmail1(g);
    } else {
        Blackmail2(g);
    }
}

void PolicyHost::inCourt(Game& g) {
    if (!trialOpen) return;
    // The strongest lawyer whose fee the money covers.
    auto bestAffordable = [&g] {
        for (int mark = kLawyerCount; mark >= 1; --mark)
            if (lawyer(mark).Hlm <= g.s.Money) return mark;
        return 0;
    };
    switch (kind_) {
    case PolicyKind::Passive:
        break;
    case PolicyKind::Random:
        if (const int mark = pick(kLawyerCount + 1); mark > 0) chooseLawyer(g, mark);
        chooseBribe(g, pick(kBribeOptions) + 1);
        break;
    case PolicyKind::Builder:
        if (const int mark = bestAffordable(); mark > 0) chooseLawyer(g, mark);
        break;
    case PolicyKind::Crook:
        if (const int mark = bestAffordable(); mark > 0) chooseLawyer(g, mark);
        chooseBribe(g, kBribeOptions);
        break;
    }
    b80Click(g);
}

void PolicyHost::closeUrgent(Game& g) {
    if (disasterOpen) b69Click(g);
    if (informerOpen) b68Click(g);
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
    if (kind_ == PolicyKind::Builder) buildWeek(g);
    if (kind_ == PolicyKind::Crook) crookWeek(g);
    if (kind_ != PolicyKind::Random) return;
    g.lists.CboOrders.selected = pick(kOrderPositions);
    if (pick(2) == 0) b3Click(g);

    // The European overview (b8) in one week of four while the club is in
    // Europe, and the spy (b70) with even odds where the overview is a draw
    // screen (the Champions League group shows its table, without a spy).
    if (g.s.Europe > 0 && pick(4) == 0) {
        lastShown.reset();
        b8Click(g);
        if (const std::optional<Screen> overview = lastShown) {
            const int stage = tailDrawStage(g.s.week, g.s.nextEurope);
            if (*overview == drawScreen(stage) && pick(2) == 0) ScoutFun(g);
            closeScreen(g, *overview);
        }
    }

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
    randomCalls(g);
}

void PolicyHost::randomCalls(Game& g) {
    if (pick(8) == 0) {
        ComboList& call = g.lists.CboCall;
        call.selected =
            pick(2) == 0 ? g.s.opon - 1 : pick(static_cast<int>(call.items.size()) + 1) - 1;
        switch (pick(3)) {
        case 0:
            b12Click(g);
            break;
        case 1:
            b13Click(g);
            break;
        default:
            b14Click(g);
            break;
        }
    }
    if (pick(8) == 0) b6Click(g);
}

BoxAnswer PolicyHost::crookAnswer(Question id) const {
    // Asked only after the crook's own calls, or over a sale it wants.
    static constexpr std::array kTaken = {Question::FixWinPrice, Question::TrainerObjectsToSale,
                                          Question::BribeOutbid, Question::BribePrice};
    if (std::find(kTaken.begin(), kTaken.end(), id) != kTaken.end()) return BoxAnswer::Yes;
    return passiveAnswer(id);
}

void PolicyHost::crookWeek(Game& g) {
    GameState& s = g.s;
    const auto fixed = [&s] { return s.matchvic == 1 || s.matchdraw == 1 || s.matchloose == 1; };
    if (!fixed() && s.week > 1 && s.opon >= 1 && s.opon <= 17 &&
        s.Money >= fixPrice(FixKind::Win, s.opon)) {
        g.lists.CboCall.selected = s.opon - 1;
        b12Click(g);
    }
    if (!fixed()) b6Click(g);
    // The orders list: 4 is the order to lose, 3 the draw, 1 no bonus.
    g.lists.CboOrders.selected = s.matchloose == 1 ? 4 : (s.matchdraw == 1 ? 3 : 1);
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
    if (!sponsorShown || kind_ == PolicyKind::Passive) return;
    sponsorShown = false;
    if (kind_ == PolicyKind::Builder || kind_ == PolicyKind::Crook || pick(2) == 0) {
        sponsor_.b76Click(g);
    } else {
        sponsor_.b77Click(g);
    }
}

void PolicyHost::answerPlease(Game& g) {
    if (!pleaseShown) return;
    pleaseShown = false;
    const bool sell = kind_ == PolicyKind::Crook || (kind_ == PolicyKind::Random && pick(2) == 0);
    if (sell) {
        b74Click(g);
    } else {
        b75Click(g);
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
    if (kind_ == PolicyKind::Builder) {
        // The best camp that leaves the reserve; none after a refusal.
        int best = 0;
        for (int k = 0; k < static_cast<int>(camps().size()); ++k) {
            const Camp& c = camps()[static_cast<std::size_t>(k)];
            if (!affordable(g.s, c.expen)) continue;
            if (best == 0 || c.prep > camps()[static_cast<std::size_t>(best - 1)].prep)
                best = k + 1;
        }
        if (best == 0 || campRefused_) {
            campRefused_ = false;
            b72Click(g);
            return;
        }
        preparOptionClick(g, best);
        b73Click(g);
        campRefused_ = preparOpen;
        return;
    }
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

void PolicyHost::buildWeek(Game& g) {
    GameState& s = g.s;
    // The extra money for morale: b17, b47, b49.
    if (s.Morale < kMoraleWanted && affordable(s, kMohiCost)) {
        finance_.open(g);
        b47Click(g);
        finance_.leave(g);
    }
    upgradeTrainer(g);
    // Each step of the works and each deal is weighed again with the money
    // left; the bounds only guard against a deal that changes nothing.
    for (int step = 0; step < 8 && improveStadium(g); ++step) {
    }
    for (int deal = 0; deal < 2 * kSquadSize && strengthenSquad(g); ++deal) {
    }
    // The win bonus when the money left covers it, no bonus else.
    g.lists.CboOrders.selected = affordable(s, kBuilderWinBonus) ? kWinBonusOrder : kNoBonusOrder;
}

bool PolicyHost::upgradeTrainer(Game& g) {
    GameState& s = g.s;
    ComboList& market = g.lists.cboTrainers;
    std::vector<int> best;
    Currency bestPrice(0);
    for (int k = 0; k < static_cast<int>(market.items.size()); ++k) {
        const std::optional<Currency> price = trainerPrice(k);
        if (!price || market.items[static_cast<std::size_t>(k)].empty()) continue;
        // A trainer's ability is his price in millions.
        if (price->whole() / kPricePerAbility <= s.trainer || !investable(s, *price)) continue;
        if (!best.empty() && *price < bestPrice) continue;
        if (!best.empty() && bestPrice < *price) best.clear();
        best.push_back(k);
        bestPrice = *price;
    }
    if (best.empty()) return false;
    if (s.trainer > 0 && !fireTrainer(g)) return false;
    market.selected = pickTie(best);
    return hireTrainer(g);
}

bool PolicyHost::improveStadium(Game& g) {
    const std::optional<Currency> price = worksPrice(g.s.condition);
    if (!price || !investable(g.s, *price)) return false;
    b20Click(g);
    if (b41Click(g)) {
        Timer1(g);
        return true;
    }
    closeScreen(g, Screen::frmStadium);
    return false;
}

bool PolicyHost::strengthenSquad(Game& g) {
    GameState& s = g.s;
    ComboList& market = g.lists.cboTransfer;
    const std::optional<int> freeSlot = lowestEmptySlot(s);
    const std::vector<int> weakest = weakestSlots(s);
    const bool full = s.Players >= kSquadSize || !freeSlot;
    if (full && weakest.empty()) return false;
    const int floor = full ? s.Tplayer[weakest.front()] : 0;
    // With a full squad the sale of the weakest pays part of the price.
    const Currency credit = full ? Currency(std::int64_t{floor} * kPricePerAbility) : Currency(0);
    std::vector<int> best;
    int bestAbility = 0;
    for (int k = 0; k < static_cast<int>(market.items.size()); ++k) {
        const std::optional<int> ability = transferAbility(k);
        if (!ability || market.items[static_cast<std::size_t>(k)].empty()) continue;
        if (*ability <= floor) continue;
        const Currency price(std::int64_t{*ability} * kPricePerAbility);
        if (!investable(s, price - credit)) continue;
        if (*ability < bestAbility) continue;
        if (*ability > bestAbility) best.clear();
        best.push_back(k);
        bestAbility = *ability;
    }
    if (best.empty()) return false;
    if (full) {
        g.lists.CboSquad.selected = pickTie(weakest) - 1;
        if (!sellPlayer(g)) return false;
    }
    market.selected = pickTie(best);
    return buyPlayer(g);
}

} // namespace zelvoria::sim
