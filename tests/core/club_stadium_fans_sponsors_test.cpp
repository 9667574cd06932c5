// SPDX-License-Identifier: GPL-3.0-or-later
// The stadium works, the fans' money and the shirt sponsor.
#include "core/club/fans.h"
#include "core/club/sponsors.h"
#include "core/club/stadium.h"
#include "core/results/newspaper.h"
#include "core/state/strength.h"
#include "week_fixture.h"

namespace zelvoria::test {
namespace {

// --- The stadium ---

TEST_F(ExactFixture, OpeningTheStadiumSpeaksOfAPoorGround) {
    // Each case pairs a ground condition with the information box expected on opening, if any; the
    // cases put the words at 40 and 50 and none at 60 or 90.
    struct Case {
        int condition;
        std::optional<Question> word;
        const char* text;
    };
    const Case cases[] = {{40, Question::StadiumRuined, kStadiumRuined},
                          {50, Question::StadiumPoor, kStadiumPoor},
                          {60, std::nullopt, ""},
                          {90, std::nullopt, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        host.boxes.clear();
        host.screens.clear();
        host.cues.clear();
        s.condition = c.condition;
        // The seats vary with the case so the seat label is checked against a distinct number each
        // time: condition 60 gives 5000 + 20 × 500 = 15000.
        s.seats = 5000 + (c.condition - 40) * 500;
        b20Click(g);
        EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
        ASSERT_EQ(host.screens.size(), 1u);
        EXPECT_EQ(host.screens[0].screen, Screen::frmStadium);
        EXPECT_TRUE(host.screens[0].shown);
        // The labels are read from the state after the click, so they show what the screen opened
        // with.
        const StadiumLabels labels = stadiumLabels(s);
        EXPECT_EQ(labels.lblCondition, std::to_string(c.condition));
        EXPECT_EQ(labels.LblSeats, std::to_string(5000 + (c.condition - 40) * 500));
        // Only the cases at 40 and 50 expect a box; at 40 it is StadiumRuined, at 50 StadiumPoor,
        // both with the title of the ground.
        if (c.word) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].id, *c.word);
            EXPECT_EQ(host.boxes[0].icon, BoxIcon::Information);
            EXPECT_EQ(host.boxes[0].title, "Γήπεδο");
            EXPECT_EQ(host.boxes[0].text, c.text);
        } else {
            EXPECT_TRUE(host.boxes.empty());
        }
    }
}

TEST_F(ExactFixture, TheBestGroundOnlyHearsOfWembley) {
    // Both answers are tried so the refusal at condition 90 is shown not to depend on the button
    // pressed; the large purse keeps money out of the reason.
    for (BoxAnswer answer : {BoxAnswer::Ok, BoxAnswer::Cancel}) {
        host.boxes.clear();
        host.screens.clear();
        s.condition = 90;
        s.oldCondit = 80;
        s.seats = 30000;
        s.Money = 500'000'000;
        host.answer(answer);
        // b41Click returns false when no works were done; here only the one critical box comes up
        // and no price question follows.
        EXPECT_FALSE(b41Click(g));
        ASSERT_EQ(host.boxes.size(), 1u); // no price is asked
        EXPECT_EQ(host.boxes[0].id, Question::StadiumBest);
        EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
        EXPECT_EQ(host.boxes[0].buttons, BoxButtons::OkCancel);
        EXPECT_EQ(host.boxes[0].title, "Βελτίωση γηπέδου");
        EXPECT_EQ(host.boxes[0].text,
                  "Αυτό είναι το καλύτερο που μπορούμε να κάνουμε! Δεν είναι το Γουέμπλεϊ ξέρεις!");
        EXPECT_EQ(s.condition, 90);
        EXPECT_EQ(s.seats, Currency(30000));
        EXPECT_EQ(s.Money, Currency(500'000'000));
        EXPECT_TRUE(host.screens.empty());
    }
}

