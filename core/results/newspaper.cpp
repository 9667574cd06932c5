// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/results/newspaper.h"

#include "core/affairs/fixing.h"
#include "core/affairs/trials.h"
#include "core/career/season_end.h"
#include "core/club/sponsors.h"
#include "core/results/week_screens.h"
#include "core/shell/autosave.h"

namespace zelvoria {

namespace {

// A text with no club name: name stays false and rest stays empty, so writeText copies the lead
// alone.
constexpr PageText plain(std::string_view text) {
    return {text};
}
// A text with the club's name between lead and rest, as most articles in the table use.
constexpr PageText named(std::string_view lead, std::string_view rest) {
    return {lead, true, rest};
}

// Short aliases keep each row of kHeadlines readable as bare enum names.
constexpr Variant Only = Variant::Only;
constexpr Variant A = Variant::A;
constexpr Variant B = Variant::B;
constexpr FrontLayout Design = FrontLayout::Design;
constexpr FrontLayout Raised = FrontLayout::Raised;
constexpr FrontLayout RaisedHigh = FrontLayout::RaisedHigh;

// clang-format off
// {code, variant, LastPage once printed, cash at least, headline, article, layout,
//  headline points, article points, morale}
const HeadlineRow kHeadlines[] = {
    {headline::FixedLossFansRevolt, A, 2, 0,
     plain(" ΤΟΥΣ ΕΔΕΙΡΑΝ ΟΙ ΟΠΑΔΟΙ ΤΟΥΣ!"),
     named("Κανένας από τους ανθρώπους της ομάδας ",
           " δεν μπορούσε να πιστέψει αυτό που συνέβει. Στο μέλλον θα το σκεφτούν "
           "καλύτερα να στήσουν ξανά αγώνα!"),
     Raised, 24, 0, -10},
    {headline::FixedLossFansRevolt, B, 1, 0,
     plain(" ΔΕΝ ΜΠΟΡΕΙΣ ΝΑ ΚΟΡΟΙΔΕΨΕΙΣ ΤΟΥΣ ΦΙΛΑΘΛΟΥΣ. Ο ΑΓΩΝΑΣ ΗΤΑΝ ΣΤΗΜΕΝΟΣ!"),
     named("Εξαγριωμένοι οπαδοί της ομάδας ",
           " εισέβαλαν στο γήπεδο, δημιουργώντας επεισόδια. Ούτε οι ποδοσφαιριστές "
           "δεν γλίτωσαν από την οργή τους!"),
     Design, 18, 0, -10},
    {headline::FixedWin, A, 4, 0,
     plain(" ΟΠΟΙΟΣ ΔΕΝ ΕΧΕΙ ΟΜΑΔΑ ΕΧΕΙ ΠΟΡΤΟΦΟΛΙ!"),
     plain("Γιατί δηλαδή να κουραστεί το κάθε κάθαρμα να φτιάξει ομάδα αφού μπορεί "
           "να αγοράσει αγώνες όποια στιγμή θέλει; Και ποιός θα τον σταματήσει "
           "δηλαδή; Το ανύπαρκτο κράτος!"),
     Design, 24, 8, 0},
    {headline::FixedWin, B, 3, 0,
     plain(" ΗΤΑΝ ΜΙΑ ΒΡΩΜΙΚΗ ΚΑΙ ΑΘΛΙΑ ΝΙΚΗ!!!"),
     plain("Το πρωτάθλημα έχει πέσει σε χέρια μαφιόζων! Η βρωμιά και η διαφθορά "
           "κυβερνούν το ποδόσφαιρο σήμερα! Ο εισαγγελέας πρέπει να ενεργήσει "
           "αμέσως!"),
     Raised, 24, 10, 0},
    {headline::FixedDrawOrLoss, A, 6, 0,
     plain(" ΜΑΣ ΤΡΩΝΕ ΤΑ ΣΚΟΥΛΗΚΙΑ!"),
     plain("Το πρωτάθλημα έχει μεταβληθεί σε μία ψυχρή επιχείρηση όπου μπορεί το "
           "κάθε σκουλήκι να θησαυρίζει στην πλάτη των αγνών και ανήμπορων να "
           "αντιδράσουν φιλάθλων!"),
     Raised, 24, 10, 0},
    {headline::FixedDrawOrLoss, B, 5, 0,
     plain(" ΣΥΓΧΑΡΗΤΗΡΙΑ ΣΤΟΝ ΣΚΗΝΟΘΕΤΗ!"),
     plain("Ο χτεσινός αγώνας ήταν μια καλοπαιγμένη ταινία, το σενάριο της οποίας "
           "γράφτηκε στα πιο σκοτεινά γραφεία του πρωταθλήματος!"),
     Raised, 24, 10, 0},
    {headline::BoughtReferee, A, 8, 0,
     plain(" ΔΙΑΙΤΗΤΗΣ ΧΕΙΡΟΥΡΓΟΣ!"),
     plain("Ο χτεσινός διαιτητής έκανε μια εγχείρηση ακριβείας επί του ματς, "
           "χρησιμοποιώντας τη σφυρίχτρα ως νυστέρι που πετσόκοψε τους ηττημένους! "
           "Στο εξής η φάτσα του θα βρίσκεται σ΄όλα τα λεξικά δίπλα στη λέξη "
           "πουλημένος! "),
     Raised, 24, 0, 0},
    {headline::BoughtReferee, B, 7, 0,
     plain(" Η ΚΑΛΥΤΕΡΗ ΔΙΑΙΤΗΣΙΑ ΤΗΣ ΑΓΟΡΑΣ!"),
     plain("Ένας εξαιρετικός χειρισμός της σφυρίχτρας ανέδειξε τον νικητή, που ήταν "
           "προφανώς ο πιο καλοπληρωτής!"),
     Design, 24, 12, 0},
    {headline::EasyWin, Only, 0, 0,
     plain(" ΥΠHΡΧΕ ΜOΝΟ ΜΙΑ ΟΜΑΔΑ ΣΤΟ ΓΗΠΕΔΟ!"),
     named("Η ομάδα ", " ήταν καλύτερη και κέρδισε εύκολα."),
     Raised, 24, 0, 0},
    {headline::LosingStreak, Only, 0, 5'000'000,
     named("Άλλη μια ήττα για την ομάδα ", ""),
     plain("Η πρώτη φορά είναι δύσκολη μας λέει ο αρχηγός της ομάδας, αλλά μετά "
           "συνηθίζει κανείς!"),
     Raised, 24, 0, 0},
    {headline::CleanWin, A, 10, 0,
     plain(" ΔΙΚΑΙΗ ΝΙΚΗ"),
     named("Η ομάδα ",
           " ήταν καλύτερη σ΄έναν ωραίο αγώνα, από αυτούς που τόσο ανάγκη έχει το "
           "ποδόσφαιρο μας! "),
     RaisedHigh, 24, 0, 0},
    {headline::CleanWin, B, 9, 0,
     plain(" HΤΑΝ ΜΙΑ ΩΡΑΙΑ ΚΑΘΑΡΗ ΝΙΚΗ"),
     named("Η ομάδα ", " ήταν η καλύτερη χτες."),
     Raised, 24, 0, 0},
    {headline::Defeat, A, 12, 10'000'000,
     plain(" ΕΙΝΑΙ ΚΑΙ Η ΗΤΤΑ ΣΤΟ ΠΡΟΓΡΑΜΜΑ"),
     named("Η ομάδα ",
           " προσπάθησε αλλά δεν κατάφερε να αποφύγει την ήττα. Η καλή εμφάνιση της "
           "πάντως άφησε ελπίδες για το μέλλον στους οπαδούς της."),
     Raised, 24, 10, 0},
    {headline::Defeat, B, 11, 10'000'000,
     plain(" ΗΤΤΗΘΗΚΑΝ ΜΕ ΤΟ ΚΕΦΑΛΙ ΨΗΛΑ"),
     named("Οι παίκτες της ομάδας ", " έκαναν ό,τι μπορούσαν, αλλά ο αντίπαλος ήταν καλύτερος!"),
     Raised, 24, 10, 0},
    {headline::GoallessDraw, A, 14, 10'000'000,
     plain("ΙΣΟΠΑΛΙΑ 0-0 ΣΕ ΕΝΑ ΚΑΛΟ ΜΑΤΣ"),
     plain("Παρά τις φιλότιμες προσπάθειες των εικοσιδύο ποδοσφαιριστών, η μπάλα "
           "αρνήθηκε να βρει δίχτυα!"),
     Raised, 24, 0, 0},
    {headline::GoallessDraw, B, 13, 10'000'000,
     plain("OΛΗ ΑΥΤΗ Η ΦΑΣΑΡΙΑ ΓΙΑ ΕΝΑ 0-0!"),
     plain("Οι βαριεστημένοι θεατές του χθεσινού αγώνα θα προτιμούσαν να βρίσκονται "
           "κάπου αλλού! Ήταν ένα από αυτά τα παιχνίδια που σε κάνουν να πιστεύεις "
           "ότι το μπάσκετ είναι πιο διασκεδαστικό από το ποδόσφαιρο!"),
     Raised, 24, 0, 0},
    {headline::BoughtRefereeFailed, Only, 0, 0,
     plain(" ΟΥΤΕ Η ΒΟΗΘΕΙΑ ΤΟΥ ΔΙΑΙΤΗΤΗ ΔΕΝ ΗΤΑΝ ΑΡΚΕΤΗ ΓΙΑ ΝΑ ΚΕΡΔΙΣΟΥΝ !!!"),
     plain("Ο διαιτητής έκανε ό,τι μπορούσε για να βοηθήσει, αλλά οι παίκτες έκαναν "
           "ό,τι μπορούσαν για να χάσουν!. Αφού δεν κέρδισαν ούτε σήμερα, δε θα "
           "κερδίσουν ποτέ, λέει ένας από τους θεατές αηδιασμένος!"),
     Raised, 18, 0, 0},
    {headline::ScoreDraw, Only, 0, 1'000'000,
     plain(" ΚΑΛΟΙ ΑΛΛΑ ΟΧΙ ΚΑΛΥΤΕΡΟΙ..."),
     plain("Το τελικό σφύριγμα βρήκε τις δύο ομάδες ισόπαλες σε έναν μοιρασμένο αγώνα."),
     Raised, 24, 0, 0},
    {headline::PitchInvasion, Only, 0, 0,
     plain(" ΟΙ ΟΠΑΔΟΙ ΔΕΝ ΑΝΤΕΞΑΝ ΤΗΝ ΑΤΙΜΩΤΙΚΗ ΗΤΤΑ!"),
     plain("Οι γνωστοί ανεγκέφαλοι που δεν μπορούν να αντιληφθούν πως το ποδόσφαιρο "
           "είναι απλώς ένα παιχνίδι, εισέβαλαν στο γήπεδο κι έδειραν όποιον βρήκαν "
           "μπροστά τους!"),
     Design, 24, 0, -10},
};

// Printed in place of a code's headline when the cash is below the code's
// amount, and at once for MoneyTroubleNow; it leaves Page = MoneyTrouble.
const HeadlineRow kMoneyTroublePage =
    {headline::MoneyTrouble, Only, 0, 0,
     plain(" ΤΡΙΖΕΙ Η ΚΑΡΕΚΛΑ ΤΟΥ ΠΡΟΕΔΡΟΥ!"),
     named("Μεγάλα οικονομικά προβλήματα αντιμετωπίζει ο πρόεδρος της ομάδας ",
           " Έντονη ανησυχία στους κύκλους των παικτών και των φιλάθλων της ομάδας!"),
     Raised, 24, 0, 0};
// clang-format on

// Written over the text in place, keeping its room.
void writeText(std::string& out, const PageText& t, const std::string& clubName) {
    // assign replaces whatever last week's page held, so none of the old text survives past the
    // new one.
    out.assign(t.lead);
    if (t.name) {
        out += clubName;
    }
    out += t.rest;
}

// Copies the text, points and layout from the row and nothing else; the photo field is left to
// openNewspaper.
void writePage(FrontPage& p, const HeadlineRow& row, const std::string& clubName) {
    writeText(p.headline, row.headline, clubName);
    writeText(p.article, row.article, clubName);
    p.headlinePoints = row.headlinePoints;
    p.articlePoints = row.articlePoints;
    p.layout = row.layout;
}

// The rows of a code: its only headline, or its two variants; none for the
// codes without a headline.
struct CodeRows {
    // A null pointer means the code has no row of that kind.
    const HeadlineRow* only = nullptr;
    const HeadlineRow* a = nullptr;
    const HeadlineRow* b = nullptr;
};

// Scans the whole table for the code's rows. A code absent from it, such as None, MoneyTrouble or
// MoneyTroubleNow, leaves all three pointers null.
CodeRows rowsOf(int page) {
    CodeRows rows;
    for (const HeadlineRow& row : kHeadlines) {
        if (row.page != page) continue;
        switch (row.variant) {
        case Variant::Only:
            rows.only = &row;
            break;
        case Variant::A:
            rows.a = &row;
            break;
        case Variant::B:
            rows.b = &row;
            break;
        }
    }
    return rows;
}

// Follow-ups of the newspaper that belong to later work: each arrives with
// its own rules and does nothing until then.
void seasonEndCheck(Game& g) {
    Finseason(g);
}
void blackmailAndSpecialOffers(Game& g) {
    Pecial(g);
}

} // namespace

// A view over the static table, valid for the whole run; the money-trouble page is kept outside
// it.
std::span<const HeadlineRow> headlineTable() {
    return kHeadlines;
}

void fillFrontPage(Game& g, int q) {
    GameState& s = g.s;
    // The name for named texts comes from the own club's entry in TeamNames.
    const std::string& name = s.TeamNames[kOwnClub];
    const CodeRows rows = rowsOf(s.Page);
    // A code with only an Only row ignores both q and the LastPage memory.
    const bool twoVariants = rows.a != nullptr && rows.b != nullptr;

    // Variants alternate. For CleanWin, whose A and B rows print as 10 and 9, LastPage 9 forces q
    // = 1 and so A, and LastPage 10 forces q = 8 and so B. Any other LastPage leaves the choice to
    // the draw.
    if (twoVariants) {
        if (s.LastPage == rows.b->printedCode) {
            q = 1;
        } else if (s.LastPage == rows.a->printedCode) {
            q = 8;
        }
    }
    // A q of 1 to 4 picks A and 5 to 10 picks B; chosen is null for a code with no rows.
    const HeadlineRow* chosen = twoVariants ? (q < 5 ? rows.a : rows.b) : rows.only;

    // The page is printed over last week's.
    FrontPage& printed = weekScreens(g).frontPage;
    // MoneyTroubleNow always gives the money-trouble page. Another code gives it only when its row
    // has an amount and the cash is below it, for example Defeat with Money 8'000'000 against
    // 10'000'000. LastPage and Morale then stay as they were.
    if (s.Page == headline::MoneyTroubleNow ||
        (chosen != nullptr && chosen->cashAtLeast > Currency(0) && s.Money < chosen->cashAtLeast)) {
        s.Page = headline::MoneyTrouble;
        writePage(printed, kMoneyTroublePage, name);
    } else if (chosen != nullptr) {
        writePage(printed, *chosen, name);
        // Only rows carry printedCode 0, so LastPage keeps the last two-variant print and the next
        // alternation still works.
        if (chosen->printedCode != 0) {
            s.LastPage = chosen->printedCode;
        }
        // Rows with a morale change, such as PitchInvasion at -10, add it straight to Morale and
        // tell the host so the display follows.
        if (chosen->morale != 0) {
            s.Morale += chosen->morale;
            g.host->changed(Change::Morale);
        }
    } else {
        // A code without a headline leaves the masthead and the photo over
        // empty labels.
        const FrontPage blank;
        // A default FrontPage supplies the designed points and layout, so a blank page does not
        // keep last week's sizes.
        printed.headline.clear();
        printed.article.clear();
        printed.headlinePoints = blank.headlinePoints;
        printed.articlePoints = blank.articlePoints;
        printed.layout = blank.layout;
    }
    // The press photo stays as the window's loading picked it.
}

void openNewspaper(Game& g) {
    // q is drawn before the photo; a seeded game and a ScriptedRandom script both depend on this
    // order of the two draws.
    const int q = g.rnd->d(10);
    // Loading the window picks a fresh press photo every week.
    weekScreens(g).frontPage.photo = g.rnd->d(20);
    // q reaches fillFrontPage only as its starting choice; the LastPage memory can override it.
    fillFrontPage(g, q);
    // The main screen stays hidden until the newspaper is closed, whichever
    // way the match was settled: a fixed match never hid it.
    g.screens.newspaperUp = true;
    // Hiding the main screen and showing frmNews come after the fill, so the page is complete when
    // it appears.
    g.host->hide(Screen::FrmTeamOwner);
    g.host->show(Screen::frmNews);
}

void closeNewspaper(Game& g) {
    // Closing plays the cue, hides both frmNews and frmGoal and brings the main screen back before
    // any follow-up opens its own box.
    g.host->cue(Cue::kubi);
    g.host->hide(Screen::frmNews);
    g.host->hide(Screen::frmGoal);
    g.screens.newspaperUp = false;
    g.host->show(Screen::FrmTeamOwner);
    // The follow-ups run in this order and each sees the state the one before left, so pame's fine
    // comes after any offer to sell the match.
    seasonEndCheck(g);
    sponcor2(g);
    offerToSellMatch(g);
    pame(g);
    blackmailAndSpecialOffers(g);
    // NextEvent is signalled and autosaveDue is called only after all the follow-ups have run.
    g.host->changed(Change::NextEvent);
    autosaveDue(g);
}

void pame(Game& g) {
    GameState& s = g.s;
    // Rage comes from fansRevolt in result processing, which also sets FunsFine to 15'000'000 each
    // time it runs.
    if (s.Rage == 1) {
        g.host->cue(Cue::Ektakto);
        g.host->box(Question::FanRiot, BoxIcon::Critical, BoxButtons::Ok, "Επεισόδια οπαδών:",
                    "Πρόεδρε, οι εξαγριωμένοι οπαδοί μας μπήκαν στο γήπεδο μετά από την ήττα μας!");
        g.host->box(Question::FanRiotFine, BoxIcon::Critical, BoxButtons::Ok, "Επεισόδια οπαδών:",
                    "Πρέπει να πληρώσουμε πρόστιμο " + s.FunsFine.plain() + "!");
        s.Money -= s.FunsFine;
        g.host->changed(Change::Money);
    }
    // After the season's last match the invasion stays on the books and is
    // charged again after the first match of the next season.
    if (s.week != 35) {
        // Clearing Rage here keeps one invasion from being charged twice within a season.
        s.Rage = 0;
    }
}

// A read-only view of the same page object that fillFrontPage writes over.
const FrontPage& frontPage(const Game& g) {
    return weekScreens(g).frontPage;
}

} // namespace zelvoria
