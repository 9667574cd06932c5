// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "tool_run.h"
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/state/save_file.h"

namespace {

namespace fs = std::filesystem;

// A strict JSON checker (RFC 8259 grammar), enough to prove that the tool's
// output parses.
class JsonChecker {
  public:
    // Only a reference to the text is kept, so the string must outlive the checker. i_ is the
    // cursor every parse step advances.
    explicit JsonChecker(const std::string& t) : t_(t) {}
    // The whole text must be one value with only whitespace around it. Text after the value fails
    // because i_ must reach the end.
    bool valid() {
        ws();
        if (!value()) return false;
        ws();
        return i_ == t_.size();
    }

  private:
    // The first character picks the parser. Anything else is tried as a number, which fails on a
    // stray character because number needs a digit.
    bool value() {
        if (i_ >= t_.size()) return false;
        switch (t_[i_]) {
        case '{':
            return object();
        case '[':
            return array();
        case '"':
            return string();
        case 't':
            return word("true");
        case 'f':
            return word("false");
        case 'n':
            return word("null");
        default:
            return number();
        }
    }
    // Entered with i_ on '{'. Each member needs a string key, a colon and a value, followed by '}'
    // or ','. {"a":1,} fails because the loop then demands another string key.
    bool object() {
        ++i_;
        ws();
        if (peek('}')) return ++i_, true;
        for (;;) {
            ws();
            if (!string()) return false;
            ws();
            if (!peek(':')) return false;
            ++i_;
            ws();
            if (!value()) return false;
            ws();
            if (peek('}')) return ++i_, true;
            if (!peek(',')) return false;
            ++i_;
        }
    }
    // Entered with i_ on '['. [1,] fails because value() on ']' falls to number, which finds no
    // digit.
    bool array() {
        ++i_;
        ws();
        if (peek(']')) return ++i_, true;
        for (;;) {
            ws();
            if (!value()) return false;
            ws();
            if (peek(']')) return ++i_, true;
            if (!peek(',')) return false;
            ++i_;
        }
    }
    // Raw control bytes below 0x20 are refused, and an unterminated string runs off the end to
    // false. Bytes from 0x80 up pass as they are, which is how Greek names are read.
    bool string() {
        if (!peek('"')) return false;
        for (++i_; i_ < t_.size(); ++i_) {
            const auto c = static_cast<unsigned char>(t_[i_]);
            if (c == '"') return ++i_, true;
            if (c < 0x20) return false;
            if (c == '\\') {
                ++i_;
                if (i_ >= t_.size()) return false;
                const char e = t_[i_];
                if (e == 'u') {
                    // The four hex digits are each checked here, and the outer loop's ++i_ then
                    // steps past the last one.
                    for (int k = 0; k < 4; ++k) {
                        ++i_;
                        if (i_ >= t_.size() || !std::isxdigit(static_cast<unsigned char>(t_[i_])))
                            return false;
                    }
                } else if (std::string("\"\\/bfnrt").find(e) == std::string::npos) {
                    return false;
                }
            }
        }
        return false;
    }
    // Takes an optional minus, then a lone 0 or a run of digits, an optional fraction and an
    // optional exponent. -0.5e+3 passes; 1. and a bare - fail. In 012 only the 0 is taken, and the
    // caller then fails on the 1.
    bool number() {
        const std::size_t start = i_;
        if (peek('-')) ++i_;
        if (peek('0')) {
            ++i_;
        } else if (!digits()) {
            return false;
        }
        if (peek('.')) {
            ++i_;
            if (!digits()) return false;
        }
        if (peek('e') || peek('E')) {
            ++i_;
            if (peek('+') || peek('-')) ++i_;
            if (!digits()) return false;
        }
        return i_ > start;
    }
    bool digits() {
        const std::size_t start = i_;
        while (i_ < t_.size() && t_[i_] >= '0' && t_[i_] <= '9')
            ++i_;
        return i_ > start;
    }
    // compare clips the count at the end of the text, so a cut-off tru does not match true.
    bool word(const char* w) {
        const std::string s(w);
        if (t_.compare(i_, s.size(), s) != 0) return false;
        i_ += s.size();
        return true;
    }
    bool peek(char c) const { return i_ < t_.size() && t_[i_] == c; }
    // Only JSON's four whitespace characters are skipped.
    void ws() {
        while (i_ < t_.size() && std::string(" \t\r\n").find(t_[i_]) != std::string::npos)
            ++i_;
    }

