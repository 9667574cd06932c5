// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace zelvoria {

// Every message box the game opens, by what it asks or tells. Hosts, tests
// and the simulator's policies recognise a box by this id and never by its
// Greek title or text, so a corrected text cannot change who answers what.
// One value per distinct box; a box opened from several places with the same
// meaning is one value. Buttons are given as the box shows them.
enum class Question {
    // --- the week ---
    FixtureAnnouncement,  // the week's fixture and where it is played; OK plays, Cancel backs out
    FixedMatchBonusOrder, // a win bonus ordered for a fixed match: change the orders? Yes/No
    FixedMatchUntold,     // a fixed match the players were not told of: change the orders? Yes/No
    FixedDrawPaid,        // the players were paid to fix the draw; OK
    FixedDefeatPaid,      // the players were paid to fix the defeat; OK
    TravelAway,           // how to travel to an away match: Yes flies (and pays), No goes by road
    FixedMatchNotice,     // the match is fixed and need not be watched; OK
    OrdersReply,          // the players' answer to the orders given; OK

    // --- the live match ---
    HalfTime,              // the referee whistles for half time; OK
    FullTime,              // the referee ends the match; OK
    DressingRoomRefused,   // a dressing room cannot be visited now (either room); OK
    BoughtRefereeWhispers, // the bought referee whispers back at half time; OK
    RefereeSendsAway,      // the opponent's referee sends the president away; OK
    RefereeCallsStewards,  // the opponent's referee calls the stewards; OK

    // --- after the match ---
    RefereeExcuse,         // a bought referee excuses a result that was no win; OK
    WinBonusPaid,          // the win bonus paid to the players; OK
    PoliceReport,          // a charge of attempted bribery, trial in three weeks; OK
    RefereeReportFine,     // the referee reports the intimidation at half time: a fine; OK
    CourtFinePaid,         // the court's fine taken from the account; OK
    CourtFineUnpaid,       // no money for the court's fine: prison; OK
    ProsecutorBribePaid,   // the prosecutor's bribe taken from the account; OK
    ProsecutorBribeUnpaid, // no money for the prosecutor: prison; OK
    AdvanceReturned,       // the advance returned from the account; OK
    AdvanceUnpaid,         // no money to return the advance: prison; OK
    LoanRepaid,            // the usurer's loan taken from the account; OK
    LoanUnpaid,            // no money to repay the usurer: the end; OK
    DebtsOverLimit,        // debts above the limit: bankruptcy; OK
    ExpensesUnpaid,        // no money for the club's expenses, morale falls; OK
    FanRiot,               // the angry fans invaded the pitch; OK
    FanRiotFine,           // the fine for the invasion; OK

    // --- blackmail, the court, disasters ---
    BlackmailRefused,    // the blackmailer goes to the police: the trial in three weeks; OK
    VerdictGuiltyFine,   // guilty, a first or second time: a fine within two weeks; OK
    VerdictGuiltyPrison, // guilty a third time: straight to prison; OK
    VerdictNotGuilty,    // not guilty; OK
    FinePaidAtVerdict,   // the court's fine paid at once from the account; OK
    ProsecutorWaits,     // no money to bribe the prosecutor: he waits a week; OK
    AdvanceWaits,        // no money to return the advance: they wait a week; OK

    // --- the money screens ---
    MoraleMoneyNotNeeded, // morale too high for extra money; OK
    MoraleMoneyOffer,     // give the players extra money for morale? Yes/No
    MoraleMoneyNoCash,    // not enough money for the extra money; OK
    MoraleMoneyPaid,      // the extra money paid; OK
    LoanStillOpen,        // the usurer lends nothing while a loan is open; OK