// The steps share one state and run in order: each step asserts the condition the previous one
// left, so the ground goes 40, 50, 60, 70, 80, 90 and the seats grow by 5000 each time, 5000 + 5 ×
// 5000 = 30000 at the end.
TEST_F(ExactFixture, EachImprovementCostsItsPriceAndRebuildsTheSkin) {
    // Money exactly equal to the price: the works are done and leave 0.
    struct Step {
        int condition;
        std::int64_t price;
        const char* question;
        const char* skin;
    };
    // Prices rise 10, 20, 30, 50 and 80 millions, and each step's skin is the next button after
    // the one before it.
    const Step steps[] = {{40, 10'000'000, "Αυτό θα σου κοστίσει 10.000.000!", "\\Button2"},
                          {50, 20'000'000, "Αυτό θα σου κοστίσει 20.000.000!", "\\Button3"},
                          {60, 30'000'000, "Αυτό θα σου κοστίσει 30.000.000!", "\\Button4"},
                          {70, 50'000'000, "Αυτό θα σου κοστίσει 50.000.000!", "\\Button5"},
                          {80, 80'000'000, "Αυτό θα σου κοστίσει 80.000.000!", "\\Button6"}};
    s.oldCondit = 40;
    // Starting the skin at Button1 lets the first step tell a rebuilt skin from the old one.
    s.Condit = "\\Button1";
    for (const Step& step : steps) {
        SCOPED_TRACE(step.condition);
        ASSERT_EQ(s.condition, step.condition);
        host.boxes.clear();
        host.screens.clear();
        host.cues.clear();
        // The change flags are cleared so the Money, Power and Skin flags asserted belong to this
        // step alone.
        host.changes = {};
        // Money equal to the price tests the boundary: the works go ahead and leave exactly 0.
        s.Money = step.price;
        const Currency seats = s.seats;
        host.answer(BoxAnswer::Yes);
        EXPECT_TRUE(b41Click(g));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id, Question::StadiumPrice);
        EXPECT_EQ(host.boxes[0].buttons, BoxButtons::YesNo);
        EXPECT_EQ(host.boxes[0].title, "Βελτίωση γηπέδου");
        EXPECT_EQ(host.boxes[0].text, step.question);
        EXPECT_EQ(s.Money, Currency(0));
        // offer keeps the price asked in the question box.
        EXPECT_EQ(s.offer, Currency(step.price));
        EXPECT_EQ(s.oldCondit, step.condition);
        EXPECT_EQ(s.condition, step.condition + 10);
        EXPECT_EQ(s.seats, seats + Currency(5000));
        // A copy run through the strength rule with nearest rounding gives the team and total
        // power the works must leave, so the new condition has to be fed back into strength.
        GameState expected = s;
        applyStrengthRule(expected, PowerRounding::Nearest);
        EXPECT_EQ(s.team, expected.team);
        EXPECT_EQ(s.totpower, expected.totpower);
        EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::Repairs}));
        EXPECT_TRUE(host.changes.has(Change::Money));
        EXPECT_TRUE(host.changes.has(Change::Power));
        // The wait box, then the timer's skin rebuild hides the stadium.
        ASSERT_EQ(host.screens.size(), 1u);
        // The works show the wait screen first; the stadium is not hidden yet.
        EXPECT_EQ(host.screens[0].screen, Screen::Frmwait);
        EXPECT_TRUE(host.screens[0].shown);
        // Timer1 is called by hand to do the skin rebuild that follows the wait screen; only after
        // it is the skin the step's own.
        Timer1(g);
        EXPECT_EQ(s.Condit, step.skin);
        EXPECT_TRUE(host.changes.has(Change::Skin));
        EXPECT_FALSE(host.wasShown(Screen::frmStadium));
        // The stadium must appear among the screen events as hidden, and never as shown.
        bool stadiumHidden = false;
        for (const auto& e : host.screens)
            stadiumHidden |= e.screen == Screen::frmStadium && !e.shown;
        EXPECT_TRUE(stadiumHidden);
    }
    EXPECT_EQ(s.seats, Currency(30000));
}

