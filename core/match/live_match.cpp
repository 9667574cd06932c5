// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/live_match.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace zelvoria {

namespace {

constexpr const char* kMatchTitle = "Ματς:";
constexpr const char* kRefereeRoomTitle = "Επίσκεψη στα αποδυτήρια των διαιτητών:";
constexpr const char* kOwnRoomTitle = "Επίσκεψη στα αποδυτήρια της ομάδας:";

// The six scheduled incidents fall this many minutes after the scenario
// number; the goal window goes three minutes after each.
constexpr int kIncidentOffsets[] = {6, 19, 32, 49, 60, 71};
constexpr int kGoalHideDelay = 3;
// Every match has a last incident here, whatever its scenario.
constexpr int kLastIncident = 87;
constexpr int kHalfTime = 45;
constexpr int kFullTime = 90;

// Resets a flag when the scope ends, also when a box throws.
class BusyScope {
  public:
    explicit BusyScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~BusyScope() { flag_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    bool& flag_;
};

} // namespace

LiveMatch::LiveMatch(Game& g, DressingRooms& rooms, MatchHooks hooks)
    : g_(g), rooms_(rooms), hooks_(std::move(hooks)) {}

void LiveMatch::changed() {
    g_.host->changed(Change::Match);
}

void LiveMatch::showScores() {
    shownVsscor_ = g_.s.vsscor;
    shownMyscor_ = g_.s.myscor;
    scoresShown_ = true;
    numbersStale_ = true;
}

const MatchView& LiveMatch::view() const {
    if (numbersStale_) {
        numbersStale_ = false;
        // The clock label stays empty until the first minute has ticked.
        view_.lbltime = minute_ > 0 ? std::to_string(minute_) : std::string();
        if (scoresShown_) {
            view_.lblfr3 = std::to_string(shownVsscor_);
            view_.lblfr4 = std::to_string(shownMyscor_);
        } else {
            view_.lblfr3.clear();
            view_.lblfr4.clear();
        }
    }
    if (minute_ == 0 && g_.s.OnEuroMatch > 0) readEuropeanGate();
    if (gateStale_) {
        gateStale_ = false;
        switch (gate_) {
        case Gate::Away:
            view_.lblTickets = "Εκτός έδρας";
            view_.lblIn = "0";
            break;
        case Gate::Home:
            view_.lblTickets = gateTickets_.plain();
            view_.lblIn = gateIncome_.plain();
            break;
        case Gate::Final:
            view_.lblTickets = "80.000";
            view_.lblIn = "150.000.000";
            break;
        }
    }
    return view_;
}

void LiveMatch::load() {
    GameState& s = g_.s;
    g_.host->hide(Screen::FrmTeamOwner);
    g_.host->cue(Cue::goall);
    minute_ = 0;
    donethis_ = false;
    beenthere_ = false;
    out_ = 0;
    view_.clear();
    scoresShown_ = false;
    numbersStale_ = true;
    lastIncident_ = IncidentResult{};

    // What the opening of the match has put on the screen.
    view_.lblfr1 = s.OnEuroMatch > 0 ? s.Oponstay : s.TeamNames[static_cast<std::size_t>(s.opon)];
    view_.lblfr2 = s.TeamNames[kOwnClub];
    showScores();
    gate_ = Gate::Away;
    gateStale_ = true;

    if (hooks_.tick) hooks_.tick(g_);
    if (s.OnEuroMatch == 0) {
        // A league home match: the gate is on the screen and the club's row on top.
        if (s.Awayaway == 0) {
            view_.ownRowOnTop = true;
            gate_ = Gate::Home;
        }
    } else {
        // The own row is on top when the leg at home is the one coming up as
        // the screen opens (a final's 10 is set only after).
        view_.ownRowOnTop = s.Eurohome == 1;
    }
    if (gate_ == Gate::Home) {
        gateTickets_ = s.Tickets;
        gateIncome_ = s.Yan;
    }
    if (s.OnEuroMatch > 0) readEuropeanGate();

    out_ = g_.rnd->d(10);
    markMinutes();
    phase_ = Phase::Playing;
    changed();
}

void LiveMatch::readEuropeanGate() const {
    // A European home leg shows its gate; a final its fixed crowd and takings.
    const GameState& s = g_.s;
    const Gate gate = s.Eurohome == 1 ? Gate::Home : (s.Eurohome == 10 ? Gate::Final : Gate::Away);
    const Currency tickets = gate == Gate::Home ? s.Tickets : Currency(0);
    const Currency income = gate == Gate::Home ? s.Yan : Currency(0);
    if (gate == gate_ && tickets == gateTickets_ && income == gateIncome_) return;
    gate_ = gate;
    gateTickets_ = tickets;
    gateIncome_ = income;
    gateStale_ = true;
}

void LiveMatch::markMinutes() {
    minuteMarks_.fill(0);
    markedMinutes_.fill(0);
    auto mark = [this](int minute, MinuteMark what) {
        if (minute >= 0 && minute < static_cast<int>(minuteMarks_.size())) {
            minuteMarks_[static_cast<std::size_t>(minute)] |= what;
            markedMinutes_[static_cast<std::size_t>(minute / 64)] |= std::uint64_t{1}
                                                                     << (minute % 64);
        }
    };
    mark(kHalfTime, kHalfTimeMark);
    mark(kFullTime, kFullTimeMark);
    // The next crowd track starts in the second minute of each half.
    mark(2, kCrowdTrack);
    mark(kHalfTime + 1, kCrowdTrack);
    mark(kLastIncident, kIncident);
    for (int offset : kIncidentOffsets) {
        mark(out_ + offset, kIncident);
        mark(out_ + offset + kGoalHideDelay, kGoalHide);
    }
}

void LiveMatch::tick() {
    if (phase_ == Phase::FullTime) {
        // The screen is gone; a tick that still arrives only keeps the crowd quiet.
        g_.host->cue(Cue::CrowdStop);
        return;
    }
    // Before loading, at half time, and while a box of this match is open the
    // clock stands still.
    if (phase_ != Phase::Playing || busy_) return;
    BusyScope scope(busy_);

    ++minute_;
    numbersStale_ = true;
    changed();
    playMarks(true);

    // The crowd keeps going, except around half time.
    if ((minute_ > 50 && minute_ < kFullTime) || minute_ < 44) g_.host->cue(Cue::MSo);
    if (minute_ >= kFullTime) g_.host->cue(Cue::CrowdStop);
}

void LiveMatch::playToBreak() {
    if (phase_ != Phase::Playing || busy_) return;
    BusyScope scope(busy_);
    // The clock goes from mark to mark: a minute without one changes nothing
    // but the clock. Half time and full time are marked and stop it.
    while (phase_ == Phase::Playing) {
        minute_ = std::min(nextMarkedMinute(minute_), kFullTime);
        playMarks(false);
    }
    numbersStale_ = true;
    changed();
}

int LiveMatch::nextMarkedMinute(int minute) const {
    for (int m = std::max(minute + 1, 0); m < 64 * static_cast<int>(markedMinutes_.size());) {
        const std::uint64_t later = markedMinutes_[static_cast<std::size_t>(m / 64)] >> (m % 64);
        if (later != 0) return m + std::countr_zero(later);
        m = (m / 64 + 1) * 64;
    }
    return kFullTime + 1;
}

void LiveMatch::playMarks(bool screen) {
    const unsigned char marks = minute_ < static_cast<int>(minuteMarks_.size())
                                    ? minuteMarks_[static_cast<std::size_t>(minute_)]
                                    : 0;
    if (marks & kHalfTimeMark) halfTime();
    if (marks & kFullTimeMark) fullTime();

    if (marks & kCrowdTrack) {
        if (hooks_.crowdTrack) hooks_.crowdTrack(g_);
    }

    if (marks & kIncident) {
        // The score labels are refreshed at every incident, goal or not.
        showScores();
        lastIncident_ = scenarioIncident(g_, out_, minute_);
        if (lastIncident_.goal != Goal::None) {
            showScores();
            view_.goalShown = true;
            view_.goals.push_back(
                {minute_, lastIncident_.goal == Goal::For, g_.s.myscor, g_.s.vsscor});
        }
        if (screen) changed();
    }

    if (marks & kGoalHide) {
        view_.goalShown = false;
        if (screen) changed();
    }
}

void LiveMatch::halfTime() {
    // The clock stops before the box opens.
    phase_ = Phase::HalfTime;
    g_.host->cue(Cue::sfirizo);
    // Built once: every match asks these two boxes.
    static const std::string title = kMatchTitle;
    static const std::string text = "Ημίχρονο.";
    g_.host->box(Question::HalfTime, BoxIcon::None, BoxButtons::Ok, title, text);
}

void LiveMatch::fullTime() {
    // From here on the match is over for every tick that still arrives,
    // including those of the nested event loops of the boxes below and of
    // result processing.
    phase_ = Phase::FullTime;
    g_.host->cue(Cue::sfirizo);
    view_.goalShown = false;
    changed();
    static const std::string title = kMatchTitle;
    static const std::string text = "Τέλος του ματς.";
    g_.host->box(Question::FullTime, BoxIcon::None, BoxButtons::Ok, title, text);
    // A departure kept on purpose: a dressing room left open at half time
    // closes with the match, not only the goal window. Left open, its window
    // would stand over the newspaper and the main screen, its way back to
    // the stands leading to a match that is over.
    view_.refereeRoomShown = false;
    view_.ownRoomShown = false;
    g_.host->hide(Screen::FrmMatchday);
    if (g_.s.OnEuroMatch > 0 && hooks_.europeanFullTime) {
        hooks_.europeanFullTime(g_);
    } else if (hooks_.aftermatch) {
        hooks_.aftermatch(g_);
    }
}

void LiveMatch::b43Click() {
    if (phase_ == Phase::Unloaded || phase_ == Phase::FullTime) return;
    if (minute_ == kHalfTime) g_.host->cue(Cue::sfirizo);
    if (phase_ == Phase::HalfTime && !busy_) phase_ = Phase::Playing;
}

void LiveMatch::enterRoom(bool& visited, bool& shown, const char* title) {
    if (phase_ == Phase::Unloaded || phase_ == Phase::FullTime || busy_) return;
    BusyScope scope(busy_);
    if (minute_ == kHalfTime && !visited) {
        visited = true;
        g_.host->cue(Cue::locker);
        shown = true;
        changed();
        return;
    }
    g_.host->cue(Cue::kubi);
    const char* text = minute_ < kHalfTime ? "Δε θα είναι κανείς εκεί πριν το ημίχρονο!"
                       : minute_ == kHalfTime ? "Τι πάλι;..."
                                              : "Μα είναι όλοι στο γήπεδο!";
    g_.host->box(Question::DressingRoomRefused, BoxIcon::Critical, BoxButtons::Ok, title, text);
}

void LiveMatch::b38Click() {
    enterRoom(donethis_, view_.refereeRoomShown, kRefereeRoomTitle);
}

void LiveMatch::b39Click() {
    enterRoom(beenthere_, view_.ownRoomShown, kOwnRoomTitle);
}

void LiveMatch::b54Click() {
    if (!view_.refereeRoomShown || busy_) return;
    BusyScope scope(busy_);
    g_.host->cue(Cue::kubi);
    Korak(g_);
    view_.refereeRoomShown = false;
    changed();
}

void LiveMatch::b55Click() {
    if (!view_.ownRoomShown || busy_) return;
    BusyScope scope(busy_);
    g_.host->cue(Cue::kubi);
    const int line = rooms_.lboAdorders;
    if (line >= 0 && line < static_cast<int>(kTeamTalk.size())) {
        const TalkLine& talk = kTeamTalk[static_cast<std::size_t>(line)];
        rooms_.adstr = talk.adstr;
        rooms_.minmor = talk.minmor;
        rooms_.moreprim = talk.moreprim;
    }
    // With no line chosen the previous talk's values are used again.
    add(g_, rooms_.adstr, rooms_.minmor, rooms_.moreprim);
    view_.ownRoomShown = false;
    changed();
}

} // namespace zelvoria
