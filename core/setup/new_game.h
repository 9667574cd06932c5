// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>

#include "core/game.h"
#include "core/money.h"

namespace zelvoria {

// The welcome screen: the president's name, face, profession and temper.

inline constexpr int kFaceCount = 6; // faces 0..5

// A profession is an option button whose name is part of the screen's
// picture; what it decides is the president's weekly personal income.
struct Profession {
    const char* option; // the option button
    Money income;
};
// In the screen's order, top to bottom.
inline const std::array<Profession, 5> kProfessions = {{
    {"Option5", Money(1000000)},
    {"Option2", Money(2000000)},
    {"Option1", Money(3000000)},
    {"Option3", Money(4000000)},
    {"Option4", Money(5000000)},
}};

struct Temper {
    const char* option;
    int value;
};
inline constexpr std::array<Temper, 3> kTempers = {{
    {"Option10", 3},
    {"Option9", 5},
    {"Option8", 7},
}};

inline constexpr const char* kWarningTitle = "Προειδοποίηση:";
inline constexpr const char* kWarningText =
    "Αυτό δεν είναι παρά ένα παιχνίδι. Τα πρόσωπα, τα ονόματα και οι καταστάσεις δεν έχουν "
    "καμμιά σχέση με την πραγματικότητα. Για παράδειγμα όταν μια ομάδα δέχεται δωροδοκία στο "
    "παιχνίδι, αυτό δεν σημαίνει ότι το κάνει και στην πραγματικότητα! ";

// The welcome screen's own variables, kept while the screen is hidden.
struct WelcomeChoice {
    int FaceChoice = 2;
    Money Income = Money(4000000);
    int Tember = 5;

    // What the screen sets when it loads: face 2, the fourth profession, the
    // middle temper.
    void reset() { *this = WelcomeChoice{}; }
    // b24 and b28: one face back or forward, wrapping round 0..5.
    void stepBack() { FaceChoice = FaceChoice <= 0 ? kFaceCount - 1 : FaceChoice - 1; }
    void stepForward() { FaceChoice = FaceChoice >= kFaceCount - 1 ? 0 : FaceChoice + 1; }
    // Position 0..4 of the chosen profession in kProfessions, -1 if none matches.
    int professionIndex() const;
    int temperIndex() const;
};

// The president's character: personal income, temper and face.
void caracter(Game& g, Money income, int temper, int face);

// The badge picture number of the editor's choice 0..20.
int markPicture(int choice);
// The editor's badge: ClubMark becomes the picture number of choice 0..20,
// and the main screen's badge follows.
void mark(Game& g, int choice);

// Accepting the welcome screen (b26): the disclaimer, the click, the main
// screen shown with the president's name (an empty name is taken too), his
// character applied, the welcome screen hidden.
void acceptWelcome(Game& g, const WelcomeChoice& choice, const std::string& name);

} // namespace zelvoria
