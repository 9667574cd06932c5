// SPDX-License-Identifier: GPL-3.0-or-later
#include <functional>
#include <string>
#include <vector>

#include "core/club/transfers.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

// The new game's squad adds up to 550 with the ground at 40, morale 65 and a
// trainer of 55: team 670, power 61, totpower 60.

std::vector<Question> ids(const WeekHost& host) {
    // Collects the question id of each box the host showed, in the order shown, so a whole
    // dialogue can be compared in one check.
    std::vector<Question> out;
    for (const auto& b : host.boxes)
        out.push_back(b.id);
    return out;
}

// What a refusal or a No must leave as it was.
struct Snapshot {
    Currency Money;
    SquadAbilities Tplayer;
    int Players, trainer, team, power, totpower;
    std::vector<std::string> squad, trainerList, transfer, trainers;

    // Copies money, abilities, counts, the three strength figures and the texts of all four lists.
    // The defaulted == compares every member, so any change a refused click makes shows up as
    // inequality.
    explicit Snapshot(const Game& g)
        : Money(g.s.Money), Tplayer(g.s.Tplayer), Players(g.s.Players), trainer(g.s.trainer),
          team(g.s.team), power(g.s.power), totpower(g.s.totpower), squad(g.lists.CboSquad.items),
          trainerList(g.lists.CboTrainer.items), transfer(g.lists.cboTransfer.items),
          trainers(g.lists.cboTrainers.items) {}
    bool operator==(const Snapshot&) const = default;
};

// Empties squad slot k (1..16) as a sale would.
void emptySlot(Game& g, int k) {
    // Tplayer is indexed from 1 and the squad list from 0, hence k - 1. The strength figures are
    // left alone, so team stays stale until a later rule recomputes it.
    g.s.Tplayer[k] = 0;
    g.lists.CboSquad.items[static_cast<std::size_t>(k - 1)].clear();
    g.s.Players -= 1;
}

TEST_F(WeekFixture, ExactCashBuysAndHiresLeavingNothing) {
    // Buying: slot 3 is free, the first market player costs 80.000.000.
    emptySlot(g, 3); // 550 - 50 = 500
    // The text of position 0 is saved so the test can check it moves into squad entry 2, which is
    // slot 3.
    g.lists.cboTransfer.selected = 0;
    const std::string bought = g.lists.cboTransfer.items[0];
    // Money equal to the price, to show that exact cash is enough and leaves zero.
    s.Money = 80'000'000;
    host.answer(BoxAnswer::Yes);

    ASSERT_TRUE(buyPlayer(g));
    ASSERT_EQ(ids(host), std::vector<Question>{Question::TransferPrice});
    EXPECT_EQ(host.boxes[0].title, "Ο παίκτης λέει:");
    EXPECT_EQ(host.boxes[0].text, "Θέλω 80000000");
    EXPECT_EQ(host.boxes[0].buttons, BoxButtons::YesNo);
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::GiveSound}));
    EXPECT_EQ(s.Money, Currency(0));
    EXPECT_EQ(s.Tplayer[3], 80);
    EXPECT_EQ(s.Players, 16);
    EXPECT_EQ(s.Emp, 2);
    EXPECT_EQ(g.lists.CboSquad.items[2], bought);
    // The bought entry is blanked in place rather than removed, so each market position keeps its
    // price. The selection is then reset to -1.
    EXPECT_EQ(g.lists.cboTransfer.items[0], "");
    EXPECT_EQ(g.lists.cboTransfer.items.size(), 38u); // in place
    EXPECT_EQ(g.lists.cboTransfer.selected, -1);
    // 500 + 80 = 580 abilities. 700 / 11 = 63.6 rounds to power 64.
    EXPECT_EQ(s.team, 700); // 580 + 120
    EXPECT_EQ(s.power, 64);
    EXPECT_EQ(s.totpower, 61); // (65 + 55 + 64) / 3 = 61.3
    EXPECT_TRUE(host.changes.has(Change::Money) && host.changes.has(Change::Power) &&
                host.changes.has(Change::Lists));

    // Hiring: no trainer, the first market trainer costs 50.000.000.
    host.boxes.clear();
    host.cues.clear();
    // The precondition for a hire is no trainer value and an empty trainer list.
    s.trainer = 0;
    g.lists.CboTrainer.clear();
    g.lists.cboTrainers.selected = 0;
    const std::string hired = g.lists.cboTrainers.items[0];
    s.Money = 50'000'000;
    host.answer(BoxAnswer::Yes);

    ASSERT_TRUE(hireTrainer(g));
    ASSERT_EQ(ids(host), std::vector<Question>{Question::TrainerPrice});
    EXPECT_EQ(host.boxes[0].title, "Ο προπονητής λέει:");
    EXPECT_EQ(host.boxes[0].text, "Θέλω 50000000");
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::GiveSound}));
    EXPECT_EQ(s.Money, Currency(0));
    EXPECT_EQ(s.trainer, 50);
    EXPECT_EQ(g.lists.CboTrainer.items, std::vector<std::string>{hired});
    EXPECT_EQ(g.lists.CboTrainer.selected, 0);
    EXPECT_EQ(g.lists.cboTrainers.items[0], "");
    // The trainer market also keeps its 19 entries after the hired one is blanked.
    EXPECT_EQ(g.lists.cboTrainers.items.size(), 19u);
    EXPECT_EQ(s.totpower, 60); // (65 + 50 + 64) / 3 = 59.7
}

