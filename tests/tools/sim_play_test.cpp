// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tool_run.h"
#include "week34_save.h"
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/affairs/fixing.h"
#include "core/career/hall_of_fame.h"
#include "core/career/season_end.h"
#include "core/club/finances.h"
#include "core/club/stadium.h"
#include "core/club/transfers.h"
#include "core/europe/champions.h"
#include "core/random.h"
#include "core/season/calendar.h"
#include "core/season/week_cycle.h"
#include "core/setup/default_world.h"
#include "core/setup/new_game.h"
#include "core/state/save_file.h"
#include "core/state/strength.h"
#include "json_writer.h"
#include "play.h"
#include "policy_host.h"

namespace {

using namespace zelvoria;
using namespace zelvoria::sim;
using zelvoria::test::Standing;
using zelvoria::test::writeWeek34Save;
namespace fs = std::filesystem;

// --- A minimal strict JSON reader, enough to inspect the tool's output ---

struct Json {
    using Object = std::map<std::string, Json>;
    using Array = std::vector<Json>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> v;

    bool isNumber() const { return std::holds_alternative<double>(v); }
    bool isString() const { return std::holds_alternative<std::string>(v); }
    bool isArray() const { return std::holds_alternative<Array>(v); }
    bool isObject() const { return std::holds_alternative<Object>(v); }
    double num() const { return std::get<double>(v); }
    const std::string& str() const { return std::get<std::string>(v); }
    const Array& arr() const { return std::get<Array>(v); }
    const Object& obj() const { return std::get<Object>(v); }
    const Json& operator[](const std::string& k) const { return obj().at(k); }
    int integer() const { return static_cast<int>(num()); }
};

class JsonReader {
  public:
    explicit JsonReader(const std::string& t) : t_(t) {}
    // Throws std::runtime_error on anything that is not exactly one JSON value.
    Json parse() {
        Json j = value();
        ws();
        if (i_ != t_.size()) fail();
        return j;
    }

  private:
    [[noreturn]] void fail() const {
        throw std::runtime_error("bad JSON at " + std::to_string(i_));
    }
    void ws() {
        while (i_ < t_.size() &&
               (t_[i_] == ' ' || t_[i_] == '\n' || t_[i_] == '\t' || t_[i_] == '\r'))
            ++i_;
    }
    bool eat(char c) {
        ws();
        if (i_ < t_.size() && t_[i_] == c) return ++i_, true;
        return false;
    }
    Json value() {
        ws();
        if (i_ >= t_.size()) fail();
        const char c = t_[i_];
        if (c == '{') {
            ++i_;
            Json::Object o;
            if (eat('}')) return {o};
            do {
                ws();
                std::string k = string();
                if (!eat(':')) fail();
                if (!o.emplace(k, value()).second) fail(); // duplicate key
            } while (eat(','));
            if (!eat('}')) fail();
            return {o};
        }
        if (c == '[') {
            ++i_;
            Json::Array a;
            if (eat(']')) return {a};
            do {
                a.push_back(value());
            } while (eat(','));
            if (!eat(']')) fail();
            return {a};
        }
        if (c == '"') return {string()};
        for (const char* w : {"true", "false", "null"}) {
            const std::string s(w);
            if (t_.compare(i_, s.size(), s) == 0) {
                i_ += s.size();
                if (s == "null") return {nullptr};
                return {s == "true"};
            }
        }
        const std::size_t start = i_;
        if (i_ < t_.size() && t_[i_] == '-') ++i_;
        while (i_ < t_.size() &&
               (std::isdigit(static_cast<unsigned char>(t_[i_])) || t_[i_] == '.' ||
                t_[i_] == 'e' || t_[i_] == 'E' || t_[i_] == '+' || t_[i_] == '-'))
            ++i_;
        if (i_ == start) fail();
        std::size_t used = 0;
        const double d = std::stod(t_.substr(start, i_ - start), &used);
        if (used != i_ - start) fail();
        return {d};
    }
    std::string string() {
        if (i_ >= t_.size() || t_[i_] != '"') fail();
        std::string out;
        for (++i_; i_ < t_.size(); ++i_) {
            const char c = t_[i_];
            if (c == '"') return ++i_, out;
            if (static_cast<unsigned char>(c) < 0x20) fail();
            if (c == '\\') {
                if (++i_ >= t_.size()) fail();
                out += t_[i_] == 'n' ? '\n' : t_[i_]; // enough for these checks
                continue;
            }
            out += c;
        }
        fail();
    }

