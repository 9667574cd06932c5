// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "core/paths.h"
#include "core/season/calendar.h"
#include "core/season/league.h"
#include "core/season/week_cycle.h"
#include "core/state/load_checks.h"
#include "core/state/safe_file.h"
#include "core/state/save_table.h"

namespace zelvoria {

namespace {

namespace fs = std::filesystem;

constexpr int kSlots = 5;
using FieldRef = SaveFieldRef;

// ---------------------------------------------------------------- writing

bool fitsInteger(int v) {
    return v >= std::numeric_limits<std::int16_t>::min() &&
           v <= std::numeric_limits<std::int16_t>::max();
}

bool storableText(const std::string& t) {
    return t.find('\r') == std::string::npos && t.find('\n') == std::string::npos;
}

// A text line: quoted, an inner double quote doubled.
void putText(std::string& out, const std::string& t) {
    out += '"';
    for (char c : t) {
        if (c == '"') out += '"';
        out += c;
    }
    out += "\"\r\n";
}

// Decimal notation with ".", the shortest form that reads back to the same
// value; no exponent, and negative zero is written as 0.
std::string formatSingle(float v) {
    if (v == 0.0f) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(std::begin(buf), std::end(buf), v, std::chars_format::fixed);
    if (ec != std::errc{}) return {};
    return std::string(buf, end);
}

struct Writer {
    std::string out;
    bool ok = true;

    void put(const FieldRef& f) {
        std::visit([this](auto* p) { putValue(*p); }, f);
    }
    void putValue(int v) {
        ok = ok && fitsInteger(v);
        out += std::to_string(v);
        out += "\r\n";
    }
    void putValue(const Money& v) {
        out += v.plain();
        out += "\r\n";
    }
    void putValue(float v) {
        ok = ok && std::isfinite(v);
        out += formatSingle(v);
        out += "\r\n";
    }
    void putValue(const std::string& t) {
        ok = ok && storableText(t);
        putText(out, t);
    }
    // `count` entries of a list, an empty text where the list is shorter.
    void putEntries(const std::vector<std::string>& items, int count) {
        for (int i = 0; i < count; ++i) {
            putValue(i < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(i)]
                                                        : std::string());
        }
    }
};

// The name as it exists in dir, matched without regard to case; the name
// as given when no such file exists.
fs::path findInDir(const fs::path& dir, const std::string& name) {
    return resolveNoCase(dir.empty() ? fs::path(".") : dir, name).value_or(dir / name);
}

// ---------------------------------------------------------------- reading

// The file split into CRLF lines. A bare CR or LF, or a last line without its
// CRLF, makes the file malformed.
std::optional<std::vector<std::string_view>> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t cr = text.find_first_of("\r\n", start);
        if (cr == std::string_view::npos || text[cr] != '\r' || cr + 1 >= text.size() ||
            text[cr + 1] != '\n') {
            return std::nullopt;
        }
        lines.push_back(text.substr(start, cr - start));
        start = cr + 2;
    }
    return lines;
}

bool validUtf8(std::string_view t) {
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1Fu;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0Fu;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07u;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(extra) >= t.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3Fu);
        }
        static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

std::optional<int> parseInteger(std::string_view t) {
    if (t.empty()) return std::nullopt;
    const std::size_t digits = (t[0] == '-') ? 1 : 0;
    if (digits == t.size()) return std::nullopt;
    for (std::size_t i = digits; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
    }
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc{} || p != t.data() + t.size() || !fitsInteger(v)) return std::nullopt;
    return v;
}

// Decimal notation only: an optional "-", digits, an optional "." with
// digits; at least one digit in all ("0.5" and ".5" both read).
std::optional<float> parseSingle(std::string_view t) {
    std::size_t i = (!t.empty() && t[0] == '-') ? 1 : 0;
    std::size_t digits = 0;
    bool dot = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') {
            ++digits;
        } else if (t[i] == '.' && !dot) {
            dot = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::fixed);
    if (ec != std::errc{} || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A quoted text; "" inside stands for one double quote, a lone quote inside
// is malformed.
std::optional<std::string> parseText(std::string_view t) {
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return std::nullopt;
    const std::string_view inner = t.substr(1, t.size() - 2);
    std::string out;
    out.reserve(inner.size());
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '"') {
            if (i + 1 >= inner.size() || inner[i + 1] != '"') return std::nullopt;
            ++i;
        }
        out += inner[i];
    }
    if (!validUtf8(out)) return std::nullopt;
    return out;
}

