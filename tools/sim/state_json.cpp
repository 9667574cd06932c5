#include "state_json.h"

#include <charconv>
#include <cmath>
#include <iterator>

#include "json_writer.h"

namespace zelvoria::sim {

namespace {

std::string floatText(float v) {
    if (v == 0.0f) return "0";
    char buf[64];
    auto [end, ec] = std::to_chars(std::begin(buf), std::end(buf), v, std::chars_format::fixed);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

struct Visitor {
    JsonWriter& w;

    void value(int v) { w.number(v); }
    void value(const Money& v) { w.rawNumber(v.plain()); }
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
    void combo(const char* name, const ComboList& list) {
        w.key(name);
        w.beginObject();
        strings("items", list.items);
        w.key("selected");
        w.number(list.selected);
        w.endObject();
    }
};

void recordFields(Visitor& v, const GameState& s) {
    v.field("Year", s.Year);
    v.field("week", s.week);
    v.field("Turn", s.Turn);
    v.field("opon", s.opon);
    v.field("pos", s.pos);
    v.field("Requester", s.Requester);
    v.field("Strength", s.Strength);
    v.field("Awayaway", s.Awayaway);
    v.field("Fixnum", s.Fixnum);
    v.field("Oponents", s.Oponents);
    v.field("Matches", s.Matches);
    v.field("Motherfucker", s.Motherfucker);
    v.field("Mypos", s.Mypos);
    v.field("mypoints", s.mypoints);
    v.field("Points", s.Points);
    v.field("str", s.str);
    v.field("stre", s.stre);
    v.field("Homepoints", s.Homepoints);
    v.field("awaypoints", s.awaypoints);
    v.field("homeplus", s.homeplus);
    v.field("awayplus", s.awayplus);
    v.field("Gamescore", s.Gamescore);
    v.field("Finito", s.Finito);
    v.field("Players", s.Players);
    v.field("team", s.team);
    v.field("power", s.power);
    v.field("totpower", s.totpower);
    v.field("trainer", s.trainer);
    v.field("Morale", s.Morale);
    v.field("Prepare", s.Prepare);
    v.field("mystr", s.mystr);
    v.field("Orders", s.Orders);
    v.field("Prim", s.Prim);
    v.field("Gprim", s.Gprim);
    v.field("Tran", s.Tran);
    v.field("Emp", s.Emp);
    v.field("LTNAM", s.LTNAM);
    v.field("LCNAM", s.LCNAM);
    v.field("offer", s.offer);
    v.field("Money", s.Money);
    v.field("Personal", s.Personal);
    v.field("PTember", s.PTember);
    v.field("MMMM", s.MMMM);
    v.field("Play", s.Play);
    v.field("Plabill", s.Plabill);
    v.field("Stman", s.Stman);
    v.field("Totbill", s.Totbill);
    v.field("Loan", s.Loan);
    v.field("PayLoanTime", s.PayLoanTime);
    v.field("Tprice", s.Tprice);
    v.field("Tickets", s.Tickets);
    v.field("Yan", s.Yan);
    v.field("seats", s.seats);
    v.field("condition", s.condition);
    v.field("oldCondit", s.oldCondit);
    v.field("Easy", s.Easy);
    v.field("Fansap", s.Fansap);
    v.field("Sponsorship", s.Sponsorship);
    v.field("SponFa", s.SponFa);
    v.field("FunsFine", s.FunsFine);
    v.field("ClubMark", s.ClubMark);
    v.field("matchvic", s.matchvic);
    v.field("matchdraw", s.matchdraw);
    v.field("matchloose", s.matchloose);
    v.field("special", s.special);
    v.field("Verystrange", s.Verystrange);
    v.field("Bribe", s.Bribe);
    v.field("bribeattemp", s.bribeattemp);
    v.field("Eneref", s.Eneref);
    v.field("police", s.police);
    v.field("Trial", s.Trial);
    v.field("Convictions", s.Convictions);
    v.field("Conv", s.Conv);
    v.field("TotTrials", s.TotTrials);
    v.field("Fine", s.Fine);
    v.field("Finetime", s.Finetime);
    v.field("Dabribe", s.Dabribe);
    v.field("Downpay", s.Downpay);
    v.field("BlMail", s.BlMail);
    v.field("Evnt", s.Evnt);
    v.field("TotDis", s.TotDis);
    v.field("Disaster", s.Disaster);
    v.field("check", s.check);
    v.field("refpol", s.refpol);
    v.field("Refapol", s.Refapol);
    v.field("myscor", s.myscor);
    v.field("vsscor", s.vsscor);
    v.field("going", s.going);
    v.field("goal", s.goal);
    v.field("Lucky", s.Lucky);
    v.field("Mylucky", s.Mylucky);
    v.field("Gfive", s.Gfive);
    v.field("Gfive2", s.Gfive2);
    v.field("Yayaya", s.Yayaya);
    v.field("BH", s.BH);
    v.field("Teit", s.Teit);
    v.field("Try", s.Try);
    v.field("DATM", s.DATM);
    v.field("LastSound", s.LastSound);
    v.field("Vspoints", s.Vspoints);
    v.field("Lose", s.Lose);
    v.field("Page", s.Page);
    v.field("LastPage", s.LastPage);
    v.field("Rage", s.Rage);
    v.field("Europe", s.Europe);
    v.field("TYCha", s.TYCha);
    v.field("TYUefa", s.TYUefa);
    v.field("ChaWon", s.ChaWon);
    v.field("ChaLeWon", s.ChaLeWon);
    v.field("UefaWon", s.UefaWon);
    v.field("Eurokase", s.Eurokase);
    v.field("Eurolist", s.Eurolist);
    v.field("nextEurope", s.nextEurope);
    v.field("OnEuroMatch", s.OnEuroMatch);
    v.field("Oponstay", s.Oponstay);
    v.field("Vsstay", s.Vsstay);
    v.field("MyEuroscor", s.MyEuroscor);
    v.field("VsEuroscor", s.VsEuroscor);
    v.field("Eurohome", s.Eurohome);
    v.field("Euroaway", s.Euroaway);
    v.field("Leg", s.Leg);
    v.field("UMPL", s.UMPL);
    v.field("Ottt", s.Ottt);
    v.field("UefaTurn", s.UefaTurn);
    v.field("EuroStr", s.EuroStr);
    v.field("EuroStre", s.EuroStre);
    v.field("po", s.po);
    v.field("draw", s.draw);
    v.field("Euroopon", s.Euroopon);
    v.field("Half", s.Half);
    v.field("thi", s.thi);
    v.field("tha", s.tha);
    v.field("Condit", s.Condit);
    v.field("n", s.n);
    v.field("m", s.m);
    v.field("CameRate", s.CameRate);
    v.field("Keravnospoints", s.Keravnospoints);
    v.field("ownedreferee", s.ownedreferee);
    v.field("mystrength", s.mystrength);
    v.field("minepoints", s.minepoints);
    v.field("myyypoints", s.myyypoints);
    v.field("vssspoints", s.vssspoints);
    v.field("Matchprim", s.Matchprim);
    v.field("Active", s.Active);
    v.field("Bate", s.Bate);
    v.field("plus", s.plus);
    v.field("matchwin", s.matchwin);
    v.field("Tplayer", s.Tplayer);
    v.field("TeamNames", s.TeamNames);
    v.field("TeamPos", s.TeamPos);
    v.field("TeamPoints", s.TeamPoints);
    v.field("TeamPower", s.TeamPower);
    v.field("GroupNames", s.GroupNames);
    v.field("GroupPower", s.GroupPower);
    v.field("GroupPos", s.GroupPos);
    v.field("GroupScore", s.GroupScore);
    v.field("EuroDrawn", s.EuroDrawn);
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
    for (std::size_t stage = 1; stage < l.drawCaptions.size(); ++stage) {
        v.strings(("frmUefa" + std::to_string(stage)).c_str(), l.drawCaptions[stage]);
    }
    w.endObject();
}

} // namespace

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
