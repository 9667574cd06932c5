// SPDX-License-Identifier: GPL-3.0-or-later
#include <cerrno>

#include "career_fixture.h"
#include "core/career/hall_of_fame.h"

namespace zelvoria::test {
namespace {

namespace fs = std::filesystem;

HofList listOf(std::vector<std::int64_t> scores) {
    HofList l;
    for (std::size_t k = 0; k < 5; ++k)
        l[k] = {scores[k], "P" + std::to_string(k + 1)};
    return l;
}

std::string deliveredBytes() {
    std::string out;
    for (const auto& e : deliveredHof())
        out += e.score.plain() + "\r\n\"" + e.name + "\"\r\n";
    return out;
}

TEST(HallOfFame, DeliveredFile) {
    const HofList& d = deliveredHof();
    std::vector<std::int64_t> scores;
    for (const auto& e : d) {
        scores.push_back(e.score.whole());
        EXPECT_FALSE(e.name.empty());
    }
    EXPECT_EQ(scores, (std::vector<std::int64_t>{900'000, 850'000, 700'000, 600'000, 500'000}));
    EXPECT_EQ(formatHof(d), deliveredBytes());
    EXPECT_EQ(parseHof(formatHof(d)), d);
}

// Names are quoted as the saved games quote texts; a quote inside is doubled.
TEST(HallOfFame, NamesWithQuotesGoBothWays) {
    HofList l = listOf({5, 4, 3, 2, 1});
    l[1].name = "Ο \"Μεγάλος\" Πρόεδρος";
    l[2].name = "";
    const std::string bytes = formatHof(l);
    EXPECT_NE(bytes.find("4\r\n\"Ο \"\"Μεγάλος\"\" Πρόεδρος\"\r\n3\r\n\"\"\r\n"),
              std::string::npos);
    EXPECT_EQ(parseHof(bytes), l);
}

struct MergeCase {
    const char* name;
    std::int64_t score;
    std::vector<std::int64_t> after;
    int rank; // 0 = not entered
};

TEST(HallOfFame, MergeByScore) {
    const HofList before = listOf({900'000, 850'000, 700'000, 600'000, 500'000});
    const std::vector<MergeCase> cases = {
        {"equal to the fifth", 500'000, {900'000, 850'000, 700'000, 600'000, 500'000}, 0},
        {"one more than the fifth", 500'001, {900'000, 850'000, 700'000, 600'000, 500'001}, 5},
        {"best of all", 1'000'000, {1'000'000, 900'000, 850'000, 700'000, 600'000}, 1},
        {"equal to the second", 850'000, {900'000, 850'000, 850'000, 700'000, 600'000}, 3},
        {"far below", 10, {900'000, 850'000, 700'000, 600'000, 500'000}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HofList after = mergeIntoHof(before, c.score, "Εγώ");
        std::vector<std::int64_t> scores;
        int rank = 0;
        for (std::size_t k = 0; k < 5; ++k) {
            scores.push_back(after[k].score.whole());
            if (after[k].name == "Εγώ") rank = static_cast<int>(k) + 1;
        }
        EXPECT_EQ(scores, c.after);
        EXPECT_EQ(rank, c.rank);
        if (rank > 0) {
            // Those below moved down one rank, in their order.
            for (std::size_t k = static_cast<std::size_t>(rank); k < 5; ++k) {
                EXPECT_EQ(after[k], before[k - 1]);
            }
        }
    }
}

// A ten-season career: the farewell, the merged list shown and written back
// in format; closing starts the credits and ends the program.
TEST_F(CareerFixture, EndOfACareerEntersTheHallOfFame) {
    int credits = 0;
    int ended = 0;
    g.career.hooks.startCredits = [&](Game&) {
        ++credits;
        EXPECT_EQ(ended, 0);
    };
    g.career.hooks.endProgram = [&](Game&) { ++ended; };
    dir.write("Hof", formatHof(listOf({900'000, 850'000, 700'000, 600'000, 500'000})));
    s.Finito = 1;
    s.Gamescore = 800'000;
    s.Play = "Θανάσης \"ο Τρομερός\"";
    EndOfGame(g);

    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].icon, BoxIcon::Warning);
    EXPECT_EQ(host.boxes[0].title, "Τέλος του παιχνιδιού:");
    EXPECT_EQ(host.boxes[0].text,
              "Κύριε, πέρασαν δέκα χρόνια από τότε που γίνατε πρόεδρος της ομάδας " +
                  s.TeamNames[kOwnClub] + ", και καταφέρατε να φτάσετε στο τέλος του παιχνιδιού!");
    EXPECT_TRUE(host.played(Cue::Champ));
    EXPECT_TRUE(host.wasShown(Screen::frmHof));
    const HofScreen& h = hofScreen(g);
    EXPECT_EQ(h.Command1, "That's all folks!");
    EXPECT_EQ((std::vector<std::string>(h.Label1.begin() + 1, h.Label1.end())),
              (std::vector<std::string>{"900000", "850000", "800000", "700000", "600000", "P1",
                                        "P2", s.Play, "P3", "P4"}));
    EXPECT_EQ(dir.read("Hof"), "900000\r\n\"P1\"\r\n850000\r\n\"P2\"\r\n800000\r\n"
                               "\"Θανάσης \"\"ο Τρομερός\"\"\"\r\n700000\r\n\"P3\"\r\n"
                               "600000\r\n\"P4\"\r\n");
    for (const auto& e : std::filesystem::directory_iterator(dir.path))
        EXPECT_EQ(e.path().filename(), "Hof"); // no temporary is left

    EXPECT_EQ(g.career.end, CareerEnd::Complete);

    b53Click(g);
    EXPECT_EQ(credits, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(host.screens.back().shown);
}

// A career that does not beat the fifth leaves the list as it was.
TEST_F(CareerFixture, EqualScoreDoesNotEnter) {
    MakeHof(dir.path);
    s.Finito = 1;
    s.Gamescore = 500'000;
    s.Play = "Κανείς";
    EndOfGame(g);
    EXPECT_EQ(dir.read("Hof"), deliveredBytes());
    EXPECT_EQ(hofScreen(g).Label1[5], "500000");
    EXPECT_EQ(hofScreen(g).Label1[10], deliveredHof()[4].name);
}

// The score screen and the hall of fame seen from it change nothing and
// return to the game.
TEST_F(CareerFixture, ViewingNeverChangesTheFile) {
    // A sound file in a form the game itself would not write (LF line ends).
    const std::string bytes = "3\n\"A\"\n2\n\"B\"\n1\n\"C\"\n0\n\"D\"\n-1\n\"E\"";
    dir.write("Hof", bytes);
    const auto stamp = fs::last_write_time(dir.path / "Hof");
    s.Year = 4;
    s.Gamescore = 123'456;
    s.ChaWon = 2;
    s.UefaWon = 1;
    s.ChaLeWon = 0;
    showscore(g);
    const ScoreScreen& sc = scoreScreen(g);
    EXPECT_EQ(sc.lblY, "4");
    EXPECT_EQ(sc.lblGS, "123456");
    EXPECT_EQ(sc.lblCH, "2");
    EXPECT_EQ(sc.lblU, "1");
    EXPECT_EQ(sc.lblCHL, "0");
    b63Click(g);
    EXPECT_EQ(
        (std::vector<std::string>(hofScreen(g).Label1.begin() + 1, hofScreen(g).Label1.end())),
        (std::vector<std::string>{"3", "2", "1", "0", "-1", "A", "B", "C", "D", "E"}));
    b53Click(g);
    b56Click(g);
    EXPECT_EQ(dir.read("Hof"), bytes);
    EXPECT_EQ(fs::last_write_time(dir.path / "Hof"), stamp);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(g.career.calls.endProgram, 0);
    EXPECT_EQ(g.career.calls.startCredits, 0);
    EXPECT_EQ(g.career.end, CareerEnd::None);
    EXPECT_EQ(host.cues, (std::vector<Cue>{Cue::kubi, Cue::kubi, Cue::kubi}));
}

// A missing file is written with the delivered entries, without a box.
TEST_F(CareerFixture, MissingFileIsDelivered) {
    OnlyHof(g);
    EXPECT_EQ(dir.read("Hof"), deliveredBytes());
    EXPECT_EQ(hofScreen(g).Label1[1], "900000");
    EXPECT_TRUE(host.boxes.empty());
}

// The file is found without regard to case.
TEST_F(CareerFixture, FileNameInAnyCase) {
    dir.write("HOF", formatHof(listOf({5, 4, 3, 2, 1})));
    OnlyHof(g);
    EXPECT_EQ(hofScreen(g).Label1[1], "5");
    EXPECT_FALSE(dir.has("Hof"));
}

struct DamagedCase {
    const char* name;
    std::string bytes;
};

// A damaged file is kept aside as Hof.bad, the delivered list is written and
// shown, a box says where the old file went, and the game goes on.
TEST_F(CareerFixture, DamagedFilesAreKeptAside) {
    const std::string good = deliveredBytes();
    const std::vector<DamagedCase> cases = {
        {"empty", ""},
        {"short", good.substr(0, good.rfind("500000"))},
        {"a score that is no number", "nine\r\n" + good.substr(good.find("\r\n") + 2)},
        {"a score with decimals", "900000.5\r\n" + good.substr(good.find("\r\n") + 2)},
        {"a name without quotes", "900000\r\nΚάποιος\r\n" + good.substr(good.find("850000"))},
        {"a lone quote in a name", "900000\r\n\"Α\"Β\"\r\n" + good.substr(good.find("850000"))},
        {"an extra line", good + "400000\r\n"},
        {"a blank line at the end", good + "\r\n"},
        {"not UTF-8", "900000\r\n\"\xff\xfe\"\r\n" + good.substr(good.find("850000"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir own;
        g.career.hofDir = own.path;
        host.boxes.clear();
        own.write("Hof", c.bytes);
        OnlyHof(g);
        EXPECT_EQ(own.read("Hof.bad"), c.bytes);
        EXPECT_EQ(own.read("Hof"), good);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].icon, BoxIcon::Warning);
        EXPECT_EQ(host.boxes[0].title, "Οι καλύτεροι:");
        EXPECT_EQ(host.boxes[0].text, hofDamagedText("Hof.bad"));
        EXPECT_EQ(hofScreen(g).Label1[1], "900000");
        EXPECT_TRUE(host.wasShown(Screen::frmHof));
    }
}

// A file that cannot be read (here a folder named Hof) is kept aside too.
TEST_F(CareerFixture, UnreadableFileIsKeptAside) {
    fs::create_directory(dir.path / "Hof");
    dir.write("Hof/inside", "x");
    OnlyHof(g);
    EXPECT_TRUE(fs::is_directory(dir.path / "Hof.bad"));
    EXPECT_EQ(dir.read("Hof.bad/inside"), "x");
    EXPECT_EQ(dir.read("Hof"), deliveredBytes());
    EXPECT_EQ(host.boxes.size(), 1u);
}

// An older Hof.bad is never overwritten: the next ones are numbered.
TEST_F(CareerFixture, KeptFilesAreNumbered) {
    dir.write("Hof.bad", "first");
    dir.write("Hof", "second");
    OnlyHof(g);
    dir.write("Hof", "third");
    OnlyHof(g);
    EXPECT_EQ(dir.read("Hof.bad"), "first");
    EXPECT_EQ(dir.read("Hof.bad2"), "second");
    EXPECT_EQ(dir.read("Hof.bad3"), "third");
    EXPECT_EQ(texts(),
              (std::vector<std::string>{hofDamagedText("Hof.bad2"), hofDamagedText("Hof.bad3")}));
}

// At the end of a career a damaged file is kept aside and the career merged
// into the delivered list.
TEST_F(CareerFixture, EndOfCareerWithADamagedFile) {
    dir.write("Hof", "garbage");
    s.Finito = 1;
    s.Gamescore = 950'000;
    s.Play = "Πρώτος";
    EndOfGame(g);
    EXPECT_EQ(dir.read("Hof.bad"), "garbage");
    const auto written = parseHof(dir.read("Hof"));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ((*written)[0], (HofEntry{950'000, "Πρώτος"}));
    EXPECT_EQ((*written)[1], deliveredHof()[0]);
    EXPECT_EQ(host.titles(), (std::vector<std::string>{"Τέλος του παιχνιδιού:", "Οι καλύτεροι:"}));
}

// A folder where nothing can be written (here one that is not there): the
// box says so, the list is still shown and the game goes on.
TEST_F(CareerFixture, UnwritableFolder) {
    g.career.hofDir = dir.path / "gone";
    OnlyHof(g);
    EXPECT_EQ(texts(), (std::vector<std::string>{hofWriteFailedText(ENOENT)}));
    EXPECT_EQ(hofWriteFailedText(ENOENT),
              "Ο πίνακας με τα καλύτερα σκορ δεν μπόρεσε να αποθηκευτεί. Αιτία: ο φάκελος δεν "
              "υπάρχει. Ο πίνακας που υπήρχε έμεινε όπως ήταν.");
    EXPECT_EQ(hofScreen(g).Label1[1], "900000");
    EXPECT_TRUE(host.wasShown(Screen::frmHof));

    s.Finito = 1;
    s.Gamescore = 2'000'000;
    host.boxes.clear();
    EndOfGame(g);
    EXPECT_EQ(texts().back(), hofWriteFailedText(ENOENT));
    EXPECT_EQ(hofScreen(g).Label1[1], "2000000");
}

} // namespace
} // namespace zelvoria::test
