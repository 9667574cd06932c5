// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/save_file.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/scripted_host.h"
#include "core/season/week_cycle.h"
#include "core/setup/default_world.h"

namespace zelvoria {
namespace {

namespace fs = std::filesystem;

// Line counts of a game with the default list sizes: 164 record fields, the
// trainer, 16 squad texts, 38 transfer, 19 trainer-market and 2 x 32 pool
// entries; the tail follows.
constexpr int kLinesBeforeTail = 164 + 1 + 16 + 38 + 19 + 32 + 32;

// Reads the whole file as raw bytes, so CR and LF reach the test exactly as they are stored. A
// file that cannot be opened yields an empty string.
std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode and truncation make the file hold exactly these bytes. That lets a test plant
// damaged saves with any line ends, or none.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The lines of a save file; element 0 is empty so that lines[k] is field k.
std::vector<std::string> linesOf(const std::string& bytes) {
    // The placeholder makes field k sit at index k. Splitting happens only at CRLF, so a lone CR
    // or LF stays inside its line. When the bytes end in CRLF, no empty element is added after it:
    // "a\r\nb\r\n" gives {"", "a", "b"}, and so does "a\r\nb" without the final pair.
    std::vector<std::string> lines{""};
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Undoes linesOf by skipping the placeholder and ending every line, the last one too, with CRLF. A
// vector holding only the placeholder gives an empty string. A trailing "" element gives a final
// bare "\r\n".
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t k = 1; k < lines.size(); ++k)
        out += lines[k] + "\r\n";
    return out;
}

// Adds quotes around the text without doubling any inner quote. It therefore matches the file's
// form only for texts that contain no quote.
std::string inQuotes(const std::string& t) {
    return "\"" + t + "\"";
}

// Each test gets its own folder under the system temp directory, named after its suite, its test
// and the process id. This keeps parallel runs and other tests from sharing files.
class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // A '/' in a test name would add a path component, so it is replaced to keep the folder
        // one level deep.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir = fs::temp_directory_path() /
              ("zelvoria-save-" + name + "-" + std::to_string(::getpid()));
        // Clears whatever an earlier run that died before TearDown left under the same name.
        fs::remove_all(dir);
        fs::create_directories(dir);
        Edit(g);
        // Cleared so that later checks on changes see only what a load reports, for example
        // Changes::all() after a good load.
        host.changes = {};
    }
    void TearDown() override { fs::remove_all(dir); }

    // A second game in memory, as a player would have one running.
    struct Other {
        SeededRandom rnd{11};
        ScriptedHost host;
        Game g{rnd, host};
        Other() {
            Edit(g);
            host.changes = {};
        }
    };

    SeededRandom rnd{7};
    ScriptedHost host;
    Game g{rnd, host};
    fs::path dir;
};