    const std::string& t_;
    std::size_t i_ = 0;
};

class SimToolTest : public ToolRunTest {};

TEST_F(SimToolTest, HelpVersionAndWrongUsage) {
    const Result help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("new-game --save FILE"), std::string::npos);
    EXPECT_NE(help.out.find("state --load FILE"), std::string::npos);

    const Result version = run("--version");
    EXPECT_EQ(version.status, 0);
    // The name and version, then the licence as free software under the GPL.
    const std::string first = std::string("zelvoria-sim ") + ZELVORIA_VERSION + "\n";
    EXPECT_EQ(version.out.substr(0, first.size()), first);
    for (const char* line :
         {"\nCopyright (C) ", "GNU GPL version 3 or later", "This is free software", "NO WARRANTY"})
        EXPECT_NE(version.out.find(line), std::string::npos) << line;

    // These cover an empty command line, an unknown command, missing or empty options, an option
    // of the wrong command and a non-numeric seed. Each must exit 1 with usage on stderr and leave
    // no file A.
    for (const char* wrong : {"", "fly", "new-game", "new-game --save", "state --save x",
                              "new-game --save A --seed x", "state --load A --name x"}) {
        SCOPED_TRACE(wrong);
        const Result r = run(wrong);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("Usage:"), std::string::npos);
        EXPECT_FALSE(fs::exists(dir / "A"));
    }
}

TEST_F(SimToolTest, NewGameThenStateAsJson) {
    // Single quotes pass the name to the tool unchanged. Its double quote and backslash must come
    // back escaped in the JSON, as the Play fragment below expects.
    ASSERT_EQ(run("new-game --save A --seed 42 --name 'Ο \"Μέγας\" \\ Πρόεδρος'").status, 0);
    const Result r = run("state --load A");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    EXPECT_TRUE(JsonChecker(r.out).valid()) << r.out.substr(0, 400);
    // Fragments carry their trailing comma or bracket, so "week":1, cannot match a week of 10.
    for (const char* part : {
             "\"Money\":250000000,",
             "\"week\":1,",
             "\"Mypos\":6,", // the week-1 row of a load
             "\"UefaTurn\":1,",
             "\"LTNAM\":38,",
             "\"Play\":\"Ο \\\"Μέγας\\\" \\\\ Πρόεδρος\"",
             "\"Tplayer\":[0,30,60,50,20,20,30,60,30,20,100,30,10,60,10,10,10]",
             "\"TeamNames\":[\"\",\"Α.Ε.Κ\",",
             "\"Κεραυνός\"]",
             "\"CboOrders\":{\"items\":[\"Πριμ νίκης!\",",
             "\"frmUefa1\":[",
             // The new game's skin, as the game rebuilds it after the world.
             "\"Condit\":\"\\\\Button1\"",
         }) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    }
}

TEST_F(SimToolTest, SecondRoundTripChangesNothing) {
    ASSERT_EQ(run("new-game --save A").status, 0);
    ASSERT_EQ(run("state --load A --save B").status, 0);
    ASSERT_EQ(run("state --load B --save C").status, 0);
    const std::string a = readBytes(dir / "A");
    const std::string b = readBytes(dir / "B");
    ASSERT_FALSE(b.empty());
    // A differs from B, but saving B's load again gives identical bytes, so after the first load a
    // round trip is a fixed point.
    EXPECT_NE(a, b); // the first load set the week-1 row and the stage
    EXPECT_EQ(b, readBytes(dir / "C"));
}