// 29,999,999 is one drachma short of the 30,000,000 price asked at condition 60.
TEST_F(ExactFixture, WorksRefusedOrDeclinedChangeNothing) {
    // A No to the price, and a Yes without the cash (one drachma short).
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        host.boxes.clear();
        host.cues.clear();
        host.screens.clear();
        s.condition = 60;
        s.oldCondit = 60;
        s.Money = 29'999'999;
        // The whole state is copied first so seats, money and strength can be compared with their
        // values before the click.
        const GameState before = s;
        host.answer(yes ? BoxAnswer::Yes : BoxAnswer::No);
        EXPECT_FALSE(b41Click(g));
        EXPECT_EQ(s.condition, 60);
        EXPECT_EQ(s.oldCondit, 60);
        EXPECT_EQ(s.seats, before.seats);
        EXPECT_EQ(s.Money, before.Money);
        EXPECT_EQ(s.totpower, before.totpower);
        EXPECT_TRUE(host.screens.empty());
        // With Yes the price box is followed by StadiumNoCash and the cue mapa after kubi; with No
        // only the price box and kubi come.
        if (yes) {
            ASSERT_EQ(host.boxes.size(), 2u);
            EXPECT_EQ(host.boxes[1].id, Question::StadiumNoCash);
            EXPECT_EQ(host.boxes[1].icon, BoxIcon::Critical);
            EXPECT_EQ(host.boxes[1].text, "Δεν έχεις αρκετά λεφτά!");
            EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::mapa}));
        } else {
            EXPECT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.cues, std::vector<Cue>{Cue::kubi});
        }
    }
}

// --- The fans ---

TEST_F(ExactFixture, MoneyForTheFansMovesTheMoodAndItsColour) {
    // Each case gives the mood before, the amount paid, the mood after, and the colour before and
    // after.
    struct Case {
        float before;
        std::int64_t amount;
        float after;
        AngerColour colourBefore;
        AngerColour colour;
    };
    // The mood rises 0.5 for each 1,000,000: 0 + 40,000,000 gives 20, −3 + 2,000,000 gives −2.
    // Reaching 1 turns it yellow, 2 green, −2 red; 0.5 and 1.5 keep the colour they had, even
    // Unset.
    const Case cases[] = {
        {0.5f, 1'000'000, 1.0f, AngerColour::Red, AngerColour::Yellow},
        {0.0f, 1'000'000, 0.5f, AngerColour::Red, AngerColour::Red},
        {0.0f, 1'000'000, 0.5f, AngerColour::Unset, AngerColour::Unset},

        {1.5f, 1'000'000, 2.0f, AngerColour::Yellow, AngerColour::Green},
        {-3.0f, 2'000'000, -2.0f, AngerColour::Green, AngerColour::Red},
        // Between the marks the colour stays as it was.
        {1.0f, 1'000'000, 1.5f, AngerColour::Yellow, AngerColour::Yellow},
        {0.0f, 40'000'000, 20.0f, AngerColour::Red, AngerColour::Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.amount));
        s.Easy = c.before;
        // Fifty millions covers every amount here, so no case is refused for money.
        s.Money = 50'000'000;
        // Presetting the colour lets a case tell a colour kept from one set.
        g.screens.anger = c.colourBefore;
        EXPECT_TRUE(Giveee(g, Currency(c.amount)));
        EXPECT_EQ(s.Easy, c.after);
        EXPECT_EQ(s.Money, Currency(50'000'000 - c.amount));
        EXPECT_EQ(g.screens.anger, c.colour);
        // The fan club view shows the same colour the screens hold.
        EXPECT_EQ(fanClubView(g).lblAnger, c.colour);
    }
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(ExactFixture, FansWantCash) {
    // 999,999 is one below the gift: it is refused with only the mapa cue, and money and mood stay
    // as they were.
    s.Money = 999'999;
    s.Easy = 0.5f;
    EXPECT_FALSE(Giveee(g, Currency(1'000'000)));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].id, Question::FanGiftNoCash);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
    EXPECT_EQ(host.boxes[0].title, "Οι οπαδοί λένε:");
    EXPECT_EQ(host.boxes[0].text, "Θέλουμε μετρητά πρόεδρε!");
    EXPECT_EQ(host.cues, std::vector<Cue>{Cue::mapa});
    EXPECT_EQ(s.Money, Currency(999'999));
    EXPECT_EQ(s.Easy, 0.5f);
}

TEST_F(ExactFixture, TheFanScreensOpenWithTheirCues) {
    // A mood of 2.5 is above the green mark, so the fan club view opens green.
    s.Easy = 2.5f;
    b18Click(g);
    b48Click(g);
    // b18 plays kubi and b48 plays FanSound, opening the fan club and the gift screen in that
    // order.
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::FanSound}));
    ASSERT_EQ(host.screens.size(), 2u);
    EXPECT_EQ(host.screens[0].screen, Screen::FrmFanClub);
    EXPECT_EQ(host.screens[1].screen, Screen::frmGive);
    const FanClubView view = fanClubView(g);
    EXPECT_EQ(view.Label1, s.TeamNames[18]);
    EXPECT_EQ(view.ClubMark, s.ClubMark);
    EXPECT_EQ(view.lblAnger, AngerColour::Green);
}

