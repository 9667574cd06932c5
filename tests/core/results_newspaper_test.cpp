// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/newspaper.h"

#include <map>
#include <set>

#include "week_fixture.h"

namespace zelvoria::test {
namespace {

// This headline replaces a page's own headline when the club's money is below that page's limit.
// MoneyTroubleReplacesSomeHeadlines tests the limits.
const std::string kMoneyTrouble = " ΤΡΙΖΕΙ Η ΚΑΡΕΚΛΑ ΤΟΥ ΠΡΟΕΔΡΟΥ!";

// Variant A is remembered under codeA and variant B under codeB. s.LastPage holds whichever of
// these codes was printed last.
struct AlternationCase {
    int page;
    std::string a; // headline of variant A
    std::string b; // headline of variant B
    int codeA, codeB;
};

// A code printed twice in a row comes out as its other variant, whatever
// the draw; a code met for the first time follows the draw.
TEST_F(WeekFixture, VariantsAlternate) {
    // The two codes of each page are consecutive numbers, with variant A on the even one. For
    // example, page 7 prints code 10 for A and 9 for B.
    const std::vector<AlternationCase> cases = {
        {1, " ΤΟΥΣ ΕΔΕΙΡΑΝ ΟΙ ΟΠΑΔΟΙ ΤΟΥΣ!",
         " ΔΕΝ ΜΠΟΡΕΙΣ ΝΑ ΚΟΡΟΙΔΕΨΕΙΣ ΤΟΥΣ ΦΙΛΑΘΛΟΥΣ. Ο ΑΓΩΝΑΣ ΗΤΑΝ ΣΤΗΜΕΝΟΣ!", 2, 1},
        {2, " ΟΠΟΙΟΣ ΔΕΝ ΕΧΕΙ ΟΜΑΔΑ ΕΧΕΙ ΠΟΡΤΟΦΟΛΙ!", " ΗΤΑΝ ΜΙΑ ΒΡΩΜΙΚΗ ΚΑΙ ΑΘΛΙΑ ΝΙΚΗ!!!", 4, 3},
        {3, " ΜΑΣ ΤΡΩΝΕ ΤΑ ΣΚΟΥΛΗΚΙΑ!", " ΣΥΓΧΑΡΗΤΗΡΙΑ ΣΤΟΝ ΣΚΗΝΟΘΕΤΗ!", 6, 5},
        {4, " ΔΙΑΙΤΗΤΗΣ ΧΕΙΡΟΥΡΓΟΣ!", " Η ΚΑΛΥΤΕΡΗ ΔΙΑΙΤΗΣΙΑ ΤΗΣ ΑΓΟΡΑΣ!", 8, 7},
        {7, " ΔΙΚΑΙΗ ΝΙΚΗ", " HΤΑΝ ΜΙΑ ΩΡΑΙΑ ΚΑΘΑΡΗ ΝΙΚΗ", 10, 9},
        {8, " ΕΙΝΑΙ ΚΑΙ Η ΗΤΤΑ ΣΤΟ ΠΡΟΓΡΑΜΜΑ", " ΗΤΤΗΘΗΚΑΝ ΜΕ ΤΟ ΚΕΦΑΛΙ ΨΗΛΑ", 12, 11},
        {9, "ΙΣΟΠΑΛΙΑ 0-0 ΣΕ ΕΝΑ ΚΑΛΟ ΜΑΤΣ", "OΛΗ ΑΥΤΗ Η ΦΑΣΑΡΙΑ ΓΙΑ ΕΝΑ 0-0!", 14, 13},
    };
    struct Step {
        int lastPage; // 0 = a code not met before
        int q;
        bool variantA;
    };
    for (const auto& c : cases) {
        // With no memory, q 4 picks A and q 5 picks B, so the draw's split lies between them.
        // After codeA the page prints B even with q 1, and after codeB it prints A even with q 10.
        // After an unrelated code (3, or 2 when codeA is 2), q 10 follows the draw and gives B.
        for (const Step& st : std::vector<Step>{{0, 4, true},
                                                {0, 5, false},
                                                {c.codeA, 1, false},
                                                {c.codeB, 10, true},
                                                {c.codeA == 2 ? 3 : 2, 10, false}}) {
            SCOPED_TRACE(std::to_string(c.page) + " after " + std::to_string(st.lastPage) + " q " +
                         std::to_string(st.q));
            // fillFrontPage takes the draw as an argument, so no die is queued and the fixture's
            // random source is never touched.
            s.Page = c.page;
            s.LastPage = st.lastPage;
            fillFrontPage(g, st.q);
            EXPECT_EQ(frontPage(g).headline, st.variantA ? c.a : c.b);
            // LastPage is overwritten with the code of the variant actually printed, ready for the
            // next week's comparison.
            EXPECT_EQ(s.LastPage, st.variantA ? c.codeA : c.codeB);
        }
    }
}

// Two clean wins with a defeat in between: each code keeps its own memory.
TEST_F(WeekFixture, OtherCodesInBetweenDoNotDisturbTheAlternation) {
    // q 2 picks A for page 7 (code 10), and the repeat flips to B (code 9). Page 5 prints its
    // single headline and leaves LastPage at 9. The last step's q 9 would normally draw B, but the
    // stored 9 flips page 7 back to A, leaving 10.
    s.LastPage = 0;
    for (auto [page, q, headline] : std::vector<std::tuple<int, int, std::string>>{
             {7, 2, " ΔΙΚΑΙΗ ΝΙΚΗ"},
             {7, 2, " HΤΑΝ ΜΙΑ ΩΡΑΙΑ ΚΑΘΑΡΗ ΝΙΚΗ"},
             {5, 2, " ΥΠHΡΧΕ ΜOΝΟ ΜΙΑ ΟΜΑΔΑ ΣΤΟ ΓΗΠΕΔΟ!"},
             {7, 9, " ΔΙΚΑΙΗ ΝΙΚΗ"}}) {
        s.Page = page;
        fillFrontPage(g, q);
        EXPECT_EQ(frontPage(g).headline, headline);
    }
    EXPECT_EQ(s.LastPage, 10);
}

TEST_F(WeekFixture, MoneyTroubleReplacesSomeHeadlines) {
    struct Case {
        int page;
        Currency money;
        bool trouble;
    };
    // The limits are below 10.000.000 for pages 8 and 9, below 1.000.000 for page 11 and below
    // 5.000.000 for page 6. Page 7 never triggers, even at -1. Page 20 triggers even at
    // 500.000.000. Each limit is tested one below and exactly at its value, so the test is
    // strictly less than.
    const std::vector<Case> cases = {
        {8, 9'999'999, true}, {8, 10'000'000, false},  {9, 9'999'999, true}, {9, 10'000'000, false},
        {11, 999'999, true},  {11, 1'000'000, false},  {6, 4'999'999, true}, {6, 5'000'000, false},
        {7, -1, false},       {20, 500'000'000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + c.money.plain());
        s.Page = c.page;
        // LastPage starts at 3 so the test can show the replacement leaves it alone.
        s.LastPage = 3;
        s.Money = c.money;
        fillFrontPage(g, 2);
        EXPECT_EQ(frontPage(g).headline == kMoneyTrouble, c.trouble);
        if (c.trouble) {
            // Trouble rewrites s.Page itself to 13, while LastPage stays at 3. The replacement is
            // therefore never part of any code's alternation.
            EXPECT_EQ(s.Page, 13);
            EXPECT_EQ(s.LastPage, 3);
            EXPECT_EQ(frontPage(g).article,
                      "Μεγάλα οικονομικά προβλήματα αντιμετωπίζει ο πρόεδρος της ομάδας Κεραυνός "
                      "Έντονη ανησυχία στους κύκλους των παικτών και των φιλάθλων της ομάδας!");
            EXPECT_EQ(frontPage(g).layout, FrontLayout::Raised);
        } else {
            EXPECT_EQ(s.Page, c.page);
        }
    }
}

TEST_F(WeekFixture, PagesWithTheClubsNameAndTheirEffects) {
    struct Case {
        int page;
        int q;
        std::string headline;
        std::string article;
        int headlinePoints, articlePoints;
        FrontLayout layout;
        int moraleDrop;
    };
    // Money of 250.000.000 keeps these pages above their trouble limits. Most pages score 24
    // headline points, but page 1's long headline scores 18. Only page 2 adds article points (8).
    // Pages 1 and 12 cost 10 morale. Pages 0 and 15 print nothing, yet still get the Design layout
    // and 24 points.
    const std::vector<Case> cases = {
        {5, 1, " ΥΠHΡΧΕ ΜOΝΟ ΜΙΑ ΟΜΑΔΑ ΣΤΟ ΓΗΠΕΔΟ!",
         "Η ομάδα Κεραυνός ήταν καλύτερη και κέρδισε εύκολα.", 24, 0, FrontLayout::Raised, 0},
        {6, 1, "Άλλη μια ήττα για την ομάδα Κεραυνός",
         "Η πρώτη φορά είναι δύσκολη μας λέει ο αρχηγός της ομάδας, αλλά μετά συνηθίζει κανείς!",
         24, 0, FrontLayout::Raised, 0},
        {7, 1, " ΔΙΚΑΙΗ ΝΙΚΗ",
         "Η ομάδα Κεραυνός ήταν καλύτερη σ΄έναν ωραίο αγώνα, από αυτούς που τόσο ανάγκη έχει το "
         "ποδόσφαιρο μας! ",
         24, 0, FrontLayout::RaisedHigh, 0},
        {1, 9, " ΔΕΝ ΜΠΟΡΕΙΣ ΝΑ ΚΟΡΟΙΔΕΨΕΙΣ ΤΟΥΣ ΦΙΛΑΘΛΟΥΣ. Ο ΑΓΩΝΑΣ ΗΤΑΝ ΣΤΗΜΕΝΟΣ!",
         "Εξαγριωμένοι οπαδοί της ομάδας Κεραυνός εισέβαλαν στο γήπεδο, δημιουργώντας επεισόδια. "
         "Ούτε οι ποδοσφαιριστές δεν γλίτωσαν από την οργή τους!",
         18, 0, FrontLayout::Design, 10},
        {12, 1, " ΟΙ ΟΠΑΔΟΙ ΔΕΝ ΑΝΤΕΞΑΝ ΤΗΝ ΑΤΙΜΩΤΙΚΗ ΗΤΤΑ!",
         "Οι γνωστοί ανεγκέφαλοι που δεν μπορούν να αντιληφθούν πως το ποδόσφαιρο είναι απλώς ένα "
         "παιχνίδι, εισέβαλαν στο γήπεδο κι έδειραν όποιον βρήκαν μπροστά τους!",
         24, 0, FrontLayout::Design, 10},
        {2, 1, " ΟΠΟΙΟΣ ΔΕΝ ΕΧΕΙ ΟΜΑΔΑ ΕΧΕΙ ΠΟΡΤΟΦΟΛΙ!",
         "Γιατί δηλαδή να κουραστεί το κάθε κάθαρμα να φτιάξει ομάδα αφού μπορεί να αγοράσει "
         "αγώνες όποια στιγμή θέλει; Και ποιός θα τον σταματήσει δηλαδή; Το ανύπαρκτο κράτος!",
         24, 8, FrontLayout::Design, 0},
        {0, 1, "", "", 24, 0, FrontLayout::Design, 0},
        {15, 1, "", "", 24, 0, FrontLayout::Design, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        s.Page = c.page;
        s.LastPage = 0;
        s.Morale = 65;
        s.Money = 250'000'000;
        fillFrontPage(g, c.q);
        const FrontPage& p = frontPage(g);
        EXPECT_EQ(p.headline, c.headline);
        EXPECT_EQ(p.article, c.article);
        EXPECT_EQ(p.headlinePoints, c.headlinePoints);
        EXPECT_EQ(p.articlePoints, c.articlePoints);
        EXPECT_EQ(p.layout, c.layout);
        EXPECT_EQ(s.Morale, 65 - c.moraleDrop);
    }
}

// Codes 1..12 each print one headline or one pair of variants; the other
// codes print none. Every variant is remembered under a code of its own, so
// one code's alternation never disturbs another's.
TEST(HeadlineTable, OneHeadlineOrOnePairForEachCode) {
    // byCode gathers the variants found under each page. printedCodes catches any printed code
    // that two rows share.
    std::map<int, std::multiset<Variant>> byCode;
    std::set<int> printedCodes;
    for (const HeadlineRow& row : headlineTable()) {
        SCOPED_TRACE(row.page);
        byCode[row.page].insert(row.variant);
        if (row.variant == Variant::Only) {
            EXPECT_EQ(row.printedCode, 0);
        } else {
            EXPECT_GT(row.printedCode, 0);
            EXPECT_TRUE(printedCodes.insert(row.printedCode).second) << row.printedCode;
        }
    }
    const std::multiset<Variant> one{Variant::Only};
    const std::multiset<Variant> pair{Variant::A, Variant::B};
    // The size check at the end adds that no page outside this range has any row at all.
    for (int code = headline::FixedLossFansRevolt; code <= headline::PitchInvasion; ++code) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(byCode[code] == one || byCode[code] == pair);
    }
    EXPECT_EQ(byCode.size(), 12u);
}

// The d10's 5 becomes the draw and picks variant B of page 3, matching the split in
// VariantsAlternate. The d20's 20 becomes the photo.
TEST_F(ExactFixture, NewspaperDrawsTheVariantThenThePhoto) {
    s.Page = 3;
    rnd.pushDie(5, 10).pushDie(20, 20);
    openNewspaper(g);
    EXPECT_EQ(frontPage(g).headline, " ΣΥΓΧΑΡΗΤΗΡΙΑ ΣΤΟΝ ΣΚΗΝΟΘΕΤΗ!");
    EXPECT_EQ(frontPage(g).photo, 20);
    // The main screen goes first: it stays hidden until the newspaper closes.
    ASSERT_EQ(host.screens.size(), 2u);
    EXPECT_EQ(host.screens[0].screen, Screen::FrmTeamOwner);
    EXPECT_FALSE(host.screens[0].shown);
    EXPECT_EQ(host.screens[1].screen, Screen::frmNews);
    EXPECT_TRUE(host.screens[1].shown);
}

// With Rage 1 the fine is charged in both weeks, but Rage is cleared in week 12 and stays 1 in
// week 35. With Rage 0 no box is shown and nothing is charged.
TEST_F(WeekFixture, ClosingTheNewspaperChargesAPitchInvasion) {
    struct Case {
        int rage;
        int week;
        int rageAfter;
    };
    for (const Case& c : std::vector<Case>{{1, 12, 0}, {1, 35, 1}, {0, 12, 0}}) {
        SCOPED_TRACE(std::to_string(c.rage) + " week " + std::to_string(c.week));
        // The host's logs are cleared for each case because the fixture, and so the host, is
        // shared by every pass of the loop.
        host.boxes.clear();
        host.cues.clear();
        host.screens.clear();
        s.Rage = c.rage;
        s.week = c.week;
        s.FunsFine = 15'000'000;
        s.Money = 10'000'000;

        closeNewspaper(g);

        EXPECT_EQ(s.Rage, c.rageAfter);
        EXPECT_TRUE(host.wasShown(Screen::FrmTeamOwner));
        // The newspaper is hidden before the main screen is shown, so it is the first screen
        // entry.
        EXPECT_EQ(host.screens.front().screen, Screen::frmNews);
        EXPECT_FALSE(host.screens.front().shown);
        if (c.rage == 1) {
            EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::Ektakto}));
            ASSERT_EQ(host.boxes.size(), 2u);
            EXPECT_EQ(host.boxes[0].icon, BoxIcon::Critical);
            EXPECT_EQ(host.boxes[0].title, "Επεισόδια οπαδών:");
            EXPECT_EQ(
                host.boxes[0].text,
                "Πρόεδρε, οι εξαγριωμένοι οπαδοί μας μπήκαν στο γήπεδο μετά από την ήττα μας!");
            EXPECT_EQ(host.boxes[1].title, "Επεισόδια οπαδών:");
            EXPECT_EQ(host.boxes[1].text, "Πρέπει να πληρώσουμε πρόστιμο 15000000!");
            // The arithmetic is 10.000.000 - 15.000.000 = -5.000.000.
            EXPECT_EQ(s.Money, Currency(-5'000'000)); // charged whatever the cash
        } else {
            EXPECT_TRUE(host.boxes.empty());
            EXPECT_EQ(s.Money, Currency(10'000'000));
        }
    }
}

} // namespace
} // namespace zelvoria::test