// The load is the game's own: a save of a stadium in condition 70 loaded
// over the new default game (condition 40) takes the skin of that stadium.
TEST_F(SimToolTest, LoadRebuildsTheSkinOfTheSavedStadium) {
    ASSERT_EQ(run("new-game --save A").status, 0);
    std::string bytes = readBytes(dir / "A");
    std::size_t at = 0;
    // Steps past 75 line ends, each find result plus 2 skipping the \r\n, to the start of field
    // 76.
    for (int line = 1; line < 76; ++line)
        at = bytes.find("\r\n", at) + 2; // field 76: condition
    // The field must read 40 and end its line, and replacing its two characters keeps the file's
    // length.
    ASSERT_EQ(bytes.substr(at, 4), "40\r\n");
    bytes.replace(at, 2, "70");
    std::ofstream(dir / "B", std::ios::binary) << bytes;
    const Result r = run("state --load B");
    ASSERT_EQ(r.status, 0) << r.err;
    for (const char* part :
         {"\"condition\":70,", "\"oldCondit\":40,", "\"Condit\":\"\\\\Button4\""})
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

TEST_F(SimToolTest, UnreadableFileExitsWithTheGreekMessage) {
    ASSERT_EQ(run("new-game --save A").status, 0);
    const std::string good = readBytes(dir / "A");
    {
        std::ofstream(dir / "truncated", std::ios::binary) << good.substr(0, good.size() / 2);
        std::string garbled = good;
        garbled.replace(garbled.find("250000000"), 9, "25O000000");
        std::ofstream(dir / "garbled", std::ios::binary) << garbled;
        // The length 5 is given because the bytes hold a NUL that would end a plain C string.
        std::ofstream(dir / "binary", std::ios::binary) << std::string("\x00\xff\x01\r\n", 5);
    }
    struct Case {
        const char* file;
        const char* message;
    };
    // Every unreadable or absent file exits 2 with its message on stderr, prints nothing and
    // writes no out file.
    for (const Case& c :
         {Case{"truncated", zelvoria::kSaveFileCorrupt},
          Case{"garbled", zelvoria::kSaveFileCorrupt}, Case{"binary", zelvoria::kSaveFileCorrupt},
          Case{"missing", zelvoria::kSaveFileMissing}}) {
        SCOPED_TRACE(c.file);
        const Result r = run(std::string("state --load ") + c.file + " --save out");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        EXPECT_FALSE(fs::exists(dir / "out"));
    }
}

// A season played with the autosave on leaves the autosave and its history:
// the history command prints a row per week played and the season's row; a
// save without a history of its own prints empty arrays.
TEST_F(SimToolTest, HistoryOfAnAutosavedSeasonAsJson) {
    const Result played = run("play --seed 7 --seasons 1 --autosave");
    ASSERT_EQ(played.status, 0) << played.err;
    ASSERT_TRUE(fs::exists(dir / "Autosave"));
    ASSERT_TRUE(fs::exists(dir / "Autosave.history"));
    // stoi reads the number after the 8 characters of "weeks":.
    const auto weeksPlayed = std::stoi(played.out.substr(played.out.find("\"weeks\":") + 8));

    const Result r = run("history --load Autosave");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(JsonChecker(r.out).valid()) << r.out.substr(0, 400);
    auto count = [&](const std::string& what) {
        int n = 0;
        // Searching again from at + 1 counts every occurrence of the text.
        for (auto at = r.out.find(what); at != std::string::npos; at = r.out.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("\"myscor\":"), weeksPlayed);
    EXPECT_EQ(r.out.find("{\"weeks\":[{\"Year\":1,\"week\":1,"), 0u) << r.out.substr(0, 200);
    // The season's row appears only when all 34 weeks were played.
    EXPECT_EQ(count("\"Gamescore\":"), weeksPlayed == 34 ? 1 : 0) << "the season's row";

    ASSERT_EQ(run("new-game --save Fresh").status, 0);
    const Result fresh = run("history --load Fresh");
    EXPECT_EQ(fresh.status, 0);
    // A save with no history prints both arrays empty. A missing file exits 2, and no --load at
    // all exits 1.
    EXPECT_EQ(fresh.out, "{\"weeks\":[],\"seasons\":[]}\n");
    EXPECT_EQ(run("history --load Missing").status, 2);
    EXPECT_EQ(run("history").status, 1);
}

} // namespace