// The bad texts cover letters, signs, zero, decimals, commas, misplaced or doubled dots, inner
// spaces, an exponent, a currency suffix and two numbers too long; 922337203685478 is refused
// while 922337203685477 is accepted in the next test.
TEST_F(ExactFixture, BadFanAmountsAreRefusedAndChangeNothing) {
    // Every text that is not a positive whole number of drachmas.
    const char* const bad[] = {
        "abc",       "-1000000",     "-1.000.000",      "+1000000",
        "0",         "000",          "0.000",           "1,5",
        "1000000.5", "1.5",          "1.00.000",        "1000.000.000.0000",
        ".100",      "100.",         "1..000",          "1 000 000",
        "1e6",       "2.000.000δρχ", "922337203685478", "99999999999999999999999"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        host.boxes.clear();
        host.cues.clear();
        host.screens.clear();
        s.Money = 5'000'000;
        s.Easy = 0.5f;
        GiveScreen screen;
        // A refused text returns false, shows one warning box, plays kubi then mapa and leaves the
        // screen's amount at 0.
        EXPECT_FALSE(screen.b58Click(g, text));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].id, Question::FanGiftInvalid);
        EXPECT_EQ(host.boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(host.boxes[0].title, "Οι οπαδοί λένε:");
        EXPECT_EQ(host.boxes[0].text, kFansBadAmount);
        EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::mapa}));
        EXPECT_EQ(s.Money, Currency(5'000'000));
        EXPECT_EQ(s.Easy, 0.5f);
        EXPECT_TRUE(host.screens.empty()); // the screen stays open
        EXPECT_EQ(screen.Give(), Currency(0));
    }
    // Nothing typed: nothing happens at all.
    for (const char* text : {"", "   "}) {
        host.boxes.clear();
        host.screens.clear();
        GiveScreen screen;
        EXPECT_FALSE(screen.b58Click(g, text));
        EXPECT_TRUE(host.boxes.empty());
        EXPECT_TRUE(host.screens.empty());
        EXPECT_EQ(s.Money, Currency(5'000'000));
    }
}

TEST_F(ExactFixture, GoodFanAmountsArePaid) {
    struct Case {
        const char* text;
        std::int64_t amount;
    };
    // Accepted forms are plain digits, dots between groups of three, and spaces around the number;
    // 922337203685477 is the largest case accepted.
    const Case cases[] = {{"2000000", 2'000'000}, {"2.000.000", 2'000'000},
                          {" 500 ", 500},         {"1", 1},
                          {"12.345", 12'345},     {"922337203685477", 922'337'203'685'477}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TypedGift gift = readGift(c.text);
        ASSERT_EQ(gift.kind, TypedGift::Kind::Amount);
        EXPECT_EQ(gift.amount, Currency(c.amount));
    }
    host.cues.clear();
    s.Money = 5'000'000;
    // From a mood of 0, two millions give 1.0, the 0.5 per million of the earlier test.
    s.Easy = 0;
    GiveScreen screen;
    EXPECT_TRUE(screen.b58Click(g, "2.000.000"));
    EXPECT_EQ(screen.Give(), Currency(2'000'000));
    EXPECT_EQ(s.Money, Currency(3'000'000));
    EXPECT_EQ(s.Easy, 1.0f);
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::GiveSound}));
    ASSERT_EQ(host.screens.size(), 1u);
    EXPECT_EQ(host.screens[0].screen, Screen::frmGive);
    // A paid gift hides the gift screen.
    EXPECT_FALSE(host.screens[0].shown);
    // Leaving without paying forgets the amount.
    screen.b36Click(g);
    EXPECT_EQ(screen.Give(), Currency(0));
    EXPECT_EQ(s.Money, Currency(3'000'000));
}

// --- The sponsor ---