TEST_F(WeekFixture, SellingPaysTheMarketPriceOfTheAbility) {
    // Slot 10 holds the best player, 100.
    g.lists.CboSquad.selected = 9;
    const Currency before = s.Money;
    host.answer(BoxAnswer::Yes);

    ASSERT_TRUE(sellPlayer(g));
    ASSERT_EQ(ids(host), std::vector<Question>{Question::SaleOffer});
    EXPECT_EQ(host.boxes[0].title, "Πώληση παίκτη:");
    EXPECT_EQ(host.boxes[0].text, "Μας δίνουν 100000000. Να δεχτούμε;");
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::TMoney}));
    EXPECT_EQ(s.Money, before + Currency(100'000'000));
    EXPECT_EQ(s.Tplayer[10], 0);
    EXPECT_EQ(s.Players, 15);
    EXPECT_EQ(g.lists.CboSquad.items.size(), 16u);
    EXPECT_EQ(g.lists.CboSquad.items[9], "");
    // 450 + 120 = 570. 570 / 11 = 51.8 rounds to 52.
    EXPECT_EQ(s.team, 570);
    EXPECT_EQ(s.power, 52);    // 51.8
    EXPECT_EQ(s.totpower, 57); // (65 + 55 + 52) / 3 = 57.3
    // The sold player is in no market.
    for (const auto& text : g.lists.cboTransfer.items)
        EXPECT_EQ(text.find("Μ.Καραβίδας"), std::string::npos);
}

// setup changes a freshly edited game, answers are queued before the click, and boxes and cues
// give the exact dialogue expected.
struct RefusalCase {
    const char* name;
    std::function<void(Game&)> setup;
    bool (*click)(Game&);
    std::vector<BoxAnswer> answers;
    std::vector<Question> boxes;
    std::vector<Cue> cues;
};

