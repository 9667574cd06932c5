// SPDX-License-Identifier: GPL-3.0-or-later
// Fixing the next match by telephone, paying its referee, and the next
// opponent's offer to buy a defeat.
#include <functional>

#include "core/affairs/fixing.h"
#include "core/club/sponsors.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

// Prices are written in millions and scaled by M, so 75 * M is the 75000000 that the price
// question prints.
constexpr std::int64_t M = 1'000'000;

// A mid-season week against club `opon`, whose president is the one chosen
// in CboCall, in a place that lets him sell a win or a draw.
struct FixingFixture : ExactFixture {
    // Every FixingFixture test starts with club 7 as the next opponent.
    FixingFixture() { nextMatch(7); }

    // Overwrites the fields a case may have changed: the season, the week, the opponent and the
    // places. CboCall is zero-based, so club - 1 selects the opponent. The 200 million covers
    // every price tested. The fix flags and referee counters are not reset here, so loops clear
    // them themselves.
    void nextMatch(int club) {
        s.week = 10;
        s.Year = 1;
        s.opon = club;
        s.TeamPos[club] = 9;
        s.pos = 9;
        s.Requester = s.TeamNames[club];
        g.lists.CboCall.selected = club - 1;
        s.Money = Currency(200 * M);
    }
    // Empties only what the host recorded: boxes, screens, cues and queued answers. The game state
    // is left alone, so each loop case checks only its own output.
    void clearRecords() {
        host.boxes.clear();
        host.screens.clear();
        host.cues.clear();
        host.answers.clear();
    }
    // True once any of the three outcome flags is set. The tests use its negation to check that a
    // refused or cancelled call recorded no fix.
    bool fixedAtAll() const { return s.matchvic + s.matchdraw + s.matchloose != 0; }
};

// Index 0 buys a win, 1 a draw and 2 sells a defeat, matching how later tests pick b12Click,
// b13Click and b14Click. Each returns true only when a deal is made.
const std::function<bool(Game&)> kCalls[] = {b12Click, b13Click, b14Click};

// Before the season's first match and after its last one every call is too
// early; a call sounds its dial tone, not the click.
TEST_F(FixingFixture, EveryCallInWeekOneOrAfterTheLastMatchIsTooEarly) {
    // Each button's exact title and text are listed, because the first button's wording and
    // punctuation differ from the other two.
    struct Case {
        int button; // index into kCalls
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {0, "Στήσιμο αγώνα;",
         "Είναι πολύ νωρίς για να στήσεις αγώνα. Δοκίμασε ξανά την επόμενη εβδομάδα."},
        {1, "Στήσιμο αγώνα:",
         "Είναι πολύ νωρίς για να στήσεις έναν αγώνα. Δοκίμασε ξανά την επόμενη εβδομάδα."},
        {2, "Στήσιμο αγώνα:",
         "Είναι πολύ νωρίς για να στήσεις έναν αγώνα. Δοκίμασε ξανά την επόμενη εβδομάδα."},
    };
    // 3 buttons × 2 weeks × 3 selections gives 18 cases. A selection of -1 still gets the
    // too-early box, since the week is checked before the list.
    for (const Case& c : cases) {
        // Whatever club is chosen: the opponent, another club, none at all.
        for (int week : {1, 35})
            for (int chosen : {s.opon - 1, 0, -1}) {
                SCOPED_TRACE(testing::Message()
                             << "button " << c.button << " week " << week << " chosen " << chosen);
                clearRecords();
                s.week = week;
                g.lists.CboCall.selected = chosen;
                // The call is refused whatever is selected, and the refusal is a critical box with
                // the dial-tone cue alone.
                EXPECT_FALSE(kCalls[c.button](g));
                ASSERT_EQ(host.boxes.size(), 1u);
                EXPECT_EQ(host.boxes[0].id, Question::FixTooEarly);
                EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
                EXPECT_EQ(host.boxes[0].title, c.title);
                EXPECT_EQ(host.boxes[0].text, c.text);
                EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::cadran}));
                EXPECT_EQ(s.Money, Currency(200 * M));
                EXPECT_FALSE(fixedAtAll());
            }
    }
}