struct SponsorCase {
    int week;
    int Year;
    int Europe;
    int b;    // the draw of 1..10 millions
    // base is drawn only in weeks other than 3, from a die whose size grows with the week.
    int base; // the week's own draw, in millions (weeks after 3)
    std::int64_t offer;
};

TEST_F(ExactFixture, SponsorOffersOfTheSeason) {
    // Week 3 offers 10 millions plus b: b = 1 gives 11,000,000. From week 5 an offer below 15
    // millions becomes 15 millions plus b: base 1 or 14 with b = 4 give 19,000,000, base 15 stays
    // 15,000,000.
    const SponsorCase cases[] = {
        // Season one, no European place: week 3 gives 11 to 20 millions.
        {3, 1, 0, 1, 0, 11'000'000},
        {3, 1, 0, 10, 0, 20'000'000},
        // Week 5: at least 15 millions; below it becomes 15 millions + b.
        {5, 1, 0, 4, 1, 19'000'000},
        {5, 1, 0, 4, 14, 19'000'000},
        {5, 1, 0, 4, 15, 15'000'000},
        {5, 1, 0, 4, 30, 30'000'000},
        // Later weeks, seasons and European clubs add their bonuses before
        // the floor is tested.
        {10, 2, 0, 3, 1, 15'000'000 + 3'000'000},
        {10, 2, 0, 3, 5, 15'000'000},
        {15, 3, 2, 2, 50, 95'000'000},
        {20, 5, 1, 9, 60, 130'000'000},
        {3, 2, 1, 5, 0, 75'000'000},
    };
    for (const SponsorCase& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + " base " + std::to_string(c.base));
        host.screens.clear();
        s.week = c.week;
        s.Year = c.Year;
        s.Europe = c.Europe;
        s.Sponsorship = 0;
        // The dice go in draw order, b from a d10 first, then the base from a die of 30, 40, 50 or
        // 60 for weeks 5, 10, 15 and 20; remaining() of 0 proves exactly these draws were used.
        rnd.pushDie(c.b, 10);
        if (c.week != 3)
            rnd.pushDie(c.base, c.week == 5 ? 30 : c.week == 10 ? 40 : c.week == 15 ? 50 : 60);
        sponcor2(g);
        EXPECT_EQ(rnd.remaining(), 0u);
        EXPECT_EQ(s.offer, Currency(c.offer));
        EXPECT_EQ(s.SponFa, 1);
        EXPECT_TRUE(host.wasShown(Screen::frmSponsor));
        const SponsorView view = sponsorView(g);
        EXPECT_EQ(view.lblSporof, std::to_string(c.offer));
        EXPECT_EQ(view.ClubMark, s.ClubMark);
    }
}

TEST_F(ExactFixture, NoOfferOutsideTheOfferWeeks) {
    // Off weeks still draw b but clear SponFa and show no offer.
    for (int week : {1, 2, 4, 6, 19, 21, 34}) {
        SCOPED_TRACE(week);
        host.screens.clear();
        s.week = week;
        s.SponFa = 1;
        rnd.pushDie(7, 10); // b is drawn every week all the same
        sponcor2(g);
        EXPECT_EQ(rnd.remaining(), 0u);
        EXPECT_EQ(s.SponFa, 0);
        EXPECT_FALSE(host.wasShown(Screen::frmSponsor));
    }
    // After the season's last match nothing is drawn at all.
    s.week = 35;
    sponcor2(g);
    EXPECT_EQ(s.SponFa, 0);
    EXPECT_FALSE(host.wasShown(Screen::frmSponsor));
}

