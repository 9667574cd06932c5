// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/affairs/disasters.h"

#include "core/affairs/endings.h"

namespace zelvoria {

namespace {

const Money kDebt = 50'000'000;

// Swaps the main screen for frmDisaster, counts the disaster in TotDis and sets check = 1 to tell
// the caller the week was taken over. The money is taken only for a positive loss; the elections
// and oil scandal pass 0 because their 50.000.000 is claimed later by afterDis.
void strike(Game& g, DisasterScreen screen, Money loss) {
    GameState& s = g.s;
    g.host->cue(Cue::Ektakto);
    s.TotDis += 1;
    g.screens.disaster = std::move(screen);
    g.host->hide(Screen::FrmTeamOwner);
    g.host->show(Screen::frmDisaster);
    if (loss > Money(0)) {
        s.Money -= loss;
        g.host->changed(Change::Money);
    }
    s.check = 1;
}

} // namespace

void Desast(Game& g) {
    GameState& s = g.s;
    // A president with 5.000.000 income is never struck in the first year.
    if (s.Personal == Money(5'000'000) && s.Year == 1) return;
    const int D = g.rnd->d(8);
    // The draw is kept in s.Disaster whether or not a disaster strikes.
    s.Disaster = D;

    if (s.Personal == Money(5'000'000)) {
        // From the second year the odds grow with the year. For example, year 2 strikes on a draw
        // of 4 or less and year 3 on 5 or less.
        if (s.Year >= 2 && D <= s.Year + 2) {
            strike(g,
                   {.picture = DisasterPicture::imgElections,
                    .lblTitle = "Αλλαγή κυβέρνησης!",
                    .lblText = "Στις τελευταίες εκλογές το κόμμα σου έχασε και η καινούρια "
                               "κυβέρνηση δεν σου αναθέτει πια έργα. Το προσωπικό σου εισόδημα "
                               "είνα τώρα 0! Επίσης πρέπει να επιστρέψεις τα 50.000.000 που "
                               "πήρες ως προκαταβολή για την τελευταία δουλειά!",
                    .titlePoints = 18,
                    .textTop = 1500,
                    .textHeight = 1800,
                    .textPoints = 12},
                   Money(0));
            // The income drops to 0 only after strike, and that 0 is how afterDis recognises the
            // unpaid advance.
            s.Personal = 0;
        }
    } else if (s.Personal == Money(4'000'000)) {
        if (D <= 4) {
            strike(g,
                   {.picture = DisasterPicture::imgOil,
                    .lblTitle = "Σκάνδαλο πετρελαίου!",
                    .lblText = "Ο εισαγγελέας έχει στοιχεία ότι κάνεις λαθρεμπόριο! Θα πρέπει να "
                               "τον δωροδοκήσεις με 50.000.000 αν θέλεις να μην πας φυλακή!",
                    .titlePoints = 18,
                    .textTop = 1920,
                    .textPoints = 12},
                   Money(0));
        }
    } else if (s.Personal == Money(3'000'000)) {
        if (D <= 3) {
            strike(g,
                   {.picture = DisasterPicture::imgHospital,
                    .lblTitle = "Πρόβλημα υγείας!",
                    .lblText = "Είχες ένα ξαφνικό καρδιακό επεισόδιο! Επέζησες, αλλά πρέπει να "
                               "πληρώσεις 10.000.000 για τον λογαριασμό του νοσοκομείου. Ο "
                               "Γιατρός λέει να ελαττώσεις την κατανάλωση κόκκινου κρέατος!",
                    .textTop = 1500,
                    .textHeight = 1800,
                    .textPoints = 12},
                   Money(10'000'000));
        }
    } else if (s.Personal == Money(2'000'000)) {
        // The night club can only be closed after week 19.
        if (D <= 5 && s.week > 19) {
            strike(g,
                   {.picture = DisasterPicture::Image1,
                    .lblTitle = "Η αστυνομία έκλεισε το σκυλάδικο σου!",
                    .lblText = "Η άδειά σου ήταν παράνομη. Πρέπει να πληρώσεις 5.000.000 για να "
                               "σ΄αφήσουν να ανοίξεις ξανά!",
                    .titleHeight = 1800,
                    .titlePoints = 18,
                    .textTop = 1800,
                    .textPoints = 14},
                   Money(5'000'000));
        }
    }
}

void b69Click(Game& g) {
    g.host->cue(Cue::kubi);
    g.host->hide(Screen::frmDisaster);
    // The follow-up's boxes come up while both screens are hidden; the main screen returns only
    // after they are answered.
    afterDis(g);
    // The next disaster starts from the designed layout.
    g.screens.disaster = DisasterScreen{};
    g.host->show(Screen::FrmTeamOwner);
}

void afterDis(Game& g) {
    GameState& s = g.s;
    // check is cleared for every profession, including those that owe nothing and return at once.
    s.check = 0;
    int* due = nullptr;
    Question paid{};
    Question waits{};
    const char* title = nullptr;
    const char* shortage = nullptr;
    if (s.Personal == Money(4'000'000)) {
        due = &s.Dabribe;
        paid = Question::ProsecutorBribePaid;
        waits = Question::ProsecutorWaits;
        title = "Δωροδοκία εισαγγελέα:";
        shortage = "Πρόεδρε, δεν έχεις αρκετά χρήματα για να τον δωροδοκήσεις, αλλά θα περιμένει "
                   "μέχρι την επόμενη εβδομάδα.";
    } else if (s.Personal == Money(0)) {
        due = &s.Downpay;
        paid = Question::AdvanceReturned;
        waits = Question::AdvanceWaits;
        title = "Επιστροφή προκαταβολής:";
        shortage = "Πρόεδρε, δεν έχεις αρκετά χρήματα, αλλά θα περιμένουν μέχρι την επόμενη "
                   "εβδομάδα.";
    } else {
        return;
    }
    // With 60.000.000 the debt is paid, leaving 10.000.000, and the due week is reset to 0. With
    // less, nothing is taken and the debt falls due two weeks on; for example, week 11 gives 13.
    if (s.Money >= kDebt) {
        g.host->box(paid, BoxIcon::Information, BoxButtons::Ok, title,
                    "50.000.000 αφαιρέθηκαν από τον λογαριασμό σου!");
        s.Money -= kDebt;
        g.host->changed(Change::Money);
        *due = 0;
    } else {
        g.host->box(waits, BoxIcon::Critical, BoxButtons::Ok, title, shortage);
        *due = s.week + 2;
    }
}

void informer(Game& g) {
    GameState& s = g.s;
    // Two or more league titles are needed. Eneref = 1 is the same mark b6Click reads as a referee
    // already bought by the opponent.
    if (s.ChaWon > 1) {
        g.host->cue(Cue::Ektakto);
        g.host->show(Screen::FrmInformer);
        s.Eneref = 1;
    }
}

void b68Click(Game& g) {
    g.host->cue(Cue::kubi);
    g.host->hide(Screen::FrmInformer);
}

// Returns the layout strike stored. After b69Click it is the default DisasterScreen.
const DisasterScreen& disasterScreen(const Game& g) {
    return g.screens.disaster;
}

} // namespace zelvoria