// After the season's last match the referee cannot be paid either: the
// approach's own sound, the too-early refusal, nothing paid or reported.
TEST_F(FixingFixture, RefereeAfterTheLastMatchIsTooEarly) {
    // Week 35 is past the season's last match.
    s.week = 35;
    EXPECT_FALSE(b6Click(g));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::FixTooEarly);
    EXPECT_EQ(host.boxes[0].title, "Ο διαιτητής λέει:");
    EXPECT_EQ(host.boxes[0].text,
              "Είναι πολύ νωρίς για να στήσεις έναν αγώνα. Δοκίμασε ξανά την επόμενη εβδομάδα.");
    // The referee approach plays Koraki, where the telephone buttons play cadran.
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::Koraki}));
    EXPECT_EQ(s.Money, Currency(200 * M));
    // The sum is zero only if none of the three referee counters moved.
    EXPECT_EQ(s.Bribe + s.bribeattemp + s.police, 0);
}

TEST_F(FixingFixture, CallingAClubThatIsNotTheNextOpponent) {
    // Club 8 would sell (place 9), but the match is against club 7.
    s.TeamPos[8] = 9;
    for (int button = 0; button < 3; ++button) {
        SCOPED_TRACE(button);
        clearRecords();
        // Index 7 selects club 8, one past the opponent.
        g.lists.CboCall.selected = 8 - 1;
        EXPECT_FALSE(kCalls[button](g));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id, Question::FixNotOpponent);
        // The title names the club that was called, not the opponent.
        EXPECT_EQ(host.boxes[0].title, "Στήσιμο αγώνα με την ομάδα " + s.TeamNames[8]);
        EXPECT_EQ(host.boxes[0].text, "Δεν παίζουμε μαζί αυτήν την εβδομάδα!...");
        EXPECT_FALSE(fixedAtAll());
    }
}

// The common checks come in their order: a fixed match first, then the
// week, then the list.
TEST_F(FixingFixture, CommonChecksInTheirOrder) {
    // A draw already fixed, week 1 and no selection together: only the already-fixed message
    // appears, and no win is added on top.
    s.matchdraw = 1;
    s.week = 1;
    g.lists.CboCall.selected = -1;
    EXPECT_FALSE(b12Click(g));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Ο αγώνας έχει στηθεί ήδη!");
    EXPECT_EQ(s.matchvic, 0);

    clearRecords();
    // With the week valid but nothing selected, the next check in line, the empty list, answers.
    s.matchdraw = 0;
    s.week = 10;
    EXPECT_FALSE(b13Click(g));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::FixNoneChosen);
    EXPECT_EQ(host.boxes[0].text, "Πρέπει να επιλέξεις μια ομάδα πρώτα!");
}

TEST_F(FixingFixture, PricesOfAWinAndADrawByTheClubCalled) {
    struct Case {
        int club;
        FixKind kind;
        std::int64_t millions;
        const char* question;
    };
    // Prices depend on both the club and the kind of result. Club 1 asks 75 or 40 million, club 6
    // asks 40 or 25, club 14 asks 50 for a win and club 7 asks 20 for a draw.
    const Case cases[] = {
        {1, FixKind::Win, 75, "Ευχαρίστως θα σε αφήσουμε να κερδίσεις αν μας πληρώσεις 75000000"},
        {1, FixKind::Draw, 40, "Σύμφωνοι, αλλά πρέπει να μας πληρώσεις 40000000"},
        {6, FixKind::Win, 40, "Ευχαρίστως θα σε αφήσουμε να κερδίσεις αν μας πληρώσεις 40000000"},
        {6, FixKind::Draw, 25, "Σύμφωνοι, αλλά πρέπει να μας πληρώσεις 25000000"},
        {14, FixKind::Win, 50, "Ευχαρίστως θα σε αφήσουμε να κερδίσεις αν μας πληρώσεις 50000000"},
        {7, FixKind::Draw, 20, "Σύμφωνοι, αλλά πρέπει να μας πληρώσεις 20000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "club " << c.club << " " << c.millions);
        clearRecords();
        // The previous case left one flag set, which would otherwise trigger the already-fixed
        // refusal.
        s.matchvic = s.matchdraw = s.matchloose = 0;
        nextMatch(c.club);
        // The price is checked directly, then again through the button, which must charge the same
        // amount.
        EXPECT_EQ(fixPrice(c.kind, c.club), Currency(c.millions * M));
        // Queues the Yes that accepts the price question.
        host.answer(BoxAnswer::Yes);
        const bool win = c.kind == FixKind::Win;
        EXPECT_TRUE(win ? b12Click(g) : b13Click(g));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id, win ? Question::FixWinPrice : Question::FixDrawPrice);
        EXPECT_EQ(host.boxes[0].title, "Στήσιμο αγώνα με την ομάδα " + s.TeamNames[c.club]);
        EXPECT_EQ(host.boxes[0].text, c.question);
        // For club 1 buying a win, 200 − 75 leaves 125 million.
        EXPECT_EQ(s.Money, Currency((200 - c.millions) * M));
        EXPECT_EQ(s.matchvic, win ? 1 : 0);
        EXPECT_EQ(s.matchdraw, win ? 0 : 1);
        EXPECT_EQ(s.matchloose, 0);
        EXPECT_EQ(host.cues.back(), Cue::GiveSound);
    }
}

