#pragma once

#include <array>
#include <string>

#include "core/money.h"

namespace zelvoria {

// Money-typed fields of the record. The record's cash field is itself called
// Money, so inside the record the type goes by this second name.
using Currency = Money;

// The club-and-season record: every variable the game keeps between clicks,
// under the names the game's documents give them. Integers of the record are
// 16-bit values in the saved game; they are held as int here and range-checked
// when a saved game is read. Arrays are 1-based (element 0 is never used).
// Team numbers: 1..17 the other clubs, 18 the president's own club.
struct GameState {
    // --- Season and calendar ---
    int Year = 0;          // season 1..10
    int week = 0;          // 1..34, 35 after the last league week
    int Turn = 0;          // 1 for weeks 1..17, 2 for 18..34
    int opon = 0;          // this week's league opponent 1..17
    int pos = 0;           // the opponent's table row
    std::string Requester; // the opponent's club name
    int Strength = 0;      // the opponent's strength as a match-selling offer judges it
    int Awayaway = 0;      // 1 = the own club plays away this week
    std::string Fixnum;    // title of the fixture announcement
    std::string Oponents;  // text of the fixture announcement
    int Matches = 0;       // loop counter of the other matches
    int Motherfucker = 0;  // the opponent's rating taken at the start of the week's match
    int Mypos = 0;         // own club's table row 1..18
    int mypoints = 0;      // own club's league points
    int Points = 0;        // the result rule's final margin
    int str = 0;           // first club's strength in a pairing; the opponent's in the own match
    int stre = 0;          // second club's strength in a pairing
    int Homepoints = 0;    // points of the first club of a pairing
    int awaypoints = 0;    // points of the second club of a pairing
    int homeplus = 0;      // random 1..59 for the first club
    int awayplus = 0;      // random 1..59 for the second club
    Currency Gamescore;       // the president's career score
    int Finito = 0;        // 1 = the career has come to its end at the season end

    // --- Squad, trainer and strength ---
    std::array<int, 17> Tplayer{}; // abilities of squad slots 1..16; 0 = empty
    int Players = 0;
    int team = 0;      // sum of abilities + 3 * condition
    int power = 0;     // team / 11
    int totpower = 0;  // club strength shown on the main screen
    int trainer = 0;   // the trainer's ability
    int Morale = 0;
    int Prepare = 0;   // the summer preparation's bonus
    int mystr = 0;     // own strength for the current match
    int Orders = 0;    // 1 win bonus, 2 none, 3 all-out, 5 draw, 6 loss; 0 after a warning
    Currency Prim;        // win bonus promised to the players
    int Gprim = 0;     // 1 = the win bonus must be paid
    int Tran = 0;      // ability of the market player being handled
    int Emp = 0;       // list position of the market player being handled
    int LTNAM = 0;     // entries of the transfer list
    int LCNAM = 0;     // entries of the trainer market
    Currency offer;       // amount of the offer being handled

    // --- Money, stadium and fans ---
    Currency Money;    // club cash, may go negative
    Currency Personal;    // the president's weekly contribution
    int PTember = 0;   // the president's temper
    int MMMM = 0;      // face picture 0..5
    std::string Play;  // the president's name
    Currency Plabill;     // weekly wages
    Currency Stman;       // weekly stadium upkeep
    Currency Totbill;     // weekly total bill
    Currency Loan;        // loan to repay
    int PayLoanTime = 0;
    Currency Tprice;      // ticket price
    Currency Tickets;     // spectators at the last home match
    Currency Yan;         // gate income of the last home match
    Currency seats;       // stadium capacity
    int condition = 0; // stadium condition
    int oldCondit = 0; // condition before the last improvement
    float Easy = 0;    // the fans' mood: <=0 angry, 1 worried, >=2 calm
    int Fansap = 0;
    int Sponsorship = 0;
    int SponFa = 0;
    Currency FunsFine;
    int ClubMark = 0;  // badge picture number

    // --- Match fixing, bribery and law ---
    int matchvic = 0;
    int matchdraw = 0;
    int matchloose = 0;
    int special = 0;
    int Verystrange = 0;
    int Bribe = 0;
    int bribeattemp = 0;
    int Eneref = 0;
    int police = 0;
    int Trial = 0;
    int Convictions = 0;
    int Conv = 0;
    int TotTrials = 0;
    Currency Fine;
    int Finetime = 0;
    int Dabribe = 0;
    int Downpay = 0;
    int BlMail = 0;
    int Evnt = 0;
    int TotDis = 0;
    int Disaster = 0;
    int check = 0;
    int refpol = 0;    // the referee's tolerance after a half-time visit
    int Refapol = 0;

    // --- Live match ---
    int myscor = 0;
    int vsscor = 0;
    int going = 0;
    int goal = 0;
    int Lucky = 0;
    int Mylucky = 0;
    int Gfive = 0;
    int Gfive2 = 0;
    int Yayaya = 0;
    int BH = 0;
    int Teit = 0;
    int Try = 0;
    int DATM = 0;
    int LastSound = 0;
    int Vspoints = 0;
    int Lose = 0;
    int Page = 0;
    int LastPage = 0;
    int Rage = 0;

    // --- European competitions ---
    int Europe = 0;    // 0 none, 1 Champions League, 2 UEFA cup
    int TYCha = 0;
    int TYUefa = 0;
    int ChaWon = 0;
    int ChaLeWon = 0;
    int UefaWon = 0;
    int Eurokase = 0;
    int Eurolist = 0;
    int nextEurope = 0;
    int OnEuroMatch = 0;
    std::string Oponstay;
    int Vsstay = 0;
    float MyEuroscor = 0;
    float VsEuroscor = 0;
    int Eurohome = 0;
    int Euroaway = 0;
    int Leg = 0;
    int UMPL = 0;
    int Ottt = 0;
    int UefaTurn = 0;
    int EuroStr = 0;
    int EuroStre = 0;
    int po = 0;
    int draw = 0;
    int Euroopon = 0;
    int Half = 0;
    std::string thi;
    std::string tha;

    // --- Screen and loop counters ---
    std::string Condit; // skin folder fragment, "\Button1".."\Button6"
    int n = 0;
    int m = 0;

    // --- Declared and saved, never given a value by any rule ---
    int CameRate = 0;
    int Keravnospoints = 0;
    int ownedreferee = 0;
    int mystrength = 0;
    int minepoints = 0;
    int myyypoints = 0;
    int vssspoints = 0;
    Currency Matchprim;
    int Active = 0;
    std::string Bate;
    int plus = 0;
    int matchwin = 0;

    // --- Arrays ---
    std::array<std::string, 19> TeamNames{};
    std::array<int, 19> TeamPos{};
    std::array<int, 19> TeamPoints{};
    std::array<int, 19> TeamPower{};
    std::array<std::string, 5> GroupNames{};
    std::array<int, 5> GroupPower{};
    std::array<int, 5> GroupPos{};
    std::array<int, 5> GroupScore{};
    std::array<int, 33> EuroDrawn{};

};

constexpr int kOwnClub = 18;
constexpr int kSquadSize = 16;

} // namespace zelvoria