TEST_F(SaveFileTest, NewGameSavedAtOnce) {
    // Slot 1 is written to the file Savegame1 in the folder.
    ASSERT_EQ(save(g, dir, 1), std::nullopt);
    const std::string bytes = readBytes(dir / "Savegame1");

    // Every line ends in CRLF, the last one too; no bare LF or CR anywhere.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Each LF and each CR must belong to a CRLF pair, so all three counts agree. For "a\rb\r\n",
    // cr is 2 and crlf is 1, and the check fails. At the last byte, compare sees only one
    // character and cannot match.
    std::size_t lf = 0, crlf = 0, cr = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        lf += bytes[i] == '\n';
        cr += bytes[i] == '\r';
        crlf += bytes.compare(i, 2, "\r\n") == 0;
    }
    EXPECT_EQ(lf, crlf);
    EXPECT_EQ(cr, crlf);

    const auto lines = linesOf(bytes);
    // 164 + 1 + 16 + 38 + 19 + 32 + 32 gives 302 fields before the tail; the 33 captions bring the
    // total to 335.
    ASSERT_EQ(static_cast<int>(lines.size()) - 1,
              kLinesBeforeTail + 33); // the 33 captions of frmUefa1
    EXPECT_EQ(lines[18], inQuotes("Κεραυνός"));
    EXPECT_EQ(lines[35], "8"); // Mypos among the table rows
    // Fields 39 to 56 are the 18 point rows, all zero in a new game.
    for (int k = 39; k <= 56; ++k)
        EXPECT_EQ(lines[k], "0") << "field " << k;
    EXPECT_EQ(lines[73], "250000000");
    EXPECT_EQ(lines[77], "5000");
    EXPECT_EQ(lines[99], "2000");
    EXPECT_EQ(lines[96], "0"); // Easy
    EXPECT_EQ(lines[116], "38");
    EXPECT_EQ(lines[117], "19");
    EXPECT_EQ(lines[128], "32");
    // The file holds UefaTurn as it was before the save; the game in memory shows 1 afterwards.
    EXPECT_EQ(lines[134], "0"); // UefaTurn before the save
    // List boundaries in the file: trainer 165, squad 166 to 181, transfer 182 to 219, trainer
    // market 220 to 238, List1 239 to 270, List2 271 to 302.
    EXPECT_EQ(lines[165], inQuotes(g.lists.CboTrainer.items[0]));
    EXPECT_EQ(lines[166], inQuotes(g.lists.CboSquad.items[0]));
    EXPECT_EQ(lines[181], inQuotes(g.lists.CboSquad.items[15]));
    EXPECT_EQ(lines[182], inQuotes(g.lists.cboTransfer.items[0]));
    EXPECT_EQ(lines[219], inQuotes(g.lists.cboTransfer.items[37]));
    EXPECT_EQ(lines[220], inQuotes(g.lists.cboTrainers.items[0]));
    EXPECT_EQ(lines[238], inQuotes(g.lists.cboTrainers.items[18]));
    EXPECT_EQ(lines[239], inQuotes("Κεραυνός")); // List1 starts with the own club
    EXPECT_EQ(lines[271], inQuotes("Κεραυνός")); // and so does List2
    EXPECT_EQ(lines[302], inQuotes(g.lists.List2[31]));

    // The save sets the stage and leaves the last entry of each list selected.
    EXPECT_EQ(g.s.UefaTurn, 1);
    EXPECT_EQ(g.lists.CboTrainer.selected, 0);
    EXPECT_EQ(g.lists.CboSquad.selected, 15);
    EXPECT_EQ(g.lists.cboTransfer.selected, 37);
    EXPECT_EQ(g.lists.cboTrainers.selected, 18);

    // Nothing but the slot is left in the folder.
    std::vector<std::string> files;
    // No temporary or other file may remain beside the slot after a successful save.
    for (const auto& e : fs::directory_iterator(dir))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"Savegame1"});
}

// The two scrambled club orders of the table rows and the points, and one
// field of each type at its place.
TEST_F(SaveFileTest, FieldsStandAtTheirPlaces) {
    // Values of 100 + club and 200 + club let each file row name the club it came from. The own
    // club is written through Mypos and mypoints and shows as 118 and 218.
    for (int club = 1; club <= 17; ++club) {
        g.s.TeamPos[club] = 100 + club;
        g.s.TeamPoints[club] = 200 + club;
    }
    g.s.Mypos = 118;
    g.s.mypoints = 218;
    // The raw value is in ten-thousandths: -45,005,000 / 10,000 = -4500.5, written with its one
    // decimal.
    g.s.Money = Money::fromRaw(-45'005'000); // -4500.5
    g.s.Easy = 1.4f;
    g.s.MyEuroscor = -0.5f;
    // Negative zero is expected as "0" in field 130.
    g.s.VsEuroscor = -0.0f;
    g.s.Fixnum = "20η. Αγωνιστική";
    g.s.Play = "Πρόεδρος, ο πρώτος";
    // The two ends of the 16-bit Integer range, which must be written unchanged.
    g.s.Strength = -32768;
    g.s.ChaWon = 32767;
    g.s.GroupNames[1] = "Milan";
    g.s.Eurokase = 4;
    g.s.TYCha = 1;
    g.s.Fine = Money(1'000'000);

    const auto text = formatSave(g);
    ASSERT_TRUE(text.has_value());
    const auto lines = linesOf(*text);

    // Field 21 + i holds TeamPos of club rowOrder[i], and field 39 + i holds TeamPoints of club
    // pointsOrder[i]; 18 stands for the own club. For example, i = 14 gives field 35 = 118 (Mypos)
    // and field 53 = 218 (mypoints).
    const int rowOrder[] = {2, 3, 14, 6, 9, 11, 17, 10, 12, 13, 16, 4, 8, 5, 18, 1, 7, 15};
    const int pointsOrder[] = {2, 4, 3, 14, 6, 9, 11, 17, 10, 12, 13, 16, 8, 5, 18, 1, 7, 15};
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(lines[static_cast<std::size_t>(21 + i)], std::to_string(100 + rowOrder[i]))
            << "field " << 21 + i;
        EXPECT_EQ(lines[static_cast<std::size_t>(39 + i)], std::to_string(200 + pointsOrder[i]))
            << "field " << 39 + i;
    }
    // One field per type at a known place. Play appears twice, at 20 and 123.
    const std::vector<std::pair<int, std::string>> anchors = {
        {20, inQuotes("Πρόεδρος, ο πρώτος")},
        {73, "-4500.5"},
        {92, inQuotes("20η. Αγωνιστική")},
        {96, "1.4"},
        {97, "-32768"},
        {105, "1000000"},
        {123, inQuotes("Πρόεδρος, ο πρώτος")},
        {129, "-0.5"},
        {130, "0"},
        {143, "32767"},
        {146, inQuotes("Milan")},
        {158, "4"},
        {164, "1"},
    };
    for (const auto& [field, expected] : anchors) {
        EXPECT_EQ(lines[static_cast<std::size_t>(field)], expected) << "field " << field;
    }
}