TEST_F(FixingFixture, WhoSellsAWinByPlaceAndSeason) {
    struct Case {
        int Year;
        int place;
        bool sells;
    };
    // Single points in place and season: in season 1 place 6 refuses and place 7 sells, and in
    // season 2 place 6 already sells. In season 3 places 1, 5, 14 and 17 refuse and place 13
    // sells.
    const Case cases[] = {{1, 6, false}, {2, 6, true},  {1, 7, true},   {3, 5, false},
                          {3, 1, false}, {3, 13, true}, {3, 14, false}, {3, 17, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.Year << " place " << c.place);
        clearRecords();
        s.Year = c.Year;
        s.TeamPos[7] = c.place;
        // Only a club that sells asks its price. Declining it with No keeps the money, so every
        // case returns false.
        if (c.sells) host.answer(BoxAnswer::No);
        EXPECT_FALSE(b12Click(g));
        ASSERT_EQ(host.boxes.size(), 1u);
        if (c.sells) {
            EXPECT_EQ(host.boxes[0].id, Question::FixWinPrice);
        } else {
            EXPECT_EQ(host.boxes[0].id, Question::FixRefused);
            EXPECT_EQ(host.boxes[0].text, "Αποκλείεται!");
        }
        EXPECT_EQ(s.Money, Currency(200 * M));
        EXPECT_FALSE(fixedAtAll());
    }
}

TEST_F(FixingFixture, AgreedPriceWithoutTheCash) {
    struct Case {
        FixKind kind;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {FixKind::Win, "Αποτυχία!", "Λυπάμαι, αλλά θέλουμε μετρητά!"},
        {FixKind::Draw, "Στήσιμο αγώνα:", "Λυπάμαι, αλλά παίρνουμε μόνο μετρητά!"},
    };
    for (const Case& c : cases) {
        clearRecords();
        // A drachma short of the 30.000.000 or 20.000.000 of club 7.
        const Currency money = fixPrice(c.kind, 7) - Currency(1);
        s.Money = money;
        host.answer(BoxAnswer::Yes);
        EXPECT_FALSE(c.kind == FixKind::Win ? b12Click(g) : b13Click(g));
        // Box 0 is the accepted price question, box 1 the cash refusal.
        ASSERT_EQ(host.boxes.size(), 2u);
        EXPECT_EQ(host.boxes[1].id, Question::FixNoCash);
        // The refusal's title differs between a win and a draw.
        EXPECT_EQ(host.boxes[1].title, c.title);
        EXPECT_EQ(host.boxes[1].text, c.text);
        EXPECT_EQ(host.cues.back(), Cue::mapa);
        // Nothing is taken when the cash falls short, even after a Yes.
        EXPECT_EQ(s.Money, money);
        EXPECT_FALSE(fixedAtAll());
    }
}

// --- Selling a defeat ---

TEST_F(FixingFixture, DefeatRefusedWhenTheOpponentNeedsNoHelpOrNoPoints) {
    // With our strength 60, an opponent of 70 is refused as needing no help. At 69 that check
    // passes, and its ninth place then refuses.
    s.totpower = 60;
    s.TeamPower[7] = 70;
    EXPECT_FALSE(b14Click(g));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].text, "Γιατί να πληρώσουμε αφού θα σε κερδίσουμε έτσι κι αλλιώς;!");

    clearRecords();
    s.TeamPower[7] = 69;
    EXPECT_FALSE(b14Click(g)); // ninth place: the match means nothing to them
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::FixDefeatUnimportant);
    EXPECT_EQ(host.boxes[0].text, "Μπα, αυτός ο αγώνας δεν είναι σημαντικός για μας.");
    EXPECT_EQ(s.Money, Currency(200 * M));
    EXPECT_FALSE(fixedAtAll());
}

