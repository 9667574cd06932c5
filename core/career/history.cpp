// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/career/history.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/game.h"
#include "core/state/save_file.h"

namespace zelvoria {

namespace fs = std::filesystem;

namespace {

// The first line of every side file; parseHistory rejects any file whose first line is not exactly
// this text.
constexpr std::string_view kHeader = "Zelvoria career history 1";

// Reads the whole file as raw bytes so CR LF pairs reach the parser untouched; nullopt when the
// file cannot be opened or the read fails.
std::optional<std::string> readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

// The blank-separated words of a line.
std::vector<std::string_view> words(std::string_view line) {
    // Only the space character separates words; runs of spaces and spaces at either end give no
    // empty words, so "  week  1 " splits into "week" and "1".
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// Accepts the text only when all of it is one decimal integer within low..high inclusive: "12"
// with 1..99 gives 12, while "12x", "+12" or "100" give nullopt.
std::optional<int> number(std::string_view text, int low, int high) {
    int v = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (error != std::errc{} || end != text.data() + text.size() || v < low || v > high)
        return std::nullopt;
    return v;
}

} // namespace

void recordWeek(Game& g) {
    const GameState& s = g.s;
    // Called after the week has advanced, so week - 1 is the week just played; money is taken as
    // it stands now and recordMoneyAfterDues may overwrite it later.
    g.career.history.weeks.push_back(HistoryWeek{.Year = s.Year,
                                                 .week = s.week - 1,
                                                 .Mypos = s.Mypos,
                                                 .points = s.mypoints,
                                                 .myscor = s.myscor,
                                                 .vsscor = s.vsscor,
                                                 .money = s.Money,
                                                 .Morale = s.Morale,
                                                 .totpower = s.totpower});
}

void recordMoneyAfterDues(Game& g) {
    auto& weeks = g.career.history.weeks;
    // Does nothing when no week has been recorded yet, as right after a load that started an empty
    // history.
    if (!weeks.empty()) weeks.back().money = g.s.Money;
}

void recordEuropeanMatch(Game& g, EuropeanRun competition) {
    CareerHistory& h = g.career.history;
    // The competition is overwritten while the count keeps adding up over the season, until
    // recordSeason copies both into the season row and clears them.
    h.europe = competition;
    h.europeanMatches += 1;
}

void recordSeason(Game& g) {
    const GameState& s = g.s;
    CareerHistory& h = g.career.history;
    // The trophy flag comes from the TYCha and TYUefa markers of the season just ended, so a
    // winning run shows "κατάκτηση" instead of a match count.
    HistorySeason season{.Year = s.Year,
                         .Mypos = s.Mypos,
                         .points = s.mypoints,
                         .ChaWon = s.ChaWon,
                         .ChaLeWon = s.ChaLeWon,
                         .UefaWon = s.UefaWon,
                         .europe = h.europe,
                         .europeanMatches = h.europeanMatches,
                         .europeanTrophy = s.TYCha == 1 || s.TYUefa == 1,
                         .Gamescore = s.Gamescore};
    // A second settlement of the same season (none is expected) replaces
    // the first rather than count the season twice.
    if (!h.seasons.empty() && h.seasons.back().Year == s.Year)
        h.seasons.back() = season;
    else
        h.seasons.push_back(season);
    // Clearing the running run here keeps one season's European matches out of the next season's
    // row.
    h.europe = EuropeanRun::None;
    h.europeanMatches = 0;
}

std::string europeanRunText(const HistorySeason& season) {
    std::string name;
    switch (season.europe) {
    case EuropeanRun::None:
        return "—";
    case EuropeanRun::ChampionsLeague:
        name = "Champions League";
        break;
    case EuropeanRun::UefaCup:
        name = "Κύπελλο UEFA";
        break;
    }
    // A won trophy hides the match count; otherwise one match takes the singular, so a UEFA run of
    // 6 matches reads "Κύπελλο UEFA (6 αγώνες)".
    if (season.europeanTrophy) return name + ": κατάκτηση";
    const int n = season.europeanMatches;
    return name + " (" + std::to_string(n) + (n == 1 ? " αγώνας)" : " αγώνες)");
}

fs::path historyFileFor(const fs::path& saveFile) {
    // Appends to the whole file name instead of replacing its extension, so "slot1.sav" gets
    // "slot1.sav.history".
    fs::path side = saveFile;
    side += ".history";
    return side;
}

std::uint64_t fingerprint(std::string_view bytes) {
    // The FNV-1a start value; each byte is cast to unsigned char so bytes above 127 hash alike
    // whether char is signed or not.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string formatHistory(const CareerHistory& history, std::uint64_t game) {
    std::ostringstream out;
    out << kHeader << "\r\n";
    // The fingerprint is written in hex; parseHistory reads it back with base 16.
    out << "game " << std::hex << game << std::dec << "\r\n";
    // The European run still open in the season being played, stored as the enum's int value 0..2.
    out << "europe " << static_cast<int>(history.europe) << ' ' << history.europeanMatches
        << "\r\n";
    // All week rows come before all season rows and each list keeps its order; money and score go
    // out through plain(), the text Money::parse reads back.
    for (const HistoryWeek& w : history.weeks) {
        out << "week " << w.Year << ' ' << w.week << ' ' << w.Mypos << ' ' << w.points << ' '
            << w.myscor << ' ' << w.vsscor << ' ' << w.money.plain() << ' ' << w.Morale << ' '
            << w.totpower << "\r\n";
    }
    for (const HistorySeason& s : history.seasons) {
        out << "season " << s.Year << ' ' << s.Mypos << ' ' << s.points << ' ' << s.ChaWon << ' '
            << s.ChaLeWon << ' ' << s.UefaWon << ' ' << static_cast<int>(s.europe) << ' '
            << s.europeanMatches << ' ' << (s.europeanTrophy ? 1 : 0) << ' ' << s.Gamescore.plain()
            << "\r\n";
    }
    // Without this closing line parseHistory treats the file as cut off and rejects it.
    out << "end\r\n";
    return out.str();
}

std::optional<HistoryFile> parseHistory(std::string_view bytes) {
    HistoryFile file;
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Every line, the last included, must end in CR LF; bytes after the last CR LF mean a
        // cut-off file, which is rejected whole.
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string_view::npos) return std::nullopt; // cut off
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    // At least four lines: header, game, europe and end, with any rows between them.
    if (lines.size() < 4 || lines.front() != kHeader || lines.back() != "end") return std::nullopt;