TEST(Transfers, RefusalsAndNoesChangeNothing) {
    using Q = Question;
    // One random source serves every case, while each case builds its own host and game below.
    LenientRandom rnd;
    // Frees slot 1 so the squad has room, then blanks entry 4 as if it had been bought already.
    // Only the blank entry can then cause the refusal.
    const auto buyFirstThenBlank = [](Game& g) {
        emptySlot(g, 1);
        g.lists.cboTransfer.items[4].clear(); // a player bought earlier
        g.lists.cboTransfer.selected = 4;
    };
    const RefusalCase cases[] = {
        {"buy, nothing chosen",
         [](Game& g) { emptySlot(g, 1); },
         buyPlayer,
         {},
         {Q::TransferNoneChosen},
         {Cue::kubi}},
        {"buy, a blank entry",
         buyFirstThenBlank,
         buyPlayer,
         {},
         {Q::TransferNoneChosen},
         {Cue::kubi}},
        {"buy, full squad and a blank entry: the blank first",
         [](Game& g) {
             // The squad stays full and the selected entry is blank, so the case shows the blank
             // is checked before squad space.
             g.lists.cboTransfer.items[4].clear();
             g.lists.cboTransfer.selected = 4;
         },
         buyPlayer,
         {},
         {Q::TransferNoneChosen},
         {Cue::kubi}},
        {"buy, full squad: refused before a price",
         [](Game& g) { g.lists.cboTransfer.selected = 5; },
         buyPlayer,
         {},
         {Q::TransferSquadFull},
         {Cue::kubi}},
        {"buy, the price refused",
         [](Game& g) {
             // Room and a valid player, so the price box appears. The queued No stops the
             // purchase.
             emptySlot(g, 1);
             g.lists.cboTransfer.selected = 5;
         },
         buyPlayer,
         {BoxAnswer::No},
         {Q::TransferPrice},
         {Cue::kubi}},
        {"buy, one drachma short",
         [](Game& g) {
             emptySlot(g, 1);
             // The price is 90.000.000 and Money is one less. After Yes, the cash check refuses
             // and plays the mapa cue.
             g.lists.cboTransfer.selected = 5; // 90
             g.s.Money = 89'999'999;
         },
         buyPlayer,
         {BoxAnswer::Yes},
         {Q::TransferPrice, Q::TransferNoCash},
         {Cue::kubi, Cue::mapa}},
        {"sell, nothing chosen",
         [](Game& g) { g.lists.CboSquad.selected = -1; },
         sellPlayer,
         {},
         {Q::SaleNoneChosen},
         {Cue::kubi, Cue::mapa}},
        {"sell, an empty slot at the minimum: the blank first",
         [](Game& g) {
             // Three empty slots leave 13 players. Index 1 is the emptied slot 2, and the blank is
             // reported before the squad minimum.
             for (int k : {1, 2, 3})
                 emptySlot(g, k);
             g.lists.CboSquad.selected = 1;
         },
         sellPlayer,
         {},
         {Q::SaleNoneChosen},
         {Cue::kubi, Cue::mapa}},
        {"sell, 13 players: refused before a price",
         [](Game& g) {
             for (int k : {1, 2, 3})
                 emptySlot(g, k);
             // Index 9 is a filled slot. With 13 players the sale is refused before any offer is
             // made.
             g.lists.CboSquad.selected = 9;
         },
         sellPlayer,
         {},
         {Q::SaleSquadMinimum},
         {Cue::kubi, Cue::mapa}},
        {"sell, the offer refused",
         [](Game& g) { g.lists.CboSquad.selected = 9; },
         sellPlayer,
         {BoxAnswer::No},
         {Q::SaleOffer},
         {Cue::kubi}},
        {"hire, nothing chosen",
         [](Game& g) {
             // No trainer and no market selection, so the hire stops at the choice check.
             g.s.trainer = 0;
             g.lists.CboTrainer.clear();
         },
         hireTrainer,
         {},
         {Q::TrainerNoneChosen},
         {Cue::kubi}},
        {"hire, a trainer already there",
         [](Game& g) { g.lists.cboTrainers.selected = 13; },
         hireTrainer,
         {},
         {Q::TrainerAlreadyHired},
         {Cue::kubi}},
        {"hire, the price refused",
         [](Game& g) {
             // Without a trainer, position 13 reaches the price box, and the queued No refuses it.
             g.s.trainer = 0;
             g.lists.CboTrainer.clear();
             g.lists.cboTrainers.selected = 13;
         },
         hireTrainer,
         {BoxAnswer::No},
         {Q::TrainerPrice},
         {Cue::kubi}},
        {"hire, one drachma short",
         [](Game& g) {
             g.s.trainer = 0;
             g.lists.CboTrainer.clear();
             // Money one below the price, so Yes leads to the no-cash refusal.
             g.lists.cboTrainers.selected = 13; // 100.000.000
             g.s.Money = 99'999'999;
         },
         hireTrainer,
         {BoxAnswer::Yes},
         {Q::TrainerPrice, Q::TrainerNoCash},
         {Cue::kubi, Cue::mapa}},
        {"fire, No", [](Game&) {}, fireTrainer, {BoxAnswer::No}, {Q::TrainerFire}, {Cue::kubi}},
    };
    // The snapshot is taken after setup and after queuing the answers, so only what the click
    // itself changes can break equality.
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        WeekHost caseHost;
        Game game(rnd, caseHost);
        Edit(game);
        c.setup(game);
        for (BoxAnswer a : c.answers)
            caseHost.answer(a);
        const Snapshot before(game);

        // Every refusal returns false. An empty answer queue afterwards shows that every queued
        // answer was used by a box.
        EXPECT_FALSE(c.click(game));
        EXPECT_EQ(ids(caseHost), c.boxes);
        EXPECT_EQ(caseHost.cues, c.cues);
        EXPECT_TRUE(caseHost.answers.empty());
        EXPECT_TRUE(Snapshot(game) == before);
        // A box with only OK is a plain refusal notice and must use the Critical icon. Yes/No
        // boxes are not checked here.
        for (const auto& b : caseHost.boxes) {
            if (b.buttons == BoxButtons::Ok) {
                EXPECT_EQ(b.icon, BoxIcon::Critical);
            }
        }
    }
}