// A club in the relegation places pays for a defeat; the trainer has his
// say above 75.
struct DefeatFixture : FixingFixture {
    // Club 7 in 15th place and weaker than us (55 against 60) clears both refusals. The single
    // trainer entry lets his departure be seen as the list emptying.
    DefeatFixture() {
        s.TeamPos[7] = 15;
        s.pos = 15;
        s.totpower = 60;
        s.TeamPower[7] = 55;
        g.lists.CboTrainer.items = {"Προπονητής"};
        g.lists.CboTrainer.selected = 0;
    }
};

TEST_F(DefeatFixture, TrainerOfSeventyFiveRaisesNoObjection) {
    // At 75 the trainer stays silent, so the offer is the only box and 30 million is added to the
    // 200.
    s.trainer = 75;
    host.answer(BoxAnswer::Yes);
    EXPECT_TRUE(b14Click(g));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::FixDefeatOffer);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(host.boxes[0].text, "Εντάξει. Σου δίνουμε 30.000.000 για να χάσεις το παιχνίδι.");
    EXPECT_EQ(s.Money, Currency(230 * M));
    EXPECT_EQ(s.matchloose, 1);
    EXPECT_EQ(s.trainer, 75);
    EXPECT_EQ(host.cues.back(), Cue::TMoney);
}

TEST_F(DefeatFixture, TrainerOfNinetyLeavesAndGivesBackHalfHisAbility) {
    s.trainer = 90;
    // Two Yes answers: one for the offer and one for the trainer's objection.
    host.answer(BoxAnswer::Yes).answer(BoxAnswer::Yes);
    EXPECT_TRUE(b14Click(g)); // no draw: at 90 he always leaves
    // The boxes come in order: the offer, the objection, the trainer's farewell and the returned
    // money.
    ASSERT_EQ(host.boxes.size(), 4u);
    EXPECT_EQ(host.boxes[1].id, Question::TrainerObjectsToSale);
    EXPECT_EQ(host.boxes[1].title, "Στήσιμο ήττας:");
    EXPECT_EQ(host.boxes[2].text, "Γειά... Φεύγω από αυτήν την σάπια ομάδα! ");
    EXPECT_EQ(host.boxes[2].title, "Ο προπονητής λέει:");
    // Half of 90, in millions, is 45000000.
    EXPECT_EQ(host.boxes[3].text, "45000000 επιστράφηκαν από τον προπονητή.");
    EXPECT_EQ(host.boxes[3].title, "Επιστροφή χρημάτων:");
    EXPECT_EQ(s.trainer, 0);
    EXPECT_TRUE(g.lists.CboTrainer.items.empty());
    // 45.000.000 from the trainer and the 30.000.000 of the sale.
    EXPECT_EQ(s.Money, Currency(275 * M));
    EXPECT_EQ(s.matchloose, 1);
}

TEST_F(DefeatFixture, TrainerInBetweenLeavesOnHalfTheDraws) {
    struct Case {
        int die;
        bool leaves;
    };
    // A die of 5 out of 10 makes the trainer leave and 6 keeps him.
    for (const Case c : {Case{5, true}, Case{6, false}}) {
        SCOPED_TRACE(c.die);
        clearRecords();
        s.matchloose = 0;
        s.Money = Currency(200 * M);
        s.trainer = 81;
        // Money, trainer and list are restored each case because a departure zeroes the trainer
        // and empties CboTrainer.
        s.totpower = 60; // the departure of the first case weakened the club
        g.lists.CboTrainer.items = {"Προπονητής"};
        // Scripts the one draw of 10 that a trainer strictly between 75 and 90 takes.
        rnd.pushDie(c.die, 10);
        host.answer(BoxAnswer::Yes).answer(BoxAnswer::Yes);
        EXPECT_TRUE(b14Click(g));
        EXPECT_EQ(s.trainer, c.leaves ? 0 : 81);
        // 40.500.000 back from a trainer of 81.
        EXPECT_EQ(s.Money, c.leaves ? Currency(270'500'000) : Currency(230 * M));
        EXPECT_EQ(s.matchloose, 1);
    }
}

