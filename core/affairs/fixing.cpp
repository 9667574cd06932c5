// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/affairs/fixing.h"

#include <cstdlib>

#include "core/club/sponsors.h"
#include "core/shell/clicks.h"
#include "core/state/strength.h"

namespace zelvoria {

namespace {

constexpr std::int64_t kMillion = 1'000'000;

const char* const kFixTitle = "Στήσιμο αγώνα:";
const char* const kRefereeTitle = "Ο διαιτητής λέει:";

const Currency kWinBase = Currency(30 * kMillion);
const Currency kDrawBase = Currency(20 * kMillion);
const Currency kDefeatPaid = Currency(30 * kMillion);
const Currency kSalePaid = Currency(50 * kMillion);
const Currency kRefereeFee = Currency(15 * kMillion);

// Extra on a bought win and on a bought draw, by surcharge class.
struct Surcharge {
    Currency win;
    Currency draw;
};
const Surcharge kSurcharges[4] = {
    {Currency(0), Currency(0)},
    {Currency(45 * kMillion), Currency(20 * kMillion)},
    {Currency(20 * kMillion), Currency(10 * kMillion)},
    {Currency(10 * kMillion), Currency(5 * kMillion)},
};

bool matchFixed(const GameState& s) {
    return s.matchvic == 1 || s.matchdraw == 1 || s.matchloose == 1;
}

void setFixed(GameState& s, FixKind kind) {
    s.matchvic = kind == FixKind::Win ? 1 : 0;
    s.matchdraw = kind == FixKind::Draw ? 1 : 0;
    s.matchloose = kind == FixKind::Defeat ? 1 : 0;
}

void error(Game& g, Question id, const std::string& title, const std::string& text) {
    g.host->box(id, BoxIcon::Critical, BoxButtons::Ok, title, text);
}

bool yes(Game& g, Question id, BoxIcon icon, const std::string& title, const std::string& text) {
    return g.host->box(id, icon, BoxButtons::YesNo, title, text) == BoxAnswer::Yes;
}

void pay(Game& g, Currency amount) {
    g.host->cue(Cue::GiveSound);
    g.s.Money -= amount;
    g.host->changed(Change::Money);
}

void receive(Game& g, Currency amount) {
    g.host->cue(Cue::TMoney);
    g.s.Money += amount;
    g.host->changed(Change::Money);
}

// Before the first match of a season, and after its last one: the season's
// next match is not yet the one a call or a referee could fix.
bool noMatchToFix(const GameState& s) {
    return s.week == 1 || s.week > 34;
}

// The too-early refusal; the win's call has its own wording and title.
void tooEarly(Game& g, FixKind kind, const std::string& title) {
    if (kind == FixKind::Win) {
        error(g, Question::FixTooEarly, "Στήσιμο αγώνα;",
              "Είναι πολύ νωρίς για να στήσεις αγώνα. Δοκίμασε ξανά την επόμενη εβδομάδα.");
    } else {
        error(g, Question::FixTooEarly, title,
              "Είναι πολύ νωρίς για να στήσεις έναν αγώνα. Δοκίμασε ξανά την επόμενη "
              "εβδομάδα.");
    }
}

// The checks every call goes through, after the dial tone (a call's first
// sound, in place of the click). The number of the club called, or 0 when
// the call ends here.
int commonChecks(Game& g, FixKind kind) {
    GameState& s = g.s;
    g.host->cue(Cue::cadran);
    if (matchFixed(s)) {
        error(g, Question::FixAlreadyFixed, kFixTitle, "Ο αγώνας έχει στηθεί ήδη!");
        return 0;
    }
    if (noMatchToFix(s)) {
        tooEarly(g, kind, kFixTitle);
        return 0;
    }
    const ComboList& call = g.lists.CboCall;
    const int chosen = call.selected;
    if (chosen < 0 || chosen >= static_cast<int>(call.items.size()) ||
        call.items[static_cast<std::size_t>(chosen)].empty()) {
        error(g, Question::FixNoneChosen, kFixTitle, "Πρέπει να επιλέξεις μια ομάδα πρώτα!");
        return 0;
    }
    // The list holds clubs 1..17 in their order.
    const int t = chosen + 1;
    if (t != s.opon) {
        error(g, Question::FixNotOpponent, "Στήσιμο αγώνα με την ομάδα " + s.TeamNames[t],
              "Δεν παίζουμε μαζί αυτήν την εβδομάδα!...");
        return 0;
    }
    return t;
}

// A win or a draw bought from the president of club t.
bool buyResult(Game& g, FixKind kind) {
    GameState& s = g.s;
    const int t = commonChecks(g, kind);
    if (t == 0) return false;
    const std::string title = "Στήσιμο αγώνα με την ομάδα " + s.TeamNames[t];
    // The leaders and the clubs fighting relegation do not sell, nor, in the
    // first season, the club in sixth place.
    const int place = s.TeamPos[t];
    if (place <= 5 || place >= 14 || (place == 6 && s.Year == 1)) {
        error(g, Question::FixRefused, title, "Αποκλείεται!");
        return false;
    }
    s.special = surchargeClass(t);
    s.offer = fixPrice(kind, t);
    const bool win = kind == FixKind::Win;
    if (!yes(g, win ? Question::FixWinPrice : Question::FixDrawPrice, BoxIcon::Question, title,
             (win ? "Ευχαρίστως θα σε αφήσουμε να κερδίσεις αν μας πληρώσεις "
                  : "Σύμφωνοι, αλλά πρέπει να μας πληρώσεις ") +
                 s.offer.plain())) {
        return false;
    }
    if (s.Money < s.offer) {
        g.host->cue(Cue::mapa);
        if (win) {
            error(g, Question::FixNoCash, "Αποτυχία!", "Λυπάμαι, αλλά θέλουμε μετρητά!");
        } else {
            error(g, Question::FixNoCash, kFixTitle, "Λυπάμαι, αλλά παίρνουμε μόνο μετρητά!");
        }
        return false;
    }
    pay(g, s.offer);
    setFixed(s, kind);
    return true;
}

// The trainer's say in a sold match. False when the sale is called off.
bool trainerAgrees(Game& g) {
    GameState& s = g.s;
    if (s.trainer <= 75) return true;
    // Half his ability in millions, as it stood before he heard of the sale.
    const Currency refund = Currency(std::int64_t{s.trainer} * kMillion / 2);
    g.host->cue(Cue::mapa);
    if (!yes(g, Question::TrainerObjectsToSale, BoxIcon::Question, "Στήσιμο ήττας:",
             "Ο προπονητής αρνείται να πουλήσει τον αγώνα. Να τον πουλήσουμε παρ΄όλα αυτά;")) {
        return false;
    }
    const bool leaves = s.trainer >= 90 || g.rnd->d(10) <= 5;
    if (!leaves) return true;
    g.host->cue(Cue::mapa);
    error(g, Question::TrainerLeavesOverSale,
          "Ο προπονητής λέει:", "Γειά... Φεύγω από αυτήν την σάπια ομάδα! ");
    g.lists.CboTrainer.clear();
    s.trainer = 0;
    applyStrengthRule(s, PowerRounding::Nearest);
    g.host->changed(Change::Power | Change::Lists);
    g.host->box(Question::TrainerRefund, BoxIcon::Information, BoxButtons::Ok,
                "Επιστροφή χρημάτων:", refund.plain() + " επιστράφηκαν από τον προπονητή.");
    receive(g, refund);
    return true;
}

// Whether two places of the table are within `gap` points of each other.
bool close(const Game& g, int place, int other, int gap) {
    const int a = g.lists.table[static_cast<std::size_t>(place)].points;
    const int b = g.lists.table[static_cast<std::size_t>(other)].points;
    return std::abs(a - b) <= gap;
}

// Whether the next opponent needs the points enough to buy them.
bool opponentNeedsPoints(const Game& g) {
    const GameState& s = g.s;
    if (s.mystr + 15 < s.Strength) return false;
    const int gap = 105 - 3 * s.week;
    if (s.pos >= 15 && s.pos <= 18) return close(g, s.pos, s.pos == 15 ? 16 : 15, gap);
    if (s.pos >= 1 && s.pos <= 5) {
        const int other = s.pos == 5 ? 4 : (s.pos == 1 ? 2 : 1);
        return close(g, s.pos, other, gap);
    }
    return false;
}

} // namespace

int surchargeClass(int team) {
    switch (team) {
    case 1:
    case 9:
    case 11:
        return 1;
    case 14:
        return 2;
    case 6:
    case 8:
        return 3;
    }
    return 0;
}

Currency fixPrice(FixKind kind, int team) {
    const Surcharge& extra = kSurcharges[surchargeClass(team)];
    switch (kind) {
    case FixKind::Win:
        return kWinBase + extra.win;
    case FixKind::Draw:
        return kDrawBase + extra.draw;
    case FixKind::Defeat:
        return kDefeatPaid;
    }
    return Currency(0);
}

bool b12Click(Game& g) {
    return buyResult(g, FixKind::Win);
}

bool b13Click(Game& g) {
    return buyResult(g, FixKind::Draw);
}

bool b14Click(Game& g) {
    GameState& s = g.s;
    const int t = commonChecks(g, FixKind::Defeat);
    if (t == 0) return false;
    const std::string title = "Στήσιμο αγώνα με την ομάδα " + s.TeamNames[t];
    if (s.TeamPower[t] >= s.totpower + 10) {
        error(g, Question::FixDefeatNeedless, title,
              "Γιατί να πληρώσουμε αφού θα σε κερδίσουμε έτσι κι αλλιώς;!");
        return false;
    }
    if (s.TeamPos[t] <= 13 && s.pos > 6) {
        error(g, Question::FixDefeatUnimportant, title,
              "Μπα, αυτός ο αγώνας δεν είναι σημαντικός για μας.");
        return false;
    }
    if (!yes(g, Question::FixDefeatOffer, BoxIcon::Warning, title,
             "Εντάξει. Σου δίνουμε 30.000.000 για να χάσεις το παιχνίδι.")) {
        return false;
    }
    if (!trainerAgrees(g)) return false;
    receive(g, kDefeatPaid);
    setFixed(s, FixKind::Defeat);
    return true;
}

bool b6Click(Game& g) {
    GameState& s = g.s;
    // The approach's own sound, in place of the click.
    g.host->cue(Cue::Koraki);
    // After the season's last match there is no referee to pay until the
    // next season's second week.
    if (s.week > 34) {
        tooEarly(g, FixKind::Draw, kRefereeTitle);
        return false;
    }
    if (s.Bribe == 1) {
        g.host->box(Question::BribeAlreadyPaid, BoxIcon::Warning, BoxButtons::Ok, kRefereeTitle,
                    "Ηρέμησε. Έχω τα λεφτά και θα κάνω τη 'δουλειά' μου!");
        return false;
    }
    if (s.bribeattemp == 1) {
        error(g, Question::BribePoliceKnow, kRefereeTitle, "Η αστυνομία έχει ήδη τα στοιχεία σου!");
        return false;
    }
    if (matchFixed(s)) {
        g.host->box(Question::BribeNotNeeded, BoxIcon::Warning, BoxButtons::Ok, kRefereeTitle,
                    "Κοίτα, δεν έχω πρόβλημα να πάρω τα λεφτά σου, αλλά μάλλον δε με χρειάζεσαι "
                    "αφού έχεις στήσει τον αγώνα!");
        return false;
    }
    if (s.opon == 1 || s.opon == 14) {
        error(g, Question::BribeBigClub, kRefereeTitle,
              "Είσαι τρελός; Η ομάδα " + s.TeamNames[s.opon] +
                  " έχει μεγάλη δύναμη, δε θέλω να χάσω τη δουλειά μου! ");
        return false;
    }
    if (s.opon == 9 || s.opon == 11) {
        error(g, Question::BribeOpponentPaid, kRefereeTitle,
              "Λυπάμαι, η ομάδα " + s.TeamNames[s.opon] +
                  " με έχει πληρώσει ήδη για αυτόν τον αγώνα!");
        return false;
    }
    if (s.Eneref == 1) {
        // Bought by the opponent already: he changes sides for more.
        const bool champion = s.ChaWon >= 2;
        const Currency price = Currency((champion ? 50 : 30) * kMillion);
        const std::string question =
            champion ? "Με πληρώνουν ήδη για τον αγώνα, αλλά με 50.000.000 είμαι δικός σου!"
                     : "Η ομάδα " + s.Requester +
                           " με πληρώνει ήδη για αυτόν τον αγώνα, αλλά με 30.000.000 είμαι "
                           "δικός σου!";
        if (!yes(g, Question::BribeOutbid, BoxIcon::Question, kRefereeTitle, question)) {
            return false;
        }
        if (s.Money < price) {
            g.host->cue(Cue::mapa);
            error(g, Question::BribeNoCash, kRefereeTitle,
                  champion ? "Λυπάμαι, αλλά παίρνω μόνο μετρητά!"
                           : "Λυπάμαι αλλά παίρνω μόνο μετρητά!");
            return false;
        }
        pay(g, price);
        s.Bribe = 1;
        s.Eneref = 0;
        return true;
    }
    // An honest referee: one in five calls the police, except early and
    // late in the season and while a trial is pending, when none does.
    int b = g.rnd->d(5);
    if (s.week <= 5 || s.week >= 30 || s.Trial > 0) b = 2;
    if (b == 1) {
        error(g, Question::BribeCallsPolice, kRefereeTitle,
              "Πως τολμάς! Θα φωνάξω την αστυνομία!!!");
        s.bribeattemp = 1;
        s.police = 1;
        return false;
    }
    if (!yes(g, Question::BribePrice, BoxIcon::Question, kRefereeTitle,
             "Εντάξει αλλά θα σου κοστίσει 15.000.000!")) {
        return false;
    }
    if (s.Money < kRefereeFee) {
        g.host->cue(Cue::mapa);
        error(g, Question::BribeNoCash, kRefereeTitle, "Λυπάμαι, αλλά παίρνω μόνο μετρητά!");
        return false;
    }
    pay(g, kRefereeFee);
    s.Bribe = 1;
    return true;
}

bool offerToSellMatch(Game& g) {
    GameState& s = g.s;
    applyStrengthRule(s, PowerRounding::Nearest);
    s.mystr = s.totpower;
    g.host->changed(Change::Power | Change::Morale);
    if (s.opon == 1 || s.opon == 9 || s.opon == 11 || s.opon == 14 || s.week > 34) return false;
    if (!opponentNeedsPoints(g)) return false;
    g.host->hide(Screen::frmSponsor);
    g.host->cue(Cue::Phone);
    s.Evnt = 1;
    s.Eneref = 1;
    g.host->show(Screen::frmPlease);
    return true;
}

PleaseView pleaseView(const Game& g) {
    return {g.s.Requester};
}

void ok(Game& g) {
    GameState& s = g.s;
    if (!trainerAgrees(g)) return;
    s.Eneref = 0;
    receive(g, kSalePaid);
    setFixed(s, FixKind::Defeat);
}

void enemyREF(Game& g) {
    GameState& s = g.s;
    if (s.ChaWon >= 2) return;
    g.host->cue(Cue::mapa);
    s.Eneref = 1;
    g.host->box(
        Question::OpponentBribesReferee, BoxIcon::Information, BoxButtons::Ok, "Προειδοποίηση:",
        "Πρόεδρε προσοχή! Η ομάδα " + s.Requester + " προσπαθεί να δωροδοκήσει τον διαιτητή!");
}

void b74Click(Game& g) {
    kubi(g);
    ok(g);
    g.host->hide(Screen::frmPlease);
    Sponcor3(g);
}

void b75Click(Game& g) {
    kubi(g);
    g.host->hide(Screen::frmPlease);
    enemyREF(g);
    Sponcor3(g);
}

} // namespace zelvoria