TEST_F(WeekFixture, RefusalTexts) {
    // The blank entry of a bought player, a full squad, the squad minimum,
    // the second trainer.
    g.lists.cboTransfer.items[2].clear();
    // The blanked entry 2 gives the first text, and the full squad refuses position 3 with the
    // second.
    g.lists.cboTransfer.selected = 2;
    buyPlayer(g);
    g.lists.cboTransfer.selected = 3;
    buyPlayer(g);
    // Three emptied slots leave 13 players. The filled index 5 then hits the squad minimum.
    for (int k : {1, 2, 3})
        emptySlot(g, k);
    g.lists.CboSquad.selected = 5;
    sellPlayer(g);
    // The fixture already has a trainer, so this hire is refused with the already-hired text.
    g.lists.cboTrainers.selected = 0;
    hireTrainer(g);
    // With the trainer cleared, the blanked entry 1 gets the none-chosen text.
    g.lists.cboTrainers.items[1].clear();
    g.lists.cboTrainers.selected = 1;
    s.trainer = 0;
    hireTrainer(g);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Αγορά Παίκτη:", "Διάλεξε έναν παίκτη πρώτα!"},
        {"Αγορά Παίκτη:", "Δεν υπάρχει κενή θέση στην ομάδα!"},
        {"Πώληση παίκτη:",
         "Αν πουλήσεις κι άλλον παίκτη δε θα έχουμε αρκετούς για τον επόμενο αγώνα!"},
        {"Πρόσληψη προπονητή:", "...Μα πρόεδρε, έχουμε ήδη έναν!"},
        {"Πρόσληψη προπονητή:", "Διάλεξε έναν προπονητή πρώτα!..."},
    };
    ASSERT_EQ(host.boxes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(host.boxes[i].title, expected[i].first);
        EXPECT_EQ(host.boxes[i].text, expected[i].second);
    }
}

TEST_F(WeekFixture, BoughtPlayersFillTheLowestEmptySlots) {
    // Sell slot 7, then slot 3; the first buy lands in slot 3, the next in 7.
    for (int index : {6, 2}) {
        g.lists.CboSquad.selected = index;
        host.answer(BoxAnswer::Yes);
        ASSERT_TRUE(sellPlayer(g));
    }
    ASSERT_EQ(s.Players, 14);
    // Position 0 (80) goes to slot 3, the lowest empty slot, even though slot 7 was freed first.
    // Position 1 (70) then fills slot 7.
    for (int position : {0, 1}) {
        g.lists.cboTransfer.selected = position;
        host.answer(BoxAnswer::Yes);
        ASSERT_TRUE(buyPlayer(g));
    }
    EXPECT_EQ(s.Tplayer[3], 80);
    EXPECT_EQ(s.Tplayer[7], 70);
    // rfind with position 0 checks only that the entry starts with the name. The squad text
    // carries more after it.
    EXPECT_EQ(g.lists.CboSquad.items[2].rfind("Α.Βασιλείου", 0), 0u);
    EXPECT_EQ(g.lists.CboSquad.items[6].rfind("Γ.Καρράς", 0), 0u);
    EXPECT_EQ(s.Players, 16);
    // 550 - 60 - 50 + 80 + 70 = 590; 590 + 120 = 710; power 65; (65 + 55 + 65) / 3
    EXPECT_EQ(s.team, 710);
    EXPECT_EQ(s.totpower, 62);
}

TEST_F(WeekFixture, MarketPosition35ShowsFivePerCentButIsWorthTen) {
    emptySlot(g, 16); // 550 - 10 = 540
    // The text of position 35 reads 5%, yet its price and added ability below are both 10.
    g.lists.cboTransfer.selected = 35;
    ASSERT_NE(g.lists.cboTransfer.items[35].find(" 5%"), std::string::npos);
    host.answer(BoxAnswer::Yes);

    ASSERT_TRUE(buyPlayer(g));
    EXPECT_EQ(host.boxes.at(0).text, "Θέλω 10000000");
    EXPECT_EQ(s.Tplayer[16], 10);
    // 540 + 10 = 550 abilities, plus 120 gives 670.
    EXPECT_EQ(s.team, 670); // 540 + 10 + 120
}