struct Reader {
    std::vector<std::string_view> lines;
    std::size_t next = 0;
    bool ok = true;

    std::string_view line() {
        if (!ok || next >= lines.size()) {
            ok = false;
            return {};
        }
        return lines[next++];
    }
    void get(FieldRef f) {
        std::visit([this](auto* p) { getValue(*p); }, f);
    }
    void getValue(int& v) {
        const auto r = parseInteger(line());
        ok = ok && r.has_value();
        if (ok) v = *r;
    }
    void getValue(Money& v) {
        const auto r = Money::parse(line());
        ok = ok && r.has_value();
        if (ok) v = *r;
    }
    void getValue(float& v) {
        const auto r = parseSingle(line());
        ok = ok && r.has_value();
        if (ok) v = *r;
    }
    void getValue(std::string& v) {
        auto r = parseText(line());
        ok = ok && r.has_value();
        if (ok) v = std::move(*r);
    }
    std::vector<std::string> texts(int count) {
        std::vector<std::string> out;
        if (count < 0) ok = false;
        for (int i = 0; ok && i < count; ++i) {
            std::string t;
            getValue(t);
            out.push_back(std::move(t));
        }
        return out;
    }
};

enum class ReadStatus { Ok, Missing, Unreadable };

// Far above any slot the game writes (a few tens of kilobytes), far below
// what could exhaust memory.
constexpr std::uintmax_t kLargestReadFile = 16 * 1024 * 1024;

ReadStatus readWholeFile(const fs::path& file, std::string& out) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (!fs::exists(st))
        return ec && ec != std::errc::no_such_file_or_directory ? ReadStatus::Unreadable
                                                                : ReadStatus::Missing;
    // Only a plain file: a folder cannot be read, and a pipe or a device
    // would never end.
    if (!fs::is_regular_file(st)) return ReadStatus::Unreadable;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec || size > kLargestReadFile) return ReadStatus::Unreadable;
    std::ifstream in(file, std::ios::binary);
    if (!in) return ReadStatus::Unreadable;
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return ReadStatus::Unreadable;
    out = std::move(buf).str();
    return ReadStatus::Ok;
}

// After a load in the finished season (week 35) of a club bound for the UEFA
// cup: the first stage has been drawn, but a file of that week keeps the
// final's captions, not the first stage's. The own club's tie is put back on
// the first stage's screen from the stored opponent, so the screen and the
// spy name the real one; the other ties are not in the file and stay blank.
void restoreFirstStageTie(const GameState& s, Lists& l) {
    if (s.week != 35 || s.Europe != 2 || s.Eurolist != 16 || s.Oponstay.empty()) return;
    auto& labels = l.drawCaptions[1];
    labels.assign(static_cast<std::size_t>(kDrawCaptionCount[1]), "");
    const int half = kDrawCaptionCount[1] / 2; // 16 ties
    labels[1] = s.TeamNames[kOwnClub];
    labels[static_cast<std::size_t>(half + 1)] = s.Oponstay;
}

void selectLast(ComboList& list, int read) {
    const int n = std::min(read, static_cast<int>(list.items.size()));
    list.selected = n > 0 ? n - 1 : -1;
}

} // namespace

fs::path slotPath(const fs::path& dir, int slot) {
    return dir / ("Savegame" + std::to_string(slot));
}

int tailDrawStage(int week, int nextEurope) {
    const bool drawn = nextEurope == 1;
    if (week >= 29) return 5;
    if (week == 28) return drawn ? 5 : 4;
    if (week >= 20) return 4;
    if (week == 19) return drawn ? 4 : 3;
    if (week >= 13) return 3;
    if (week == 12) return drawn ? 3 : 2;
    if (week >= 6) return 2;
    if (week == 5) return drawn ? 2 : 1;
    return 1;
}

int uefaTurnOnSave(int week, int nextEurope) {
    if (week == 28) return nextEurope == 1 ? 5 : 4;
    return uefaTurnOnLoad(week, nextEurope);
}

int uefaTurnOnLoad(int week, int /*nextEurope*/) {
    if (week >= 28) return 5;
    if (week >= 20) return 4;
    if (week >= 13) return 3;
    if (week >= 6) return 2;
    return 1;
}

