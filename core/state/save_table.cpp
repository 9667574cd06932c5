// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state/save_table.h"

#include <array>

namespace zelvoria {

namespace {

// The table rows (fields 21..38) and the points (fields 39..56) are stored in
// two different club orders; the own club is written as Mypos / mypoints.
constexpr std::array<int, 18> kRowOrder = {2,  3,  14, 6, 9, 11,       17, 10, 12,
                                           13, 16, 4,  8, 5, kOwnClub, 1,  7,  15};
// Holds the same clubs as kRowOrder except that club 4 moves from twelfth to second place: field
// 22 is TeamPos[3], while field 40 is TeamPoints[4].
constexpr std::array<int, 18> kPointsOrder = {2,  4,  3,  14, 6, 9,        11, 17, 10,
                                              12, 13, 16, 8,  5, kOwnClub, 1,  7,  15};

} // namespace

// The list is both the writer's and the reader's field order, so changing any entry changes the
// file format. Each pointer aliases s, so s must outlive the returned vector.
std::vector<SaveFieldRef> saveTable(GameState& s) {
    std::vector<SaveFieldRef> f;
    f.reserve(kSaveTableFields);
    // Names are taken from indices 1..18; index 0 is not a field of the file.
    for (int k = 1; k <= 18; ++k)
        f.emplace_back(&s.TeamNames[k]);
    f.emplace_back(&s.ClubMark);
    // Play is stored here and again further down; on load the later line is read last and its
    // value is the one kept.
    f.emplace_back(&s.Play);
    for (int club : kRowOrder)
        f.emplace_back(club == kOwnClub ? &s.Mypos : &s.TeamPos[club]);
    for (int club : kPointsOrder) {
        // Likewise mypoints stands in for TeamPoints[kOwnClub].
        f.emplace_back(club == kOwnClub ? &s.mypoints : &s.TeamPoints[club]);
    }
    for (int k = 1; k <= kSquadSize; ++k)
        f.emplace_back(&s.Tplayer[k]);
    f.emplace_back(&s.Money);
    for (int* p : {&s.opon, &s.week, &s.condition})
        f.emplace_back(p);
    f.emplace_back(&s.seats);
    for (int* p : {&s.totpower, &s.trainer, &s.Bribe, &s.bribeattemp, &s.Orders, &s.Players,
                   &s.matchvic, &s.matchdraw, &s.matchloose, &s.Morale, &s.team, &s.Active}) {
        f.emplace_back(p);
    }
    f.emplace_back(&s.Oponents);
    f.emplace_back(&s.Prim);
    f.emplace_back(&s.Fixnum);
    for (int* p : {&s.Trial, &s.Rage, &s.Lose})
        f.emplace_back(p);
    f.emplace_back(&s.Easy);
    f.emplace_back(&s.Strength);
    f.emplace_back(&s.Bate);
    f.emplace_back(&s.Tprice);
    f.emplace_back(&s.Yan);
    for (int* p : {&s.Year, &s.Convictions, &s.Conv, &s.TotTrials})
        f.emplace_back(p);
    f.emplace_back(&s.Fine);
    f.emplace_back(&s.Finetime);
    for (Money* p : {&s.Plabill, &s.Totbill, &s.Stman})
        f.emplace_back(p);
    f.emplace_back(&s.Turn);
    f.emplace_back(&s.Personal);
    // LTNAM and LCNAM are the counts that size the transfer and trainer lists written after this
    // record.
    for (int* p : {&s.PTember, &s.Fansap, &s.Dabribe, &s.police, &s.LTNAM, &s.LCNAM, &s.Downpay,
                   &s.Sponsorship, &s.TotDis}) {
        f.emplace_back(p);
    }
    f.emplace_back(&s.Loan);
    f.emplace_back(&s.PayLoanTime);
    f.emplace_back(&s.Play);
    f.emplace_back(&s.Gamescore);
    // Eurolist sizes both European pool lists that follow the record.
    for (int* p : {&s.Europe, &s.Prepare, &s.MMMM, &s.Eurolist})
        f.emplace_back(p);
    f.emplace_back(&s.MyEuroscor);
    f.emplace_back(&s.VsEuroscor);
    for (int* p : {&s.Euroaway, &s.Eurohome, &s.Leg, &s.UefaTurn})
        f.emplace_back(p);
    f.emplace_back(&s.thi);
    f.emplace_back(&s.tha);
    f.emplace_back(&s.Vsstay);
    f.emplace_back(&s.Oponstay);
    for (int* p :
         {&s.nextEurope, &s.UMPL, &s.BlMail, &s.Eneref, &s.ChaWon, &s.ChaLeWon, &s.UefaWon}) {
        f.emplace_back(p);
    }
    for (int k = 1; k <= 4; ++k)
        f.emplace_back(&s.GroupNames[k]);
    for (int k = 1; k <= 4; ++k)
        f.emplace_back(&s.GroupPower[k]);
    for (int k = 1; k <= 4; ++k)
        f.emplace_back(&s.GroupPos[k]);
    // Eurokase sits between the positions and the scores of the four groups.
    f.emplace_back(&s.Eurokase);
    for (int k = 1; k <= 4; ++k)
        f.emplace_back(&s.GroupScore[k]);
    f.emplace_back(&s.TYUefa);
    f.emplace_back(&s.TYCha);
    return f;
}

} // namespace zelvoria