TEST_F(WeekFixture, MarketTextsShowTheTableFigures) {
    // The per cent in each text is the ability the rules use, except for
    // position 35; a trainer's per cent is his price in millions.
    auto percent = [](const std::string& text) {
        // Takes the last '%' and searches back for the space before the number. If that space sits
        // right before '%', as in "95 %", the search steps back one more space. Then stoi reads
        // the number.
        const auto pos = text.rfind('%');
        std::size_t start = text.find_last_of(' ', pos - 1);
        if (start + 1 == pos) start = text.find_last_of(' ', start - 1); // "95 %"
        return std::stoi(text.substr(start + 1));
    };
    // Every player position except 35 must show the same ability that transferAbility gives.
    ASSERT_EQ(g.lists.cboTransfer.items.size(), std::size_t{kTransferMarketSize});
    for (int p = 0; p < kTransferMarketSize; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(percent(g.lists.cboTransfer.items[static_cast<std::size_t>(p)]),
                  p == 35 ? 5 : *transferAbility(p));
    }
    ASSERT_EQ(g.lists.cboTrainers.items.size(), std::size_t{kTrainerMarketSize});
    for (int p = 0; p < kTrainerMarketSize; ++p) {
        SCOPED_TRACE(p);
        // A trainer's per cent times one million must equal his price from trainerPrice.
        EXPECT_EQ(
            Currency(std::int64_t{percent(g.lists.cboTrainers.items[static_cast<std::size_t>(p)])} *
                     1'000'000),
            *trainerPrice(p));
    }
    // Positions outside the markets, 0..37 for players and 0..18 for trainers, give an empty
    // optional.
    EXPECT_FALSE(transferAbility(38));
    EXPECT_FALSE(transferAbility(-1));
    EXPECT_FALSE(trainerPrice(19));
}

TEST_F(WeekFixture, HireFireHireAgain) {
    // Fire the starting trainer: nothing paid, strength without him.
    const Currency money = s.Money;
    const std::string first = g.lists.CboTrainer.items.at(0);
    host.answer(BoxAnswer::Yes);
    ASSERT_TRUE(fireTrainer(g));
    EXPECT_EQ(host.boxes.at(0).title, "Απόλυση προπονητή:");
    EXPECT_EQ(host.boxes.at(0).text, "Είσαι σίγουρος;");
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::kabana}));
    EXPECT_EQ(s.trainer, 0);
    EXPECT_TRUE(g.lists.CboTrainer.items.empty());
    // Without a trainer, totpower is (65 + 0 + 61) / 3 = 42.
    EXPECT_EQ(s.totpower, 42); // (65 + 0 + 61) / 3
    EXPECT_EQ(s.Money, money);

    // Hire the 100 at once, fire him, and he is gone from both lists.
    g.lists.cboTrainers.selected = 13;
    const std::string best = g.lists.cboTrainers.items[13];
    host.answer(BoxAnswer::Yes);
    ASSERT_TRUE(hireTrainer(g));
    EXPECT_EQ(s.trainer, 100);
    EXPECT_EQ(s.totpower, 75); // (65 + 100 + 61) / 3 = 75.3
    EXPECT_EQ(s.Money, money - Currency(100'000'000));
    EXPECT_EQ(g.lists.CboTrainer.items, std::vector<std::string>{best});
    host.answer(BoxAnswer::Yes);
    ASSERT_TRUE(fireTrainer(g));
    EXPECT_TRUE(g.lists.CboTrainer.items.empty());
    // Neither the fired starting trainer nor the fired best one appears again in the market.
    for (const auto& text : g.lists.cboTrainers.items) {
        EXPECT_NE(text, best);
        EXPECT_NE(text, first);
    }

    // His blank entry cannot be hired again; another trainer can.
    host.boxes.clear();
    // The fired trainer's market entry stays blank, so selecting it again gives TrainerNoneChosen.
    g.lists.cboTrainers.selected = 13;
    EXPECT_FALSE(hireTrainer(g));
    EXPECT_EQ(ids(host), std::vector<Question>{Question::TrainerNoneChosen});
    // Position 4 is the 30, at 30.000.000. With the earlier hire, 130.000.000 is spent in all.
    g.lists.cboTrainers.selected = 4;
    host.answer(BoxAnswer::Yes);
    ASSERT_TRUE(hireTrainer(g));
    EXPECT_EQ(s.trainer, 30);
    EXPECT_EQ(s.totpower, 52); // (65 + 30 + 61) / 3

    // Firing with no trainer only asks and recomputes.
    host.answer(BoxAnswer::Yes);
    // The first fire removes the 30. The second, with no trainer, still asks, returns true, and
    // pays or changes nothing.
    ASSERT_TRUE(fireTrainer(g));
    host.answer(BoxAnswer::Yes);
    EXPECT_TRUE(fireTrainer(g));
    EXPECT_EQ(s.trainer, 0);
    EXPECT_EQ(s.Money, money - Currency(130'000'000));
}

} // namespace
} // namespace zelvoria::test