std::optional<std::string> formatSave(const Game& g) {
    GameState s = g.s; // the field table takes addresses; the game stays untouched
    const Lists& l = g.lists;
    if (s.LTNAM < 0 || s.LCNAM < 0 || s.Eurolist < 0) return std::nullopt;

    Writer w;
    w.out.reserve(16 * 1024);
    for (const FieldRef& f : saveTable(s))
        w.put(f);
    w.putValue(l.CboTrainer.items.empty() ? std::string() : l.CboTrainer.items.front());
    w.putEntries(l.CboSquad.items, kSquadSize);
    w.putEntries(l.cboTransfer.items, s.LTNAM);
    w.putEntries(l.cboTrainers.items, s.LCNAM);
    w.putEntries(l.List1, s.Eurolist);
    w.putEntries(l.List2, s.Eurolist);
    const int stage = tailDrawStage(s.week, s.nextEurope);
    w.putEntries(l.drawCaptions[static_cast<std::size_t>(stage)],
                 kDrawCaptionCount[static_cast<std::size_t>(stage)]);
    if (!w.ok) return std::nullopt;
    return std::move(w.out);
}

std::optional<std::string> saveToFile(Game& g, const fs::path& file) {
    const auto bytes = formatSave(g);
    if (!bytes) return std::string(kSaveNotStorable);
    if (const int error = writeFileSafely(file, *bytes)) return saveWriteFailedText(error);

    GameState& s = g.s;
    s.Homepoints = 0;
    s.awaypoints = 0;
    s.UefaTurn = uefaTurnOnSave(s.week, s.nextEurope);
    // The writer read each drop-down list by selecting its entries in turn.
    selectLast(g.lists.CboTrainer, 1);
    selectLast(g.lists.CboSquad, kSquadSize);
    selectLast(g.lists.cboTransfer, s.LTNAM);
    selectLast(g.lists.cboTrainers, s.LCNAM);
    return std::nullopt;
}

std::optional<std::string> loadFromFile(Game& g, const fs::path& file) {
    std::string bytes;
    switch (readWholeFile(file, bytes)) {
    case ReadStatus::Missing:
        return std::string(kSaveFileMissing);
    case ReadStatus::Unreadable:
        return std::string(kSaveFileUnreadable);
    case ReadStatus::Ok:
        break;
    }
    auto lines = splitLines(bytes);
    if (!lines) return std::string(kSaveFileCorrupt);

    // Parse into a copy: variables the file does not hold (the clubs'
    // strengths, the orders list, scratch values) keep the values of the game
    // in memory, and nothing is committed until the whole file has been read.
    Reader r{std::move(*lines)};
    GameState s = g.s;
    for (const FieldRef& f : saveTable(s))
        r.get(f);
    // A count or an index the game never writes would size the lists read
    // below, or a loop or a table of the rules later: the file is damaged.
    if (!r.ok || impossibleCount(s)) return std::string(kSaveFileCorrupt);
    std::string trainerText;
    r.getValue(trainerText);
    std::vector<std::string> squad = r.texts(kSquadSize);
    std::vector<std::string> transfer = r.texts(s.LTNAM);
    std::vector<std::string> trainers = r.texts(s.LCNAM);
    std::vector<std::string> pool1 = r.texts(s.Eurolist);
    std::vector<std::string> pool2 = r.texts(s.Eurolist);
    const int stage = tailDrawStage(s.week, s.nextEurope);
    std::vector<std::string> captions = r.texts(kDrawCaptionCount[static_cast<std::size_t>(stage)]);
    // Lines beyond the tail mean the counts in the file are out of step with
    // its lists: refuse the file rather than guess.
    if (!r.ok || r.next != r.lines.size()) return std::string(kSaveFileCorrupt);

    // Commit.
    const int oldCondition = g.s.condition;
    g.s = std::move(s);
    GameState& st = g.s;
    Lists& l = g.lists;
    st.oldCondit = oldCondition;
    st.Teit = 0;
    st.Try = 0;
    st.Homepoints = 0;
    st.awaypoints = 0;

    l.CboCall.clear();
    for (int k = 1; k <= 17; ++k)
        l.CboCall.items.push_back(st.TeamNames[k]);
    // After a load no president is picked: the player chooses whom to call.
    l.CboCall.selected = -1;
    // The orders list shows the loaded game's order, not the one before.
    l.CboOrders.selected = listPositionOfOrders(st.Orders);

    // The club either has a trainer (one entry, selected) or none.
    l.CboTrainer.clear();
    if (!trainerText.empty()) {
        l.CboTrainer.items.push_back(std::move(trainerText));
        l.CboTrainer.selected = 0;
    }
    l.CboSquad.clear();
    l.CboSquad.items = std::move(squad);
    l.cboTransfer.clear();
    l.cboTransfer.items = std::move(transfer);
    l.cboTrainers.clear();
    l.cboTrainers.items = std::move(trainers);
    l.List1 = std::move(pool1);
    l.List2 = std::move(pool2);
    l.drawCaptions[static_cast<std::size_t>(stage)] = std::move(captions);
    st.UefaTurn = uefaTurnOnLoad(st.week, st.nextEurope);

    Afterload(g);
    refreshTable(g);
    refreshGroupTable(st);
    if (st.ChaWon > 1) st.Eneref = 1;
    setOpponentOfWeek(g);
    restoreFirstStageTie(st, l);
    if (st.week == 1) st.Mypos = 6;
    g.host->changed(Changes::all());
    return std::nullopt;
}

