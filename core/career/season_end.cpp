// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/career/season_end.h"

#include <algorithm>

#include "core/career/hall_of_fame.h"
#include "core/career/summer_camp.h"
#include "core/season/calendar.h"
#include "core/season/week_cycle.h"
#include "core/setup/default_world.h"
#include "core/shell/autosave.h"
#include "core/state/strength.h"

namespace zelvoria {

namespace {

// Finseason and command12Click act only at this week, reached once all 34 league weeks are played.
constexpr int kFinishedWeek = 35;
// Seasons in a career; Finseason2 ends the game once Year reaches it, and the tables below are
// clamped to it.
constexpr int kLastSeason = 10;

// The title award, seasons 1..10.
constexpr std::array<std::int64_t, 11> kTitleAward = {
    0, 500'000, 400'000, 200'000, 150'000, 100'000, 50'000, 30'000, 15'000, 15'000, 15'000};

// The award for second to fourth place, seasons 1..4; 2.000 from season 5 on.
Money placeAward(int year) {
    // Only the first four seasons pay more than the flat 2,000; placeAward(2) gives 80,000.
    switch (year) {
    case 1:
        return 100'000;
    case 2:
        return 80'000;
    case 3:
        return 35'000;
    case 4:
        return 15'000;
    default:
        return 2'000;
    }
}

Money titleAward(int year) {
    // The year is clamped to 1..10, so index 0 is never read and any year past 10 gets the
    // season-10 award of 15,000.
    return kTitleAward[static_cast<std::size_t>(std::clamp(year, 1, kLastSeason))];
}

// A UEFA cup place (second to fourth; fifth in the first season only).
bool uefaPlace(int position, int year) {
    // Fifth place qualifies only in the first season: (5, 1) is true, (5, 2) false.
    return (position >= 2 && position <= 4) || (position == 5 && year == 1);
}

void scoreBox(Game& g, const std::string& title) {
    // The box's answer is ignored; it only shows Gamescore after the awards already added.
    g.host->box(Question::SeasonScore, BoxIcon::Information, BoxButtons::Ok, title,
                "Το Σκορ σου είναι " + g.s.Gamescore.plain());
}

constexpr const char* kCongratulations = "Συγχαρητήρια:";
constexpr const char* kScoreTitle = "Σκορ παιχνιδιού:";

void uefaQualified(Game& g) {
    g.host->box(Question::QualifiedForUefa, BoxIcon::Information, BoxButtons::Ok, kCongratulations,
                "Πρόεδρε, η ομάδα μας προκρίθηκε στο κύπελλο UEFA!");
}

// The trainer's one or two offers after the season; returns the players bought.
int trainerOffers(Game& g) {
    GameState& s = g.s;
    // The ability offered rests on the trainer, the year and the titles won (offeredAbility).
    s.Tran = offeredAbility(s.trainer, s.Year, s.ChaWon);
    const Money price = offeredPrice(s.Tran);
    // The name table has rows 1..9 only, so season 10 uses row 9.
    const int year = std::clamp(s.Year, 1, kLastSeason - 1);
    // k chooses which of the five names of the year's row is offered first.
    int k = g.rnd->d(5);
    int bought = 0;
    // Both offers share one ability and one price; the loop stops on a No, when money falls short,
    // or after the second purchase.
    for (int offer = 1; offer <= 2; ++offer) {
        const std::string text = offeredText(year, k, s.Tran);
        const std::string question =
            offer == 1 ? "Είναι ένας καλός παίκτης που θέλω να αγοράσω. Πρέπει να πληρώσουμε "
                       : "Είναι κι άλλος ένας καλός παίκτης που θέλω να αγοράσω. Πρέπει να "
                         "πληρώσουμε ";
        if (g.host->box(Question::TrainerOffersPlayer, BoxIcon::Question, BoxButtons::YesNo,
                        "Ο προπονητής λέει:", question + price.plain()) != BoxAnswer::Yes) {
            break;
        }
        // The money is checked only after the Yes, so a refused or unaffordable offer changes
        // nothing.
        if (s.Money < price) {
            g.host->cue(Cue::mapa);
            g.host->box(Question::TrainerOfferTooDear, BoxIcon::Critical, BoxButtons::Ok,
                        "Αποτυχία!", "Δεν έχεις αρκετά λεφτά!");
            break;
        }
        s.Money -= price;
        s.Players += 1;
        g.host->changed(Change::Money);

        // Tplayer counts slots from 1 while the squad list counts from 0, hence Emp = slot - 1
        // names the same player in both.
        const int slot = placementSlot(s);
        s.Tplayer[static_cast<std::size_t>(slot)] = s.Tran;
        s.Emp = slot - 1;
        // Players is raised before placement and capped here, so a purchase that overwrites a
        // player in a full squad leaves the count at kSquadSize.
        s.Players = std::min(s.Players, kSquadSize);
        auto& squad = g.lists.CboSquad.items;
        // Grown to kSquadSize entries so index Emp always exists.
        if (squad.size() < static_cast<std::size_t>(kSquadSize)) squad.resize(kSquadSize);
        squad[static_cast<std::size_t>(s.Emp)] = text;
        g.host->changed(Change::Lists);
        ++bought;

        if (offer == 2) break;
        int next = g.rnd->d(5);
        // The second name must differ from the first: a repeat of k moves to k + 1, or to 4 when k
        // is 5.
        if (next == k) next = k == 5 ? 4 : k + 1;
        k = next;
    }
    return bought;
}

} // namespace

Money seasonAward(int position, int year) {
    // A base of 2,000 less 103 per table row, plus the place's award: first in season 1 gives
    // 1,897 + 500,000 = 501,897; fifth in season 1 gives 1,485 + 70,000 = 71,485; fifth in season
    // 2 gives 1,485 only.
    Money award = 2'000 - 103 * position;
    if (position == 1) {
        award += titleAward(year);
    } else if (uefaPlace(position, year)) {
        award += position == 5 ? Money(70'000) : placeAward(year);
    }
    return award;
}

int offeredAbility(int trainer, int year, int titles) {
    int tran = trainer + 10;
    // The +10 is capped at 100 only in seasons 1..5 without a title: trainer 95 gives 100 then,
    // 105 otherwise.
    if (tran > 100 && year < 6 && titles == 0) tran = 100;
    // From season 7 a trainer at 100 offers 120 (100 + 10 + 10).
    if (year >= 7 && trainer == 100) tran += 10;
    return tran;
}

const std::array<std::string, 6>& offeredNames(int year) {
    static const std::array<std::array<std::string, 6>, 10> names = {{
        {},
        {"", "Α.Γεωργάκης", "Σ.Μπακάλης", "Κ.Τριανταφύλλου", "Ν.Χριστοδούλου", "Δ.Μητρόπουλος"},
        {"", "Π.Καλλέργης", "Θ.Ζαφειρόπουλος", "Ι.Λαζαρίδης", "Μ.Βογιατζής", "Ε.Σαμαράς"},
        {"", "Γ.Ρηγόπουλος", "Χ.Κουτσούκος", "Λ.Παναγιωτίδης", "Β.Στεφανίδης", "Ο.Τζιόλης"},
        {"", "Φ.Αλεξανδρής", "Ρ.Κωνσταντινίδης", "Τ.Μαρκόπουλος", "Σ.Γιαννόπουλος", "Α.Νικολάου"},
        {"", "Κ.Δημόπουλος", "Ν.Χατζής", "Δ.Παπαθανασίου", "Η.Αθανασιάδης", "Π.Σπυρόπουλος"},
        {"", "Ε.Μαυρομάτης", "Γ.Τσαμπάς", "Μ.Ρουμελιώτης", "Θ.Καρανίκας", "Ι.Οικονόμου"},
        {"", "Λ.Βαλαβάνης", "Χ.Πετράκης", "Β.Αποστολίδης", "Α.Καραγιάννης", "Σ.Λουκάς"},
        {"", "Ν.Ευθυμίου", "Κ.Ζήσης", "Φ.Μιχαηλίδης", "Δ.Σαββίδης", "Ο.Κυπραίος"},
        {"", "Τ.Παπαγεωργίου", "Ρ.Μελάς", "Π.Γαβριήλ", "Γ.Θεοδωρίδης", "Ε.Κοτσώνης"},
    }};
    // Row 0 is empty and never read, since the year is clamped to 1..9.
    return names[static_cast<std::size_t>(std::clamp(year, 1, kLastSeason - 1))];
}

std::string offeredText(int year, int k, int ability) {
    // Column 0 of each row is an empty string; k is clamped to 1..5 so only names are used,
    // followed by the ability, as "<name> 105%".
    return offeredNames(year)[static_cast<std::size_t>(std::clamp(k, 1, 5))] + " " +
           std::to_string(ability) + "%";
}

int placementSlot(const GameState& s) {
    // The first empty slot (Tplayer 0) wins; only a full squad goes on to replace a player.
    for (int slot = 1; slot <= kSquadSize; ++slot) {
        if (s.Tplayer[static_cast<std::size_t>(slot)] == 0) return slot;
    }
    // The threshold starts at totpower - 90 and is raised in steps of 10 until at least 10, then
    // by 1 until some player is at or below it; totpower 75 gives -15, -5, 5, 15, and the first
    // player of 15 or less is replaced.
    int d = s.totpower - 90;
    while (d < 10)
        d += 10;
    for (;;) {
        for (int slot = 1; slot <= kSquadSize; ++slot) {
            if (s.Tplayer[static_cast<std::size_t>(slot)] <= d) return slot;
        }
        ++d;
    }
}

bool optionsButtonEnabled(const Game& g) {
    // The options button works only during league weeks 1..34 of a career still running.
    return g.s.week <= 34 && g.s.Finito == 0 && g.career.end == CareerEnd::None;
}

void Finseason(Game& g) {
    GameState& s = g.s;
    // Only at week 35, when the last league week has been played.
    if (s.week != kFinishedWeek) return;
    s.BlMail = 0;
    s.Leg = 0;
    fillEuropeanPool(g);

    // The award is added before recordSeason so the season row's score includes it, and the row is
    // taken before Europe is set for the next season.
    s.Gamescore += seasonAward(s.Mypos, s.Year);
    recordSeason(g);
    // Europe: 1 for Champions League (title), 2 for UEFA cup (uefaPlace), 0 for none.
    if (s.Mypos == 1) {
        s.Europe = 1;
        s.ChaWon += 1;
        callChampionsLeagueEntry(g);
    } else if (uefaPlace(s.Mypos, s.Year)) {
        s.Europe = 2;
        callUefa(g);
    } else {
        s.Europe = 0;
    }
    // The season-end image replaces b16; b8 shows whether Europe awaits.
    g.host->changed(Change::NextEvent | Change::Badge);
}

void command12Click(Game& g) {
    GameState& s = g.s;
    if (s.week != kFinishedWeek || s.Finito == 1 || g.career.end != CareerEnd::None) return;
    // The image comes only with the newspaper's close, once Finseason has
    // settled the season: before, the verdict would miss the title and award.
    if (!nextEventImages(g).command12) return;
    g.host->cue(Cue::kubi);

    // A cup holder not already bound for the Champions League enters it, even over a UEFA place; a
    // UEFA cup holder with no place enters the UEFA cup; only then do the league places decide.
    if (s.TYCha == 1 && s.Europe != 1) {
        g.host->cue(Cue::Champ);
        s.Europe = 1;
        g.host->box(Question::HolderEntersChampionsLeague, BoxIcon::Warning, BoxButtons::Ok,
                    kCongratulations, "Πρόεδρε, η ομάδα μας προκρίθηκε στο Champions League!");
        scoreBox(g, kScoreTitle);
        callChampionsLeagueEntry(g);
    } else if (s.TYUefa == 1 && s.Europe == 0) {
        g.host->cue(Cue::goall);
        s.Europe = 2;
        uefaQualified(g);
        scoreBox(g, kScoreTitle);
        // The holder's first UEFA opponent is drawn like every other club's.
        callUefa(g);
    } else if (s.Europe == 2) {
        g.host->cue(Cue::goall);
        uefaQualified(g);
        scoreBox(g, kScoreTitle);
    } else if (s.Europe == 1) {
        g.host->cue(Cue::Champ);
        g.host->box(Question::LeagueTitleWon, BoxIcon::Warning, BoxButtons::Ok, kCongratulations,
                    "Η ομάδα " + s.TeamNames[kOwnClub] + " κερδίζει το πρωτάθλημα!");
        g.host->box(Question::ChampionEntersChampionsLeague, BoxIcon::Information, BoxButtons::Ok,
                    kCongratulations, "Πρόεδρε, η ομάδα μας προκρίθηκε στο Champions League");
        scoreBox(g, kScoreTitle);
    } else if (s.Mypos > 15) {
        g.host->cue(Cue::itta);
        g.host->box(Question::Relegated, BoxIcon::Critical, BoxButtons::Ok,
                    "Ήταν ένα φριχτό παίχνίδι!",
                    "Πρόεδρε απέτυχες! Η ομάδα " + s.TeamNames[kOwnClub] + " υποβιβάζεται!");
        g.host->cue(Cue::mapa);
        g.career.end = CareerEnd::Relegated;
        careerOver(g);
        g.host->hide(Screen::FrmTeamOwner);
        g.host->changed(Changes::all());
        callEndProgram(g);
        return;
    } else {
        scoreBox(g, "Κατέλαβες την " + std::to_string(s.Mypos) + " θέση.");
    }
    // Every other branch goes on to the summer between seasons.
    Finseason2(g);
}

void Finseason2(Game& g) {
    GameState& s = g.s;
    s.TYUefa = 0;
    s.TYCha = 0;
    // A deal struck after the last match (a saved game may hold one) was
    // about a match that is never played: the new season starts clean.
    s.matchvic = 0;
    s.matchdraw = 0;
    s.matchloose = 0;
    s.Bribe = 0;
    s.bribeattemp = 0;
    s.special = 0;
    SeasonEndReport& report = g.career.lastSeason;
    report = SeasonEndReport{};
    report.Year = s.Year;
    report.Mypos = s.Mypos;

    // After the tenth season no money, offers or new year follow: the game ends.
    if (s.Year >= kLastSeason) {
        s.Finito = 1;
        g.host->changed(Changes::all());
        EndOfGame(g);
        return;
    }

    // Television rights.
    Money tv = Money(60'000'000) - Money(1'500'713) * s.Mypos;
    if (s.Europe > 0) tv += 30'000'000;
    // The week is set to 1 here, before the boxes; the checks for week 35 above no longer pass.
    s.week = 1;
    g.host->box(Question::TelevisionMoney, BoxIcon::Information, BoxButtons::Ok,
                "Τηλεοπτικά δικαιώματα:", "Τα έσοδα μας για φέτος είναι " + tv.plain());
    s.Money += tv;
    report.tv = tv;

    // Advertising boards.
    const Money boards =
        Money(30'000'000) - Money(500'237) * s.Mypos + Money(300'000) * s.condition;
    g.host->box(Question::AdvertisingMoney, BoxIcon::Information, BoxButtons::Ok,
                "Διαφημιστικές πινακίδες:", "Τα κέρδη μας για φέτος είναι " + boards.plain());
    s.Money += boards;
    report.boards = boards;

    // Twelve summer weeks of the president's money less the last weekly bill.
    s.Money += s.Personal * 12 - s.Totbill * 12;
    g.host->changed(Change::Money);

    // Only a warning: the ground must reach 70 before the first European match.
    if (s.condition < 70 && s.Europe > 0) {
        g.host->box(Question::GroundTooPoorForEurope, BoxIcon::Information, BoxButtons::Ok,
                    "Συμμετοχή στα κύπελλα Ευρώπης",
                    "Πρόεδρε το γήπεδό μας είναι χάλια! Για να μπορέσουμε να παίξουμε στην "
                    "Ευρώπη πρέπει το επίπεδο του γηπέδου μας να είναι τουλάxιστον στο 70%. Αν "
                    "δεν το βελτιώσουμε μέχρι τον πρώτο ευρωπαϊκό αγώνα η ΟΥΕΦΑ θα μας "
                    "αποκλείσει!");
    }
    g.host->changed(Change::Week | Change::NextEvent);

    // Offers come after the television and board money, so that money can pay for them.
    report.offers = trainerOffers(g);

    // The strength as it stands, then the bonus of last summer lapses.
    applyStrengthRule(s, PowerRounding::Nearest);
    g.host->changed(Change::Power);
    s.Prepare = 0;

    s.Year += 1;
    // Group scores live in slots 1..4; slot 0 is left as is.
    for (int i = 1; i <= 4; ++i)
        s.GroupScore[static_cast<std::size_t>(i)] = 0;

    g.host->hide(Screen::FrmTeamOwner);
    openPrepar(g);

    Afterload(g);
    // Set after Year is raised: odd seasons open against 16, even ones against 3.
    s.opon = s.Year % 2 == 1 ? 16 : 3;
    g.host->changed(Change::Table | Change::Lists | Change::NextEvent);

    // Trial is compared with the week just reset to 1.
    if (s.Trial == s.week) callTrialButton(g);
}

} // namespace zelvoria