    const std::string& t_;
    std::size_t i_ = 0;
};

Json parseJson(const std::string& text) {
    return JsonReader(text).parse();
}

std::vector<Json> parseLines(const std::string& text) {
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(parseJson(line));
    return lines;
}

bool isEuropeanMatch(const Json& line) {
    return line.obj().count("event") != 0 && line["event"].str() == "europe";
}

// The league weeks and season ends of a trace; its European matches go to
// `europe` when asked for.
std::vector<Json> traceLines(const std::string& text, std::vector<Json>* europe = nullptr) {
    std::vector<Json> lines;
    for (Json& line : parseLines(text)) {
        if (isEuropeanMatch(line)) {
            if (europe) europe->push_back(std::move(line));
        } else {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// A European match of the trace: its keys, and the outcome its leg allows.
void checkEuropeLine(const Json& e) {
    const std::set<std::string> keys = {"career",   "event", "Year", "week",   "Europe", "Leg",
                                        "Eurohome", "mystr", "str",  "myscor", "vsscor", "after"};
    std::set<std::string> got;
    for (const auto& [k, v] : e.obj())
        got.insert(k);
    EXPECT_EQ(got, keys);
    const std::string& after = e["after"].str();
    const int leg = e["Leg"].integer();
    if (after == "excluded") {
        EXPECT_EQ(leg, 0);
    } else if (after == "next-leg") {
        EXPECT_EQ(leg, 1);
    } else if (after == "through" || after == "out") {
        EXPECT_EQ(leg, 2);
    } else {
        EXPECT_TRUE(after == "group" || after == "final-won" || after == "final-lost") << after;
    }
    if (leg > 0) {
        EXPECT_TRUE(e["Eurohome"].integer() == 0 || e["Eurohome"].integer() == 1);
    }
}

// --- One week driven in process ---

// The passive policy, remembering the titles of the boxes it answered. It
// swallows every redraw: the driver must learn what happened from the game's
// own data, never by watching what the screens are told to redraw.
class RecordingHost : public PolicyHost {
  public:
    using PolicyHost::PolicyHost;
    BoxAnswer box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                  const std::string& text) override {
        titles.push_back(title);
        return PolicyHost::box(id, icon, buttons, title, text);
    }
    void changed(Changes) override {}
    std::vector<std::string> titles;
};

// A new game on the main screen, week 1 of season 1, with the passive policy.
struct NewGame {
    SeededRandom rnd{11};
    SeededRandom choices{12};
    RecordingHost host{PolicyKind::Passive, choices};
    Game g{rnd, host};
    MatchSession session{g};
    NewGame() {
        Edit(g);
        acceptWelcome(g, host.welcome(), "");
    }
};

struct FixedCase {
    const char* name;
    int GameState::*flag;
    int myscor, vsscor, mystr, str;
};

// A match fixed by telephone skips the live screen; passive answers the
// warning about the orders with No and the week still runs. Week 2 is away,
// so the flight question must not come up either.
TEST(SimPlayWeek, FixedMatchIsSettledWithoutTheLiveScreen) {
    const FixedCase cases[] = {
        {"win", &GameState::matchvic, 1, 0, 100, 0},
        {"draw", &GameState::matchdraw, 0, 0, 100, 100},
        {"loss", &GameState::matchloose, 0, 1, 0, 100},
    };
    for (const FixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        NewGame n;
        const auto first = playWeek(n.g, n.host, n.session); // week 1, played live
        ASSERT_TRUE(first);
        ASSERT_EQ(n.g.s.week, 2);
        // From an empty table, each club's points are its week-1 result.
        for (const OtherResult& r : first->others) {
            EXPECT_EQ(r.Homepoints, n.g.s.TeamPoints[static_cast<std::size_t>(r.first)]);
            EXPECT_EQ(r.awaypoints, n.g.s.TeamPoints[static_cast<std::size_t>(r.second)]);
        }
        ASSERT_TRUE(ownClubAway(1, 2));
        n.g.s.*c.flag = 1;
        n.g.s.Easy = 0; // a fixed defeat brings the angry fans onto the pitch
        n.host.titles.clear();

        const auto t = playWeek(n.g, n.host, n.session);
        ASSERT_TRUE(t);
        EXPECT_FALSE(n.host.matchShown);
        EXPECT_TRUE(n.host.newsShown);
        auto count = [&](const char* title) {
            return std::count(n.host.titles.begin(), n.host.titles.end(), title);
        };
        EXPECT_EQ(count("Αγώνας:"), 1);
        EXPECT_EQ(count("Εκτός έδρας:"), 0);
        // The fine for the invasion is charged once the newspaper is closed.
        EXPECT_EQ(count("Επεισόδια οπαδών:"), c.flag == &GameState::matchloose ? 2 : 0);
        EXPECT_EQ(t->week, 2);
        EXPECT_EQ(t->Verystrange, 1);
        EXPECT_EQ(t->out, 0);
        EXPECT_EQ(t->Awayaway, 1);
        EXPECT_EQ(t->myscor, c.myscor);
        EXPECT_EQ(t->vsscor, c.vsscor);
        EXPECT_EQ(t->mystr, c.mystr);
        EXPECT_EQ(t->str, c.str);
        // The rest of the match's line comes from the week cycle's report too.
        const FixedMatchReport& r = n.g.screens.fixedMatch;
        EXPECT_TRUE(r.settled);
        EXPECT_EQ(r.week, 2);
        EXPECT_EQ(t->Prim, r.Prim);
        EXPECT_EQ(t->Bribe, r.Bribe);
        EXPECT_EQ(t->Eneref, r.Eneref);
        EXPECT_EQ(t->BH, r.BH);
        EXPECT_EQ(n.g.s.week, 3);
        EXPECT_EQ(t->Money, n.g.s.Money);
    }
}

// The policies answer each question by its id: passive as its rules say,
// random uniformly among the box's buttons.
TEST(SimPolicy, EachQuestionIsAnsweredByItsId) {
    using Q = Question;
    using B = BoxButtons;
    using A = BoxAnswer;
    struct Row {
        Question id;
        BoxButtons buttons;
        BoxAnswer passive;
    };
    const Row rows[] = {
        {Q::FixtureAnnouncement, B::OkCancel, A::Ok},
        {Q::FixedMatchBonusOrder, B::YesNo, A::No},
        {Q::FixedMatchUntold, B::YesNo, A::No},
        {Q::FixedDrawPaid, B::Ok, A::Ok},
        {Q::FixedDefeatPaid, B::Ok, A::Ok},
        {Q::TravelAway, B::YesNo, A::Yes},
        {Q::FixedMatchNotice, B::Ok, A::Ok},
        {Q::OrdersReply, B::Ok, A::Ok},
        {Q::HalfTime, B::Ok, A::Ok},
        {Q::FullTime, B::Ok, A::Ok},
        {Q::DressingRoomRefused, B::Ok, A::Ok},
        {Q::BoughtRefereeWhispers, B::Ok, A::Ok},
        {Q::RefereeSendsAway, B::Ok, A::Ok},
        {Q::RefereeCallsStewards, B::Ok, A::Ok},
        {Q::RefereeExcuse, B::Ok, A::Ok},
        {Q::WinBonusPaid, B::Ok, A::Ok},
        {Q::PoliceReport, B::Ok, A::Ok},
        {Q::RefereeReportFine, B::Ok, A::Ok},
        {Q::CourtFinePaid, B::Ok, A::Ok},
        {Q::CourtFineUnpaid, B::Ok, A::Ok},
        {Q::ProsecutorBribePaid, B::Ok, A::Ok},
        {Q::ProsecutorBribeUnpaid, B::Ok, A::Ok},
        {Q::AdvanceReturned, B::Ok, A::Ok},
        {Q::AdvanceUnpaid, B::Ok, A::Ok},
        {Q::LoanRepaid, B::Ok, A::Ok},
        {Q::LoanUnpaid, B::Ok, A::Ok},
        {Q::DebtsOverLimit, B::Ok, A::Ok},
        {Q::ExpensesUnpaid, B::Ok, A::Ok},
        {Q::FanRiot, B::Ok, A::Ok},
        {Q::FanRiotFine, B::Ok, A::Ok},
        {Q::BlackmailRefused, B::Ok, A::Ok},
        {Q::VerdictGuiltyFine, B::Ok, A::Ok},
        {Q::VerdictGuiltyPrison, B::Ok, A::Ok},
        {Q::VerdictNotGuilty, B::Ok, A::Ok},
        {Q::FinePaidAtVerdict, B::Ok, A::Ok},
        {Q::ProsecutorWaits, B::Ok, A::Ok},
        {Q::AdvanceWaits, B::Ok, A::Ok},
        {Q::MoraleMoneyNotNeeded, B::Ok, A::Ok},
        {Q::MoraleMoneyOffer, B::YesNo, A::No},
        {Q::MoraleMoneyNoCash, B::Ok, A::Ok},
        {Q::MoraleMoneyPaid, B::Ok, A::Ok},
        {Q::LoanStillOpen, B::Ok, A::Ok},
        {Q::SeasonScore, B::Ok, A::Ok},
        {Q::QualifiedForUefa, B::Ok, A::Ok},
        {Q::HolderEntersChampionsLeague, B::Ok, A::Ok},
        {Q::LeagueTitleWon, B::Ok, A::Ok},
        {Q::ChampionEntersChampionsLeague, B::Ok, A::Ok},
        {Q::Relegated, B::Ok, A::Ok},
        {Q::TelevisionMoney, B::Ok, A::Ok},
        {Q::AdvertisingMoney, B::Ok, A::Ok},
        {Q::GroundTooPoorForEurope, B::Ok, A::Ok},
        {Q::EuropeanFixture, B::OkCancel, A::Ok},
        {Q::EuropeGroundBanned, B::Ok, A::Ok},
        {Q::EuropeanTelevision, B::Ok, A::Ok},
        {Q::EuropeanTravelCost, B::Ok, A::Ok},
        {Q::ChampionsLeagueBonus, B::Ok, A::Ok},
        {Q::ChampionsLeagueThrough, B::Ok, A::Ok},
        {Q::EuropeanPenaltiesWon, B::Ok, A::Ok},
        {Q::EuropeanPenaltiesLost, B::Ok, A::Ok},
        {Q::FinalPenaltiesWon, B::Ok, A::Ok},
        {Q::FinalPenaltiesLost, B::Ok, A::Ok},
        {Q::NotInEurope, B::Ok, A::Ok},
        {Q::TrainerOffersPlayer, B::YesNo, A::No},
        {Q::TrainerOfferTooDear, B::Ok, A::Ok},
        {Q::CampTooDear, B::Ok, A::Ok},
        {Q::TenSeasonsFarewell, B::Ok, A::Ok},
        {Q::HofNotSaved, B::Ok, A::Ok},
        {Q::HofDamaged, B::Ok, A::Ok},
        {Q::HofDamagedNotKept, B::Ok, A::Ok},
        {Q::TransferNoneChosen, B::Ok, A::Ok},
        {Q::TransferSquadFull, B::Ok, A::Ok},
        {Q::TransferPrice, B::YesNo, A::No},
        {Q::TransferNoCash, B::Ok, A::Ok},
        {Q::SaleNoneChosen, B::Ok, A::Ok},
        {Q::SaleSquadMinimum, B::Ok, A::Ok},
        {Q::SaleOffer, B::YesNo, A::No},
        {Q::TrainerNoneChosen, B::Ok, A::Ok},
        {Q::TrainerAlreadyHired, B::Ok, A::Ok},
        {Q::TrainerPrice, B::YesNo, A::No},
        {Q::TrainerNoCash, B::Ok, A::Ok},
        {Q::TrainerFire, B::YesNo, A::No},
        {Q::StadiumRuined, B::Ok, A::Ok},
        {Q::StadiumPoor, B::Ok, A::Ok},
        {Q::StadiumBest, B::OkCancel, A::Ok},
        {Q::StadiumPrice, B::YesNo, A::No},
        {Q::StadiumNoCash, B::Ok, A::Ok},
        {Q::FanGiftNoCash, B::Ok, A::Ok},
        {Q::FanGiftInvalid, B::Ok, A::Ok},
        {Q::FixAlreadyFixed, B::Ok, A::Ok},
        {Q::FixTooEarly, B::Ok, A::Ok},
        {Q::FixNoneChosen, B::Ok, A::Ok},
        {Q::FixNotOpponent, B::Ok, A::Ok},
        {Q::FixRefused, B::Ok, A::Ok},
        {Q::FixWinPrice, B::YesNo, A::No},
        {Q::FixDrawPrice, B::YesNo, A::No},
        {Q::FixNoCash, B::Ok, A::Ok},
        {Q::FixDefeatNeedless, B::Ok, A::Ok},
        {Q::FixDefeatUnimportant, B::Ok, A::Ok},
        {Q::FixDefeatOffer, B::YesNo, A::No},
        {Q::TrainerObjectsToSale, B::YesNo, A::No},
        {Q::TrainerLeavesOverSale, B::Ok, A::Ok},
        {Q::TrainerRefund, B::Ok, A::Ok},
        {Q::BribeAlreadyPaid, B::Ok, A::Ok},
        {Q::BribePoliceKnow, B::Ok, A::Ok},
        {Q::BribeNotNeeded, B::Ok, A::Ok},
        {Q::BribeBigClub, B::Ok, A::Ok},
        {Q::BribeOpponentPaid, B::Ok, A::Ok},
        {Q::BribeOutbid, B::YesNo, A::No},
        {Q::BribeCallsPolice, B::Ok, A::Ok},
        {Q::BribePrice, B::YesNo, A::No},
        {Q::BribeNoCash, B::Ok, A::Ok},
        {Q::OpponentBribesReferee, B::Ok, A::Ok},
        {Q::NewGameWarning, B::Ok, A::Ok},
        {Q::ExitGame, B::YesNo, A::No},
        {Q::SaveNoSlot, B::Ok, A::Ok},
        {Q::SaveFailed, B::Ok, A::Ok},
        {Q::SaveNameFailed, B::Ok, A::Ok},
        {Q::LoadNoSlot, B::Ok, A::Ok},
        {Q::LoadEmptySlot, B::Ok, A::Ok},
        {Q::LoadFailed, B::Ok, A::Ok},
        {Q::QuitGame, B::YesNo, A::No},
        {Q::QuitFarewell, B::Ok, A::Ok},
        {Q::SpyOffer, B::YesNo, A::No},
        {Q::SpyNoCash, B::Ok, A::Ok},
        {Q::SpyReport, B::Ok, A::Ok},
    };
    std::set<int> covered;
    for (const Row& row : rows)
        covered.insert(static_cast<int>(row.id));
    EXPECT_EQ(covered.size(), std::size(rows));
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(kQuestionCount));

    const std::map<BoxButtons, std::set<BoxAnswer>> offered = {
        {B::Ok, {A::Ok}},
        {B::OkCancel, {A::Ok, A::Cancel}},
        {B::YesNo, {A::Yes, A::No}},
    };
    SeededRandom choices(5);
    PolicyHost passive(PolicyKind::Passive, choices);
    PolicyHost random(PolicyKind::Random, choices);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.id));
        // The title and text are noise: a box is known by its id alone.
        EXPECT_EQ(passive.box(row.id, BoxIcon::Information, row.buttons, "Εκτός έδρας:", "x"),
                  row.passive);
        EXPECT_EQ(passiveAnswer(row.id), row.passive);
        EXPECT_EQ(offered.at(row.buttons).count(row.passive), 1u);
        std::set<BoxAnswer> seen;
        for (int i = 0; i < 64; ++i)
            seen.insert(random.box(row.id, BoxIcon::Information, row.buttons, "", ""));
        EXPECT_EQ(seen, offered.at(row.buttons));
    }
    // A three-button box, which no question uses yet, gets each of its buttons.
    std::set<BoxAnswer> seen;
    for (int i = 0; i < 64; ++i)
        seen.insert(random.box(Q::ExitGame, BoxIcon::Question, B::YesNoCancel, "", ""));
    EXPECT_EQ(seen, (std::set<BoxAnswer>{A::Yes, A::No, A::Cancel}));
}

