// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/match/match_session.h"

#include <stdexcept>
#include <utility>

namespace zelvoria {

namespace {

const MatchView kNoView{};
const std::optional<FullTimeRecord> kNoFullTime;

// The Eurohome value of a final, of either competition.
constexpr int kFinal = 10;

const char* kindName(MatchKind kind) {
    switch (kind) {
    case MatchKind::League:
        return "league match";
    case MatchKind::EuropeanLeg:
        return "European knockout leg";
    case MatchKind::ChampionsLeagueGroup:
        return "Champions League group match";
    case MatchKind::EuropeanFinal:
        return "European final";
    }
    return "match";
}

} // namespace

MatchKind matchKindOf(const GameState& s) {
    if (s.OnEuroMatch == 0) return MatchKind::League;
    if (s.Eurohome == kFinal) return MatchKind::EuropeanFinal;
    return s.OnEuroMatch == 2 ? MatchKind::ChampionsLeagueGroup : MatchKind::EuropeanLeg;
}

// One match the session has started, with what its full time left behind.
struct MatchSession::Running {
    MatchKind kind = MatchKind::League;
    bool resultDone = false;
    std::optional<FullTimeRecord> fullTime;
    std::unique_ptr<LiveMatch> match;
};

// Counts a call into the session; when the outermost call returns, the
// matches replaced meanwhile go. Also when a box throws.
class MatchSession::CallScope {
  public:
    explicit CallScope(MatchSession& session) : session_(session) { ++session_.depth_; }
    ~CallScope() {
        if (--session_.depth_ == 0) session_.retired_.clear();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

  private:
    MatchSession& session_;
};

MatchSession::MatchSession(Game& g, MatchHooks hooks) : g_(g), hooks_(std::move(hooks)) {}

MatchSession::~MatchSession() = default;

void MatchSession::start(MatchKind kind) {
    const MatchKind opened = matchKindOf(g_.s);
    if (kind != opened) {
        throw std::logic_error(std::string("a ") + kindName(kind) +
                               " cannot start: the record is opened for a " + kindName(opened));
    }
    if (current_ && depth_ == 0) {
        // No call is inside the last match: it is loaded afresh for this one.
        current_->kind = kind;
        current_->resultDone = false;
        current_->fullTime.reset();
    } else {
        auto running = std::make_unique<Running>();
        running->kind = kind;
        MatchHooks hooks;
        hooks.tick = hooks_.tick;
        hooks.crowdTrack = hooks_.crowdTrack;
        // Every full time comes back here, whatever the kind; the session
        // hands it over once.
        hooks.aftermatch = [this, r = running.get()](Game&) { handOver(*r); };
        running->match = std::make_unique<LiveMatch>(g_, rooms_, std::move(hooks));

        // The match of the moment may still be inside a call (this start may
        // come from one of its boxes); then it stays until that call returns.
        if (current_) retired_.push_back(std::move(current_));
        current_ = std::move(running);
    }

    CallScope scope(*this);
    current_->match->load();
}

template <typename Action> void MatchSession::call(Action action) {
    // Nothing runs while another call is still inside a box.
    if (!current_ || depth_ > 0) return;
    // The match may be replaced during the call; it is kept until the end.
    LiveMatch& match = *current_->match;
    CallScope scope(*this);
    action(match);
}

void MatchSession::tick() {
    if (current_ && depth_ > 0) {
        // A tick from the nested event loop of a box. After full time the
        // match only stops the crowd again; before, the clock stands still.
        if (current_->match->finished()) current_->match->tick();
        return;
    }
    call([](LiveMatch& m) { m.tick(); });
}

void MatchSession::playToBreak() {
    call([](LiveMatch& m) { m.playToBreak(); });
}

void MatchSession::b43Click() {
    call([](LiveMatch& m) { m.b43Click(); });
}

void MatchSession::b38Click() {
    call([](LiveMatch& m) { m.b38Click(); });
}

void MatchSession::b39Click() {
    call([](LiveMatch& m) { m.b39Click(); });
}

void MatchSession::b54Click() {
    call([](LiveMatch& m) { m.b54Click(); });
}

void MatchSession::b55Click() {
    call([](LiveMatch& m) { m.b55Click(); });
}

void MatchSession::handOver(Running& running) {
    if (running.resultDone) return;
    running.resultDone = true;
    const GameState& s = g_.s;
    FullTimeRecord record;
    record.kind = running.kind;
    record.out = running.match->out();
    record.myscor = s.myscor;
    record.vsscor = s.vsscor;
    record.mystr = s.mystr;
    record.str = s.str;
    record.Prim = s.Prim;
    record.Bribe = s.Bribe;
    record.Eneref = s.Eneref;
    record.BH = s.BH;
    running.fullTime = record;

    const bool european = running.kind != MatchKind::League;
    const auto& next =
        european && hooks_.europeanFullTime ? hooks_.europeanFullTime : hooks_.aftermatch;
    if (next) next(g_);
}

const LiveMatch* MatchSession::match() const {
    return current_ ? current_->match.get() : nullptr;
}

const MatchView& MatchSession::view() const {
    return current_ ? current_->match->view() : kNoView;
}

std::optional<MatchKind> MatchSession::kind() const {
    if (!current_) return std::nullopt;
    return current_->kind;
}

bool MatchSession::clockRunning() const {
    return current_ && current_->match->clockRunning();
}

bool MatchSession::finished() const {
    return current_ && current_->match->finished();
}

const std::optional<FullTimeRecord>& MatchSession::fullTime() const {
    return current_ ? current_->fullTime : kNoFullTime;
}

} // namespace zelvoria
