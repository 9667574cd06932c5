// SPDX-License-Identifier: GPL-3.0-or-later
#include "state_json.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "json_writer.h"

namespace zelvoria::sim {

namespace {

// Zero, and negative zero since it compares equal, is written as "0". Any other value goes through
// to_chars in fixed notation, which gives the shortest digits that read back as the same float
// (1.5f becomes "1.5"). On an error code the text falls back to "0".
std::string floatText(float v) {
    if (v == 0.0f) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(std::begin(buf), std::end(buf), v, std::chars_format::fixed);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// The value overloads choose each field's JSON form from its C++ type alone, so the record's own
// field list decides what is written and in what order.
struct Visitor {
    JsonWriter& w;

    void value(int v) { w.number(v); }
    void value(const Money& v) { w.rawNumber(v.plain()); }
    // JSON has no NaN or infinity, so a non-finite float becomes null instead of text a reader
    // would reject.
    void value(float v) {
        if (std::isfinite(v)) {
            w.rawNumber(floatText(v));
        } else {
            w.null();
        }
    }
    void value(const std::string& v) { w.string(v); }

    template <class T> void field(const char* name, const T& v) {
        w.key(name);
        value(v);
    }
    // For std::array fields this overload is more specialised than the plain template and wins.
    // Elements go through value one by one, element 0 included, so JSON indices equal the
    // record's.
    template <class T, std::size_t N> void field(const char* name, const std::array<T, N>& a) {
        w.key(name);
        w.beginArray();
        for (const T& v : a)
            value(v);
        w.endArray();
    }
    void strings(const char* name, const std::vector<std::string>& items) {
        w.key(name);
        w.beginArray();
        for (const std::string& t : items)
            w.string(t);
        w.endArray();
    }
    // A drop-down list becomes {"items": [...], "selected": n}, with the selection passed on
    // unchanged.
    void combo(const char* name, const ComboList& list) {
        w.key(name);
        w.beginObject();
        strings("items", list.items);
        w.key("selected");
        w.number(list.selected);
        w.endObject();
    }
};

// Every field of the record, in the order of its field list.
void recordFields(Visitor& v, const GameState& s) {
    // The lambda is generic, so each field's own type picks the Visitor overload at compile time.
    forEachField(s, [&v](const FieldInfo& f, const auto& value) { v.field(f.name, value); });
}

void lists(Visitor& v, const Lists& l) {
    JsonWriter& w = v.w;
    v.combo("CboSquad", l.CboSquad);
    v.combo("CboTrainer", l.CboTrainer);
    v.combo("cboTrainers", l.cboTrainers);
    v.combo("cboTransfer", l.cboTransfer);
    v.combo("CboOrders", l.CboOrders);
    v.combo("CboCall", l.CboCall);
    v.strings("List1", l.List1);
    v.strings("List2", l.List2);

    // The all-teams screen's Combo1..Combo17 as one array indexed by matchday.
    w.key("frmFull");
    w.beginArray();
    // Every matchday's list becomes a nested array, the empty entry at index 0 as well, so the
    // outer index is the matchday.
    for (const auto& day : l.fixtureLists) {
        w.beginArray();
        for (const std::string& t : day)
            w.string(t);
        w.endArray();
    }
    w.endArray();

    w.key("table");
    w.beginArray();
    for (const TableRow& row : l.table) {
        w.beginObject();
        w.key("name");
        w.string(row.name);
        w.key("points");
        w.number(row.points);
        w.endObject();
    }
    w.endArray();

    // Label2(0..k) of each European draw screen.
    w.key("drawCaptions");
    w.beginObject();
    // Stage starts at 1, so drawCaptions[0] is never written. Stage 3, for example, is keyed
    // "frmUefa3".
    for (std::size_t stage = 1; stage < l.drawCaptions.size(); ++stage) {
        v.strings(("frmUefa" + std::to_string(stage)).c_str(), l.drawCaptions[stage]);
    }
    w.endObject();
}

} // namespace

// Record fields come first and the lists after, all inside one object. The writer's text is only
// taken once that object is closed.
std::string stateJson(const Game& g) {
    JsonWriter w;
    Visitor v{w};
    w.beginObject();
    recordFields(v, g.s);
    lists(v, g.lists);
    w.endObject();
    return w.text();
}

} // namespace zelvoria::sim

namespace zelvoria::sim {

namespace {

// The switch names every enumerator. The return after it covers a value outside the enumeration,
// which is written as "none".
const char* europeanRunName(EuropeanRun run) {
    switch (run) {
    case EuropeanRun::None:
        return "none";
    case EuropeanRun::ChampionsLeague:
        return "champions-league";
    case EuropeanRun::UefaCup:
        return "uefa-cup";
    }
    return "none";
}

} // namespace

std::string historyJson(const CareerHistory& history) {
    JsonWriter w;
    w.beginObject();
    w.key("weeks");
    w.beginArray();
    for (const HistoryWeek& row : history.weeks) {
        w.beginObject();
        w.field("Year", row.Year);
        w.field("week", row.week);
        w.field("Mypos", row.Mypos);
        w.field("points", row.points);
        w.field("myscor", row.myscor);
        w.field("vsscor", row.vsscor);
        w.key("Money");
        // Money is written through rawNumber from its plain text, so the amount stays a JSON
        // number and does not become a string.
        w.rawNumber(row.money.plain());
        w.field("Morale", row.Morale);
        w.field("totpower", row.totpower);
        w.endObject();
    }
    w.endArray();
    w.key("seasons");
    w.beginArray();
    for (const HistorySeason& row : history.seasons) {
        w.beginObject();
        w.field("Year", row.Year);
        w.field("Mypos", row.Mypos);
        w.field("points", row.points);
        w.field("ChaWon", row.ChaWon);
        w.field("ChaLeWon", row.ChaLeWon);
        w.field("UefaWon", row.UefaWon);
        w.key("europe");
        w.string(europeanRunName(row.europe));
        w.field("europeanMatches", row.europeanMatches);
        w.key("europeanTrophy");
        // The flag is written as a bare true or false literal, not quoted as a string.
        w.rawNumber(row.europeanTrophy ? "true" : "false");
        w.key("Gamescore");
        w.rawNumber(row.Gamescore.plain());
        w.endObject();
    }
    w.endArray();
    w.endObject();
    return w.text();
}

} // namespace zelvoria::sim