// The tail's screen and UefaTurn, at every boundary of the stage table, through
// a real save and load.
TEST_F(SaveFileTest, TailAndUefaTurnFollowWeekAndDraw) {
    struct Case {
        // turnOnSave is UefaTurn after the save; turnOnLoad is UefaTurn in the game that loads the
        // file. The two differ only at week 28 with no draw pending: the save gives 4 and the load
        // gives 5.
        int week, nextEurope, screen, turnOnSave, turnOnLoad;
    };
    const Case cases[] = {
        {1, 0, 1, 1, 1},  {4, 1, 1, 1, 1},  {5, 0, 1, 1, 1},  {5, 1, 2, 1, 1},  {6, 0, 2, 2, 2},
        {11, 1, 2, 2, 2}, {12, 0, 2, 2, 2}, {12, 1, 3, 2, 2}, {13, 0, 3, 3, 3}, {18, 1, 3, 3, 3},
        {19, 0, 3, 3, 3}, {19, 1, 4, 3, 3}, {20, 0, 4, 4, 4}, {27, 1, 4, 4, 4}, {28, 0, 4, 4, 5},
        {28, 1, 5, 5, 5}, {29, 0, 5, 5, 5}, {34, 1, 5, 5, 5}, {35, 0, 5, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + " nextEurope " +
                     std::to_string(c.nextEurope));
        EXPECT_EQ(tailDrawStage(c.week, c.nextEurope), c.screen);

        g.s.week = c.week;
        // Turn 1 for weeks 1 to 17, 2 for the second half.
        g.s.Turn = c.week <= 17 ? 1 : 2;
        g.s.nextEurope = c.nextEurope;
        // An out-of-range 9 shows that field 134 carries the value before the save, while the new
        // value comes from the week and the draw.
        g.s.UefaTurn = 9;
        // Captions named "s<stage>-<index>" let the last line of the file show which stage's
        // captions were written.
        for (std::size_t stage = 1; stage <= 5; ++stage) {
            auto& captions = g.lists.drawCaptions[stage];
            for (std::size_t i = 0; i < captions.size(); ++i) {
                captions[i] = "s" + std::to_string(stage) + "-" + std::to_string(i);
            }
        }
        ASSERT_EQ(save(g, dir, 2), std::nullopt);
        EXPECT_EQ(g.s.UefaTurn, c.turnOnSave);
        const auto lines = linesOf(readBytes(dir / "Savegame2"));
        EXPECT_EQ(lines[134], "9");
        // The total grows only by the chosen stage's caption count. The other stages' captions are
        // not written.
        const int count = kDrawCaptionCount[static_cast<std::size_t>(c.screen)];
        ASSERT_EQ(static_cast<int>(lines.size()) - 1, kLinesBeforeTail + count);
        EXPECT_EQ(lines.back(),
                  inQuotes("s" + std::to_string(c.screen) + "-" + std::to_string(count - 1)));

        Other other;
        ASSERT_EQ(Load(other.g, dir, 2), std::nullopt);
        EXPECT_EQ(other.g.s.UefaTurn, c.turnOnLoad);
        // Only the chosen stage's captions travel through the file, so only they are compared.
        EXPECT_EQ(other.g.lists.drawCaptions[static_cast<std::size_t>(c.screen)],
                  g.lists.drawCaptions[static_cast<std::size_t>(c.screen)]);
    }
}

