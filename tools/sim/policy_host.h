// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/club/fans.h"
#include "core/club/finance_screens.h"
#include "core/club/sponsors.h"
#include "core/game.h"
#include "core/host.h"
#include "core/match/match_session.h"
#include "core/random.h"
#include "core/setup/new_game.h"

namespace zelvoria::sim {

// How the simulated president plays.
//
// passive: keeps the default orders, never visits a dressing room, and
//   answers each box by its question id (passiveAnswer):
//     - FixtureAnnouncement and EuropeanFixture: OK, so that the match runs.
//     - SpyOffer: No, the spy is never hired.
//     - TravelAway: Yes, the club flies.
//     - the questions that would change something (FixedMatchBonusOrder and
//       FixedMatchUntold, the next-event button's warnings about orders that
//       do not suit a fixed match; MoraleMoneyOffer; the prices of a player
//       or trainer, TransferPrice, SaleOffer and TrainerPrice; TrainerFire;
//       ExitGame and QuitGame): No, which goes on without changing anything.
//     - every box that only tells: OK.
//   A new question does not compile until passiveAnswer names its answer.
// random: answers every box uniformly among its buttons, picks the welcome
//   screen's face, profession and temper at random, before each click of the
//   next-event button selects a random order (list position 0..4) and clicks
//   b3 with even odds, and at half time visits each dressing room with even
//   odds, in random order, with a random phrase or talk line. Before the
//   click of b16 it also manages the money: in one week of four it opens the
//   finance screen, where with even odds each it picks a random ticket price
//   and asks for the extra money for morale, then leaves; in one week of
//   eight it knocks at the usurer's door and, if he lets it in, with even
//   odds each picks a random amount and a random period, then takes the
//   loan or leaves with even odds. Both screens keep their choices from one
//   visit to the next, as the game's screens do. Last it trades on the
//   main screen: in one week of four it chooses an entry of the transfer
//   list and clicks b1 (buy), in one week of four an entry of the squad and
//   clicks B10 (sell); in one week of eight it chooses an entry of the
//   trainer market and clicks b2 (hire), in another one of eight it clicks
//   b4 (fire). Each entry is drawn uniformly among the list's entries, blank
//   ones included, and "nothing chosen", so the refusals come up too; the
//   price questions are answered at random like any other box. While the
//   club is in Europe it opens the European overview (b8) in one week of
//   four and hires the spy (b70, its question answered at random) with even
//   odds before closing the draw screen. Passive does
//   none of this.
// At the season end passive refuses the trainer's offers (No) and skips the
// summer camp (b72); random answers the offers at random and on the camp
// screen clicks one of the four camps with even odds, then b72 with odds
// 1 in 5 and b73 otherwise, again after a refusal.
//   visit to the next, as the game's screens do. Passive does none of this.
//   In one week of six it opens the stadium (b20) and, with even odds,
//   clicks b41 (the price question answered Yes or No at random); works
//   that are paid for are followed at once by the skin rebuild of Timer1.
//   In one week of six it opens the fan club (b18) and, with even odds,
//   b48, types an amount and clicks b58: half the time a good amount (one
//   to ten millions, plain or with "." separators), half the time a bad
//   one (negative, zero, letters, a fraction, too large, blanks), and
//   leaves with b36 when the screen stays open. A bad amount that moved
//   the money or the mood is an internal fault. A sponsor's offer after the
//   newspaper is accepted (b76) or waited on (b77) with even odds; passive
//   leaves it unanswered, which is waiting.
// builder: a careful president. It keeps the welcome screen's preset,
//   never visits a dressing room (no bribes) and never fixes a match. Before
//   each click of b16 it spends only what leaves
//   a reserve of kReserveWeeks weeks of the week's bills (weeklyBills), in
//   this order: the extra money for morale while the players still want it
//   (b47, below 70); a stronger trainer than its own, the strongest it can
//   afford (b4 then b2); the stadium works, step by step (b20, b41, Timer1);
//   the strongest affordable players into empty slots (b1), and with a full
//   squad the weakest sold (B10) for a stronger one bought at once, so the
//   squad keeps between 13 and 16 players. Last it orders the win bonus
//   ("Πριμ νίκης!") when the money left covers the 7.000.000 of a win, the
//   default orders otherwise. It accepts the first sponsor's
//   offer (b76), the trainer's offered players it can afford while a slot is
//   free or the offer is stronger than its weakest player, and the dearest
//   summer camp it can afford (b72 when none). Its own stream only breaks
//   ties between equal players or trainers; every other box is answered as
//   passive answers it.
// The telephone and the referee: random, in one week of eight, calls about
// the next match with b12, b13 or b14 (even odds), having chosen in CboCall
// the next opponent half the time and otherwise any entry or none; in
// another one of eight it clicks b6. The prices are answered at random like
// any other box. An offer to sell a match (frmPlease) is accepted (b74) or
// refused (b75) with even odds. Passive and builder never call and refuse
// every offer to sell.
// crook: the corrupt president. It keeps the welcome screen's preset and
//   the default orders, and each week buys a win (b12, the next opponent
//   chosen) whenever the money covers the price, pays the referee (b6)
//   whenever the match is not fixed, accepts every offer to sell (b74, and
//   sells over the trainer's objection), and orders the players to lose or
//   to draw when the match is sold that way, so that they get their share.
//   Every other box it answers as passive answers it.
// The blackmailer, the court and the urgent messages (every policy): the
//   disaster screen and the informer's message are closed as they come.
//   Passive pays the blackmailer (b66) and in court clicks b80 as the screen
//   opens (no lawyer, the 16.000.000 preselected). Random pays or goes to
//   court with even odds and in court picks one of the five lawyers or none
//   and one of the nine bribes, uniformly. Builder always pays the
//   blackmailer; crook pays when the money covers the 50.000.000 and goes to
//   court otherwise. In court both take the strongest lawyer whose fee the
//   money covers; builder keeps the preselected bribes, crook gives the most
//   (18.000.000). Builder also keeps in the bank the 50.000.000 its
//   profession's disaster may demand, and any fine or debt pending.
enum class PolicyKind {
    Passive,
    Random,
    Builder,
    Crook,
};

std::optional<PolicyKind> policyFromName(std::string_view name);
// The passive president's answer to a question.
BoxAnswer passiveAnswer(Question id);
const char* policyName(PolicyKind kind);

// The Host port of the simulator: boxes are answered by the policy, screens
// are remembered so that the driver can do what the shown screen would do,
// cues are dropped. The policy draws its choices from its own stream, so
// the game's own draws depend on the game's seed alone.
class PolicyHost : public Host {
  public:
    PolicyHost(PolicyKind kind, Random& choices) : kind_(kind), choices_(&choices) {}