TEST_F(DefeatFixture, NoToTheTrainerCallsTheSaleOff) {
    s.trainer = 95;
    // Answering No to the objection cancels the whole sale: no money moves, the trainer stays and
    // no defeat is recorded.
    host.answer(BoxAnswer::Yes).answer(BoxAnswer::No);
    EXPECT_FALSE(b14Click(g));
    EXPECT_EQ(s.trainer, 95);
    EXPECT_EQ(s.Money, Currency(200 * M));
    EXPECT_FALSE(fixedAtAll());
}

// --- The referee ---

TEST_F(FixingFixture, RefereeCallsThePoliceAndKnowsItTheSecondTime) {
    s.week = 6;
    // A die of 1 out of 5 in week 6 makes the referee call the police.
    rnd.pushDie(1, 5);
    EXPECT_FALSE(b6Click(g));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::BribeCallsPolice);
    EXPECT_EQ(host.boxes[0].title, "Ο διαιτητής λέει:");
    EXPECT_EQ(host.boxes[0].text, "Πως τολμάς! Θα φωνάξω την αστυνομία!!!");
    // Both the police and the attempt are counted, but no bribe is recorded as paid.
    EXPECT_EQ(s.police, 1);
    EXPECT_EQ(s.bribeattemp, 1);
    EXPECT_EQ(s.Bribe, 0);

    clearRecords();
    // With police already set, the refusal comes without a draw and before any payment.
    EXPECT_FALSE(b6Click(g)); // no second draw
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::BribePoliceKnow);
    EXPECT_EQ(host.boxes[0].text, "Η αστυνομία έχει ήδη τα στοιχεία σου!");
    EXPECT_EQ(s.Money, Currency(200 * M));
}

TEST_F(FixingFixture, RefereeNeverCallsThePoliceEarlyLateOrBeforeATrial) {
    struct Case {
        int week;
        int Trial;
        bool police;
    };
    // Weeks 6 and 29 can bring the police, while weeks 5 and 30 cannot. A trial due in week 15,
    // seen from week 12, also stops it.
    const Case cases[] = {
        {5, 0, false}, {6, 0, true}, {29, 0, true}, {30, 0, false}, {12, 15, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "week " << c.week << " trial " << c.Trial);
        clearRecords();
        s.week = c.week;
        s.Trial = c.Trial;
        // The counters are cleared because a police case leaves police set, which would refuse
        // every later case.
        s.police = s.bribeattemp = s.Bribe = 0;
        s.Money = Currency(200 * M);
        rnd.pushDie(1, 5);
        // Where the police stay away the referee names his price, and the queued Yes pays it.
        if (!c.police) host.answer(BoxAnswer::Yes);
        EXPECT_EQ(b6Click(g), !c.police);
        EXPECT_EQ(s.police, c.police ? 1 : 0);
        EXPECT_EQ(s.Bribe, c.police ? 0 : 1);
        // A paid referee costs 15 million: 200 − 15 = 185.
        EXPECT_EQ(s.Money, Currency(c.police ? 200 * M : 185 * M));
        if (!c.police) {
            EXPECT_EQ(host.boxes[0].text, "Εντάξει αλλά θα σου κοστίσει 15.000.000!");
        }
    }
}

TEST_F(FixingFixture, RefereeRefusalsInTheirOrder) {
    struct Case {
        std::function<void(GameState&)> set;
        Question id;
    };
    // Each case changes one field from the nextMatch(7) base. Clubs 1 and 14 are refused as big
    // clubs, and clubs 9 and 11 as having already paid.
    const Case cases[] = {
        {[](GameState& st) { st.Bribe = 1; }, Question::BribeAlreadyPaid},
        {[](GameState& st) { st.matchvic = 1; }, Question::BribeNotNeeded},
        {[](GameState& st) { st.opon = 1; }, Question::BribeBigClub},
        {[](GameState& st) { st.opon = 14; }, Question::BribeBigClub},
        {[](GameState& st) { st.opon = 9; }, Question::BribeOpponentPaid},
        {[](GameState& st) { st.opon = 11; }, Question::BribeOpponentPaid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.id));
        clearRecords();
        nextMatch(7);
        // nextMatch does not reset these, and an earlier case set one of them.
        s.Bribe = s.matchvic = 0;
        c.set(s);
        // Only the box matters here, so the result is not checked.
        b6Click(g);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id, c.id);
        EXPECT_EQ(s.Money, Currency(200 * M));
    }
    // After the loop only the last case's box remains, so the text names club 11.
    EXPECT_EQ(host.boxes[0].text,
              "Λυπάμαι, η ομάδα " + s.TeamNames[11] + " με έχει πληρώσει ήδη για αυτόν τον αγώνα!");
}

