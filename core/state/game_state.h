// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/money.h"

namespace zelvoria {

// Money-typed fields of the record. The record's cash field is itself called
// Money, so inside the record the type goes by this second name.
using Currency = Money;

// The record's arrays, 1-based (element 0 is never used). Team numbers:
// 1..17 the other clubs, 18 the president's own club.
using SquadAbilities = std::array<int, 17>;    // squad slots 1..16
using ClubTexts = std::array<std::string, 19>; // clubs 1..18
using ClubNumbers = std::array<int, 19>;       // clubs 1..18
using GroupTexts = std::array<std::string, 5>; // Champions League group 1..4
using GroupNumbers = std::array<int, 5>;       // Champions League group 1..4
using PoolMarks = std::array<int, 33>;         // rows of the European pool 1..32

// Where a field of the record is kept between sessions: in the slot file
// (its place in the file is the save table's business), or only in memory
// (scratch values, what a load rebuilds, what the file never held).
enum class Storage { SaveFile, MemoryOnly };

// The one list of the record's fields: type, name as the game's documents
// give it, and where it is kept. It declares the members of GameState, and
// the state's JSON and the save table's check walk it, so a field is added
// here and only here. Integers are 16-bit values in the saved game; they are
// held as int and range-checked when a saved game is read.
// clang-format off
#define ZELVORIA_GAME_STATE_FIELDS(X)                                                              \
    /* --- Season and calendar --- */                                                              \
    X(int, Year, SaveFile)                  /* season 1..10 */                                     \
    X(int, week, SaveFile)                  /* 1..34, 35 after the last league week */             \
    X(int, Turn, SaveFile)                  /* 1 for weeks 1..17, 2 for 18..34 */                  \
    X(int, opon, SaveFile)                  /* this week's league opponent 1..17 */                \
    X(int, pos, MemoryOnly)                 /* the opponent's table row */                         \
    X(std::string, Requester, MemoryOnly)   /* the opponent's club name */                         \
    /* the opponent's strength as a match-selling offer judges it */                               \
    X(int, Strength, SaveFile)                                                                     \
    X(int, Awayaway, MemoryOnly)            /* 1 = the own club plays away this week */            \
    X(std::string, Fixnum, SaveFile)        /* title of the fixture announcement */                \
    X(std::string, Oponents, SaveFile)      /* text of the fixture announcement */                 \
    X(int, Matches, MemoryOnly)             /* loop counter of the other matches */                \
    /* the opponent's rating taken at the start of the week's match */                             \
    X(int, Motherfucker, MemoryOnly)                                                               \
    X(int, Mypos, SaveFile)                 /* own club's table row 1..18 */                       \
    X(int, mypoints, SaveFile)              /* own club's league points */                         \
    X(int, Points, MemoryOnly)              /* the result rule's final margin */                   \
    /* first club's strength in a pairing; the opponent's in the own match */                      \
    X(int, str, MemoryOnly)                                                                        \
    X(int, stre, MemoryOnly)                /* second club's strength in a pairing */              \
    X(int, Homepoints, MemoryOnly)          /* points of the first club of a pairing */            \
    X(int, awaypoints, MemoryOnly)          /* points of the second club of a pairing */           \
    X(int, homeplus, MemoryOnly)            /* random 1..59 for the first club */                  \
    X(int, awayplus, MemoryOnly)            /* random 1..59 for the second club */                 \
    X(Currency, Gamescore, SaveFile)        /* the president's career score */                     \
    /* 1 = the career has come to its end at the season end */                                     \
    X(int, Finito, MemoryOnly)                                                                     \
    /* --- Squad, trainer and strength (the abilities Tplayer are with the arrays) --- */          \
    X(int, Players, SaveFile)                                                                      \
    X(int, team, SaveFile)                  /* sum of abilities + 3 * condition */                 \
    X(int, power, MemoryOnly)               /* team / 11 */                                        \
    X(int, totpower, SaveFile)              /* club strength shown on the main screen */           \
    X(int, trainer, SaveFile)               /* the trainer's ability */                            \
    X(int, Morale, SaveFile)                                                                       \
    X(int, Prepare, SaveFile)               /* the summer preparation's bonus */                   \
    X(int, mystr, MemoryOnly)               /* own strength for the current match */               \
    /* 1 win bonus, 2 none, 3 all-out, 5 draw, 6 loss; 0 after a warning */                        \
    X(int, Orders, SaveFile)                                                                       \
    X(Currency, Prim, SaveFile)             /* win bonus promised to the players */                \
    X(int, Gprim, MemoryOnly)               /* 1 = the win bonus must be paid */                   \
    X(int, Tran, MemoryOnly)                /* ability of the market player being handled */       \
    /* list position of the market player being handled */                                         \
    X(int, Emp, MemoryOnly)                                                                        \
    X(int, LTNAM, SaveFile)                 /* entries of the transfer list */                     \
    X(int, LCNAM, SaveFile)                 /* entries of the trainer market */                    \
    X(Currency, offer, MemoryOnly)          /* amount of the offer being handled */                \
    /* --- Money, stadium and fans --- */                                                          \
    X(Currency, Money, SaveFile)            /* club cash, may go negative */                       \
    X(Currency, Personal, SaveFile)         /* the president's weekly contribution */              \
    X(int, PTember, SaveFile)               /* the president's temper */                           \
    X(int, MMMM, SaveFile)                  /* face picture 0..5 */                                \
    X(std::string, Play, SaveFile)          /* the president's name */                             \
    X(Currency, Plabill, SaveFile)          /* weekly wages */                                     \
    X(Currency, Stman, SaveFile)            /* weekly stadium upkeep */                            \
    X(Currency, Totbill, SaveFile)          /* weekly total bill */                                \
    X(Currency, Loan, SaveFile)             /* loan to repay */                                    \
    X(int, PayLoanTime, SaveFile)                                                                  \
    X(Currency, Tprice, SaveFile)           /* ticket price */                                     \
    X(Currency, Tickets, MemoryOnly)        /* spectators at the last home match */                \
    X(Currency, Yan, SaveFile)              /* gate income of the last home match */               \
    X(Currency, seats, SaveFile)            /* stadium capacity */                                 \
    X(int, condition, SaveFile)             /* stadium condition */                                \
    X(int, oldCondit, MemoryOnly)           /* condition before the last improvement */            \
    X(float, Easy, SaveFile)                /* the fans' mood: <=0 angry, 1 worried, >=2 calm */   \
    X(int, Fansap, SaveFile)                                                                       \
    X(int, Sponsorship, SaveFile)                                                                  \
    X(int, SponFa, MemoryOnly)                                                                     \
    X(Currency, FunsFine, MemoryOnly)                                                              \
    X(int, ClubMark, SaveFile)              /* badge picture number */                             \
    /* --- Match fixing, bribery and law --- */                                                    \
    X(int, matchvic, SaveFile)                                                                     \
    X(int, matchdraw, SaveFile)                                                                    \
    X(int, matchloose, SaveFile)                                                                   \
    X(int, special, MemoryOnly)                                                                    \
    X(int, Verystrange, MemoryOnly)                                                                \
    X(int, Bribe, SaveFile)                                                                        \
    X(int, bribeattemp, SaveFile)                                                                  \
    X(int, Eneref, SaveFile)                                                                       \
    X(int, police, SaveFile)                                                                       \
    X(int, Trial, SaveFile)                                                                        \
    X(int, Convictions, SaveFile)                                                                  \
    X(int, Conv, SaveFile)                                                                         \
    X(int, TotTrials, SaveFile)                                                                    \
    X(Currency, Fine, SaveFile)                                                                    \
    X(int, Finetime, SaveFile)                                                                     \
    X(int, Dabribe, SaveFile)                                                                      \
    X(int, Downpay, SaveFile)                                                                      \
    X(int, BlMail, SaveFile)                                                                       \
    X(int, Evnt, MemoryOnly)                                                                       \
    X(int, TotDis, SaveFile)                                                                       \
    X(int, Disaster, MemoryOnly)                                                                   \
    X(int, check, MemoryOnly)                                                                      \
    X(int, refpol, MemoryOnly)              /* the referee's tolerance after a half-time visit */  \
    X(int, Refapol, MemoryOnly)                                                                    \
    /* --- Live match --- */                                                                       \
    X(int, myscor, MemoryOnly)                                                                     \
    X(int, vsscor, MemoryOnly)                                                                     \
    X(int, going, MemoryOnly)                                                                      \
    X(int, goal, MemoryOnly)                                                                       \
    X(int, Lucky, MemoryOnly)                                                                      \
    X(int, Mylucky, MemoryOnly)                                                                    \
    X(int, Gfive, MemoryOnly)                                                                      \
    X(int, Gfive2, MemoryOnly)                                                                     \
    X(int, Yayaya, MemoryOnly)                                                                     \
    X(int, BH, MemoryOnly)                                                                         \
    X(int, Teit, MemoryOnly)                                                                       \
    X(int, Try, MemoryOnly)                                                                        \
    X(int, DATM, MemoryOnly)                                                                       \
    X(int, LastSound, MemoryOnly)                                                                  \
    X(int, Vspoints, MemoryOnly)                                                                   \
    X(int, Lose, SaveFile)                                                                         \
    X(int, Page, MemoryOnly)                /* a headline::Code for the newspaper */               \
    X(int, LastPage, MemoryOnly)                                                                   \
    X(int, Rage, SaveFile)                                                                         \
    /* --- European competitions --- */                                                            \
    X(int, Europe, SaveFile)                /* 0 none, 1 Champions League, 2 UEFA cup */           \
    X(int, TYCha, SaveFile)                                                                        \
    X(int, TYUefa, SaveFile)                                                                       \
    X(int, ChaWon, SaveFile)                                                                       \
    X(int, ChaLeWon, SaveFile)                                                                     \
    X(int, UefaWon, SaveFile)                                                                      \
    X(int, Eurokase, SaveFile)                                                                     \
    X(int, Eurolist, SaveFile)                                                                     \
    X(int, nextEurope, SaveFile)                                                                   \
    X(int, OnEuroMatch, MemoryOnly)                                                                \
    X(std::string, Oponstay, SaveFile)                                                             \
    X(int, Vsstay, SaveFile)                                                                       \
    X(float, MyEuroscor, SaveFile)                                                                 \
    X(float, VsEuroscor, SaveFile)                                                                 \
    X(int, Eurohome, SaveFile)                                                                     \
    X(int, Euroaway, SaveFile)                                                                     \
    X(int, Leg, SaveFile)                                                                          \
    X(int, UMPL, SaveFile)                                                                         \
    X(int, Ottt, MemoryOnly)                                                                       \
    X(int, UefaTurn, SaveFile)                                                                     \
    X(int, EuroStr, MemoryOnly)                                                                    \
    X(int, EuroStre, MemoryOnly)                                                                   \
    X(int, po, MemoryOnly)                                                                         \
    X(int, draw, MemoryOnly)                                                                       \
    X(int, Euroopon, MemoryOnly)                                                                   \
    X(int, Half, MemoryOnly)                                                                       \
    X(std::string, thi, SaveFile)                                                                  \
    X(std::string, tha, SaveFile)                                                                  \
    /* --- Screen and loop counters --- */                                                         \
    X(std::string, Condit, MemoryOnly)      /* skin folder fragment, "\Button1".."\Button6" */     \
    X(int, n, MemoryOnly)                                                                          \
    X(int, m, MemoryOnly)                                                                          \
    /* --- Declared, never given a value by any rule --- */                                        \
    X(int, CameRate, MemoryOnly)                                                                   \
    X(int, Keravnospoints, MemoryOnly)                                                             \
    X(int, ownedreferee, MemoryOnly)                                                               \
    X(int, mystrength, MemoryOnly)                                                                 \
    X(int, minepoints, MemoryOnly)                                                                 \
    X(int, myyypoints, MemoryOnly)                                                                 \
    X(int, vssspoints, MemoryOnly)                                                                 \
    X(Currency, Matchprim, MemoryOnly)                                                             \
    X(int, Active, SaveFile)                /* always 0 */                                         \
    X(std::string, Bate, SaveFile)          /* always empty */                                     \
    X(int, plus, MemoryOnly)                                                                       \
    X(int, matchwin, MemoryOnly)                                                                   \
    /* --- Arrays, 1-based --- */                                                                  \
    X(SquadAbilities, Tplayer, SaveFile)    /* abilities of squad slots 1..16; 0 = empty */        \
    X(ClubTexts, TeamNames, SaveFile)                                                              \
    X(ClubNumbers, TeamPos, SaveFile)       /* clubs 1..17; the own club's row is Mypos */         \
    X(ClubNumbers, TeamPoints, SaveFile)    /* clubs 1..17; the own club's points are mypoints */  \
    X(ClubNumbers, TeamPower, MemoryOnly)                                                          \
    X(GroupTexts, GroupNames, SaveFile)                                                            \
    X(GroupNumbers, GroupPower, SaveFile)                                                          \
    X(GroupNumbers, GroupPos, SaveFile)                                                            \
    X(GroupNumbers, GroupScore, SaveFile)                                                          \
    X(PoolMarks, EuroDrawn, MemoryOnly)     /* draw marks of the European pool's rows */

// clang-format on

// The club-and-season record: every variable the game keeps between clicks,
// each declared once by the list above, zero or empty in a fresh record.
struct GameState {
#define ZELVORIA_DECLARE_FIELD(type, name, storage) type name{};
    ZELVORIA_GAME_STATE_FIELDS(ZELVORIA_DECLARE_FIELD)
#undef ZELVORIA_DECLARE_FIELD
};

// A field's name and where it is kept.
struct FieldInfo {
    const char* name;
    Storage storage;
};

// Calls f(FieldInfo, field) for every field of s in the list's order; s may
// be const.
template <class State, class F> void forEachField(State& s, F&& f) {
#define ZELVORIA_VISIT_FIELD(type, name, storage) f(FieldInfo{#name, Storage::storage}, s.name);
    ZELVORIA_GAME_STATE_FIELDS(ZELVORIA_VISIT_FIELD)
#undef ZELVORIA_VISIT_FIELD
}

constexpr int kOwnClub = 18;
constexpr int kSquadSize = 16;

} // namespace zelvoria