// A game in the middle of a season, with every kind of awkward text.
void makeMidSeason(Game& g) {
    GameState& s = g.s;
    s.Year = 3;
    s.week = 20;
    s.Turn = 2;
    // Inner quotes, a name that is a lone quote, a comma and a backslash all test the quoting.
    s.TeamNames[18] = "Ο \"Κεραυνός\", ο \"μεγάλος\"";
    s.TeamNames[5] = "\"";
    s.Play = "Τάκης \"ο Γρήγορος\" Παπαδόπουλος, \\ πρόεδρος";
    for (int club = 1; club <= 17; ++club)
        s.TeamPoints[club] = (club * 7) % 40;
    s.mypoints = 31;
    // -12,345,678,901,234 ten-thousandths is -1,234,567,890.1234, beyond the 32-bit range.
    s.Money = Money::fromRaw(-1'234'567'890'1234);
    s.Loan = Money(90'000'000);
    s.PayLoanTime = 24;
    s.Easy = 1.5f;
    s.MyEuroscor = 3;
    s.VsEuroscor = 0.5f;
    s.Europe = 2;
    s.Eurolist = 8;
    s.nextEurope = 1;
    s.Oponstay = "Milan";
    s.GroupNames = {"", "Κεραυνός", "Milan", "Parma", "Roma"};
    s.GroupScore = {0, 4, 9, 1, 6};
    s.Fixnum = "20η. Αγωνιστική";
    s.Oponents = "Κεραυνός - Ελευσίνα    Εκτός έδρας";
    s.Trial = 22;
    s.Fine = Money(12'000'000);
    // The pool lists shrink to 8 entries, so the file is written with counts other than the
    // defaults.
    g.lists.List1.resize(8);
    g.lists.List2.resize(8);
    // Empty entries in the middle of lists must come back as empty, not vanish.
    g.lists.CboSquad.items[3] = "";
    g.lists.cboTransfer.items[17] = "";
    g.lists.cboTrainers.items[0] = "Χ. \"Σοφός\" 99%";
    g.lists.drawCaptions[4] = {"Κεραυνός", "Milan", "Parma", "Roma", ""};
}

TEST_F(SaveFileTest, RoundTripKeepsEveryFieldAndSettles) {
    makeMidSeason(g);
    ASSERT_EQ(saveToFile(g, dir / "A"), std::nullopt);

    Other b;
    ASSERT_EQ(loadFromFile(b.g, dir / "A"), std::nullopt);
    EXPECT_EQ(b.g.s.TeamNames[18], g.s.TeamNames[18]);
    EXPECT_EQ(b.g.s.TeamNames[5], "\"");
    EXPECT_EQ(b.g.s.Play, g.s.Play);
    EXPECT_EQ(b.g.s.Money, g.s.Money);
    EXPECT_EQ(b.g.s.Easy, 1.5f);
    EXPECT_EQ(b.g.s.VsEuroscor, 0.5f);
    EXPECT_EQ(b.g.lists.CboSquad.items, g.lists.CboSquad.items);
    EXPECT_EQ(b.g.lists.cboTransfer.items, g.lists.cboTransfer.items);
    EXPECT_EQ(b.g.lists.cboTrainers.items, g.lists.cboTrainers.items);
    EXPECT_EQ(b.g.lists.List1, g.lists.List1);
    EXPECT_EQ(b.g.lists.drawCaptions[4], g.lists.drawCaptions[4]);
    // A good load tells the host that everything changed.
    EXPECT_EQ(b.host.changes, Changes::all());
    ASSERT_EQ(saveToFile(b.g, dir / "B"), std::nullopt);

    // Only the values the load rebuilds may differ between A and B: the
    // table rows, the opponent, its strength, the stage, the group rows.
    const auto a = linesOf(readBytes(dir / "A"));
    const auto bl = linesOf(readBytes(dir / "B"));
    ASSERT_EQ(a.size(), bl.size());
    for (std::size_t k = 1; k < a.size(); ++k) {
        // Any field outside these may differ only if saving and loading lose something.
        const bool rebuilt =
            (k >= 21 && k <= 38) || k == 74 || k == 97 || k == 134 || (k >= 154 && k <= 157);
        if (!rebuilt) {
            EXPECT_EQ(a[k], bl[k]) << "field " << k;
        }
    }

    Other c;
    ASSERT_EQ(loadFromFile(c.g, dir / "B"), std::nullopt);
    ASSERT_EQ(saveToFile(c.g, dir / "C"), std::nullopt);
    // The second round trip gives identical bytes, so the rebuilt values settle after one load.
    EXPECT_EQ(readBytes(dir / "B"), readBytes(dir / "C"));
}

TEST_F(SaveFileTest, DoubleQuoteIsDoubledInTheFile) {
    g.s.TeamNames[18] = "Ο \"Κεραυνός\"";
    const auto lines = linesOf(*formatSave(g));
    // The text is quoted and each inner quote is doubled.
    EXPECT_EQ(lines[18], "\"Ο \"\"Κεραυνός\"\"\"");
}