    // --- the season's end and the summer ---
    SeasonScore,                   // the season's verdict and the score it earned; OK
    QualifiedForUefa,              // a place in next season's UEFA cup; OK
    HolderEntersChampionsLeague,   // the Champions League holder defends its cup; OK
    LeagueTitleWon,                // the club is champion; OK
    ChampionEntersChampionsLeague, // the champion enters the Champions League; OK
    Relegated,                     // relegation: the career ends; OK
    TelevisionMoney,               // the television money of the season; OK
    AdvertisingMoney,              // the advertising boards' money of the season; OK
    GroundTooPoorForEurope,        // the ground is too poor for the European cups; OK
    TrainerOffersPlayer,           // the trainer offers a player for a price: buy him? Yes/No
    TrainerOfferTooDear,           // not enough money for the trainer's player; OK
    CampTooDear,                   // not enough money for the chosen summer camp; OK
    TenSeasonsFarewell,            // the tenth season is over: the farewell; OK
    HofNotSaved,                   // the hall of fame could not be written; OK
    HofDamaged,                    // a damaged hall of fame was kept aside and renewed; OK
    HofDamagedNotKept,             // a damaged hall of fame could not be kept aside; OK
    // --- transfers and trainers ---
    TransferNoneChosen,  // buying with no player (or a blank entry) chosen; OK
    TransferSquadFull,   // buying with no empty squad slot; OK
    TransferPrice,       // the player's price: buy him? Yes/No
    TransferNoCash,      // the player wants cash the club does not have; OK
    SaleNoneChosen,      // selling with no player (or an empty slot) chosen; OK
    SaleSquadMinimum,    // selling would leave too few players for a match; OK
    SaleOffer,           // the price offered for the player: sell him? Yes/No
    TrainerNoneChosen,   // hiring with no trainer (or a blank entry) chosen; OK
    TrainerAlreadyHired, // hiring while the club has a trainer; OK
    TrainerPrice,        // the trainer's price: hire him? Yes/No
    TrainerNoCash,       // the trainer wants cash the club does not have; OK
    TrainerFire,         // fire the club's trainer? Yes/No
    // --- the stadium, the fans ---
    StadiumRuined,  // the stadium opens at condition 40: it is in ruins, improve it; OK
    StadiumPoor,    // the stadium opens at condition 50: it is in poor shape; OK
    StadiumBest,    // the best stadium already: no further works; OK/Cancel, both stop
    StadiumPrice,   // the price of the works: go ahead? Yes/No
    StadiumNoCash,  // not enough money for the works; OK
    FanGiftNoCash,  // the fans want cash the club does not have; OK
    FanGiftInvalid, // the amount typed for the fans is no positive whole number; OK
    // --- match fixing, the referee, the offer to sell ---
    FixAlreadyFixed,       // a call about a match that is fixed already; OK
    FixTooEarly,           // a call in week 1, too early to fix a match; OK
    FixNoneChosen,         // a call with no president chosen in CboCall; OK
    FixNotOpponent,        // a call to a club that is not the next opponent; OK
    FixRefused,            // the club called will not sell a win or a draw; OK
    FixWinPrice,           // the price of a win: pay it? Yes/No
    FixDrawPrice,          // the price of a draw: pay it? Yes/No
    FixNoCash,             // the club called wants cash the club does not have; OK
    FixDefeatNeedless,     // the opponent would win anyway and pays nothing; OK
    FixDefeatUnimportant,  // the match means nothing to the opponent; OK
    FixDefeatOffer,        // 30.000.000 for a defeat: take it? Yes/No
    TrainerObjectsToSale,  // the trainer will not sell the match: sell it anyway? Yes/No
    TrainerLeavesOverSale, // the trainer leaves the club over the sale; OK
    TrainerRefund,         // the departed trainer gives money back; OK
    BribeAlreadyPaid,      // the referee has the president's money already; OK
    BribePoliceKnow,       // the police know of a bribe tried this week; OK
    BribeNotNeeded,        // a referee is not needed for a fixed match; OK
    BribeBigClub,          // the referee fears the opponent (clubs 1 and 14); OK
    BribeOpponentPaid,     // the opponent has paid him already (clubs 9 and 11); OK
    BribeOutbid,           // the opponent pays him: 30 or 50 millions to change sides? Yes/No
    BribeCallsPolice,      // the referee refuses and calls the police; OK
    BribePrice,            // 15.000.000 for the referee: pay? Yes/No
    BribeNoCash,           // the referee takes only cash; OK
    OpponentBribesReferee, // a refused offer: the opponent turns to the referee; OK

    // --- Europe ---
    NotInEurope,           // the European overview out of Europe; OK
    EuropeGroundBanned,    // the ground is too poor: UEFA excludes the club; OK
    EuropeanFixture,       // the European match and where it is played; OK plays, Cancel backs out
    EuropeanTelevision,    // the television pays for the European match; OK
    EuropeanTravelCost,    // the cost of the journey abroad; OK
    EuropeanPenaltiesWon,  // a level tie won on penalties; OK
    EuropeanPenaltiesLost, // a level tie lost on penalties; OK
    SpyOffer,              // hire a spy for 5.000.000? Yes/No
    SpyNoCash,             // not enough money for the spy; OK
    SpyReport,             // the spy's report of the opponent's strength; OK

    // --- the Champions League and the European finals ---
    ChampionsLeagueBonus,   // UEFA pays for a group match won or drawn; OK
    ChampionsLeagueThrough, // the club goes through the group to the next stage; OK
    FinalPenaltiesWon,      // a drawn final won on penalties; OK
    FinalPenaltiesLost,     // a drawn final lost on penalties; OK

    // --- the game itself ---
    NewGameWarning, // the warning before a new career starts; OK
    ExitGame,       // leave the game from the main screen? Yes/No
    SaveNoSlot,     // save without a slot chosen; OK
    SaveFailed,     // the game could not be saved, the slot stays as it was; OK
    SaveNameFailed, // the game was saved, its description could not be; OK
    LoadNoSlot,     // load without a slot chosen; OK
    LoadEmptySlot,  // the chosen slot holds no saved game; OK
    LoadFailed,     // the slot could not be read, the game stays as it was; OK
    QuitGame,       // leave the game from the options screen or the main screen's close box? Yes/No
    QuitFarewell,   // the farewell as the game ends; OK
};

// The number of questions; QuitFarewell is the last one.
inline constexpr int kQuestionCount = static_cast<int>(Question::QuitFarewell) + 1;

} // namespace zelvoria