    const auto game = words(lines[1]);
    if (game.size() != 2 || game[0] != "game") return std::nullopt;
    const auto [gameEnd, gameError] =
        std::from_chars(game[1].data(), game[1].data() + game[1].size(), file.game, 16);
    if (gameError != std::errc{} || gameEnd != game[1].data() + game[1].size()) return std::nullopt;

    const auto europe = words(lines[2]);
    if (europe.size() != 3 || europe[0] != "europe") return std::nullopt;
    // The open run must be 0..2, one of EuropeanRun's values, before it is cast back.
    const auto openRun = number(europe[1], 0, 2);
    const auto openMatches = number(europe[2], 0, 100);
    if (!openRun || !openMatches) return std::nullopt;
    file.history.europe = static_cast<EuropeanRun>(*openRun);
    file.history.europeanMatches = *openMatches;

    constexpr int kBig = 1'000'000'000;
    // Rows run from the fourth line up to the one before "end"; week and season rows may come in
    // any order, but any other line, an empty one included, rejects the whole file.
    for (std::size_t i = 3; i + 1 < lines.size(); ++i) {
        const auto f = words(lines[i]);
        // Ten words: the keyword and the nine fields in formatHistory's order.
        if (!f.empty() && f[0] == "week" && f.size() == 10) {
            const auto year = number(f[1], 1, 99);
            const auto week = number(f[2], 1, 35);
            const auto pos = number(f[3], 1, 18);
            const auto points = number(f[4], 0, 999);
            const auto my = number(f[5], 0, 99);
            const auto vs = number(f[6], 0, 99);
            const auto money = Money::parse(f[7]);
            const auto morale = number(f[8], -kBig, kBig);
            const auto power = number(f[9], -kBig, kBig);
            if (!year || !week || !pos || !points || !my || !vs || !money || !morale || !power)
                return std::nullopt;
            file.history.weeks.push_back(
                HistoryWeek{*year, *week, *pos, *points, *my, *vs, *money, *morale, *power});
        } else if (!f.empty() && f[0] == "season" && f.size() == 11) {
            const auto year = number(f[1], 1, 99);
            const auto pos = number(f[2], 1, 18);
            const auto points = number(f[3], 0, 999);
            const auto titles = number(f[4], 0, 99);
            const auto cups = number(f[5], 0, 99);
            const auto uefa = number(f[6], 0, 99);
            const auto run = number(f[7], 0, 2);
            const auto matches = number(f[8], 0, 100);
            const auto trophy = number(f[9], 0, 1);
            const auto score = Money::parse(f[10]);
            if (!year || !pos || !points || !titles || !cups || !uefa || !run || !matches ||
                !trophy || !score)
                return std::nullopt;
            file.history.seasons.push_back(HistorySeason{*year, *pos, *points, *titles, *cups,
                                                         *uefa, static_cast<EuropeanRun>(*run),
                                                         *matches, *trophy == 1, *score});
        } else {
            return std::nullopt;
        }
    }
    return file;
}

std::optional<std::string> writeHistoryBeside(const Game& g, const fs::path& saveFile) {
    // The fingerprint is taken of the save file as read back from disk, the same bytes
    // readHistoryBeside will hash after a load.
    const auto saved = readBytes(saveFile);
    if (!saved) return std::string("Το ιστορικό της καριέρας δεν μπόρεσε να αποθηκευτεί.");
    if (!writeFileAtomically(historyFileFor(saveFile),
                             formatHistory(g.career.history, fingerprint(*saved))))
        return std::string("Το ιστορικό της καριέρας δεν μπόρεσε να αποθηκευτεί.");
    // nullopt means success; either failure above gives the same Greek text.
    return std::nullopt;
}

void readHistoryBeside(Game& g, const fs::path& saveFile) {
    // Cleared first so every early return below leaves an empty history instead of the one of the
    // career played before.
    g.career.history = CareerHistory{};
    const auto saved = readBytes(saveFile);
    const auto side = readBytes(historyFileFor(saveFile));
    if (!saved || !side) return;
    auto file = parseHistory(*side);
    // A side file that parses but belongs to another game's save is dropped like a damaged one.
    if (!file || file->game != fingerprint(*saved)) return;
    g.career.history = std::move(file->history);
}

} // namespace zelvoria