TEST_F(SaveFileTest, LoadRebuildsTheDerivedValues) {
    makeMidSeason(g);
    // Club 4, this week's opponent, gets 60 points and thus the top row. Its Strength comes back
    // as those 60 plus 10.
    g.s.TeamPoints[4] = 60; // the week's opponent leads the table
    g.s.condition = 70;
    g.s.opon = 16;
    g.s.Strength = 0;
    ASSERT_EQ(saveToFile(g, dir / "A"), std::nullopt);

    Other o;
    Game& m = o.g;
    // The game in memory carries values the load must replace or reset. Its condition of 55
    // becomes oldCondit, and Teit, Try and Homepoints go back to 0.
    m.s.condition = 55;
    m.s.Teit = 1;
    m.s.Try = 1;
    m.s.Homepoints = 3;
    m.lists.CboCall.selected = 5;
    for (auto& day : m.lists.fixtureLists)
        day.clear();
    ASSERT_EQ(loadFromFile(m, dir / "A"), std::nullopt);

    EXPECT_EQ(m.s.condition, 70);
    EXPECT_EQ(m.s.oldCondit, 55); // the condition of the game in memory before reading
    EXPECT_EQ(m.s.Teit, 0);
    EXPECT_EQ(m.s.Try, 0);
    EXPECT_EQ(m.s.Homepoints, 0);
    // Week 20 of an odd season: matchday 3, club 4 away (home in week 3).
    EXPECT_EQ(m.s.opon, 4);
    EXPECT_EQ(m.s.TeamPos[4], 1);
    EXPECT_EQ(m.s.pos, 1);
    EXPECT_EQ(m.s.Requester, "Ελευσίνα");
    EXPECT_EQ(m.s.Strength, 60 + 10);
    // Group table from GroupScore {4, 9, 1, 6}.
    EXPECT_EQ(m.s.GroupPos, (std::array<int, 5>{0, 3, 1, 4, 2}));
    // The phone list holds the other clubs, none of them picked.
    ASSERT_EQ(m.lists.CboCall.items.size(), 17u);
    // Index 4 holds club 5's name, the lone quote, loaded as written.
    EXPECT_EQ(m.lists.CboCall.items[4], "\"");
    EXPECT_EQ(m.lists.CboCall.selected, -1);
    // Cleared before the load, every matchday's fixture list is rebuilt with 8 matches.
    for (int day = 1; day <= 17; ++day) {
        EXPECT_EQ(m.lists.fixtureLists[static_cast<std::size_t>(day)].size(), 8u) << day;
    }
    // The league table rows carry the loaded names and points.
    EXPECT_EQ(m.lists.table[1].name, "Ελευσίνα");
    EXPECT_EQ(m.lists.table[1].points, 60);
    // The trainer is the one entry of its list, selected.
    EXPECT_EQ(m.lists.CboTrainer.items, g.lists.CboTrainer.items);
    EXPECT_EQ(m.lists.CboTrainer.selected, 0);
}

TEST_F(SaveFileTest, ClubWithoutTrainerLoadsWithAnEmptyTrainerList) {
    // With no trainer, field 165 is an empty quoted text. The load turns it back into an empty
    // list with nothing selected.
    g.lists.CboTrainer.clear();
    g.s.trainer = 0;
    ASSERT_EQ(saveToFile(g, dir / "A"), std::nullopt);
    EXPECT_EQ(linesOf(readBytes(dir / "A"))[165], "\"\"");
    Other o;
    ASSERT_EQ(loadFromFile(o.g, dir / "A"), std::nullopt);
    EXPECT_TRUE(o.g.lists.CboTrainer.items.empty());
    EXPECT_EQ(o.g.lists.CboTrainer.selected, -1);
}

// The orders list of the game that loads shows the loaded game's order, not
// the one its own player had chosen; an order forgotten after a warning
// shows nothing chosen.
TEST_F(SaveFileTest, OrdersListShowsTheLoadedOrder) {
    struct Case {
        int orders;
        int position;
    };
    // Orders 1, 2, 3, 5 and 6 sit at positions 0 to 4; order 0 has no position and gives -1.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {5, 3}, {6, 4}, {0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orders);
        g.s.Orders = c.orders;
        ASSERT_EQ(saveToFile(g, dir / "A"), std::nullopt);
        Other o;
        // The other game had chosen a different order of its own.
        o.g.lists.CboOrders.selected = c.position == 4 ? 0 : 4;
        ASSERT_EQ(loadFromFile(o.g, dir / "A"), std::nullopt);
        EXPECT_EQ(o.g.lists.CboOrders.selected, c.position);
        EXPECT_EQ(ordersFromList(o.g.lists.CboOrders.selected), c.orders);
        EXPECT_EQ(o.g.lists.CboOrders.items, g.lists.CboOrders.items);
    }
}