TEST_F(FixingFixture, RefereeBoughtByTheOpponentChangesSidesForMore) {
    struct Case {
        int ChaWon;
        std::int64_t millions;
    };
    for (const Case c : {Case{0, 30}, Case{2, 50}}) {
        SCOPED_TRACE(c.ChaWon);
        clearRecords();
        s.Bribe = 0;
        // The opponent has already bought the referee.
        s.Eneref = 1;
        s.ChaWon = c.ChaWon;
        s.Money = Currency(200 * M);
        // Club 7 buys him back for 30 million when no title is won, and for 50 million at two
        // titles.
        host.answer(BoxAnswer::Yes);
        EXPECT_TRUE(b6Click(g)); // no draw
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id, Question::BribeOutbid);
        if (c.ChaWon == 0) {
            // The message names Requester, which nextMatch set to the opponent's name.
            EXPECT_EQ(host.boxes[0].text,
                      "Η ομάδα " + s.Requester +
                          " με πληρώνει ήδη για αυτόν τον αγώνα, αλλά με 30.000.000 είμαι δικός "
                          "σου!");
        }
        EXPECT_EQ(s.Money, Currency((200 - c.millions) * M));
        EXPECT_EQ(s.Bribe, 1);
        // Paying takes the referee back: Bribe is set and Eneref cleared.
        EXPECT_EQ(s.Eneref, 0);
    }
}

// --- The offer to sell ---

// The newspaper has just been closed in week 20; the opponent, club 7, is
// 16th and two points from safety.
struct OfferFixture : FixingFixture {
    OfferFixture() { freshWeek(); }

    void freshWeek() {
        clearRecords();
        nextMatch(7);
        s.week = 20; // g = 105 - 60 = 45 points
        s.pos = 16;
        s.Strength = 0;
        s.Evnt = s.Eneref = s.matchloose = 0;
        s.SponFa = s.Sponsorship = 0;
        s.trainer = 60;
        // Place k has 60 − 2k points, so 15th has 30 and 16th has 28, two apart.
        for (int k = 1; k <= 18; ++k)
            g.lists.table[static_cast<std::size_t>(k)].points = 60 - 2 * k;
    }
};