// A host that cancels the fixture announcement.
class CancellingHost : public PolicyHost {
  public:
    using PolicyHost::PolicyHost;
    BoxAnswer box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                  const std::string& text) override {
        if (id == Question::FixtureAnnouncement) return BoxAnswer::Cancel;
        return PolicyHost::box(id, icon, buttons, title, text);
    }
};

TEST(SimPlayWeek, CancelledAnnouncementPlaysNothing) {
    SeededRandom rnd(3), choices(4);
    CancellingHost host(PolicyKind::Passive, choices);
    Game g(rnd, host);
    MatchSession session(g);
    Edit(g);
    acceptWelcome(g, WelcomeChoice{}, "");
    const auto points = g.s.TeamPoints;
    EXPECT_FALSE(playWeek(g, host, session));
    EXPECT_EQ(g.s.week, 1);
    EXPECT_EQ(g.s.TeamPoints, points);
    EXPECT_FALSE(host.matchShown);
}

// The passive president flies: in an away week the club keeps its full
// strength at kick-off, and the opponent has its home advantage.
TEST(SimPlayWeek, PassiveFliesToAwayMatches) {
    NewGame n;
    ASSERT_TRUE(playWeek(n.g, n.host, n.session));
    ASSERT_TRUE(ownClubAway(1, n.g.s.week));
    const int totpower = n.g.s.totpower;
    const int opponent = n.g.s.TeamPower[static_cast<std::size_t>(n.g.s.opon)];
    const auto t = playWeek(n.g, n.host, n.session);
    ASSERT_TRUE(t);
    EXPECT_TRUE(n.host.matchShown);
    EXPECT_EQ(t->Awayaway, 1);
    EXPECT_EQ(t->mystr, totpower);
    EXPECT_EQ(t->str, opponent + 10);
    EXPECT_GE(t->out, 1);
    EXPECT_LE(t->out, 10);
}

// Before each week the random president sets ticket prices, pays the extra
// money for morale and borrows from the usurer through the screens' own
// models; the passive one touches none of it.
int squadAbilities(const GameState& s) {
    int sum = 0;
    for (int k = 1; k <= kSquadSize; ++k)
        sum += s.Tplayer[k];
    return sum;
}