TEST_F(SaveFileTest, OwnRowInWeekOneAndHostileRefereeOfAChampion) {
    struct Case {
        int week, ChaWon, Eneref, Mypos, Eneref_loaded;
    };
    // In week 1 the row is 6 whatever the file says; later the table refresh
    // decides (all clubs on equal points: the own club stands 17th). A club
    // with two titles or more meets a hostile referee.
    const Case cases[] = {
        {1, 0, 0, 6, 0}, {2, 0, 0, 17, 0},  {1, 1, 0, 6, 0},
        {1, 2, 0, 6, 1}, {10, 3, 0, 17, 1}, {1, 0, 1, 6, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + " ChaWon " + std::to_string(c.ChaWon));
        g.s.week = c.week;
        g.s.ChaWon = c.ChaWon;
        g.s.Eneref = c.Eneref;
        // The file says row 8 in every case, so a loaded 6 or 17 comes from the load, not the
        // file.
        g.s.Mypos = 8;
        ASSERT_EQ(saveToFile(g, dir / "A"), std::nullopt);
        Other o;
        ASSERT_EQ(loadFromFile(o.g, dir / "A"), std::nullopt);
        EXPECT_EQ(o.g.s.Mypos, c.Mypos);
        // Loaded Eneref is 1 when the file's is 1 or ChaWon is at least 2.
        EXPECT_EQ(o.g.s.Eneref, c.Eneref_loaded);
    }
}

TEST_F(SaveFileTest, OpponentOfTheWeekIsRecomputed) {
    struct Case {
        int Year, week, opon, Strength;
    };
    const Case cases[] = {
        {1, 1, 13, 0},                        // week 1 keeps what the file holds
        {1, 2, 3, 74 + 10},                   // odd season, away
        {1, 20, 4, 60 + 10}, {1, 34, 10, 61}, // odd season, at home
        {2, 4, 7, 61},                        // even season: never +10
        {2, 5, 6, 80},       {1, 35, 13, 0},  // after the last match nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Year " + std::to_string(c.Year) + " week " + std::to_string(c.week));
        g.s.Year = c.Year;
        g.s.week = c.week;
        // The file holds opponent 13 and Strength 0, so weeks 1 and 35 show these values kept
        // unchanged.
        g.s.opon = 13;
        g.s.Strength = 0;
        ASSERT_EQ(saveToFile(g, dir / "A"), std::nullopt);
        Other o;
        ASSERT_EQ(loadFromFile(o.g, dir / "A"), std::nullopt);
        EXPECT_EQ(o.g.s.opon, c.opon);
        EXPECT_EQ(o.g.s.Strength, c.Strength);
    }
}

// Damage done to a good file, and the error it must give.
struct Damage {
    // Names the damage in the trace.
    const char* what;
    // Index 0 is linesOf's placeholder, so resize(1) empties the file and resize(101) keeps fields
    // 1 to 100.
    std::function<void(std::vector<std::string>&)> edit; // on the lines (1-based)
    const char* error;
};

