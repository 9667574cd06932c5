#pragma once

#include <string>

namespace zelvoria {

// What the week's screens show that the record does not hold: the
// newspaper's front page, the fan club's anger colour and the game-over
// screen. Plain data, one set per running game.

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

struct WeekScreens {
    FrontPage frontPage;
    AngerColour anger = AngerColour::Unset;
    Ending ending;
};

} // namespace zelvoria
