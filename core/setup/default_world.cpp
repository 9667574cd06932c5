// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/setup/default_world.h"

#include "core/season/calendar.h"
#include "core/season/league.h"
#include "core/state/strength.h"

#include <charconv>
#include <iterator>
#include <string>

namespace zelvoria {

namespace {

constexpr std::array<int, 17> kStartSquad = {0,  30,  60, 50, 20, 20, 30, 60, 30,
                                             20, 100, 30, 10, 60, 10, 10, 10};

constexpr std::array<int, 18> kStartTeamPower = {0,  99, 62, 74, 60, 71, 80, 61, 73,
                                                 99, 61, 99, 62, 66, 86, 63, 59, 69};

// The people of a new game: squad, current trainer, trainer market and
// transfer list. The ability in each text is part of the text; the rules take
// abilities from the position in the list, never from the text.
const std::array<const char*, 16> kSquadNames = {
    "Γ.Παπαδάκης",   "Κ.Ζαχαρίου",     "Ν.Λαμπρόπουλος",  "Δ.Σταθόπουλος",
    "Σ.Μαυρίδης",    "Α.Κοντογιάννης", "Π.Βλάχος",        "Θ.Ραφαηλίδης",
    "Χ.Ξενάκης",     "Μ.Καραβίδας",    "Ε.Τσολάκης",      "Β.Πετρόπουλος",
    "Λ.Δρακόπουλος", "Ι.Φωτιάδης",     "Ρ.Χατζηγεωργίου", "Φ.Μπαλτάς",
};

constexpr const char* kTrainerName = "Α.Σαρρής";

const std::array<const char*, 19> kTrainerMarketNames = {
    "Β.Κυριακόπουλος", "Ο.Μελετίου",     "Δ.Αγγελάκης",  "Κ.Φραγκιαδάκης", "Τ.Λιόλιος",
    "Γ.Σπανός",        "Ε.Γαλανόπουλος", "Ν.Βαρδάκης",   "Π.Τσακίρης",     "Χ.Ντόκος",
    "Σ.Καλαμαράς",     "Μ.Ζερβός",       "Α.Πολυχρόνης", "Ι.Θεοχάρης",     "Λ.Μανωλάκης",
    "Ρ.Κουκουλάκης",   "Φ.Ηλιόπουλος",   "Θ.Γιαννακός",  "Κ.Αναστασιάδης",
};
constexpr std::array<int, 19> kTrainerMarketAbility = {50, 85, 65, 45,  30, 55, 50, 70, 25, 45,
                                                       60, 75, 80, 100, 60, 35, 55, 40, 95};

const std::array<const char*, 38> kTransferNames = {
    "Α.Βασιλείου",     "Γ.Καρράς",       "Δ.Λιάπης",     "Η.Μπουραντάς",   "Ν.Σιδηρόπουλος",
    "Κ.Τζαννετής",     "Π.Ανδριόπουλος", "Σ.Φλώρος",     "Θ.Κεφαλάς",      "Ε.Ρουσσάκης",
    "Μ.Παπαδόγιαννης", "Χ.Δημητρίου",    "Β.Γκίκας",     "Ι.Κωστόπουλος",  "Λ.Αρβανίτης",
    "Ο.Σταυρίδης",     "Τ.Χριστάκης",    "Γ.Νικολαΐδης", "Α.Μακρής",       "Δ.Ζαφειρίου",
    "Κ.Λυμπερόπουλος", "Ν.Τσιρίγος",     "Π.Μαργαρίτης", "Σ.Καλογεράκης",  "Ρ.Αντωνάκος",
    "Ε.Βουτσάς",       "Μ.Γεωργιάδης",   "Φ.Πασχάλης",   "Χ.Ευαγγέλου",    "Θ.Μουστάκας",
    "Ι.Ραπτόπουλος",   "Β.Κατσαρός",     "Λ.Σωτηρίου",   "Γ.Χαραλαμπίδης", "Α.Φιλίππου",
    "Κ.Ντάλλας",       "Δ.Σκουλάς",      "Ν.Περιστέρης",
};
// The per cent each transfer-list text shows. Two texts differ in form from
// the rest ("95 %" and "50% ") and one shows 5% although the player's ability
// is 10: the list has always been printed that way and saved games carry it.
constexpr std::array<int, 38> kTransferShownPercent = {
    80,  70, 50, 55, 45, 90, 30, 60, 70, 10,  60, 65, 10, 45, 60, 90,  70, 95,  35,
    100, 75, 40, 80, 95, 65, 70, 95, 50, 100, 95, 75, 55, 85, 60, 100, 5,  100, 100};

std::string personText(const char* name, int percent) {
    // "name percent%", built in one piece.
    char digits[12];
    const auto [end, ec] = std::to_chars(std::begin(digits), std::end(digits), percent);
    const std::size_t count = ec == std::errc{} ? static_cast<std::size_t>(end - digits) : 0;
    const std::size_t length = std::char_traits<char>::length(name);
    std::string text;
    text.reserve(length + 2 + count);
    text.append(name, length).append(1, ' ').append(digits, count).append(1, '%');
    return text;
}

std::string transferText(std::size_t position) {
    const char* name = kTransferNames[position];
    const int percent = kTransferShownPercent[position];
    if (position == 17) {
        return std::string(name) + " " + std::to_string(percent) + " %";
    }
    if (position == 27) {
        return personText(name, percent) + " ";
    }
    return personText(name, percent);
}

const std::array<const char*, 31> kEuropeanPool = {
    "Salkeh",        "Gladbach",        "Stutgard",
    "Newcastle",     "Blackburn",       "Liverpool",
    "Ath.Madrid",    "Ath.Bilbao",      "Valencia",
    "Club.Brusse",   "Menhelen",        "Nantes",
    "Bordaux",       "Monpelier",       "Sion",
    "Grashoppers",   "Besictas",        "Fenerbahche",
    "Omonia",        "Apoel",           "Red.Star.Belgrade",
    "Slavia.Prague", "Dinamo.Bucarest", "Dinamo.Sofia",
    "Dinamo.Moscow", "A.I.K",           "Austria.Vienna",
    "Milan",         "Fiorentina",      "Parma",
    "Roma",
};

} // namespace

const std::array<std::string, 19>& defaultClubNames() {
    static const std::array<std::string, 19> names = {
        "",
        "Α.Ε.Κ",
        "Απόλλων",
        "Άρης",
        "Ελευσίνα",
        "Ιωνικός",
        "Ηρακλής",
        "Εθνικός",
        "Ο.Φ.Η",
        "Ολυμπιακός",
        "Καβάλα",
        "Παναθηναϊκός",
        "Πανηλειακός",
        "Πανιώνιος",
        "Π.Α.Ο.Κ",
        "Προοδευτική",
        "Βέροια",
        "Ξάνθη",
        "Κεραυνός",
    };
    return names;
}

int transferMarketShownPercent(int position) {
    return kTransferShownPercent[static_cast<std::size_t>(position)];
}

int trainerMarketAbility(int position) {
    return kTrainerMarketAbility[static_cast<std::size_t>(position)];
}

void fillEuropeanPool(Game& g) {
    Lists& l = g.lists;
    l.List1.clear();
    l.List1.push_back(g.s.TeamNames[kOwnClub]);
    for (const char* club : kEuropeanPool) {
        l.List1.emplace_back(club);
    }
    l.List2 = l.List1;
    g.s.Eurolist = 32;
}

void Edit(Game& g, const std::array<std::string, 19>& names) {
    GameState& s = g.s;
    Lists& l = g.lists;
    // A new career: no history yet, nothing waiting to be autosaved.
    g.career.history = CareerHistory{};
    g.career.autosaveDue = false;

    // 1-2. Club names and the phone list of the other presidents.
    for (int i = 1; i <= 18; ++i) {
        s.TeamNames[i] = names[i];
    }
    l.CboCall.clear();
    for (int i = 1; i <= 17; ++i) {
        l.CboCall.items.push_back(s.TeamNames[i]);
    }
    l.CboCall.selected = 0;
    s.nextEurope = 0;

    // 4. Calendar position.
    s.Turn = 1;
    s.Year = 1;
    s.Mypos = 8;
    s.week = 1;

    // 5. The European pool, own club first.
    fillEuropeanPool(g);

    // 6-7. First opponent, money, squad and ground.
    s.opon = 16;
    s.Prepare = 0;
    s.Europe = 0;
    s.Gamescore = 0;
    s.Players = 16;
    s.Money = 250'000'000;
    s.Morale = 65;
    s.trainer = 55;
    s.condition = 40;
    for (int i = 1; i <= kSquadSize; ++i) {
        s.Tplayer[i] = kStartSquad[static_cast<std::size_t>(i)];
    }
    s.Tprice = 2'000;
    applyStrengthRule(s, PowerRounding::Nearest);
    s.seats = 5'000;

    // 9. Trainer, squad and orders lists; the other clubs' strengths.
    l.CboTrainer.clear();
    l.CboTrainer.items.push_back(personText(kTrainerName, 55));
    l.CboSquad.clear();
    for (std::size_t i = 0; i < kSquadNames.size(); ++i) {
        l.CboSquad.items.push_back(personText(kSquadNames[i], kStartSquad[i + 1]));
    }
    l.CboOrders.clear();
    l.CboOrders.items = {"Πριμ νίκης!", "Χωρίς πριμ.", "Ή ταν η επί τας!", "Θέλω ισοπαλία!",
                         "Θέλω ήττα!"};
    for (int i = 1; i <= 17; ++i) {
        s.TeamPower[i] = kStartTeamPower[static_cast<std::size_t>(i)];
    }
    s.mystr = s.totpower;

    // 10. The markets.
    l.cboTrainers.clear();
    for (std::size_t i = 0; i < kTrainerMarketNames.size(); ++i) {
        l.cboTrainers.items.push_back(personText(kTrainerMarketNames[i], kTrainerMarketAbility[i]));
    }
    s.LCNAM = 19;
    l.cboTransfer.clear();
    for (std::size_t i = 0; i < kTransferNames.size(); ++i) {
        l.cboTransfer.items.push_back(transferText(i));
    }
    s.LTNAM = 38;

    // 11. Selections and the referee's tolerance.
    l.CboTrainer.selected = 0;
    l.CboOrders.selected = 1;
    s.Orders = 2; // the code of the selected order, "Χωρίς πριμ."
    s.refpol = 8;

    // 12. The all-teams screen's lists for the first season.
    Afterload(g);

    // The table shows every club on 0 points in the placing order; the
    // record's rows stay as a new game has them (own row 8) until the first
    // refresh after a match.
    showTableRows(g, placeRows(s));

    // 13. The badge; the screens redraw from the record.
    s.ClubMark = 17;
    g.host->changed(Changes::all());
}

} // namespace zelvoria