TEST_F(SaveFileTest, BadFileLeavesTheGameUntouched) {
    ASSERT_EQ(saveToFile(g, dir / "good"), std::nullopt);
    const std::string good = readBytes(dir / "good");

    // Builds an edit that replaces field k with the given text.
    auto line = [](int k, std::string text) {
        return [k, text](std::vector<std::string>& l) { l[static_cast<std::size_t>(k)] = text; };
    };
    // Each edit damages a fresh copy of the good file, and each must be refused with the corrupt
    // error. Field 19's 40000 exceeds 32767. A transfer count of 39 exceeds the 38 entries the
    // file carries, and a pool count of 31 is one short of 32.
    const std::vector<Damage> damages = {
        {"empty file", [](auto& l) { l.resize(1); }, kSaveFileCorrupt},
        {"cut after field 100", [](auto& l) { l.resize(101); }, kSaveFileCorrupt},
        {"one caption short", [](auto& l) { l.pop_back(); }, kSaveFileCorrupt},
        {"a line too many", [](auto& l) { l.push_back("\"\""); }, kSaveFileCorrupt},
        {"a trailing empty line", [](auto& l) { l.push_back(""); }, kSaveFileCorrupt},
        {"Integer with junk", line(75, "12x"), kSaveFileCorrupt},
        {"Integer out of 16 bits", line(19, "40000"), kSaveFileCorrupt},
        {"Integer empty", line(101, ""), kSaveFileCorrupt},
        {"Integer with a sign only", line(101, "-"), kSaveFileCorrupt},
        {"Integer in quotes", line(101, "\"1\""), kSaveFileCorrupt},
        {"Currency with five decimals", line(73, "1.23456"), kSaveFileCorrupt},
        {"Currency with a comma", line(73, "250000000,5"), kSaveFileCorrupt},
        {"Currency with separators", line(73, "250.000.000"), kSaveFileCorrupt},
        {"Single with a comma", line(96, "1,4"), kSaveFileCorrupt},
        {"Single with an exponent", line(96, "1e5"), kSaveFileCorrupt},
        {"Single that is a word", line(96, "inf"), kSaveFileCorrupt},
        {"String without quotes", line(1, "Α.Ε.Κ"), kSaveFileCorrupt},
        {"String without its closing quote", line(90, "\"abc"), kSaveFileCorrupt},
        {"String with a lone inner quote", line(90, "\"a\"b\""), kSaveFileCorrupt},
        {"String that is not UTF-8", line(90, "\"\xce\""), kSaveFileCorrupt},
        {"negative transfer count", line(116, "-1"), kSaveFileCorrupt},
        {"transfer count one too large", line(116, "39"), kSaveFileCorrupt},
        {"pool count one too small", line(128, "31"), kSaveFileCorrupt},
    };

    // The game in memory differs from the file in many places.
    g.s.week = 7;
    // The game in memory is changed after the good save, so a load that touched memory even partly
    // would show.
    g.s.Money = 123;
    g.s.oldCondit = 77;
    g.s.Teit = 1;
    g.s.UefaTurn = 3;
    g.s.Mypos = 12;
    g.lists.CboCall.selected = 4;
    g.lists.cboTransfer.items[2] = "changed";
    const std::string before = *formatSave(g);
    const Lists listsBefore = g.lists;
    // Cleared so that check can require that a failed load reported no change.
    host.changes = {};

    // Memory is checked both through formatSave and through values it does not cover, such as
    // oldCondit, Teit and the phone list.
    auto check = [&](const std::string& what, const std::string& bytes, const char* error) {
        SCOPED_TRACE(what);
        writeBytes(dir / "bad", bytes);
        EXPECT_EQ(loadFromFile(g, dir / "bad"), std::optional<std::string>(error));
        EXPECT_EQ(*formatSave(g), before);
        EXPECT_EQ(g.s.oldCondit, 77);
        EXPECT_EQ(g.s.Teit, 1);
        EXPECT_EQ(g.lists.CboCall.selected, 4);
        EXPECT_EQ(g.lists.CboCall.items, listsBefore.CboCall.items);
        EXPECT_EQ(g.lists.cboTransfer.items, listsBefore.cboTransfer.items);
        EXPECT_EQ(g.lists.drawCaptions, listsBefore.drawCaptions);
        EXPECT_TRUE(host.changes.empty());
    };
    for (const Damage& d : damages) {
        auto lines = linesOf(good);
        d.edit(lines);
        check(d.what, joinLines(lines), d.error);
    }
    // Damage to the line ends themselves.
    check("last line without CRLF", good.substr(0, good.size() - 2), kSaveFileCorrupt);
    check("cut in the middle of a line", good.substr(0, 3000), kSaveFileCorrupt);
    std::string lfOnly;
    for (char c : good) {
        if (c != '\r') lfOnly += c;
    }
    check("LF line ends", lfOnly, kSaveFileCorrupt);
    std::string bareCr = good;
    // find gives the CR of the first CRLF, so inserting one byte earlier puts a lone CR before
    // field 1's last character.
    bareCr.insert(bareCr.find("\r\n") - 1, "\r");
    check("a bare CR inside a line", bareCr, kSaveFileCorrupt);

    SCOPED_TRACE("missing file");
    // A missing file is told apart from a damaged one, both by path and by slot 4, which was never
    // written.
    EXPECT_EQ(loadFromFile(g, dir / "none"), std::optional<std::string>(kSaveFileMissing));
    EXPECT_EQ(Load(g, dir, 4), std::optional<std::string>(kSaveFileMissing));
    EXPECT_EQ(*formatSave(g), before);
}

TEST_F(SaveFileTest, SlotNumberAndFileNames) {
    EXPECT_EQ(slotPath("/x", 3), fs::path("/x/Savegame3"));
    // Only slots 1 to 5 exist. Refused slots write nothing, which the empty folder below confirms.
    for (int slot : {0, 6, -1}) {
        EXPECT_EQ(save(g, dir, slot), std::optional<std::string>(kSaveNoSlot));
        EXPECT_EQ(Load(g, dir, slot), std::optional<std::string>(kSaveNoSlot));
    }
    EXPECT_TRUE(fs::is_empty(dir));

    // A slot file is found whatever the case of its name, and a save replaces it.
    g.s.Money = 5;
    // A file spelled SAVEGAME3 is found for slot 3, and the save replaces it under that spelling
    // rather than adding Savegame3.
    ASSERT_EQ(saveToFile(g, dir / "SAVEGAME3"), std::nullopt);
    Other o;
    ASSERT_EQ(Load(o.g, dir, 3), std::nullopt);
    EXPECT_EQ(o.g.s.Money, Money(5));
    o.g.s.Money = 6;
    ASSERT_EQ(save(o.g, dir, 3), std::nullopt);
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(dir))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"SAVEGAME3"});
    // Field 73 carries the money of the second save.
    EXPECT_EQ(linesOf(readBytes(dir / "SAVEGAME3"))[73], "6");
}

