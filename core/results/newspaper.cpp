#include "core/results/newspaper.h"

#include "core/career/season_end.h"
#include "core/results/week_screens.h"

namespace zelvoria {

namespace {

// The codes of a headline's two variants: A is printed for a low draw, B for
// a high one. Codes with a single headline have none.
struct VariantCodes {
    int a = 0;
    int b = 0;
};

VariantCodes variantCodes(int page) {
    switch (page) {
    case 1: return {2, 1};
    case 2: return {4, 3};
    case 3: return {6, 5};
    case 4: return {8, 7};
    case 7: return {10, 9};
    case 8: return {12, 11};
    case 9: return {14, 13};
    default: return {};
    }
}

FrontPage moneyTroublePage(GameState& s) {
    s.Page = 13;
    FrontPage p;
    p.headline = " ΤΡΙΖΕΙ Η ΚΑΡΕΚΛΑ ΤΟΥ ΠΡΟΕΔΡΟΥ!";
    p.article = "Μεγάλα οικονομικά προβλήματα αντιμετωπίζει ο πρόεδρος της ομάδας " +
                s.TeamNames[kOwnClub] +
                " Έντονη ανησυχία στους κύκλους των παικτών και των φιλάθλων της ομάδας!";
    p.layout = FrontLayout::Raised;
    return p;
}

// The page for a code; variantA tells which of two variants to print.
// Returns the page and reports a morale change through `morale`.
FrontPage headlinePage(const GameState& s, int page, bool variantA, int& morale) {
    const std::string& name = s.TeamNames[kOwnClub];
    FrontPage p;
    switch (page) {
    case 1:
        morale = -10;
        if (variantA) {
            p.headline = " ΤΟΥΣ ΕΔΕΙΡΑΝ ΟΙ ΟΠΑΔΟΙ ΤΟΥΣ!";
            p.article = "Κανένας από τους ανθρώπους της ομάδας " + name +
                        " δεν μπορούσε να πιστέψει αυτό που συνέβει. Στο μέλλον θα το σκεφτούν "
                        "καλύτερα να στήσουν ξανά αγώνα!";
            p.layout = FrontLayout::Raised;
        } else {
            p.headline = " ΔΕΝ ΜΠΟΡΕΙΣ ΝΑ ΚΟΡΟΙΔΕΨΕΙΣ ΤΟΥΣ ΦΙΛΑΘΛΟΥΣ. Ο ΑΓΩΝΑΣ ΗΤΑΝ ΣΤΗΜΕΝΟΣ!";
            p.article = "Εξαγριωμένοι οπαδοί της ομάδας " + name +
                        " εισέβαλαν στο γήπεδο, δημιουργώντας επεισόδια. Ούτε οι ποδοσφαιριστές "
                        "δεν γλίτωσαν από την οργή τους!";
            p.headlinePoints = 18;
        }
        break;
    case 2:
        if (variantA) {
            p.headline = " ΟΠΟΙΟΣ ΔΕΝ ΕΧΕΙ ΟΜΑΔΑ ΕΧΕΙ ΠΟΡΤΟΦΟΛΙ!";
            p.article = "Γιατί δηλαδή να κουραστεί το κάθε κάθαρμα να φτιάξει ομάδα αφού μπορεί "
                        "να αγοράσει αγώνες όποια στιγμή θέλει; Και ποιός θα τον σταματήσει "
                        "δηλαδή; Το ανύπαρκτο κράτος!";
            p.articlePoints = 8;
        } else {
            p.headline = " ΗΤΑΝ ΜΙΑ ΒΡΩΜΙΚΗ ΚΑΙ ΑΘΛΙΑ ΝΙΚΗ!!!";
            p.article = "Το πρωτάθλημα έχει πέσει σε χέρια μαφιόζων! Η βρωμιά και η διαφθορά "
                        "κυβερνούν το ποδόσφαιρο σήμερα! Ο εισαγγελέας πρέπει να ενεργήσει "
                        "αμέσως!";
            p.layout = FrontLayout::Raised;
            p.articlePoints = 10;
        }
        break;
    case 3:
        if (variantA) {
            p.headline = " ΜΑΣ ΤΡΩΝΕ ΤΑ ΣΚΟΥΛΗΚΙΑ!";
            p.article = "Το πρωτάθλημα έχει μεταβληθεί σε μία ψυχρή επιχείρηση όπου μπορεί το "
                        "κάθε σκουλήκι να θησαυρίζει στην πλάτη των αγνών και ανήμπορων να "
                        "αντιδράσουν φιλάθλων!";
        } else {
            p.headline = " ΣΥΓΧΑΡΗΤΗΡΙΑ ΣΤΟΝ ΣΚΗΝΟΘΕΤΗ!";
            p.article = "Ο χτεσινός αγώνας ήταν μια καλοπαιγμένη ταινία, το σενάριο της οποίας "
                        "γράφτηκε στα πιο σκοτεινά γραφεία του πρωταθλήματος!";
        }
        p.layout = FrontLayout::Raised;
        p.articlePoints = 10;
        break;
    case 4:
        if (variantA) {
            p.headline = " ΔΙΑΙΤΗΤΗΣ ΧΕΙΡΟΥΡΓΟΣ!";
            p.article = "Ο χτεσινός διαιτητής έκανε μια εγχείρηση ακριβείας επί του ματς, "
                        "χρησιμοποιώντας τη σφυρίχτρα ως νυστέρι που πετσόκοψε τους ηττημένους! "
                        "Στο εξής η φάτσα του θα βρίσκεται σ΄όλα τα λεξικά δίπλα στη λέξη "
                        "πουλημένος! ";
            p.layout = FrontLayout::Raised;
        } else {
            p.headline = " Η ΚΑΛΥΤΕΡΗ ΔΙΑΙΤΗΣΙΑ ΤΗΣ ΑΓΟΡΑΣ!";
            p.article = "Ένας εξαιρετικός χειρισμός της σφυρίχτρας ανέδειξε τον νικητή, που ήταν "
                        "προφανώς ο πιο καλοπληρωτής!";
            p.articlePoints = 12;
        }
        break;
    case 5:
        p.headline = " ΥΠHΡΧΕ ΜOΝΟ ΜΙΑ ΟΜΑΔΑ ΣΤΟ ΓΗΠΕΔΟ!";
        p.article = "Η ομάδα " + name + " ήταν καλύτερη και κέρδισε εύκολα.";
        p.layout = FrontLayout::Raised;
        break;
    case 6:
        p.headline = "Άλλη μια ήττα για την ομάδα " + name;
        p.article = "Η πρώτη φορά είναι δύσκολη μας λέει ο αρχηγός της ομάδας, αλλά μετά "
                    "συνηθίζει κανείς!";
        p.layout = FrontLayout::Raised;
        break;
    case 7:
        if (variantA) {
            p.headline = " ΔΙΚΑΙΗ ΝΙΚΗ";
            p.article = "Η ομάδα " + name +
                        " ήταν καλύτερη σ΄έναν ωραίο αγώνα, από αυτούς που τόσο ανάγκη έχει το "
                        "ποδόσφαιρο μας! ";
            p.layout = FrontLayout::RaisedHigh;
        } else {
            p.headline = " HΤΑΝ ΜΙΑ ΩΡΑΙΑ ΚΑΘΑΡΗ ΝΙΚΗ";
            p.article = "Η ομάδα " + name + " ήταν η καλύτερη χτες.";
            p.layout = FrontLayout::Raised;
        }
        break;
    case 8:
        if (variantA) {
            p.headline = " ΕΙΝΑΙ ΚΑΙ Η ΗΤΤΑ ΣΤΟ ΠΡΟΓΡΑΜΜΑ";
            p.article = "Η ομάδα " + name +
                        " προσπάθησε αλλά δεν κατάφερε να αποφύγει την ήττα. Η καλή εμφάνιση της "
                        "πάντως άφησε ελπίδες για το μέλλον στους οπαδούς της.";
        } else {
            p.headline = " ΗΤΤΗΘΗΚΑΝ ΜΕ ΤΟ ΚΕΦΑΛΙ ΨΗΛΑ";
            p.article = "Οι παίκτες της ομάδας " + name +
                        " έκαναν ό,τι μπορούσαν, αλλά ο αντίπαλος ήταν καλύτερος!";
        }
        p.layout = FrontLayout::Raised;
        p.articlePoints = 10;
        break;
    case 9:
        if (variantA) {
            p.headline = "ΙΣΟΠΑΛΙΑ 0-0 ΣΕ ΕΝΑ ΚΑΛΟ ΜΑΤΣ";
            p.article = "Παρά τις φιλότιμες προσπάθειες των εικοσιδύο ποδοσφαιριστών, η μπάλα "
                        "αρνήθηκε να βρει δίχτυα!";
        } else {
            p.headline = "OΛΗ ΑΥΤΗ Η ΦΑΣΑΡΙΑ ΓΙΑ ΕΝΑ 0-0!";
            p.article = "Οι βαριεστημένοι θεατές του χθεσινού αγώνα θα προτιμούσαν να βρίσκονται "
                        "κάπου αλλού! Ήταν ένα από αυτά τα παιχνίδια που σε κάνουν να πιστεύεις "
                        "ότι το μπάσκετ είναι πιο διασκεδαστικό από το ποδόσφαιρο!";
        }
        p.layout = FrontLayout::Raised;
        break;
    case 10:
        p.headline = " ΟΥΤΕ Η ΒΟΗΘΕΙΑ ΤΟΥ ΔΙΑΙΤΗΤΗ ΔΕΝ ΗΤΑΝ ΑΡΚΕΤΗ ΓΙΑ ΝΑ ΚΕΡΔΙΣΟΥΝ !!!";
        p.article = "Ο διαιτητής έκανε ό,τι μπορούσε για να βοηθήσει, αλλά οι παίκτες έκαναν "
                    "ό,τι μπορούσαν για να χάσουν!. Αφού δεν κέρδισαν ούτε σήμερα, δε θα "
                    "κερδίσουν ποτέ, λέει ένας από τους θεατές αηδιασμένος!";
        p.layout = FrontLayout::Raised;
        p.headlinePoints = 18;
        break;
    case 11:
        p.headline = " ΚΑΛΟΙ ΑΛΛΑ ΟΧΙ ΚΑΛΥΤΕΡΟΙ...";
        p.article = "Το τελικό σφύριγμα βρήκε τις δύο ομάδες ισόπαλες σε έναν μοιρασμένο αγώνα.";
        p.layout = FrontLayout::Raised;
        break;
    case 12:
        morale = -10;
        p.headline = " ΟΙ ΟΠΑΔΟΙ ΔΕΝ ΑΝΤΕΞΑΝ ΤΗΝ ΑΤΙΜΩΤΙΚΗ ΗΤΤΑ!";
        p.article = "Οι γνωστοί ανεγκέφαλοι που δεν μπορούν να αντιληφθούν πως το ποδόσφαιρο "
                    "είναι απλώς ένα παιχνίδι, εισέβαλαν στο γήπεδο κι έδειραν όποιον βρήκαν "
                    "μπροστά τους!";
        break;
    default:
        // 0 and 13..19: the masthead and the photo over empty labels.
        break;
    }
    return p;
}

// The cash below which a code gives way to the money-trouble page; 0 = none.
Currency moneyThreshold(int page) {
    switch (page) {
    case 6: return 5'000'000;
    case 8:
    case 9: return 10'000'000;
    case 11: return 1'000'000;
    default: return 0;
    }
}

// Follow-ups of the newspaper that belong to later work: each arrives with
// its own rules and does nothing until then.
void seasonEndCheck(Game& g) { Finseason(g); }
void sponsorOffer(Game&) {}
void offerToSellMatch(Game&) {}
void blackmailAndSpecialOffers(Game&) {}

} // namespace

void fillFrontPage(Game& g, int q) {
    GameState& s = g.s;
    const int photo = frontPage(g).photo;
    const int page = s.Page;
    const VariantCodes codes = variantCodes(page);
    const bool twoVariants = codes.a != 0;

    if (twoVariants) {
        if (s.LastPage == codes.b) {
            q = 1;
        } else if (s.LastPage == codes.a) {
            q = 8;
        }
    }

    FrontPage printed;
    if (page == 20 || (moneyThreshold(page) > Currency(0) && s.Money < moneyThreshold(page))) {
        printed = moneyTroublePage(s);
    } else {
        const bool variantA = q < 5;
        int morale = 0;
        printed = headlinePage(s, page, variantA, morale);
        if (twoVariants) {
            s.LastPage = variantA ? codes.a : codes.b;
        }
        if (morale != 0) {
            s.Morale += morale;
            g.host->changed(ChangeMorale);
        }
    }
    printed.photo = photo;
    weekScreens(g).frontPage = std::move(printed);
}

void openNewspaper(Game& g) {
    const int q = g.rnd->d(10);
    // Loading the window picks a fresh press photo every week.
    weekScreens(g).frontPage.photo = g.rnd->d(20);
    fillFrontPage(g, q);
    g.host->show(Screen::frmNews);
}

void closeNewspaper(Game& g) {
    g.host->cue(Cue::kubi);
    g.host->hide(Screen::frmNews);
    g.host->hide(Screen::frmGoal);
    g.host->show(Screen::FrmTeamOwner);
    seasonEndCheck(g);
    sponsorOffer(g);
    offerToSellMatch(g);
    pame(g);
    blackmailAndSpecialOffers(g);
    g.host->changed(ChangeNextEvent);
}

void pame(Game& g) {
    GameState& s = g.s;
    if (s.Rage == 1) {
        g.host->cue(Cue::Ektakto);
        g.host->box(BoxIcon::Critical, BoxButtons::Ok, "Επεισόδια οπαδών:",
                    "Πρόεδρε, οι εξαγριωμένοι οπαδοί μας μπήκαν στο γήπεδο μετά από την ήττα μας!");
        g.host->box(BoxIcon::Critical, BoxButtons::Ok, "Επεισόδια οπαδών:",
                    "Πρέπει να πληρώσουμε πρόστιμο " + s.FunsFine.plain() + "!");
        s.Money -= s.FunsFine;
        g.host->changed(ChangeMoney);
    }
    // After the season's last match the invasion stays on the books and is
    // charged again after the first match of the next season.
    if (s.week != 35) {
        s.Rage = 0;
    }
}

const FrontPage& frontPage(const Game& g) { return weekScreens(g).frontPage; }

} // namespace zelvoria
