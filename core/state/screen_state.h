// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/money.h"

namespace zelvoria {

// What the week's screens show that the record does not hold: the
// newspaper's front page, the fan club's anger colour, the game-over screen
// and the report of a fixed match. Plain data, one set per running game.

// Where the photo and the article stand on the front page.
enum class FrontLayout {
    Design,     // their places as designed
    Raised,     // both moved up to top 2400 twips
    RaisedHigh, // both moved up to top 2000 twips
};

// The newspaper's front page as frmNews shows it. Headline and article are
// bold; a size of 0 keeps the label's designed size.
struct FrontPage {
    std::string headline; // lblFrontp
    std::string article;  // lblFrontp2
    int headlinePoints = 24;
    int articlePoints = 0;
    FrontLayout layout = FrontLayout::Design;
    int photo = 0; // Fotog: the press photo "Foto<n>.jpg", 1..20
};

// The three ways a career ends before its time. Each one disables the main
// screen for good, shows the game-over screen frmPrison with one picture and
// its verdict, and plays the closing music; the caller stops what it was doing.
enum class GameOver {
    None,
    Prison,   // Image1, the prison picture
    Dead,     // Image2, the murder picture
    Bankrupt, // Image3, the bankruptcy picture
};

// What the game-over screen shows. kind == None while the career goes on.
struct Ending {
    GameOver kind = GameOver::None;
    std::string verdict; // Label1
};

// Colour of the fan club's anger label lblAnger.
enum class AngerColour {
    Unset,  // never coloured yet
    Green,  // calm, RGB 0, 192, 0
    Yellow, // worried, RGB 255, 255, 0
    Red,    // angry, RGB 255, 0, 0
};

// A match fixed by telephone is settled inside the week's click without a
// match screen. This is how it was settled, as its box announced it: the
// strengths and flags as they stood then (before the gate of a home match),
// and the fixed score given to result processing. Year and week name the
// match; settled is false until the week cycle has settled one.
struct FixedMatchReport {
    bool settled = false;
    int Year = 0;
    int week = 0;
    int Awayaway = 0;
    int mystr = 0;
    int str = 0;
    int Verystrange = 0;
    Money Prim;
    int Bribe = 0;
    int Eneref = 0;
    int BH = 0;
    int myscor = 0;
    int vsscor = 0;
};

// The trial screen frmTrial: the chosen lawyer and bribes (kept while the
// screen is hidden) and its four labels.
struct TrialScreen {
    int lawyer = 0;             // the chosen lawyer's mark, 1..5 top to bottom; 0 none
    int Hl = 0;                 // the chosen lawyer's strength; 0 none
    Money Hlm;                  // the lawyer's fee
    int bribe = 8;              // the chosen bribe option, 1..9 (2.000.000 .. 18.000.000)
    Money Bm;                   // the money given for bribes
    int TM = 0;                 // the trial score
    bool lawyersEnabled = true; // false: the president defends himself
    std::string Label4;         // the fans' support
    std::string lblMon;         // the money
    std::string lblPT;          // trials held before
    std::string lblPC;          // convictions
};

// How the last trial went, for the record of a career.
struct TrialReport {
    int Year = 0;
    int week = 0;
    int lawyer = 0; // the lawyer's strength; 100 when the president defended himself
    Money fee;
    Money bribes;
    int Fansap = 0;
    int draw = 0; // the court's draw 1..3000, before the defence is taken off
    int guilty = 0;
    int Convictions = 0; // after the verdict
    Money Fine;          // after the verdict and any payment at once
};

// Which of its four pictures the urgent-message screen frmDisaster shows.
enum class DisasterPicture { None, imgElections, imgOil, imgHospital, Image1 };

// The urgent-message screen frmDisaster as the last disaster set it up;
// sizes in twips and points, 0 for the designed value.
struct DisasterScreen {
    DisasterPicture picture = DisasterPicture::None;
    std::string lblTitle;
    std::string lblText;
    int titleHeight = 0;
    int titlePoints = 0;
    int textTop = 0;
    int textHeight = 0;
    int textPoints = 0;
};

struct WeekScreens {
    FrontPage frontPage;
    // frmNews is on view: the week's follow-ups (the season's settlement
    // first) wait for its close, and the main screen stays hidden till then.
    bool newspaperUp = false;
    AngerColour anger = AngerColour::Unset;
    Ending ending;
    FixedMatchReport fixedMatch; // the week's match, when it was fixed
    Money sponsorOffer;          // the amount frmSponsor shows
    TrialScreen trial;
    TrialReport lastTrial;
    DisasterScreen disaster;
};

} // namespace zelvoria