TEST_F(OfferFixture, WhenTheOpponentPhones) {
    struct Case {
        const char* what;
        std::function<void(Game&)> set;
        bool offer;
    };
    // The points gap allowed in week 20 is 45, so a gap of 46 refuses. In week 34 the allowed gap
    // is 105 − 102 = 3, so a gap of 4 refuses. The offer comes only near the top or the bottom,
    // never from clubs 1 or 14, and never after the last match.
    const Case cases[] = {
        {"relegation fight", [](Game&) {}, true},
        {"15th against 16th", [](Game& gg) { gg.s.pos = 15; }, true},
        {"title race", [](Game& gg) { gg.s.pos = 3; }, true},
        {"leader against second", [](Game& gg) { gg.s.pos = 1; }, true},
        {"mid-table", [](Game& gg) { gg.s.pos = 10; }, false},
        {"sixth", [](Game& gg) { gg.s.pos = 6; }, false},
        {"stronger opponent", [](Game& gg) { gg.s.Strength = 200; }, false},
        {"points too far apart",
         [](Game& gg) { gg.lists.table[16].points = gg.lists.table[15].points - 46; }, false},
        {"week 34, g = 3",
         [](Game& gg) {
             gg.s.week = 34;
             gg.lists.table[16].points = gg.lists.table[15].points - 4;
         },
         false},
        {"after the last match", [](Game& gg) { gg.s.week = 35; }, false},
        {"club 1", [](Game& gg) { gg.s.opon = 1; }, false},
        {"club 14", [](Game& gg) { gg.s.opon = 14; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshWeek();
        c.set(g);
        EXPECT_EQ(offerToSellMatch(g), c.offer);
        EXPECT_EQ(host.wasShown(Screen::frmPlease), c.offer);
        EXPECT_EQ(s.Evnt, c.offer ? 1 : 0);
        EXPECT_EQ(s.Eneref, c.offer ? 1 : 0);
        // The club's strength is taken afresh either way.
        EXPECT_EQ(s.mystr, s.totpower);
    }
}

TEST_F(OfferFixture, OfferHidesTheSponsorUntilItIsAnswered) {
    for (bool sell : {true, false}) {
        SCOPED_TRACE(sell);
        freshWeek();
        // With the sponsor pending, its screen is hidden first and frmPlease is shown over it.
        s.SponFa = 1;
        ASSERT_TRUE(offerToSellMatch(g));
        ASSERT_EQ(host.screens.size(), 2u);
        EXPECT_EQ(host.screens[0].screen, Screen::frmSponsor);
        EXPECT_FALSE(host.screens[0].shown);
        EXPECT_EQ(host.screens[1].screen, Screen::frmPlease);
        EXPECT_TRUE(host.screens[1].shown);
        // The offer's label names the opponent.
        EXPECT_EQ(pleaseView(g).lblReq, s.TeamNames[7]);
        EXPECT_EQ(host.cues.back(), Cue::Phone);

        host.screens.clear();
        host.cues.clear();
        if (sell) {
            b74Click(g);
        } else {
            b75Click(g);
        }
        // Answering either way hides the offer and shows the sponsor again.
        ASSERT_EQ(host.screens.size(), 2u);
        EXPECT_EQ(host.screens[0].screen, Screen::frmPlease);
        EXPECT_FALSE(host.screens[0].shown);
        EXPECT_EQ(host.screens[1].screen, Screen::frmSponsor);
        EXPECT_TRUE(host.screens[1].shown);
        EXPECT_EQ(host.cues.front(), Cue::kubi);
        EXPECT_EQ(s.matchloose, sell ? 1 : 0);
        // Selling adds 50 million and clears Eneref. Refusing keeps Eneref set and warns that the
        // opponent is bribing the referee.
        EXPECT_EQ(s.Money, Currency((sell ? 250 : 200) * M));
        EXPECT_EQ(s.Eneref, sell ? 0 : 1);
        if (!sell) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].id, Question::OpponentBribesReferee);
            EXPECT_EQ(host.boxes[0].title, "Προειδοποίηση:");
            EXPECT_EQ(host.boxes[0].text, "Πρόεδρε προσοχή! Η ομάδα " + s.TeamNames[7] +
                                              " προσπαθεί να δωροδοκήσει τον διαιτητή!");
        }
    }
}

TEST_F(OfferFixture, SignedSponsorIsNotShownAgain) {
    s.SponFa = 1;
    // A signed sponsorship keeps the sponsor screen from coming back after the answer.
    s.Sponsorship = 1;
    ASSERT_TRUE(offerToSellMatch(g));
    host.screens.clear();
    b75Click(g);
    EXPECT_FALSE(host.wasShown(Screen::frmSponsor));
}

TEST_F(OfferFixture, SaleOverTheTrainerWhoLeaves) {
    s.trainer = 90;
    g.lists.CboTrainer.items = {"Προπονητής"};
    ASSERT_TRUE(offerToSellMatch(g));
    // The single Yes answers the trainer's objection.
    host.answer(BoxAnswer::Yes);
    b74Click(g);
    EXPECT_EQ(s.trainer, 0);
    // The trainer of 90 returns 45 million on top of the sale's 50 million.
    EXPECT_EQ(s.Money, Currency((200 + 45 + 50) * M));
    EXPECT_EQ(s.matchloose, 1);
    EXPECT_EQ(s.Eneref, 0);
}

TEST_F(OfferFixture, DoubleChampionHearsNoWarning) {
    // At two titles, refusing the offer brings no warning, though the opponent still pays the
    // referee.
    s.ChaWon = 2;
    ASSERT_TRUE(offerToSellMatch(g));
    b75Click(g);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(s.Eneref, 1);
}

} // namespace
} // namespace zelvoria::test