// The random president buys, sells, hires and fires, and meets the markets'
// refusals; whatever he does, the squad, its list, the trainer and the
// strength agree with each other. Passive never trades.
// The random president opens the European overview and hires the spy
// where the game offers one, on a draw screen: never over the Champions
// League's group table.
TEST(SimPolicy, RandomHiresTheSpyOnlyOnADrawScreen) {
    struct Case {
        const char* name;
        int Europe;
        int week;
        bool offered;
    };
    const Case cases[] = {
        {"Champions League group", 1, 6, false},
        {"Champions League quarter-finals", 1, 14, true},
        {"UEFA cup first stage", 2, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeededRandom rnd{41}, choices{42};
        RecordingHost host{PolicyKind::Random, choices};
        Game g{rnd, host};
        Edit(g);
        acceptWelcome(g, WelcomeChoice{}, "");
        if (c.Europe == 1) championsLeagueEntry(g);
        g.s.Europe = c.Europe;
        g.s.week = c.week;
        g.s.nextEurope = 0;
        long spies = 0;
        for (int visit = 0; visit < 200; ++visit) {
            g.s.Money = 150'000'000;
            g.s.Loan = 0;
            host.titles.clear();
            host.beforeWeek(g);
            spies += std::count(host.titles.begin(), host.titles.end(), "Πρόσληψη κατασκόπου:");
        }
        if (c.offered) {
            EXPECT_GT(spies, 0);
        } else {
            EXPECT_EQ(spies, 0);
        }
    }
}

TEST(SimPolicy, RandomPresidentTradesPassiveDoesNot) {
    for (const PolicyKind kind : {PolicyKind::Random, PolicyKind::Passive}) {
        SCOPED_TRACE(policyName(kind));
        SeededRandom rnd{31}, choices{32};
        RecordingHost host{kind, choices};
        Game g{rnd, host};
        Edit(g);
        acceptWelcome(g, WelcomeChoice{}, "");
        host.titles.clear();
        const Lists start = g.lists;
        int bought = 0, sold = 0, hired = 0, fired = 0;
        for (int visit = 0; visit < 400; ++visit) {
            g.s.Money = 150'000'000; // enough for most deals, not all
            g.s.Loan = 0;            // no loans in the way
            const int players = g.s.Players;
            const int trainer = g.s.trainer;
            const std::string trainerText =
                g.lists.CboTrainer.items.empty() ? "" : g.lists.CboTrainer.items[0];
            host.beforeWeek(g);
            bought += g.s.Players > players;
            sold += g.s.Players < players;
            hired += g.s.trainer > 0 && trainer == 0;
            fired += g.s.trainer == 0 && trainer > 0;

            ASSERT_GE(g.s.Players, 13);
            ASSERT_LE(g.s.Players, 16);
            int filled = 0;
            for (int k = 1; k <= kSquadSize; ++k) {
                filled += g.s.Tplayer[k] > 0;
                EXPECT_EQ(g.s.Tplayer[k] == 0,
                          g.lists.CboSquad.items[static_cast<std::size_t>(k - 1)].empty());
            }
            EXPECT_EQ(filled, g.s.Players);
            EXPECT_EQ(g.lists.CboTrainer.items.size(), g.s.trainer > 0 ? 1u : 0u);
            EXPECT_EQ(g.lists.cboTransfer.items.size(), 38u);
            EXPECT_EQ(g.lists.cboTrainers.items.size(), 19u);
            GameState again = g.s;
            applyStrengthRule(again, PowerRounding::Nearest);
            EXPECT_EQ(again.totpower, g.s.totpower);
            // A fired trainer is in no list.
            if (g.s.trainer == 0 && trainer > 0) {
                for (const auto& text : g.lists.cboTrainers.items)
                    EXPECT_NE(text, trainerText);
            }
        }
        const auto count = [&host](const char* title) {
            return std::count(host.titles.begin(), host.titles.end(), title);
        };
        if (kind == PolicyKind::Random) {
            EXPECT_GT(bought, 0);
            EXPECT_GT(sold, 0);
            EXPECT_GT(hired, 0);
            EXPECT_GT(fired, 0);
            EXPECT_GT(count("Αγορά Παίκτη:"), 0); // a blank, nothing chosen or a full squad
            EXPECT_GT(count("Πώληση παίκτη:"), sold);
            EXPECT_GT(count("Πρόσληψη προπονητή:"), 0);
        } else {
            EXPECT_EQ(bought + sold + hired + fired, 0);
            EXPECT_TRUE(host.titles.empty());
            EXPECT_EQ(g.lists.cboTransfer.items, start.cboTransfer.items);
            EXPECT_EQ(g.lists.CboSquad.items, start.CboSquad.items);
        }
    }
}

TEST(SimPolicy, RandomPresidentManagesTheMoneyPassiveDoesNot) {
    for (const PolicyKind kind : {PolicyKind::Random, PolicyKind::Passive}) {
        SCOPED_TRACE(policyName(kind));
        SeededRandom rnd{21}, choices{22};
        RecordingHost host{kind, choices};
        Game g{rnd, host};
        Edit(g);
        acceptWelcome(g, WelcomeChoice{}, "");
        g.s.Money = 100'000'000;
        g.s.Morale = 20;
        host.titles.clear();
        const GameState start = g.s;

        std::set<std::int64_t> prices;
        int moraleRaises = 0;
        int loans = 0;
        int works = 0;
        int gifts = 0;
        // Total to repay in per cent of the cash lent, by period.
        const std::map<std::int64_t, int> weeksOfPercent = {
            {155, 1}, {190, 2}, {220, 3}, {240, 4}, {250, 5}};
        for (int visit = 0; visit < 300; ++visit) {
            if (g.s.Morale >= 65) g.s.Morale = 20;
            if (visit % 10 == 0) {
                g.s.Loan = 0; // repaid, so that the usurer lends again
                g.s.PayLoanTime = 0;
            }
            // The stadium from its first step and calm-less fans, so that
            // what the works and the gifts cost is known exactly.
            g.s.condition = g.s.oldCondit = 40;
            g.s.Easy = 0;
            // Each visit is a week of its own for the referee; calls to fix
            // the match are refused as too early in week 1.
            g.s.Bribe = 0;
            const Currency money = g.s.Money;
            const int morale = g.s.Morale;
            const bool inDebt = g.s.Loan > Currency(0);
            const int abilities = squadAbilities(g.s);
            const int trainer = g.s.trainer;
            host.beforeWeek(g);
            Currency elsewhere; // the stadium's works, the fans' and the referee's money
            if (g.s.Bribe == 1) elsewhere += Currency(15'000'000);
            if (g.s.condition != 40) {
                ++works;
                elsewhere += *worksPrice(40);
            }
            if (g.s.Easy > 0) {
                ++gifts;
                elsewhere += Currency(std::llround(g.s.Easy * 2'000'000.0));
            }
            prices.insert(g.s.Tprice.whole());
            const bool raised = g.s.Morale == morale + 5;
            EXPECT_TRUE(raised || g.s.Morale == morale);
            if (raised) ++moraleRaises;
            // Players and trainers change hands at 1.000.000 a point of
            // ability; a new trainer was hired by a club without one.
            const Currency traded = Currency(
                std::int64_t{squadAbilities(g.s) - abilities + std::max(g.s.trainer - trainer, 0)} *
                1'000'000);
            const Currency lent = g.s.Money - money + traded +
                                  (raised ? Currency(5'000'000) : Currency(0)) + elsewhere;
            if (inDebt || g.s.Loan == Currency(0)) {
                EXPECT_EQ(lent, Currency(0));
                continue;
            }
            ++loans;
            // A loan of the usurer's terms, booked through Loanfun.
            EXPECT_EQ(lent.whole() % 10'000'000, 0);
            EXPECT_GE(lent, Currency(10'000'000));
            EXPECT_LE(lent, Currency(50'000'000));
            const std::int64_t percent = g.s.Loan.whole() * 100 / lent.whole();
            ASSERT_TRUE(weeksOfPercent.count(percent)) << g.s.Loan.plain();
            EXPECT_EQ(g.s.Loan, lent / 100 * percent);
            EXPECT_EQ(g.s.PayLoanTime, loanDueWeek(g.s.week, weeksOfPercent.at(percent)));
        }
        const auto count = [&host](const char* title) {
            return std::count(host.titles.begin(), host.titles.end(), title);
        };
        if (kind == PolicyKind::Random) {
            EXPECT_EQ(prices, (std::set<std::int64_t>{1000, 2000, 3000, 4000, 5000, 6000}));
            EXPECT_GT(moraleRaises, 0);
            EXPECT_GT(loans, 0);
            // The usurer turned him away while a loan was running.
            EXPECT_GT(count("Ο Τοκογλύφος λέει:"), 0);
            EXPECT_GT(count("Δώσε έξτρα χρήματα:"), moraleRaises);
            // He improves the stadium and pays the fans, and bad amounts
            // for the fans are refused.
            EXPECT_GT(works, 0);
            EXPECT_GT(gifts, 0);
            EXPECT_GT(count("Οι οπαδοί λένε:"), 0);
        } else {
            EXPECT_EQ(prices, std::set<std::int64_t>{start.Tprice.whole()});
            EXPECT_EQ(moraleRaises, 0);
            EXPECT_EQ(loans, 0);
            EXPECT_EQ(works + gifts, 0);
            EXPECT_EQ(g.s.Money, start.Money);
            EXPECT_TRUE(host.titles.empty());
        }
    }
}

// The crook buys the win when the money covers it, pays the referee
// otherwise, sells every match he is offered, and orders his players to
// lose a sold match.
TEST(SimPolicy, CrookBuysWinsPaysRefereesAndSellsMatches) {
    SeededRandom rnd{31}, choices{32};
    RecordingHost host{PolicyKind::Crook, choices};
    Game g{rnd, host};
    Edit(g);
    acceptWelcome(g, host.welcome(), "");
    g.s.week = 10;
    g.s.opon = 7;
    g.s.TeamPos[7] = 9;
    g.s.Money = Currency(200'000'000);
    host.beforeWeek(g);
    EXPECT_EQ(g.s.matchvic, 1);
    EXPECT_EQ(g.s.Money, Currency(170'000'000));
    EXPECT_EQ(g.s.Bribe, 0); // a fixed match needs no referee

    g.s.matchvic = 0;
    g.s.Money = fixPrice(FixKind::Win, 7) - Currency(1);
    host.beforeWeek(g);
    EXPECT_EQ(g.s.matchvic, 0);
    EXPECT_EQ(g.s.Bribe + g.s.police, 1); // paid, or he called the police

    g.s.Bribe = g.s.police = g.s.bribeattemp = 0;
    g.s.Money = Currency(0);
    g.s.trainer = 90; // he objects, is overruled and leaves
    host.show(Screen::frmPlease);
    host.answerPlease(g);
    EXPECT_EQ(g.s.matchloose, 1);
    EXPECT_EQ(g.s.trainer, 0);
    EXPECT_EQ(g.s.Money, Currency(95'000'000));
    host.beforeWeek(g);
    EXPECT_EQ(g.lists.CboOrders.selected, 4);
    EXPECT_EQ(ordersFromList(g.lists.CboOrders.selected), 6);
}

// A random president too poor for the dear camps: each refusal keeps the
// camp screen open and the policy chooses again until the screen closes,
// with the cheap camp (never refused) or none; then week 1 of season 2.
TEST(SimSeasonEnd, RefusedCampIsChosenAgainUntilTheScreenCloses) {
    int refusals = 0;
    std::set<std::int64_t> taken;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        SeededRandom rnd{seed}, choices{seed + 100};
        RecordingHost host{PolicyKind::Random, choices};
        Game g{rnd, host};
        Edit(g);
        acceptWelcome(g, WelcomeChoice{}, "");
        g.s.week = 35;
        g.s.Mypos = 10;
        g.s.Money = -500'000'000; // still far below the dear camps after the summer
        host.titles.clear();

        const SeasonEndTrace e = playSeasonEnd(g, host);
        EXPECT_FALSE(host.preparOpen);
        EXPECT_EQ(g.s.Year, 2);
        EXPECT_EQ(g.s.week, 1);
        EXPECT_EQ(e.Year, 1);
        EXPECT_EQ(e.Mypos, 10);
        EXPECT_TRUE(e.camp == Money(0) || e.camp == Money(15'000'000)) << e.camp.plain();
        EXPECT_EQ(e.Prepare, g.s.Prepare);
        EXPECT_EQ(e.Money, g.s.Money);
        taken.insert(e.camp.whole());
        refusals +=
            static_cast<int>(std::count(host.titles.begin(), host.titles.end(), "Προετοιμασία:"));
    }
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(taken, (std::set<std::int64_t>{0, 15'000'000}));
}

// --- The built tool ---

class SimPlayTool : public ToolRunTest {};

// A trial is always held: "stuck:command10" is no ending.
const std::set<std::string> kEndings = {
    "season-end", "relegated", "career-complete", "prison",         "dead",
    "bankrupt",   "stuck:b16", "stuck:command13", "stuck:command16"};

// Every summary entry has the documented keys with values of the right kind.
void checkSummaryEntry(const Json& c) {
    ASSERT_TRUE(c.isObject());
    const std::set<std::string> keys = {"career",   "gameSeed", "policySeed", "seasons",   "weeks",
                                        "ended",    "Year",     "week",       "Gamescore", "ChaWon",
                                        "ChaLeWon", "UefaWon",  "Money"};
    std::set<std::string> got;
    for (const auto& [k, v] : c.obj()) {
        got.insert(k);
        if (k == "ended") {
            EXPECT_TRUE(v.isString());
        } else {
            EXPECT_TRUE(v.isNumber()) << k;
        }
    }
    EXPECT_EQ(got, keys);
    EXPECT_TRUE(kEndings.count(c["ended"].str())) << c["ended"].str();
    EXPECT_GE(c["seasons"].integer(), c["weeks"].integer() > 0 ? 1 : 0);
}

