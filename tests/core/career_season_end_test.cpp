// SPDX-License-Identifier: GPL-3.0-or-later
#include <set>

#include "career_fixture.h"
#include "core/career/season_end.h"
#include "core/career/summer_camp.h"
#include "core/results/newspaper.h"
#include "core/season/calendar.h"
#include "core/season/week_cycle.h"
#include "core/state/strength.h"

namespace zelvoria::test {
namespace {

// Titles and opening texts of the boxes; each offer text ends with the price appended.
const std::string kScoreTitle = "Σκορ παιχνιδιού:";
const std::string kOfferTitle = "Ο προπονητής λέει:";
const std::string kFirstOffer =
    "Είναι ένας καλός παίκτης που θέλω να αγοράσω. Πρέπει να πληρώσουμε ";
const std::string kSecondOffer =
    "Είναι κι άλλος ένας καλός παίκτης που θέλω να αγοράσω. Πρέπει να πληρώσουμε ";

// One row per case: position and season in, then the award, the Europe value afterwards, and how
// often the UEFA draw and the Champions League entry run.
struct AwardCase {
    int position, year;
    std::int64_t award;
    int europe;
    int uefaDraws, championsLeague;
};

// The award and the European place by final position and season; a place
// held last season does not carry over.
TEST_F(CareerFixture, AwardsByPositionAndSeason) {
    // The award is a base of 1.897 less 103 per place below first, plus a bonus for the top places
    // that shrinks with the season. For example, position 16 gives 1.897 - 15 × 103 = 352 and
    // position 18 gives 146. Fifth place gets a bonus and a UEFA place only in season 1.
    const std::vector<AwardCase> cases = {
        {1, 1, 1'897 + 500'000, 1, 0, 1},
        {1, 2, 1'897 + 400'000, 1, 0, 1},
        {1, 7, 1'897 + 30'000, 1, 0, 1},
        {1, 10, 1'897 + 15'000, 1, 0, 1},
        {2, 1, 1'794 + 100'000, 2, 1, 0},
        {3, 3, 1'691 + 35'000, 2, 1, 0},
        {4, 4, 1'588 + 15'000, 2, 1, 0},
        {4, 5, 1'588 + 2'000, 2, 1, 0},
        {5, 1, 1'485 + 70'000, 2, 1, 0},
        {5, 2, 1'485, 0, 0, 0},
        {6, 1, 1'382, 0, 0, 0},
        {16, 3, 352, 0, 0, 0},
        {18, 9, 146, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position) + " season " +
                     std::to_string(c.year));
        EXPECT_EQ(seasonAward(c.position, c.year), Money(c.award));

        // Resets the call counters so the counts below belong to this case alone.
        g.career.calls = {};
        s.week = 35;
        s.Year = c.year;
        s.Mypos = c.position;
        // Every case starts with last season's UEFA place, so a 0 afterwards shows the place was
        // cleared, not inherited.
        s.Europe = 2; // last season's place
        s.Gamescore = 1'000;
        s.ChaWon = 0;
        Finseason(g);
        // Gamescore rises by exactly the award from its start of 1.000.
        EXPECT_EQ(s.Gamescore, Money(1'000 + c.award));
        EXPECT_EQ(s.Europe, c.europe);
        EXPECT_EQ(s.ChaWon, c.position == 1 ? 1 : 0);
        EXPECT_EQ(g.career.calls.Uefa, c.uefaDraws);
        EXPECT_EQ(g.career.calls.championsLeagueEntry, c.championsLeague);
    }
}

// The champion of the first season, reached by closing the last newspaper:
// the award, the title, the pool refilled and the Champions League entry.
TEST_F(CareerFixture, ChampionOfSeasonOneAfterTheLastNewspaper) {
    // The hook checks that Europe and the 32-club pool are already set when the entry runs, so the
    // settlement must fill them first.
    int entries = 0;
    g.career.hooks.championsLeagueEntry = [&](Game& game) {
        ++entries;
        EXPECT_EQ(game.s.Europe, 1);
        EXPECT_EQ(game.s.Eurolist, 32);
    };
    s.Year = 1;
    s.Mypos = 1;
    // BlMail, Leg and a pool cut to 5 all hold values the close has to reset or refill.
    s.BlMail = 1;
    s.Leg = 4;
    g.lists.List1.resize(5);
    s.Eurolist = 5;
    s.Rage = 0;
    closeNewspaper(g);
    // 501.897 is the season 1 champion's award, 1.897 + 500.000, added to a zero score.
    EXPECT_EQ(s.Gamescore, Money(501'897));
    EXPECT_EQ(s.Europe, 1);
    EXPECT_EQ(s.ChaWon, 1);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(s.BlMail, 0);
    EXPECT_EQ(s.Leg, 0);
    ASSERT_EQ(g.lists.List1.size(), 32u);
    // The refilled pool starts with the own club, and List2 is an exact copy of List1.
    EXPECT_EQ(g.lists.List1.front(), s.TeamNames[kOwnClub]);
    EXPECT_EQ(g.lists.List2, g.lists.List1);
    EXPECT_FALSE(optionsButtonEnabled(g));

    // Any other week the settlement does nothing.
    s.week = 20;
    // Finseason settles only at week 35, the week each case above sets; week 20 leaves the score
    // and the entry count as they were.
    Finseason(g);
    EXPECT_EQ(s.Gamescore, Money(501'897));
    EXPECT_EQ(entries, 1);
}

// boxes and cues hold only the expected beginning of what the click shows; the checks below
// compare prefixes.
struct VerdictCase {
    const char* name;
    int tycha, tyuefa, europe, mypos;
    std::vector<std::pair<std::string, std::string>> boxes; // title, text, before the summer
    std::vector<Cue> cues;
    int europeAfter;
    int uefaDraws, championsLeague;
};

// The tests of the season-end click in their order; every path but
// relegation goes on into the summer.
TEST_F(CareerFixture, SeasonEndVerdictsInTheirOrder) {
    // The club's own name appears in the title-winner's box.
    const std::string team = s.TeamNames[kOwnClub];
    const std::string cl = "Πρόεδρε, η ομάδα μας προκρίθηκε στο Champions League!";
    const std::string uefa = "Πρόεδρε, η ομάδα μας προκρίθηκε στο κύπελλο UEFA!";
    const std::string score = "Το Σκορ σου είναι 5000";
    const std::vector<VerdictCase> cases = {
        {"cup holder",
         1,
         0,
         0,
         17,
         {{"Συγχαρητήρια:", cl}, {kScoreTitle, score}},
         {Cue::kubi, Cue::Champ},
         1,
         0,
         1},
        {"cup holder with a UEFA place",
         1,
         0,
         2,
         3,
         {{"Συγχαρητήρια:", cl}, {kScoreTitle, score}},
         {Cue::kubi, Cue::Champ},
         1,
         0,
         1},
        {"UEFA holder",
         0,
         1,
         0,
         16,
         {{"Συγχαρητήρια:", uefa}, {kScoreTitle, score}},
         {Cue::kubi, Cue::goall},
         2,
         1,
         0},
        {"UEFA place",
         0,
         1,
         2,
         3,
         {{"Συγχαρητήρια:", uefa}, {kScoreTitle, score}},
         {Cue::kubi, Cue::goall},
         2,
         0,
         0},
        {"title",
         0,
         0,
         1,
         1,
         {{"Συγχαρητήρια:", "Η ομάδα " + team + " κερδίζει το πρωτάθλημα!"},
          {"Συγχαρητήρια:", "Πρόεδρε, η ομάδα μας προκρίθηκε στο Champions League"},
          {kScoreTitle, score}},
         {Cue::kubi, Cue::Champ},
         1,
         0,
         0},
        {"middle of the table",
         0,
         0,
         0,
         15,
         {{"Κατέλαβες την 15 θέση.", score}},
         {Cue::kubi},
         0,
         0,
         0},
    };
    // The counts in the cases show the UEFA draw runs only for the UEFA holder whose place was not
    // already 2. The Champions League entry runs for the cup holder but not for a title that
    // already had Europe 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.boxes.clear();
        host.cues.clear();
        // The one No refuses the trainer's offer, so the summer goes on without a purchase.
        host.answers = {BoxAnswer::No}; // the trainer's offer
        // A fresh Career clears the call counters; hofDir keeps any hall-of-fame file inside the
        // test directory.
        g.career = Career{};
        g.career.hofDir = dir.path;
        s.week = 35;
        s.Year = 3;
        s.TYCha = c.tycha;
        s.TYUefa = c.tyuefa;
        s.Europe = c.europe;
        s.Mypos = c.mypos;
        s.Gamescore = 5'000;
        s.condition = 80;
        command12Click(g);

        ASSERT_GE(host.boxes.size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(host.boxes[i].title, c.boxes[i].first);
            EXPECT_EQ(host.boxes[i].text, c.boxes[i].second);
        }
        // The box right after the verdicts must be the first box of the summer, the TV rights.
        EXPECT_EQ(host.boxes[c.boxes.size()].title, "Τηλεοπτικά δικαιώματα:");
        EXPECT_EQ(std::vector<Cue>(host.cues.begin(), host.cues.begin() + c.cues.size()), c.cues);
        EXPECT_EQ(s.Europe, c.europeAfter);
        EXPECT_EQ(g.career.calls.Uefa, c.uefaDraws);
        EXPECT_EQ(g.career.calls.championsLeagueEntry, c.championsLeague);
        // Both cup-holder flags are cleared, the year moves on and the week goes back to 1 on
        // every path.
        EXPECT_EQ(s.TYCha, 0);
        EXPECT_EQ(s.TYUefa, 0);
        EXPECT_EQ(s.Year, 4);
        EXPECT_EQ(s.week, 1);
        EXPECT_EQ(careerEnd(g), CareerEnd::None);
    }
}

// Relegation ends the program: no score, no summer, no hall of fame.
TEST_F(CareerFixture, RelegationEndsTheProgram) {
    // Positions 16 to 18 are the relegation places.
    for (int position : {16, 17, 18}) {
        SCOPED_TRACE(position);
        host.boxes.clear();
        host.cues.clear();
        host.screens.clear();
        g.career = Career{};
        g.career.hofDir = dir.path;
        s.week = 35;
        s.Year = 4;
        s.Mypos = position;
        s.Europe = 0;
        s.Money = 10'000'000;
        // Finseason runs first, so the award is already counted and the click can be shown to
        // leave the score alone.
        Finseason(g);
        const Money score = s.Gamescore;
        command12Click(g);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
        EXPECT_EQ(host.boxes[0].title, "Ήταν ένα φριχτό παίχνίδι!");
        EXPECT_EQ(host.boxes[0].text,
                  "Πρόεδρε απέτυχες! Η ομάδα " + s.TeamNames[kOwnClub] + " υποβιβάζεται!");
        // Relegation plays these three cues and nothing else.
        EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::itta, Cue::mapa}));
        EXPECT_EQ(careerEnd(g), CareerEnd::Relegated);
        EXPECT_EQ(g.career.calls.endProgram, 1);
        EXPECT_FALSE(host.wasShown(Screen::frmHof));
        EXPECT_FALSE(host.wasShown(Screen::frmPrepar));
        // No hall-of-fame file is written in the test directory.
        EXPECT_FALSE(dir.has("Hof"));
        EXPECT_EQ(s.Gamescore, score);
        EXPECT_EQ(s.Money, Money(10'000'000));
        // Week and year stay at the season's end because no summer follows.
        EXPECT_EQ(s.week, 35);
        EXPECT_EQ(s.Year, 4);

        // A second click does nothing more.
        command12Click(g);
        EXPECT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(g.career.calls.endProgram, 1);
    }
}

// The summer of a third-placed club with a poor ground: the lump sums, the
// summer's money, the warning, the new season's calendar and the camp screen.
TEST_F(CareerFixture, SummerMoneyAndTheNewSeason) {
    // Third place in season 1 with a UEFA place, a ground at 60 and nonzero Prepare, TYCha,
    // GroupScore and Trial; the checks below show which of these the summer resets.
    s.Year = 1;
    s.Mypos = 3;
    s.Europe = 2;
    s.condition = 60;
    s.Personal = 1'000'000;
    s.Totbill = 3'000'000;
    s.Money = 100'000'000;
    s.Prepare = 12;
    s.TYCha = 1;
    s.GroupScore = {0, 9, 6, 3, 1};
    s.Trial = 1;
    host.answer(BoxAnswer::No);
    Finseason2(g);

    // TV rights are 60.000.000 - 1.500.713 × position, plus 30.000.000 with a European place:
    // 60.000.000 - 4.502.139 + 30.000.000 = 85.497.861. Boards are 30.000.000 - 500.237 × position
    // + 300.000 × condition: 30.000.000 - 1.500.711 + 18.000.000 = 46.499.289.
    const std::vector<std::string> expected = {
        "Τα έσοδα μας για φέτος είναι 85497861",
        "Τα κέρδη μας για φέτος είναι 46499289",
        "Πρόεδρε το γήπεδό μας είναι χάλια! Για να μπορέσουμε να παίξουμε στην Ευρώπη πρέπει το "
        "επίπεδο του γηπέδου μας να είναι τουλάxιστον στο 70%. Αν δεν το βελτιώσουμε μέχρι τον "
        "πρώτο ευρωπαϊκό αγώνα η ΟΥΕΦΑ θα μας αποκλείσει!",
        kFirstOffer + "48750000",
    };
    EXPECT_EQ(texts(), expected);
    EXPECT_EQ(host.titles(),
              (std::vector<std::string>{"Τηλεοπτικά δικαιώματα:", "Διαφημιστικές πινακίδες:",
                                        "Συμμετοχή στα κύπελλα Ευρώπης", kOfferTitle}));
    EXPECT_EQ(s.Money, Money(100'000'000 + 85'497'861 + 46'499'289 - 24'000'000));
    EXPECT_EQ(g.career.lastSeason.tv, Money(85'497'861));
    EXPECT_EQ(g.career.lastSeason.boards, Money(46'499'289));
    EXPECT_EQ(g.career.lastSeason.Year, 1);
    EXPECT_EQ(s.week, 1);
    EXPECT_EQ(s.Year, 2);
    EXPECT_EQ(s.Prepare, 0);
    EXPECT_EQ(s.TYCha, 0);
    EXPECT_EQ(s.GroupScore, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(s.opon, 3);
    // Trial was 1, so the trial button was called once.
    EXPECT_EQ(g.career.calls.trialButton, 1);
    EXPECT_TRUE(host.wasShown(Screen::frmPrepar));
    // The camp screen shows the money after the summer.
    EXPECT_EQ(preparScreen(g).Label3, s.Money.plain());

    // The fixture lists are the even season's.
    Lists even = g.lists;
    // Afterload for year 2 rebuilds the same lists; going back to year 1 gives different ones, so
    // the lists depend on the season.
    Afterload(g);
    EXPECT_EQ(g.lists.fixtureLists, even.fixtureLists);
    s.Year = 1;
    Afterload(g);
    EXPECT_NE(g.lists.fixtureLists, even.fixtureLists);
}

// Without a European place no warning about the ground and no 30.000.000.
TEST_F(CareerFixture, LastOfTheSafePlacesGetsLessAndNoWarning) {
    s.Year = 4;
    s.Mypos = 15;
    s.Europe = 0;
    s.condition = 10;
    s.Money = 0;
    s.Personal = 0;
    s.Totbill = 0;
    host.answer(BoxAnswer::No);
    Finseason2(g);
    // Position 15 without Europe: 60.000.000 - 22.510.695 = 37.489.305, and boards 30.000.000 -
    // 7.503.555 + 3.000.000 = 25.496.445.
    EXPECT_EQ(texts()[0], "Τα έσοδα μας για φέτος είναι 37489305");
    EXPECT_EQ(texts()[1], "Τα κέρδη μας για φέτος είναι 25496445");
    EXPECT_EQ(texts()[2], kFirstOffer + std::to_string(750'000 * 65));
    EXPECT_EQ(s.opon, 16);
    // Trial is left as the fixture sets it, so the trial button is not called.
    EXPECT_EQ(g.career.calls.trialButton, 0);
}

// Trainer, season and titles in; the offered ability out.
struct AbilityCase {
    int trainer, year, titles, tran;
};

TEST(TrainerOffers, AbilityAndPrice) {
    const std::vector<AbilityCase> cases = {
        {95, 2, 0, 100},  {100, 8, 0, 120}, {95, 5, 1, 105}, {100, 6, 0, 110},
        {100, 7, 2, 120}, {90, 9, 0, 100},  {55, 1, 0, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.trainer) + " in season " + std::to_string(c.year));
        EXPECT_EQ(offeredAbility(c.trainer, c.year, c.titles), c.tran);
    }
    // 750.000 per point: ability 100 costs 75.000.000 and 120 costs 90.000.000.
    EXPECT_EQ(offeredPrice(100), Money(75'000'000));
    EXPECT_EQ(offeredPrice(120), Money(90'000'000));
}

TEST(TrainerOffers, NamesOfEverySeasonAreFiveDistinctNames) {
    std::set<std::string> all;
    // Names are indexed from 1 to 5; 45 distinct names over 9 seasons means no name is repeated
    // anywhere.
    for (int year = 1; year <= 9; ++year) {
        for (int k = 1; k <= 5; ++k) {
            const std::string& name = offeredNames(year)[static_cast<std::size_t>(k)];
            EXPECT_FALSE(name.empty());
            EXPECT_NE(name.find('.'), std::string::npos) << name;
            all.insert(name);
        }
    }
    EXPECT_EQ(all.size(), 45u);
    // The offer text is the name, a space, then the ability followed by a percent sign.
    EXPECT_EQ(offeredText(2, 1, 100), offeredNames(2)[1] + " 100%");
}

// Two purchases of a trainer of 95 after season 2: the empty slots fill in
// order, the squad list takes the texts in place, the second name differs.
TEST_F(ExactCareerFixture, TwoPurchasesFillTheEmptySlots) {
    // Slots 4 and 9 are emptied, and with them squad-list items 3 and 8, which sit one index lower
    // than their slots.
    s.Year = 2;
    s.trainer = 95;
    s.Mypos = 10;
    s.Money = 1'000'000'000;
    s.Personal = 0;
    s.Totbill = 0;
    s.Tplayer[4] = 0;
    s.Tplayer[9] = 0;
    s.Players = 14;
    g.lists.CboSquad.items[3] = "";
    g.lists.CboSquad.items[8] = "";
    rnd.pushDie(5, 5).pushDie(5, 5); // the second draw repeats the first: it becomes 4
    host.answer(BoxAnswer::Yes).answer(BoxAnswer::Yes);
    // Position 10 without Europe: TV rights 60.000.000 - 15.007.130, boards 30.000.000 - 5.002.370
    // plus 300.000 per point of condition.
    const Money before = s.Money + Money(60'000'000 - 15'007'130) +
                         Money(30'000'000 - 5'002'370 + 300'000 * s.condition);
    Finseason2(g);

    EXPECT_EQ(host.boxes[2].text, kFirstOffer + "75000000");
    EXPECT_EQ(host.boxes[3].text, kSecondOffer + "75000000");
    // Two purchases at 75.000.000 each, for a trainer of 95 in season 2, who offers ability 100.
    EXPECT_EQ(s.Money, before - Money(150'000'000));
    EXPECT_EQ(s.Tplayer[4], 100);
    EXPECT_EQ(s.Tplayer[9], 100);
    EXPECT_EQ(s.Emp, 8);
    EXPECT_EQ(s.Players, 16);
    // The first draw, name 5, goes to the first empty slot; the repeated second draw becomes name
    // 4.
    EXPECT_EQ(g.lists.CboSquad.items[3], offeredNames(2)[5] + " 100%");
    EXPECT_EQ(g.lists.CboSquad.items[8], offeredNames(2)[4] + " 100%");
    EXPECT_EQ(g.career.lastSeason.offers, 2);
    // Both pairs of dice were used; a leftover die would mean a draw was skipped.
    EXPECT_EQ(rnd.remaining(), 0u);
}

// In a full squad the first player at or under the search bound goes: the
// bound starts at totpower - 90, is raised by 10 to at least 10, then by 1.
TEST(TrainerOffers, PlacementInAFullSquad) {
    // Index 0 is unused; slots 1 to 16 hold the squad.
    GameState s;
    s.Tplayer = {0, 50, 50, 50, 50, 50, 50, 40, 50, 50, 50, 50, 40, 50, 50, 50, 50};
    s.totpower = 60;
    EXPECT_EQ(placementSlot(s), 7); // bound 10 raised to 40: the first of the two weakest
    s.totpower = 135;               // bound 45: slot 7 still the first at or under it
    EXPECT_EQ(placementSlot(s), 7);
    s.totpower = 141; // bound 51: the first slot qualifies
    EXPECT_EQ(placementSlot(s), 1);
    s.Tplayer[12] = 0;
    EXPECT_EQ(placementSlot(s), 12); // an empty slot comes first
}

// A full squad takes the player in the weakest place; Players stays 16.
TEST_F(CareerFixture, PurchaseReplacesTheWeakestOfAFullSquad) {
    // Trainer 100 in season 8 offers ability 120 at 90.000.000.
    s.Year = 8;
    s.trainer = 100;
    s.Money = 200'000'000;
    s.Personal = 0;
    s.Totbill = 0;
    s.Mypos = 10;
    s.Tplayer = {0, 80, 80, 70, 80, 80, 80, 80, 60, 80, 80, 80, 60, 80, 80, 80, 80};
    s.Players = 16;
    s.totpower = 85;
    host.answer(BoxAnswer::Yes).answer(BoxAnswer::No);
    Finseason2(g);
    EXPECT_EQ(host.boxes[2].text, kFirstOffer + "90000000");
    // totpower 85 gives a bound of -5, raised by 10 to 15 and then by 1 up to 60. Slot 8 is the
    // first at that value, so slot 12 keeps its player.
    EXPECT_EQ(s.Tplayer[8], 120);
    EXPECT_EQ(s.Tplayer[12], 60);
    EXPECT_EQ(s.Emp, 7);
    EXPECT_EQ(s.Players, 16);
    // Squad-list item 7 belongs to slot 8.
    EXPECT_EQ(g.lists.CboSquad.items[7], offeredNames(8)[3] + " 120%");
    EXPECT_EQ(g.career.lastSeason.offers, 1);
    EXPECT_EQ(host.boxes.size(), 4u); // the No ends the offers
}

// Not enough money: the refusal, nothing bought, no second offer.
TEST_F(CareerFixture, PurchaseTheMoneyDoesNotCover) {
    s.Year = 2;
    s.trainer = 95;
    s.Mypos = 17;
    s.condition = 0;
    s.Personal = 0;
    s.Totbill = 0;
    // Position 17 with condition 0 adds only 60.000.000 - 17 × 1.500.713 and 30.000.000 - 17 ×
    // 500.237.
    s.Money = -70'000'000; // about 75.000.000 short after the lump sums
    const auto squad = s.Tplayer;
    const auto list = g.lists.CboSquad.items;
    host.answer(BoxAnswer::Yes);
    Finseason2(g);
    const Money after =
        Money(-70'000'000) + Money(60'000'000 - 17 * 1'500'713) + Money(30'000'000 - 17 * 500'237);
    // TV rights, boards, the offer and the refusal; no second offer follows.
    ASSERT_EQ(host.boxes.size(), 4u);
    EXPECT_EQ(host.boxes[3].title, "Αποτυχία!");
    EXPECT_EQ(host.boxes[3].text, "Δεν έχεις αρκετά λεφτά!");
    EXPECT_EQ(host.boxes[3].icon, BoxIcon::Critical);
    EXPECT_TRUE(host.played(Cue::mapa));
    EXPECT_EQ(s.Money, after);
    EXPECT_EQ(s.Tplayer, squad);
    EXPECT_EQ(g.lists.CboSquad.items, list);
    EXPECT_EQ(g.career.lastSeason.offers, 0);
}

// After the tenth season the career ends: no money, no offer, the hall of fame.
TEST_F(CareerFixture, TheTenthSeasonEndsTheCareer) {
    // Season 10 ends the career at the click: Finito is set, and money and year stay as they were.
    s.Year = 10;
    s.Mypos = 9;
    s.Gamescore = 1;
    s.Money = 5;
    command12Click(g);
    EXPECT_EQ(s.Finito, 1);
    EXPECT_EQ(s.Money, Money(5));
    EXPECT_EQ(s.Year, 10);
    EXPECT_FALSE(host.wasShown(Screen::frmPrepar));
    EXPECT_TRUE(host.wasShown(Screen::frmHof));
    EXPECT_EQ(careerEnd(g), CareerEnd::Complete);
    // Only the verdict and the end box appear; no summer boxes.
    EXPECT_EQ(host.titles(),
              (std::vector<std::string>{"Κατέλαβες την 9 θέση.", "Τέλος του παιχνιδιού:"}));
}

// From the last newspaper of season 1 through the verdict and the camp into
// week 1 of season 2, where b16 is usable again.
TEST_F(CareerFixture, FromTheLastNewspaperIntoTheNextSeason) {
    s.week = 35;
    s.Mypos = 7;
    s.mypoints = 50;
    // Points left in TeamPoints and the table must be wiped when the new season starts; table
    // index 2 is one below TeamPoints index 3.
    s.TeamPoints[3] = 40;
    g.lists.table[2].points = 44;
    closeNewspaper(g);
    // After the last newspaper only command12 leads on, and b16 stays disabled until the camp is
    // left.
    EXPECT_TRUE(nextEventImages(s).command12);
    EXPECT_FALSE(nextEventImages(s).b16Enabled);
    host.answer(BoxAnswer::No);
    command12Click(g);
    EXPECT_EQ(s.Year, 2);
    EXPECT_TRUE(host.wasShown(Screen::frmPrepar));
    // Leaving the camp starts week 1 with the points cleared and b16 and the options button usable
    // again.
    b72Click(g);
    EXPECT_EQ(s.week, 1);
    EXPECT_EQ(s.mypoints, 0);
    EXPECT_EQ(s.TeamPoints[3], 0);
    EXPECT_EQ(g.lists.table[2].points, 0);
    const NextEventImages images = nextEventImages(s);
    EXPECT_TRUE(images.b16Enabled);
    EXPECT_FALSE(images.b16Covered());
    EXPECT_TRUE(optionsButtonEnabled(g));
    // The informer is called once on entering the new season, and the owner's screen is the last
    // one shown.
    EXPECT_EQ(g.career.calls.informer, 1);
    EXPECT_EQ(host.screens.back().screen, Screen::FrmTeamOwner);
    EXPECT_TRUE(host.screens.back().shown);
}

} // namespace
} // namespace zelvoria::test