    BoxAnswer box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                  const std::string& text) override;
    void show(Screen screen) override;
    void hide(Screen screen) override;
    void cue(Cue) override {}
    void changed(Changes) override {}

    // Observer for the driver, called after the screen has been noted.
    std::function<void(Screen)> onShow;

    // Screens shown since the last clearShown().
    bool matchShown = false;   // FrmMatchday
    bool newsShown = false;    // frmNews
    bool sponsorShown = false; // frmSponsor
    bool pleaseShown = false;  // frmPlease
    void clearShown() { matchShown = newsShown = sponsorShown = pleaseShown = false; }
    // The screen shown last, whatever it is.
    std::optional<Screen> lastShown;
    // Whether the summer camp screen and the hall of fame are open now.
    bool preparOpen = false;
    bool hofOpen = false;
    // Whether the blackmailer, the court, a disaster or the informer's
    // message is on screen now.
    bool agentOpen = false;
    bool trialOpen = false;
    bool disasterOpen = false;
    bool informerOpen = false;

    std::uint64_t boxes() const { return boxes_; }
    // The text of the last box that said the hall of fame was not written
    // (empty while it always was).
    const std::string& hofNotWritten() const { return hofNotWritten_; }

    // --- The policy's own actions ---
    // The welcome screen's choices.
    WelcomeChoice welcome();
    // What the president does on the main screen before clicking b16.
    void beforeWeek(Game& g);
    // The dressing rooms at half time; the driver restarts the match after.
    void halfTime(MatchSession& match);
    // One visit of the open summer camp screen, ended by b72 or b73; the
    // driver comes again while a refusal keeps the screen open.
    void summerCamp(Game& g);
    // The sponsor's screen, if the newspaper's follow-ups showed it.
    void answerSponsor(Game& g);
    // The offer to sell the next match, if the newspaper's follow-ups made
    // one; answered before the sponsor's screen it hides.
    void answerPlease(Game& g);
    // The blackmailer's screen: b66 or b67.
    void answerBlackmail(Game& g);
    // The open trial screen: a lawyer, the bribes, then b80.
    void inCourt(Game& g);
    // The urgent messages: b69 on a disaster, b68 on the informer's.
    void closeUrgent(Game& g);

    PolicyKind kind() const { return kind_; }

    // The game the builder reads when the game asks it a question (the
    // trainer's offers); the driver sets it once the game exists.
    void watch(const Game& g) { game_ = &g; }

  private:
    // A whole number 0..n-1 from the policy's stream.
    int pick(int n);
    // The stadium and the fan club, before the click of b16.
    void visitStadium(Game& g);
    void visitFans(Game& g);
    // The builder's answer to a question, and its purchases of the week.
    BoxAnswer builderAnswer(Question id) const;
    void buildWeek(Game& g);
    bool upgradeTrainer(Game& g);
    bool improveStadium(Game& g);
    bool strengthenSquad(Game& g);
    // The crook's answer to a question, and its calls of the week.
    BoxAnswer crookAnswer(Question id) const;
    void crookWeek(Game& g);
    // The random president's calls of the week.
    void randomCalls(Game& g);
    // A position among the entries of positions that share the best value.
    int pickTie(const std::vector<int>& positions);

    PolicyKind kind_;
    Random* choices_;
    // The finance and loan screens' choices, kept between visits.
    FinanceScreen finance_;
    LoanScreen loan_;
    // The fans' and the sponsor's screens.
    GiveScreen give_;
    SponsorScreen sponsor_;
    std::uint64_t boxes_ = 0;
    std::string hofNotWritten_;
    const Game* game_ = nullptr;
    // Whether the builder's last camp was refused, so that it leaves.
    bool campRefused_ = false;
};

} // namespace zelvoria::sim