// A trace line: its keys, and the other pairings are the calendar's, each a
// win, a draw or a loss.
void checkTraceLine(const Json& w) {
    const int year = w["Year"].integer();
    const int week = w["week"].integer();
    ASSERT_GE(week, 1);
    ASSERT_LE(week, 34);
    EXPECT_EQ(w["opon"].integer(), opponentOfWeek(year, week));
    EXPECT_EQ(w["Awayaway"].integer(), ownClubAway(year, week) ? 1 : 0);
    const Matchday& day = matchdayFor(year, week);
    const auto& others = w["others"].arr();
    ASSERT_EQ(others.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& p = others[i].arr();
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(p[0].integer(), day.pairings[i].first);
        EXPECT_EQ(p[1].integer(), day.pairings[i].second);
        const std::pair<int, int> pts{p[2].integer(), p[3].integer()};
        EXPECT_TRUE(pts == std::make_pair(3, 0) || pts == std::make_pair(1, 1) ||
                    pts == std::make_pair(0, 3))
            << "week " << week << " pairing " << i;
    }
    // The headline follows the result: a win, a defeat, a goalless or a
    // scoring draw (the other codes are the referee's or the fans' pages).
    const int my = w["myscor"].integer();
    const int vs = w["vsscor"].integer();
    switch (w["Page"].integer()) {
    case 5:
    case 7:
        EXPECT_GT(my, vs) << "week " << week;
        break;
    case 6:
    case 8:
        EXPECT_LT(my, vs) << "week " << week;
        break;
    case 9:
        EXPECT_TRUE(my == 0 && vs == 0) << "week " << week;
        break;
    case 11:
        EXPECT_TRUE(my == vs && my > 0) << "week " << week;
        break;
    default:
        EXPECT_GE(w["Page"].integer(), 1) << "week " << week;
        break;
    }
    for (const char* k : {"myscor",  "vsscor",    "mystr",  "str",         "out",      "Prim",
                          "Bribe",   "Eneref",    "BH",     "Verystrange", "Money",    "Morale",
                          "Mypos",   "Page",      "career", "Gamescore",   "totpower", "Players",
                          "trainer", "condition", "Easy",   "Sponsorship"}) {
        EXPECT_TRUE(w[k].isNumber()) << k;
    }
    // The stadium stands at one of its six conditions; one sponsor or none.
    const int condition = w["condition"].integer();
    EXPECT_TRUE(condition >= 40 && condition <= 90 && condition % 10 == 0) << condition;
    EXPECT_TRUE(w["Sponsorship"].integer() == 0 || w["Sponsorship"].integer() == 1);
}

TEST_F(SimPlayTool, PassiveSeasonPlaysThirtyFourWeeks) {
    const Result r =
        run("play --seed 1 --careers 1 --seasons 1 --policy passive --trace trace.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const Json summary = parseJson(r.out);
    EXPECT_EQ(summary["policy"].str(), "passive");
    ASSERT_EQ(summary["careers"].arr().size(), 1u);
    const Json& c = summary["careers"].arr()[0];
    checkSummaryEntry(c);
    EXPECT_EQ(c["ended"].str(), "season-end");
    EXPECT_EQ(c["weeks"].integer(), 34);
    EXPECT_EQ(c["seasons"].integer(), 1);
    EXPECT_EQ(c["Year"].integer(), 1);
    EXPECT_EQ(c["week"].integer(), 35);

    const std::vector<Json> lines = traceLines(readBytes(dir / "trace.jsonl"));
    ASSERT_EQ(lines.size(), 34u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        checkTraceLine(lines[i]);
        EXPECT_EQ(lines[i]["week"].integer(), static_cast<int>(i) + 1);
        EXPECT_EQ(lines[i]["Year"].integer(), 1);
        EXPECT_EQ(lines[i]["career"].integer(), 1);
        // Passive never visits a dressing room and keeps the default orders.
        EXPECT_EQ(lines[i]["BH"].integer(), 0);
        EXPECT_EQ(lines[i]["Prim"].num(), 0);
        EXPECT_EQ(lines[i]["Verystrange"].integer(), 0);
        EXPECT_GE(lines[i]["out"].integer(), 1);
        // Nor does it touch the stadium or sign a sponsor.
        EXPECT_EQ(lines[i]["condition"].integer(), 40);
        EXPECT_EQ(lines[i]["Sponsorship"].integer(), 0);
    }
    EXPECT_EQ(lines.back()["Money"].num(), c["Money"].num());
    // The new keys come after the ones that were there before.
    const std::string first = readBytes(dir / "trace.jsonl").substr(0, 4096);
    const auto at = [&first](const char* key) {
        return first.find(std::string("\"") + key + "\":");
    };
    EXPECT_LT(at("Page"), at("condition"));
    EXPECT_LT(at("condition"), at("Easy"));
    EXPECT_LT(at("Easy"), at("Sponsorship"));
    EXPECT_NE(at("Sponsorship"), std::string::npos);
}

TEST_F(SimPlayTool, SameSeedSameRunAndCareersAreIndependent) {
    const std::string args = "play --seed 5 --careers 3 --policy random --trace ";
    const Result a = run(args + "a.jsonl");
    const Result b = run(args + "b.jsonl");
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
    const std::string traceA = readBytes(dir / "a.jsonl");
    EXPECT_EQ(traceA, readBytes(dir / "b.jsonl"));

    // Another seed plays another game.
    ASSERT_EQ(run("play --seed 6 --careers 3 --policy random --trace c.jsonl").status, 0);
    EXPECT_NE(traceA, readBytes(dir / "c.jsonl"));

    // A career depends only on the seed and its number: the first career of
    // three is the one-career run.
    ASSERT_EQ(run("play --seed 5 --careers 1 --policy random --trace d.jsonl").status, 0);
    const std::string one = readBytes(dir / "d.jsonl");
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(traceA.substr(0, one.size()), one);
    EXPECT_NE(traceA.size(), one.size());
}

TEST(SimJson, TextsAndNumbersAreWrittenAsJsonRequires) {
    const std::pair<std::string_view, std::string_view> texts[] = {
        {"", R"("")"},
        {"Ζέλβας", R"("Ζέλβας")"},
        {"Κ. \"Λάμπρος\" Ζ.", R"("Κ. \"Λάμπρος\" Ζ.")"},
        {"a\\b\\", R"("a\\b\\")"},
        {"\n\t\r\b\f", R"("\n\t\r\b\f")"},
        {std::string_view("\x01x\x1f\0", 4), R"("\u0001x\u001f\u0000")"},
    };
    for (const auto& [text, quoted] : texts)
        EXPECT_EQ(jsonQuote(text), quoted);

    JsonWriter w;
    w.beginObject();
    w.key("a\"b");
    w.number(-9'007'199'254'740'993);
    w.key("c");
    w.beginArray();
    w.number(0);
    w.string("δ");
    w.rawNumber("4500.5");
    w.endArray();
    w.endObject();
    EXPECT_EQ(w.text(), R"({"a\"b":-9007199254740993,"c":[0,"δ",4500.5]})");
}

// A run keeps one game for all its careers; each career must play as it
// would in a game of its own, whatever the careers before it left behind
// (a champion's European season, traded squads, a prison).
TEST_F(SimPlayTool, ACareerInTheKeptGamePlaysAsInAGameOfItsOwn) {
    writeWeek34Save(dir / "week34", 1, Standing::First, "Π. Ζέλβας", 1'000'000);
    for (PolicyKind policy : {PolicyKind::Random, PolicyKind::Builder, PolicyKind::Crook}) {
        SCOPED_TRACE(policyName(policy));
        PlayOptions o;
        o.seed = 3;
        o.seasons = 10;
        o.policy = policy;
        o.workdir = dir.string();
        NewGames kept;
        PlayOptions champion = o;
        champion.load = (dir / "week34").string();
        champion.seasons = 3;
        const CareerSummary first = playCareer(1, champion, nullptr, {}, kept);
        ASSERT_GE(first.Year, 2);
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(k);
            std::ostringstream inKept;
            std::ostringstream alone;
            const CareerSummary a = playCareer(k, o, &inKept, {}, kept);
            const CareerSummary b = playCareer(k, o, &alone);
            EXPECT_EQ(inKept.str(), alone.str());
            EXPECT_EQ(summaryJson(o, {a}), summaryJson(o, {b}));
        }
    }
}