std::optional<std::string> save(Game& g, const fs::path& dir, int slot) {
    if (slot < 1 || slot > kSlots) return std::string(kSaveNoSlot);
    return saveToFile(g, findInDir(dir, slotPath({}, slot).string()));
}

std::optional<std::string> Load(Game& g, const fs::path& dir, int slot) {
    if (slot < 1 || slot > kSlots) return std::string(kSaveNoSlot);
    return loadFromFile(g, findInDir(dir, slotPath({}, slot).string()));
}

std::array<std::string, 5> readSavenames(const fs::path& dir) {
    std::array<std::string, 5> names{};
    std::string bytes;
    if (readWholeFile(findInDir(dir, "Savenames"), bytes) != ReadStatus::Ok) return names;
    std::size_t index = 0;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        const std::string_view line = std::string_view(bytes).substr(
            start, (end == std::string::npos ? bytes.size() : end) - start);
        auto text = parseText(line);
        if (!text) break;
        // A bare CR or LF inside a record would make the next save of the
        // descriptions refuse: each becomes a blank, as a typed one does.
        for (char& c : *text) {
            if (c == '\r' || c == '\n') c = ' ';
        }
        names[index % names.size()] = std::move(*text);
        ++index;
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return names;
}

namespace {

// The five descriptions as Savenames holds them, or why they cannot be.
std::optional<std::string> formatSavenames(const std::array<std::string, 5>& names,
                                           std::string& out) {
    for (const std::string& t : names) {
        if (!storableText(t)) return std::string(kSaveNotStorable);
        putText(out, t);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> writeSavenames(const fs::path& dir,
                                          const std::array<std::string, 5>& names) {
    std::string out;
    if (auto refused = formatSavenames(names, out)) return refused;
    const FolderLock lock(dir);
    if (const int error = writeFileSafely(findInDir(dir, "Savenames"), out)) {
        return writeFailureText(kSavenamesWriteFailed, error, {});
    }
    return std::nullopt;
}

std::optional<std::string> writeSavename(const fs::path& dir, int slot, const std::string& text) {
    if (slot < 1 || slot > kSlots) return std::string(kSaveNoSlot);
    if (!storableText(text)) return std::string(kSaveNotStorable);
    // Read, changed and written while no other game does the same, so that a
    // description another game saved a moment ago stays.
    const FolderLock lock(dir);
    std::array<std::string, 5> names = readSavenames(dir);
    names[static_cast<std::size_t>(slot - 1)] = text;
    std::string out;
    if (auto refused = formatSavenames(names, out)) return refused;
    if (const int error = writeFileSafely(findInDir(dir, "Savenames"), out)) {
        return descriptionNotSavedText(error);
    }
    return std::nullopt;
}

std::string saveWriteFailedText(int error) {
    return writeFailureText(kSaveWriteFailed, error, kOldSaveIntact);
}

std::string descriptionNotSavedText(int error) {
    return writeFailureText(kDescriptionNotSaved, error, kOldDescriptionsIntact);
}

std::string quoteText(const std::string& text) {
    std::string line;
    putText(line, text);
    line.resize(line.size() - 2); // without the line end
    return line;
}

std::optional<std::string> unquoteText(std::string_view line) {
    return parseText(line);
}

bool writeFileAtomically(const fs::path& file, const std::string& bytes) {
    return writeFileSafely(file, bytes) == 0;
}

fs::path fileInDir(const fs::path& dir, const std::string& name) {
    return findInDir(dir, name);
}

} // namespace zelvoria