TEST_F(SaveFileTest, FailedSaveChangesNothing) {
    // A successful save would move UefaTurn on and select the last transfer entry, so unchanged
    // values show the failed save altered nothing.
    g.s.UefaTurn = 0;
    g.lists.cboTransfer.selected = 2;
    // A folder that does not exist: the box says so.
    EXPECT_EQ(saveToFile(g, dir / "no" / "Savegame1"),
              std::optional<std::string>(saveWriteFailedText(ENOENT)));
    EXPECT_EQ(saveWriteFailedText(ENOENT),
              "Το παιχνίδι δεν μπόρεσε να αποθηκευτεί. Αιτία: ο φάκελος δεν υπάρχει. "
              "Ό,τι ήταν ήδη αποθηκευμένο σε αυτή τη θέση έμεινε ανέγγιχτο.");
    EXPECT_EQ(g.s.UefaTurn, 0);
    EXPECT_EQ(g.lists.cboTransfer.selected, 2);

    // Values the format cannot carry are refused before anything is written.
    const std::vector<std::pair<const char*, std::function<void(Game&)>>> unstorable = {
        {"Integer beyond 16 bits", [](Game& x) { x.s.week = 40000; }},
        {"negative list count", [](Game& x) { x.s.LCNAM = -1; }},
        {"line break in a text", [](Game& x) { x.s.Play = "a\r\nb"; }},
        {"line feed in a list text", [](Game& x) { x.lists.CboSquad.items[0] = "a\nb"; }},
        {"Single not finite", [](Game& x) { x.s.Easy = 1.0f / 0.0f; }},
    };
    // A good file written first lets each refused save be checked for leaving its bytes as they
    // were.
    ASSERT_EQ(saveToFile(g, dir / "A"), std::nullopt);
    const std::string saved = readBytes(dir / "A");
    for (const auto& [what, spoil] : unstorable) {
        SCOPED_TRACE(what);
        Other o;
        spoil(o.g);
        EXPECT_EQ(formatSave(o.g), std::nullopt);
        EXPECT_EQ(saveToFile(o.g, dir / "A"), std::optional<std::string>(kSaveNotStorable));
        EXPECT_EQ(readBytes(dir / "A"), saved);
    }
}

TEST_F(SaveFileTest, Savenames) {
    // With no file, all five descriptions read as empty.
    EXPECT_EQ(readSavenames(dir), (std::array<std::string, 5>{}));

    const std::array<std::string, 5> names = {"Πρώτη, η \"καλή\"", "", "\"", "Τέταρτη", "5"};
    ASSERT_EQ(writeSavenames(dir, names), std::nullopt);
    // Each description is quoted with inner quotes doubled, one record per CRLF-ended line, five
    // in all.
    EXPECT_EQ(readBytes(dir / "Savenames"),
              "\"Πρώτη, η \"\"καλή\"\"\"\r\n\"\"\r\n\"\"\"\"\r\n\"Τέταρτη\"\r\n\"5\"\r\n");
    EXPECT_EQ(readSavenames(dir), names);

    struct Case {
        const char* what;
        std::string bytes;
        std::array<std::string, 5> expected;
    };
    // Fewer records fill slots from the first onward. Reading stops at the first unquoted record.
    // A sixth and seventh record wrap around to slots 1 and 2.
    const Case cases[] = {
        {"two records", "\"a\"\r\n\"b\"\r\n", {"a", "b", "", "", ""}},
        {"a broken record stops the reading", "\"a\"\r\nb\r\n\"c\"\r\n", {"a", "", "", "", ""}},
        {"a second pass overwrites the first",
         "\"1\"\r\n\"2\"\r\n\"3\"\r\n\"4\"\r\n\"5\"\r\n\"6\"\r\n\"7\"\r\n",
         {"6", "7", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "Savenames");
        // The reader finds the file under this other spelling too.
        writeBytes(dir / "SaveNames", c.bytes); // the save screen's spelling
        EXPECT_EQ(readSavenames(dir), c.expected);
    }
    // Writing replaces the file whatever the case of its name.
    ASSERT_EQ(writeSavenames(dir, names), std::nullopt);
    EXPECT_EQ(readSavenames(dir), names);
    // The write replaced SaveNames in place and created no file spelled Savenames.
    EXPECT_FALSE(fs::exists(dir / "Savenames"));

    // A missing folder gives the fixed failure text followed by its reason.
    EXPECT_EQ(writeSavenames(dir / "missing", names),
              std::string(kSavenamesWriteFailed) + " Αιτία: ο φάκελος δεν υπάρχει.");
}

} // namespace
} // namespace zelvoria