TEST_F(SimPlayTool, RandomPolicyOverTwoHundredCareers) {
    const Result r = run("play --seed 3 --careers 200 --policy random --trace t.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json summary = parseJson(r.out);
    const auto& careers = summary["careers"].arr();
    ASSERT_EQ(careers.size(), 200u);

    std::map<int, std::vector<Json>> byCareer;
    // Week lines only: a trial or a European match writes a line of its own.
    for (Json& line : parseLines(readBytes(dir / "t.jsonl")))
        if (line.obj().count("event") == 0)
            byCareer[line["career"].integer()].push_back(std::move(line));

    std::set<double> seeds;
    std::set<int> refereeVisited; // BH: the president pressed the referee at half time
    std::set<int> conditions;     // the stadium's conditions met
    std::set<int> sponsored;      // Sponsorship met
    bool calmed = false;          // a mood above 0: only money raises it
    for (std::size_t k = 0; k < careers.size(); ++k) {
        SCOPED_TRACE(k + 1);
        const Json& c = careers[k];
        checkSummaryEntry(c);
        EXPECT_EQ(c["career"].integer(), static_cast<int>(k) + 1);
        seeds.insert(c["gameSeed"].num());
        const auto& weeks = byCareer[c["career"].integer()];
        ASSERT_EQ(static_cast<int>(weeks.size()), c["weeks"].integer());
        for (const Json& w : weeks) {
            checkTraceLine(w);
            refereeVisited.insert(w["BH"].integer());
            conditions.insert(w["condition"].integer());
            sponsored.insert(w["Sponsorship"].integer());
            calmed |= w["Easy"].num() > 0;
        }
        if (!weeks.empty()) {
            EXPECT_EQ(weeks.back()["Money"].num(), c["Money"].num());
        }
    }
    EXPECT_EQ(seeds.size(), careers.size());
    // The random president visits the referee in some half times, not in all.
    EXPECT_EQ(refereeVisited, (std::set<int>{0, 1}));
    // It improves stadiums, signs sponsors and pays the fans.
    EXPECT_GE(conditions.size(), 3u);
    EXPECT_EQ(sponsored, (std::set<int>{0, 1}));
    EXPECT_TRUE(calmed);
}

// A season-end line has exactly the documented keys, all numbers but the
// event; when the career went on, the summer's money follows the rules.
void checkSeasonEndLine(const Json& e) {
    const std::set<std::string> keys = {"career", "event",     "Year",    "Mypos",
                                        "Europe", "Gamescore", "tv",      "boards",
                                        "offers", "camp",      "Prepare", "Money"};
    std::set<std::string> got;
    for (const auto& [k, v] : e.obj()) {
        got.insert(k);
        EXPECT_TRUE(k == "event" ? v.isString() : v.isNumber()) << k;
    }
    EXPECT_EQ(got, keys);
    EXPECT_EQ(e["event"].str(), "season-end");
    const int pos = e["Mypos"].integer();
    EXPECT_GE(pos, 1);
    EXPECT_LE(pos, 18);
    const std::set<double> campCosts = {0, 15e6, 30e6, 45e6, 60e6};
    EXPECT_EQ(campCosts.count(e["camp"].num()), 1u) << e["camp"].num();
    if (e["Year"].integer() < 10 && pos <= 15) {
        // No camp, no bonus: last summer's lapses at the season end.
        if (e["camp"].num() == 0) {
            EXPECT_EQ(e["Prepare"].integer(), 0);
        }
        const double tv = 60e6 - 1'500'713.0 * pos + (e["Europe"].integer() > 0 ? 30e6 : 0);
        EXPECT_EQ(e["tv"].num(), tv);
        EXPECT_GT(e["boards"].num(), 0);
    } else {
        // Relegation or the tenth season: no summer, no money, no camp.
        EXPECT_EQ(e["tv"].num(), 0);
        EXPECT_EQ(e["boards"].num(), 0);
        EXPECT_EQ(e["offers"].integer(), 0);
        EXPECT_EQ(e["camp"].num(), 0);
    }
}

bool isSeasonEnd(const Json& line) {
    return line.obj().count("event") != 0 && line["event"].str() == "season-end";
}

bool isTrial(const Json& line) {
    return line.obj().count("event") != 0 && line["event"].str() == "trial";
}

// A trial line: its keys, and the verdict the court's arithmetic gives.
void checkTrialLine(const Json& t) {
    const std::set<std::string> keys = {"career", "event",  "Year",        "week",
                                        "lawyer", "fee",    "bribes",      "Fansap",
                                        "draw",   "guilty", "Convictions", "Fine"};
    std::set<std::string> got;
    for (const auto& [k, v] : t.obj())
        got.insert(k);
    EXPECT_EQ(got, keys);
    const int lawyer = t["lawyer"].integer();
    const std::map<int, double> fees = {{0, 0},    {10, 5e5}, {30, 1e6},
                                        {50, 2e6}, {80, 5e6}, {100, 9e6}};
    ASSERT_EQ(fees.count(lawyer), 1u) << lawyer;
    // The president who defends himself pays no fee.
    EXPECT_TRUE(t["fee"].num() == fees.at(lawyer) || (lawyer == 100 && t["fee"].num() == 0));
    const double bribes = t["bribes"].num();
    EXPECT_TRUE(bribes >= 2e6 && bribes <= 18e6 && std::fmod(bribes, 2e6) == 0) << bribes;
    const int draw = t["draw"].integer();
    EXPECT_GE(draw, 1);
    EXPECT_LE(draw, 3000);
    const int score = draw - lawyer * static_cast<int>(bribes / 1e6) - t["Fansap"].integer();
    EXPECT_EQ(t["guilty"].integer(), score > 0 ? 1 : 0) << "draw " << draw;
    const int convictions = t["Convictions"].integer();
    EXPECT_GE(convictions, t["guilty"].integer());
    EXPECT_LE(convictions, 3);
    const double fine = t["Fine"].num();
    EXPECT_TRUE(fine == 0 || (fine == 50e6 && convictions == 1) ||
                (fine == 1e8 && convictions == 2))
        << fine;
}

bool isEurope(const Json& line) {
    return line.obj().count("event") != 0 && line["event"].str() == "europe";
}

// Through the season end into the second season: command12, the summer, no
// player bought and no camp, and week 1 of season 2.
TEST_F(SimPlayTool, PassiveCareerPassesTheSeasonEndIntoSeasonTwo) {
    writeWeek34Save(dir / "week34", 1, Standing::Middle);
    const Result r = run("play --load week34 --seasons 2 --policy passive --trace t.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json summary = parseJson(r.out);
    const Json& c = summary["careers"].arr().at(0);
    checkSummaryEntry(c);
    EXPECT_EQ(c["seasons"].integer(), 2);
    EXPECT_EQ(c["Year"].integer(), 2);

    const std::vector<Json> lines = traceLines(readBytes(dir / "t.jsonl"));
    ASSERT_GE(lines.size(), 3u);
    const Json& last = lines[0];
    const Json& end = lines[1];
    const Json& first = lines[2];
    checkTraceLine(last);
    EXPECT_EQ(last["Year"].integer(), 1);
    EXPECT_EQ(last["week"].integer(), 34);
    ASSERT_TRUE(isSeasonEnd(end));
    checkSeasonEndLine(end);
    EXPECT_EQ(end["career"].integer(), 1);
    EXPECT_EQ(end["Year"].integer(), 1);
    EXPECT_EQ(end["Mypos"].integer(), last["Mypos"].integer());
    EXPECT_EQ(end["Europe"].integer(), 0);
    // The award is booked when the last newspaper closes.
    EXPECT_EQ(last["Gamescore"].num(), std::stod(seasonAward(last["Mypos"].integer(), 1).plain()));
    EXPECT_EQ(end["Gamescore"].num(), last["Gamescore"].num());
    // Passive buys no player and takes no camp.
    EXPECT_EQ(end["offers"].integer(), 0);
    EXPECT_EQ(end["camp"].num(), 0);
    EXPECT_EQ(end["Prepare"].integer(), 0);
    EXPECT_GT(end["Money"].num(), last["Money"].num());
    // Season 2 is played from week 1 on, week after week.
    ASSERT_EQ(static_cast<int>(lines.size()),
              c["weeks"].integer() + 1 + (isSeasonEnd(lines.back()) ? 1 : 0));
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (isSeasonEnd(lines[i])) continue;
        checkTraceLine(lines[i]);
        EXPECT_EQ(lines[i]["Year"].integer(), 2);
        EXPECT_EQ(lines[i]["week"].integer(), static_cast<int>(i) - 1);
    }
    EXPECT_EQ(first["week"].integer(), 1);
    EXPECT_EQ(first["Gamescore"].num(), end["Gamescore"].num());
}

// A save of the season's end as a hand-edited file may hold it: a new game
// moved to week `week` with the table filled, mid-table, changed by `edit`.
template <class F> void writeSeasonEndSave(const fs::path& file, int week, F edit) {
    SeededRandom rnd(9);
    NullHost host;
    Game g(rnd, host);
    Edit(g);
    acceptWelcome(g, WelcomeChoice{}, "");
    g.s.week = week;
    g.s.Turn = 2;
    for (int club = 1; club <= 17; ++club)
        g.s.TeamPoints[static_cast<std::size_t>(club)] = 20 + 2 * club;
    g.s.mypoints = 41;
    edit(g.s);
    ASSERT_FALSE(saveToFile(g, file));
}

// Saves no click could continue from: a UEFA cup holder without a place
// whose pool holds 64 clubs (its season-end click would draw them), and
// weeks after the season's end. The tool refuses each with the loader's
// Greek message and plays nothing.
TEST_F(SimPlayTool, ImpossibleSeasonEndSavesAreRefused) {
    struct Case {
        const char* name;
        int week;
        int Eurolist;
    };
    const Case cases[] = {
        {"a pool of 64", 35, 64},
        {"week 36", 36, 32},
        {"week 40", 40, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSeasonEndSave(dir / "crafted", c.week, [&c](GameState& s) {
            s.TYUefa = 1;
            s.Europe = 0;
            s.Eurolist = c.Eurolist;
        });
        const Result r = run("play --load crafted --seasons 2 --policy passive --trace t.jsonl");
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(kSaveFileCorrupt), std::string::npos) << r.err;
        fs::remove(dir / "t.jsonl");
    }
}

// A win bought, a draw bought, a defeat sold or a referee paid in a save of
// the finished season: the deal was about a match never played, so week 1
// of the next season is played live, not settled as fixed.
TEST_F(SimPlayTool, AFixFromTheSeasonsEndDoesNotReachTheNextSeason) {
    struct Case {
        const char* name;
        void (*fix)(GameState&);
    };
    const Case cases[] = {
        {"win", [](GameState& s) { s.matchvic = 1; }},
        {"draw", [](GameState& s) { s.matchdraw = 1; }},
        {"defeat", [](GameState& s) { s.matchloose = 1; }},
        {"referee", [](GameState& s) { s.Bribe = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSeasonEndSave(dir / "fixed35", 35, c.fix);
        const Result r = run("play --load fixed35 --seasons 2 --policy passive --trace t.jsonl");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::vector<Json> lines = traceLines(readBytes(dir / "t.jsonl"));
        const auto first = std::find_if(lines.begin(), lines.end(), [](const Json& l) {
            return !isSeasonEnd(l) && l["Year"].integer() == 2 && l["week"].integer() == 1;
        });
        ASSERT_NE(first, lines.end());
        EXPECT_EQ((*first)["Verystrange"].integer(), 0);
        EXPECT_EQ((*first)["Bribe"].integer(), 0);
        fs::remove(dir / "t.jsonl");
    }
}

// A club second at the end of season 1 plays its UEFA cup tie in season 2:
// the first leg in week 2, the second in week 5, each traced, unless its
// ground keeps it out; every policy plays it.
TEST_F(SimPlayTool, SecondPlacePlaysItsUefaTieInTheNextSeason) {
    writeWeek34Save(dir / "week34", 1, Standing::Second);
    for (const char* policy : {"passive", "random", "builder"}) {
        SCOPED_TRACE(policy);
        const Result r = run(std::string("play --load week34 --seasons 2 --careers 4 --policy ") +
                             policy + " --trace e.jsonl");
        ASSERT_EQ(r.status, 0) << r.err;
        const Json summary = parseJson(r.out);
        std::vector<Json> europe;
        std::map<int, int> place; // the European place each season end earned
        for (const Json& line : traceLines(readBytes(dir / "e.jsonl"), &europe))
            if (isSeasonEnd(line)) place[line["career"].integer()] = line["Europe"].integer();
        std::map<int, std::vector<Json>> byCareer;
        for (Json& e : europe)
            byCareer[e["career"].integer()].push_back(std::move(e));
        int played = 0;
        for (const Json& c : summary["careers"].arr()) {
            SCOPED_TRACE(c["career"].integer());
            const int career = c["career"].integer();
            EXPECT_EQ(c["ended"].str().rfind("stuck:", 0), std::string::npos) << c["ended"].str();
            const auto& matches = byCareer[career];
            // The last league week may still cost the place, or win the
            // title and with it the Champions League.
            for (const Json& e : matches) {
                checkEuropeLine(e);
                EXPECT_EQ(e["Year"].integer(), 2);
                EXPECT_EQ(e["Europe"].integer(), place[career]);
            }
            if (place[career] != 2) {
                if (place[career] == 0) {
                    EXPECT_TRUE(matches.empty());
                }
                continue;
            }
            // A career that lasted the season played its tie.
            if (c["ended"].str() != "season-end") continue;
            ASSERT_FALSE(matches.empty());
            ++played;
            const Json& first = matches.front();
            EXPECT_EQ(first["week"].integer(), 2);
            if (first["after"].str() == "excluded") continue;
            EXPECT_EQ(first["after"].str(), "next-leg");
            ASSERT_GE(matches.size(), 2u);
            EXPECT_EQ(matches[1]["week"].integer(), 5);
            EXPECT_EQ(matches[1]["Leg"].integer(), 2);
            EXPECT_EQ(matches[1]["Eurohome"].integer(), 1 - first["Eurohome"].integer());
        }
        EXPECT_GT(played, 0);
    }
}

// Random presidents from week 34 of season 1 over ten seasons: every career
// ends with a documented ending, each season end is followed by week 1 of the
// next season, and the camps show up.
TEST_F(SimPlayTool, RandomCareersOverTenSeasons) {
    writeWeek34Save(dir / "week34", 1, Standing::Middle);
    const Result r = run(
        "play --load week34 --seed 7 --careers 12 --seasons 10 --policy random --trace t.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json summary = parseJson(r.out);
    const auto& careers = summary["careers"].arr();
    ASSERT_EQ(careers.size(), 12u);
    std::map<int, std::vector<Json>> byCareer;
    std::vector<Json> europe;
    for (Json& line : traceLines(readBytes(dir / "t.jsonl"), &europe))
        byCareer[line["career"].integer()].push_back(std::move(line));
    for (const Json& e : europe)
        checkEuropeLine(e);
    int seasonEnds = 0;
    std::set<double> campsTaken;
    for (const Json& c : careers) {
        SCOPED_TRACE(c["career"].integer());
        checkSummaryEntry(c);
        EXPECT_NE(c["ended"].str(), "season-end"); // ten seasons end the career
        const auto& lines = byCareer[c["career"].integer()];
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (isTrial(lines[i])) {
                checkTrialLine(lines[i]);
                continue;
            }
            if (!isSeasonEnd(lines[i])) {
                checkTraceLine(lines[i]);
                continue;
            }
            ++seasonEnds;
            checkSeasonEndLine(lines[i]);
            campsTaken.insert(lines[i]["camp"].num());
            ASSERT_GT(i, 0u);
            EXPECT_EQ(lines[i - 1]["week"].integer(), 34);
            EXPECT_EQ(lines[i]["Year"].integer(), lines[i - 1]["Year"].integer());
            if (i + 1 < lines.size()) {
                EXPECT_EQ(lines[i + 1]["Year"].integer(), lines[i]["Year"].integer() + 1);
                EXPECT_EQ(lines[i + 1]["week"].integer(), 1);
            }
        }
        const std::string& ended = c["ended"].str();
        if (ended == "relegated" || ended == "career-complete") {
            ASSERT_FALSE(lines.empty());
            EXPECT_TRUE(isSeasonEnd(lines.back()));
            EXPECT_EQ(lines.back()["Year"].integer(), c["Year"].integer());
        }
        if (ended == "career-complete") {
            EXPECT_EQ(c["Year"].integer(), 10);
        }
        if (ended == "relegated") {
            EXPECT_GT(lines.back()["Mypos"].integer(), 15);
        }
    }
    EXPECT_GT(seasonEnds, 0);
    // The random president sometimes skips the camp and sometimes takes one.
    EXPECT_EQ(campsTaken.count(0), 1u);
    EXPECT_GT(campsTaken.size(), 1u);
}

// Careers started from a save of week 34: the strong club finishes the tenth
// season and enters the hall of fame in --workdir; the weak one goes down,
// with no score and no hall of fame, in any season.
TEST_F(SimPlayTool, LoadedCareersEndAtTheirLastSeasonEnd) {
    struct Case {
        const char* name;
        int Year;
        bool strong;
        const char* ended;
    };
    const Case cases[] = {
        {"champion of season 10", 10, true, "career-complete"},
        {"last of season 10", 10, false, "relegated"},
        {"last of season 3", 3, false, "relegated"},
    };
    const std::string president = "Κ. \"Λάμπρος\" Ζέλβας";
    const Money before = 1'000'000;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writeWeek34Save(dir / "week34", k.Year, k.strong ? Standing::First : Standing::Last,
                        president, before);
        const fs::path hofDir = dir / "hof";
        fs::remove_all(hofDir);
        fs::create_directories(hofDir);
        const Result r = run("play --load week34 --workdir hof --seasons 10 --trace t.jsonl");
        ASSERT_EQ(r.status, 0) << r.err;
        const Json summary = parseJson(r.out);
        const Json& c = summary["careers"].arr().at(0);
        checkSummaryEntry(c);
        EXPECT_EQ(c["ended"].str(), k.ended);
        EXPECT_EQ(c["Year"].integer(), k.Year);
        EXPECT_EQ(c["weeks"].integer(), 1);

        const std::vector<Json> lines = traceLines(readBytes(dir / "t.jsonl"));
        ASSERT_EQ(lines.size(), 2u);
        checkTraceLine(lines[0]);
        EXPECT_EQ(lines[0]["week"].integer(), 34);
        checkSeasonEndLine(lines[1]);
        EXPECT_EQ(lines[1]["Year"].integer(), k.Year);
        EXPECT_EQ(lines[1]["Gamescore"].num(), c["Gamescore"].num());

        EXPECT_FALSE(fs::exists(dir / "Hof")); // never in the current folder
        if (k.strong) {
            EXPECT_EQ(lines[1]["Mypos"].integer(), 1);
            const Money score = before + seasonAward(1, 10);
            EXPECT_EQ(c["Gamescore"].num(), std::stod(score.plain()));
            // The career leads the delivered five, the old fifth is gone.
            EXPECT_EQ(readBytes(hofDir / "Hof"),
                      formatHof(mergeIntoHof(deliveredHof(), score, president)));
            const auto hof = parseHof(readBytes(hofDir / "Hof"));
            ASSERT_TRUE(hof);
            EXPECT_EQ((*hof)[0], (HofEntry{score, president}));
        } else {
            EXPECT_GT(lines[1]["Mypos"].integer(), 15);
            EXPECT_EQ(c["Gamescore"].num(),
                      std::stod(before.plain()) + std::stod(seasonAward(18, k.Year).plain()));
            EXPECT_FALSE(fs::exists(hofDir / "Hof"));
        }
    }
}

// A folder the tool cannot write in (even as root: /proc takes no new
// files): a career whose hall of fame could not be written is not reported
// complete, and a soak that cannot save says so; both exit with status 3 and
// name the file and the reason on stderr.
TEST_F(SimPlayTool, FilesThatCannotBeWrittenEndWithStatus3) {
    writeWeek34Save(dir / "week34", 10, Standing::First, "Π", 1'000'000);
    struct Case {
        const char* what;
        const char* args;
        const char* names;
    };
    const Case cases[] = {
        {"a career into the hall of fame", "play --load week34 --workdir /proc --seasons 10",
         "/proc/Hof: Ο πίνακας με τα καλύτερα σκορ δεν μπόρεσε να αποθηκευτεί. Αιτία: "},
        {"a soak", "soak --careers 1 --workdir /proc", "/proc/Savegame1: cannot be written: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.names), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("ο φάκελος δεν υπάρχει"), std::string::npos) << r.err;
    }
}

TEST_F(SimPlayTool, WrongArguments) {
    for (const char* wrong :
         {"play --careers 0", "play --careers x", "play --seasons 0", "play --seasons 11",
          "play --policy lazy", "play --seed -1", "play --trace", "play --fly 1",
          "play --seed 1 --careers", "play --load", "play --load ''", "play --workdir",
          "play --workdir ''", "play --workdir no-such-folder", "play --workdir out.txt"}) {
        SCOPED_TRACE(wrong);
        const Result r = run(wrong);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
    }
    const Result unwritable = run("play --trace no-such-folder/t.jsonl");
    EXPECT_EQ(unwritable.status, 3);
    EXPECT_EQ(unwritable.out, "");
    EXPECT_NE(unwritable.err.find("no-such-folder/t.jsonl"), std::string::npos);

    const Result unreadable = run("play --load no-such-save --trace t.jsonl");
    EXPECT_EQ(unreadable.status, 2);
    EXPECT_EQ(unreadable.out, "");
    EXPECT_NE(unreadable.err.find("no-such-save"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "t.jsonl"));

    const Result help = run("--help");
    EXPECT_NE(help.out.find("zelvoria-sim play"), std::string::npos);
    for (const char* documented :
         {"--load", "--workdir", "\"relegated\"", "\"career-complete\"",
          "\"event\": \"season-end\"", "\"boards\"", "\"Prepare\"", "crook", "\"event\": \"trial\"",
          "\"Fansap\"", "\"draw\"", "\"Trial\"", "\"Evnt\""}) {
        EXPECT_NE(help.out.find(documented), std::string::npos) << documented;
    }
}

// The crook from late in a season: every trial is held (never stuck on the
// trial button), with the biggest bribes, and each verdict is the court's
// arithmetic.
TEST_F(SimPlayTool, CrookCareersHoldEveryTrial) {
    // Week 29 of season 3, first by far and 45.000.000 in the bank: the
    // blackmailer comes after the week, and the crook cannot pay him.
    {
        SeededRandom rnd(9);
        NullHost host;
        Game g(rnd, host);
        Edit(g);
        acceptWelcome(g, WelcomeChoice{}, "");
        g.s.Year = 3;
        g.s.week = 29;
        g.s.opon = opponentOfWeek(3, 29);
        g.s.Money = 45'000'000;
        for (int club = 1; club <= 17; ++club)
            g.s.TeamPoints[static_cast<std::size_t>(club)] = 20 + club;
        g.s.mypoints = 80;
        ASSERT_FALSE(saveToFile(g, dir / "week29"));
    }
    const Result r =
        run("play --load week29 --seed 5 --careers 40 --seasons 8 --policy crook --trace k.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json summary = parseJson(r.out);
    EXPECT_EQ(summary["policy"].str(), "crook");
    int trials = 0;
    std::set<int> lawyers;
    std::map<int, int> lastConvictions;
    for (const Json& line : parseLines(readBytes(dir / "k.jsonl"))) {
        if (!isTrial(line)) continue;
        ++trials;
        checkTrialLine(line);
        EXPECT_EQ(line["bribes"].num(), 18e6);
        lawyers.insert(line["lawyer"].integer());
        int& before = lastConvictions[line["career"].integer()];
        EXPECT_EQ(line["Convictions"].integer(), before + line["guilty"].integer());
        before = line["Convictions"].integer();
    }
    EXPECT_GT(trials, 0);
    EXPECT_GT(lawyers.count(100), 0u);
    for (const Json& c : summary["careers"].arr()) {
        checkSummaryEntry(c);
        EXPECT_NE(c["ended"].str(), "stuck:command10");
    }
}

// The careful president of a few seasons: it ends as documented, is not
// bankrupt in its first season, builds (stadium works, a stronger trainer,
// players bought), keeps a legal squad and never bribes.
TEST_F(SimPlayTool, BuilderImprovesTheClubAndSurvivesItsFirstSeason) {
    const Result r = run("play --seed 3 --careers 2 --seasons 3 --policy builder --trace b.jsonl");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json summary = parseJson(r.out);
    EXPECT_EQ(summary["policy"].str(), "builder");
    std::map<int, std::vector<Json>> weeks;
    for (Json& line : traceLines(readBytes(dir / "b.jsonl"))) {
        if (isSeasonEnd(line)) {
            checkSeasonEndLine(line);
        } else if (isTrial(line)) {
            checkTrialLine(line);
        } else {
            weeks[line["career"].integer()].push_back(std::move(line));
        }
    }
    ASSERT_EQ(summary["careers"].arr().size(), 2u);
    for (const Json& c : summary["careers"].arr()) {
        SCOPED_TRACE(c["career"].integer());
        checkSummaryEntry(c);
        EXPECT_EQ(kEndings.count(c["ended"].str()), 1u) << c["ended"].str();
        EXPECT_NE(c["ended"].str(), "stuck:b16");
        EXPECT_FALSE(c["ended"].str() == "bankrupt" && c["Year"].integer() == 1);
        const auto& lines = weeks[c["career"].integer()];
        ASSERT_EQ(static_cast<int>(lines.size()), c["weeks"].integer());
        ASSERT_GE(lines.size(), 34u);
        std::set<int> trainers, signedYears;
        int bestCondition = 0;
        for (const Json& w : lines) {
            checkTraceLine(w);
            if (w["Year"].integer() == 1) {
                EXPECT_GE(w["Money"].num(), -50e6);
            }
            EXPECT_GE(w["Players"].integer(), kMinimumSquad);
            EXPECT_LE(w["Players"].integer(), kSquadSize);
            EXPECT_EQ(w["BH"].integer(), 0);
            EXPECT_EQ(w["Verystrange"].integer(), 0);
            trainers.insert(w["trainer"].integer());
            if (w["Sponsorship"].integer() == 1) signedYears.insert(w["Year"].integer());
            bestCondition = std::max(bestCondition, w["condition"].integer());
        }
        // The new game's trainer is 55 and its ground stands at 40.
        EXPECT_GT(bestCondition, 40);
        EXPECT_GT(*trainers.rbegin(), 55);
        // The first sponsor's offer is signed.
        EXPECT_EQ(lines.front()["Sponsorship"].integer(), 0);
        EXPECT_FALSE(signedYears.empty());
    }
}

// The champion of season 1 plays the Champions League of season 2 under
// every policy: the six group matches in their weeks, then the knockout legs
// and the final for a group winner; a poor ground ends it at once.
TEST_F(SimPlayTool, EveryPolicyPlaysTheChampionsLeague) {
    const std::set<std::string> afters = {"group",    "final-won", "final-lost", "excluded",
                                          "next-leg", "through",   "out"};
    for (const int condition : {80, 40}) {
        {
            SeededRandom rnd(9);
            NullHost host;
            Game g(rnd, host);
            Edit(g);
            acceptWelcome(g, WelcomeChoice{}, "");
            g.s.week = 34;
            for (int club = 1; club <= 17; ++club)
                g.s.TeamPoints[static_cast<std::size_t>(club)] = 20 + 2 * club;
            g.s.mypoints = 90;
            g.s.condition = condition;
            ASSERT_FALSE(saveToFile(g, dir / "champion"));
        }
        for (const char* policy : {"passive", "random", "builder"}) {
            SCOPED_TRACE(std::string(policy) + " " + std::to_string(condition));
            const Result r = run(std::string("play --load champion --seasons 2 --careers 4 ") +
                                 "--seed 5 --policy " + policy + " --trace t.jsonl");
            ASSERT_EQ(r.status, 0) << r.err;
            const Json summary = parseJson(r.out);
            std::map<int, int> groupMatches;
            std::map<int, bool> excluded;
            int europeLines = 0;
            for (const Json& line : parseLines(readBytes(dir / "t.jsonl"))) {
                if (!isEurope(line)) continue;
                ++europeLines;
                const int career = line["career"].integer();
                const int week = line["week"].integer();
                const std::string after = line["after"].str();
                EXPECT_TRUE(afters.count(after)) << after;
                EXPECT_EQ(line["Europe"].integer(), 1);
                EXPECT_EQ(line["Year"].integer(), 2);
                EXPECT_FALSE(excluded[career]) << "a match after the exclusion";
                for (const char* k : {"mystr", "str", "myscor", "vsscor", "Eurohome"})
                    EXPECT_TRUE(line[k].isNumber()) << k;
                if (after == "excluded") {
                    excluded[career] = true;
                    EXPECT_EQ(condition, 40);
                } else if (after == "group") {
                    ++groupMatches[career];
                    EXPECT_EQ(week, 2 * groupMatches[career]);
                    EXPECT_EQ(line["Leg"].integer(), 0);
                    EXPECT_EQ(line["Eurohome"].integer(), week % 4 == 2 ? 1 : 0);
                } else if (after == "final-won" || after == "final-lost") {
                    EXPECT_EQ(week, 33);
                    EXPECT_EQ(line["Leg"].integer(), 0);
                    EXPECT_EQ(line["Eurohome"].integer(), 10);
                } else {
                    EXPECT_EQ(groupMatches[career], 6);
                    EXPECT_TRUE(week == 16 || week == 19 || week == 25 || week == 28) << week;
                    EXPECT_EQ(line["Leg"].integer(), after == "next-leg" ? 1 : 2);
                }
            }
            EXPECT_GT(europeLines, 0);
            for (const Json& c : summary["careers"].arr()) {
                EXPECT_NE(c["ended"].str(), "stuck:command16");
                const int career = c["career"].integer();
                if (condition == 40 && std::string(policy) == "passive") {
                    // Nobody mends the ground: the first match day excludes.
                    EXPECT_TRUE(excluded[career]) << "career " << career;
                    EXPECT_EQ(groupMatches[career], 0);
                } else if (condition == 80 &&
                           (c["week"].integer() > 12 || c["Year"].integer() > 2)) {
                    // The whole group was played.
                    EXPECT_EQ(groupMatches[career], 6) << "career " << career;
                }
            }
        }
    }
}

} // namespace