TEST_F(ExactFixture, ASponsorAcceptedInWeekThreeEndsTheSeasonsOffers) {
    s.Year = 1;
    s.Europe = 0;
    s.Money = 1'000'000;
    s.week = 3;
    // With b = 6 in week 3 of season one the offer is 16,000,000.
    rnd.pushDie(6, 10);
    sponcor2(g);
    ASSERT_EQ(s.SponFa, 1);
    // The stadium's price question shares offer; the cheque is what the
    // sponsor screen shows all the same.
    host.answer(BoxAnswer::No);
    s.condition = 80;
    s.Money = 1'000'000;
    // Declining the works still writes their 80,000,000 price into offer, shared with the sponsor.
    b41Click(g);
    EXPECT_EQ(s.offer, Currency(80'000'000));
    host.cues.clear();
    host.screens.clear();
    SponsorScreen screen;
    screen.b76Click(g);
    EXPECT_EQ(screen.yaa(), 1);
    // Accepting pays the 16,000,000 the sponsor showed, not the overwritten offer: 1,000,000 +
    // 16,000,000.
    EXPECT_EQ(s.Money, Currency(17'000'000));
    EXPECT_EQ(s.Sponsorship, 1);
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::TMoney}));
    ASSERT_EQ(host.screens.size(), 1u);
    EXPECT_EQ(host.screens[0].screen, Screen::frmSponsor);
    EXPECT_FALSE(host.screens[0].shown);
    // Sponcor3 shows nothing once a sponsor is signed.
    Sponcor3(g);
    EXPECT_FALSE(host.wasShown(Screen::frmSponsor));
    for (int week : {5, 10, 15, 20}) {
        SCOPED_TRACE(week);
        s.week = week;
        rnd.pushDie(10, 10);
        sponcor2(g);
        EXPECT_EQ(rnd.remaining(), 0u);
        EXPECT_EQ(s.SponFa, 0);
        EXPECT_FALSE(host.wasShown(Screen::frmSponsor));
    }
    EXPECT_EQ(s.Money, Currency(17'000'000));
}

TEST_F(ExactFixture, WaitingKeepsTheOffersComing) {
    // With b = 2 the week-3 offer is 12,000,000; waiting with b77 sets yaa to 2 and pays nothing.
    s.week = 3;
    s.Money = 0;
    rnd.pushDie(2, 10);
    sponcor2(g);
    SponsorScreen screen;
    screen.b77Click(g);
    EXPECT_EQ(screen.yaa(), 2);
    EXPECT_EQ(s.Money, Currency(0));
    EXPECT_EQ(s.Sponsorship, 0);
    // The pending offer comes back while the week lasts.
    host.screens.clear();
    Sponcor3(g);
    EXPECT_TRUE(host.wasShown(Screen::frmSponsor));
    // The next offer week brings a new offer.
    host.screens.clear();
    s.week = 5;
    // In week 5 a base of 20 is above the floor, so the new offer is 20,000,000.
    rnd.pushDie(2, 10).pushDie(20, 30);
    sponcor2(g);
    EXPECT_TRUE(host.wasShown(Screen::frmSponsor));
    EXPECT_EQ(sponsorView(g).lblSporof, "20000000");
    // A screen left open stays with its offer through the next newspapers,
    // until it is answered; only the pending offer's return after a call
    // (Sponcor3) belongs to its own week.
    host.screens.clear();
    // Weeks 6 and 35 neither reopen nor replace the open offer; week 35 pushes no die because
    // nothing is drawn after the last match.
    for (int week : {6, 35}) {
        SCOPED_TRACE(week);
        s.week = week;
        if (week != 35) rnd.pushDie(2, 10);
        sponcor2(g);
        EXPECT_TRUE(host.screens.empty());
        EXPECT_EQ(sponsorView(g).lblSporof, "20000000");
    }
    Sponcor3(g);
    EXPECT_TRUE(host.screens.empty());
    // Answering at last pays the 20,000,000 still shown and hides the screen.
    screen.b76Click(g);
    EXPECT_EQ(s.Money, Currency(20'000'000));
    EXPECT_EQ(s.Sponsorship, 1);
    ASSERT_EQ(host.screens.size(), 1u);
    EXPECT_FALSE(host.screens[0].shown);
}

TEST_F(WeekFixture, TheSponsorComesAfterTheNewspaper) {
    s.week = 3;
    s.Sponsorship = 0;
    s.Rage = 0;
    // Closing the week-3 newspaper with no sponsor signed leads to the offer.
    closeNewspaper(g);
    ASSERT_TRUE(host.wasShown(Screen::frmSponsor));
    // The main screen is back before the offer shows.
    std::vector<Screen> shown;
    // Only screens shown count here, so the order checked is the main screen first, then the
    // sponsor.
    for (const auto& e : host.screens)
        if (e.shown) shown.push_back(e.screen);
    EXPECT_EQ(shown, (std::vector<Screen>{Screen::FrmTeamOwner, Screen::frmSponsor}));
    EXPECT_EQ(s.SponFa, 1);
}

} // namespace
} // namespace zelvoria::test
