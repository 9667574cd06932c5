#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/club/finance_screens.h"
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
//     - FixtureAnnouncement: OK, so that the week runs.
//     - TravelAway: Yes, the club flies.
//     - the questions that would change something (FixedMatchBonusOrder and
//       FixedMatchUntold, the next-event button's warnings about orders that
//       do not suit a fixed match; MoraleMoneyOffer; ExitGame and QuitGame): No, which
//       goes on without changing anything.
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
//   visit to the next, as the game's screens do. Passive does none of this.
enum class PolicyKind { Passive, Random };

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
    void hide(Screen) override {}
    void cue(Cue) override {}
    void changed(Changes) override {}

    // Observer for the driver, called after the screen has been noted.
    std::function<void(Screen)> onShow;

    // Screens shown since the last clearShown().
    bool matchShown = false; // FrmMatchday
    bool newsShown = false;  // frmNews
    void clearShown() { matchShown = newsShown = false; }

    std::uint64_t boxes() const { return boxes_; }

    // --- The policy's own actions ---
    // The welcome screen's choices.
    WelcomeChoice welcome();
    // What the president does on the main screen before clicking b16.
    void beforeWeek(Game& g);
    // The dressing rooms at half time; the driver restarts the match after.
    void halfTime(MatchSession& match);

    PolicyKind kind() const { return kind_; }

  private:
    // A whole number 0..n-1 from the policy's stream.
    int pick(int n);

    PolicyKind kind_;
    Random* choices_;
    // The finance and loan screens' choices, kept between visits.
    FinanceScreen finance_;
    LoanScreen loan_;
    std::uint64_t boxes_ = 0;
};

} // namespace zelvoria::sim
