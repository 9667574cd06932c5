// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/affairs/trials.h"

#include <array>
#include <cmath>

#include "core/affairs/endings.h"

namespace zelvoria {

namespace {

// The sum Blackmail1 takes, and the fines TrialFun sets as s.Fine for a first and for a second
// conviction.
const Money kBlackmail = 50'000'000;
const Money kFirstFine = 50'000'000;
const Money kSecondFine = 100'000'000;

// lawyer() indexes this table by mark - 1. Mark 1 is strength 10 for 500.000 and mark 5 is
// strength 100 for 9.000.000. b80Click multiplies the strength by the bribes in millions, so mark
// 3 with the default 16.000.000 gives a defence of 50 × 16 = 800.
constexpr std::array<Lawyer, kLawyerCount> kLawyers{{
    {10, Money(500'000)},
    {30, Money(1'000'000)},
    {50, Money(2'000'000)},
    {80, Money(5'000'000)},
    {100, Money(9'000'000)},
}};

// The profession whose president speaks for himself in court.
const Money kSelfDefenceIncome = 1'000'000;
// b80Click puts this strength in Hl when the lawyers are disabled; it equals the strongest
// lawyer's.
constexpr int kSelfDefence = 100;
// The bribes preselected as the court opens (16.000.000).
constexpr int kDefaultBribe = 8;

// Called as the court opens, so the labels show the fans' support, money and trial counts from
// before the verdict.
void fillTrialLabels(Game& g) {
    const GameState& s = g.s;
    TrialScreen& t = g.screens.trial;
    t.Label4 = std::to_string(s.Fansap);
    t.lblMon = s.Money.plain();
    t.lblPT = std::to_string(s.TotTrials);
    t.lblPC = std::to_string(s.Convictions);
}

} // namespace

// Each early return is one condition of the visit. There is none in the first season, and in the
// second only with at least 90.000.000. There is none below 30.000.000, while a trial is set,
// while Evnt is 1, while BlMail is set, or outside weeks 30 to 34.
void Pecial(Game& g) {
    GameState& s = g.s;
    if (gameOver(g)) return;
    if (s.Year == 1) return;
    if (s.Year == 2 && s.Money < Money(90'000'000)) return;
    if (s.Money < Money(30'000'000)) return;
    if (s.Trial > 0 || s.Evnt == 1 || s.BlMail > 0) return;
    if (s.week < 30 || s.week > 34) return;
    g.host->cue(Cue::Ektakto);
    g.host->hide(Screen::FrmTeamOwner);
    g.host->show(Screen::frmAgent);
    // Setting BlMail makes every later call return early until it is cleared.
    s.BlMail = 1;
}

void Blackmail1(Game& g) {
    GameState& s = g.s;
    g.host->cue(Cue::GiveSound);
    g.host->hide(Screen::frmAgent);
    // The blackmailer takes his money whether it is there or not.
    s.Money -= kBlackmail;
    g.host->changed(Change::Money);
    g.host->show(Screen::FrmTeamOwner);
}

void Blackmail2(Game& g) {
    GameState& s = g.s;
    g.host->cue(Cue::kubi);
    g.host->hide(Screen::frmAgent);
    g.host->box(Question::BlackmailRefused, BoxIcon::Critical, BoxButtons::Ok, "Εκβιασμός!",
                "Εντάξει πρόεδρε, η δίκη είναι σε τρεις εβδομάδες!");
    // Worked through trialWeekFrom, week 20 gives week 23 and week 33 gives week 2 of the next
    // season.
    s.Trial = trialWeekFrom(s.week);
    g.host->show(Screen::FrmTeamOwner);
    g.host->changed(Change::NextEvent);
}

int trialWeekFrom(int week) {
    const int trial = week + 3;
    // Past week 34 the count wraps: week 32 gives 35, and 32 - 31 = 1.
    return trial > 34 ? week - 31 : trial;
}

const Lawyer& lawyer(int mark) {
    // The mark must be 1..kLawyerCount, since nothing here checks it; chooseLawyer checks it
    // before calling.
    return kLawyers[static_cast<std::size_t>(mark - 1)];
}

Money bribeAmount(int option) {
    // Option 8 gives 16.000.000, and options 1..9 span 2.000.000 to 18.000.000.
    return Money(2'000'000) * option;
}

void command10Click(Game& g) {
    GameState& s = g.s;
    // The court opens only in the week the trial was set for; a Trial of 0 means no trial is set.
    if (gameOver(g) || s.Trial == 0 || s.Trial != s.week) return;
    g.host->cue(Cue::kubi);
    // With Easy 2 and position 5 this gives 20 + 180 - 50 = 150, which TrialFun subtracts from the
    // score. A better league position raises the support.
    s.Fansap = static_cast<int>(std::lround(10.0 * s.Easy + 180.0 - 10.0 * s.Mypos));
    TrialScreen& t = g.screens.trial;
    // The screen keeps the lawyer of the last trial (his mark, strength and
    // fee); only the bribes start again from 16.000.000.
    fillTrialLabels(g);
    chooseBribe(g, kDefaultBribe);
    // The lawyers are disabled when Personal equals the self-defence income; b80Click then uses
    // strength 100.
    t.lawyersEnabled = s.Personal != kSelfDefenceIncome;
    g.host->hide(Screen::FrmTeamOwner);
    g.host->show(Screen::frmTrial);
}

void chooseLawyer(Game& g, int mark) {
    TrialScreen& t = g.screens.trial;
    // Out-of-range marks and clicks while the lawyers are disabled are ignored, so the previous
    // choice stays.
    if (!t.lawyersEnabled || mark < 1 || mark > kLawyerCount) return;
    t.lawyer = mark;
    t.Hl = lawyer(mark).Hl;
    t.Hlm = lawyer(mark).Hlm;
}

void chooseBribe(Game& g, int option) {
    if (option < 1 || option > kBribeOptions) return;
    TrialScreen& t = g.screens.trial;
    t.bribe = option;
    t.Bm = bribeAmount(option);
}

void b80Click(Game& g) {
    GameState& s = g.s;
    if (gameOver(g)) return;
    g.host->cue(Cue::kubi);
    TrialScreen& t = g.screens.trial;
    if (!t.lawyersEnabled) t.Hl = kSelfDefence;
    // The bribes count in whole millions. With 16.000.000 and a lawyer of strength 50 the defence
    // is 800, so a draw of 1200 leaves TM = 400.
    const int a = static_cast<int>(t.Bm.whole() / 1'000'000);
    const int defence = t.Hl * a;
    const int draw = g.rnd->d(3000);
    t.TM = draw - defence;

    TrialReport& r = g.screens.lastTrial;
    // The report is cleared and filled with the inputs before TrialFun runs, then completed with
    // its outcome.
    r = TrialReport{};
    r.Year = s.Year;
    r.week = s.week;
    r.lawyer = t.Hl;
    r.fee = t.Hlm;
    r.bribes = t.Bm;
    r.Fansap = s.Fansap;
    r.draw = draw;

    // TM still includes the fans' support; TrialFun subtracts Fansap itself.
    TrialFun(g, t.Bm, t.Hlm, t.TM);
    r.guilty = s.Conv;
    r.Convictions = s.Convictions;
    r.Fine = s.Fine;

    g.host->changed(Change::NextEvent | Change::Money);
    g.host->hide(Screen::frmTrial);
    // A third conviction sends the president to prison and ends the game, and then the main screen
    // stays hidden.
    if (!gameOver(g)) g.host->show(Screen::FrmTeamOwner);
}

void TrialFun(Game& g, Money bribes, Money fee, int score) {
    GameState& s = g.s;
    // Continuing the example, 400 - 150 = 250, which is guilty; a score of 0 or below acquits.
    score -= s.Fansap;
    // The trial is cleared and counted before the verdict, whatever it turns out to be.
    s.Trial = 0;
    s.TotTrials += 1;
    const bool guilty = score > 0;
    s.Conv = guilty ? 1 : 0;
    if (guilty) s.Convictions += 1;
    // The fee and the bribes are taken whatever the verdict, even into negative money.
    s.Money -= fee + bribes;
    g.host->changed(Change::Money | Change::NextEvent);

    if (!guilty) {
        g.host->cue(Cue::goall);
        g.host->box(Question::VerdictNotGuilty, BoxIcon::Information, BoxButtons::Ok,
                    "Η ετυμηγορία:", "Το δικαστήριο σε έκρινε αθώο!");
    } else if (s.Convictions == 1) {
        g.host->cue(Cue::itta);
        g.host->box(Question::VerdictGuiltyFine, BoxIcon::Critical, BoxButtons::Ok, "Η ετυμηγορία:",
                    "Το δικαστήριο σε έκρινε ένοχο! Πρέπει να πληρώσεις πρόστιμο 50.000.000! "
                    "Έχεις περιθώριο δύο εβδομάδων να το πληρώσεις, αλλιώς θα πας φυλακή!");
        s.Fine = kFirstFine;
        s.Finetime = s.week + 2;
    } else if (s.Convictions == 2) {
        g.host->cue(Cue::itta);
        g.host->box(Question::VerdictGuiltyFine, BoxIcon::Critical, BoxButtons::Ok, "Η ετυμηγορία:",
                    "Το δικαστήριο σε έκρινε ένοχο! Είναι η δεύτερη φορά γι΄αυτό πρέπει να "
                    "πληρώσεις πρόστιμο 100.000.000! Έχεις περιθώριο δύο εβδομάδων να το "
                    "πληρώσεις, αλλιώς θα πας φυλακή!");
        s.Fine = kSecondFine;
        s.Finetime = s.week + 2;
    } else {
        g.host->cue(Cue::itta);
        g.host->box(Question::VerdictGuiltyPrison, BoxIcon::Critical, BoxButtons::Ok,
                    "Η ετυμηγορία:",
                    "Το δικαστήριο σε έκρινε ένοχο! Είναι η τρίτη φορά και γι'αυτό θα πας "
                    "κατευθείαν στη φυλακή!");
        Prison(g);
        return;
    }

    // A fine the money covers is paid on the spot.
    if (s.Fine > Money(0) && s.Money >= s.Fine) {
        s.Money -= s.Fine;
        g.host->box(Question::FinePaidAtVerdict, BoxIcon::Information, BoxButtons::Ok,
                    "Ποινή:", s.Fine.plain() + " αφαιρέθηκαν από τον λογαριασμό σου!");
        s.Fine = 0;
        s.Finetime = 0;
        g.host->changed(Change::Money);
    }
}

const TrialScreen& trialScreen(const Game& g) {
    return g.screens.trial;
}

const TrialReport& lastTrial(const Game& g) {
    return g.screens.lastTrial;
}

} // namespace zelvoria
