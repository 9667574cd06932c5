// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/career/history.h"
#include "core/money.h"

namespace zelvoria {

struct Game;

// The standard rules behind two of the hooks: the double champion's urgent
// message, and the trial button of a trial set for week 1.
void standardInformer(Game& g);
void standardTrialButton(Game& g);
// The draw of the first UEFA cup stage (core/europe/draws.h).
void Uefa(Game& g);
// The Champions League entry of the European rules.
void championsLeagueEntry(Game& g);

// Calls from the season end and the summer camp into rules and programs that
// live elsewhere. An empty hook does nothing beyond the count kept in
// CareerCalls, so a season never waits for a rule that is not there.
struct CareerHooks {
    // The draw of the first UEFA cup stage (Uefa), from List1 / Eurolist.
    std::function<void(Game&)> Uefa = ::zelvoria::Uefa;
    // The champion's or the cup holder's entry into the Champions League.
    std::function<void(Game&)> championsLeagueEntry = &::zelvoria::championsLeagueEntry;
    // The urgent message at the start of a season (a double champion's).
    std::function<void(Game&)> informer = standardInformer;
    // A trial set for week 1: the trial image command10 is to be shown.
    std::function<void(Game&)> trialButton = standardTrialButton;
    // The credits program, started and left running (after the hall of fame
    // of a completed career).
    std::function<void(Game&)> startCredits;
    // The main screen closes and the program ends (relegation, or the hall
    // of fame of a completed career closed).
    std::function<void(Game&)> endProgram;
};

// How often each hook was due: counted on every call, whether or not a hook
// is installed.
struct CareerCalls {
    int Uefa = 0;
    int championsLeagueEntry = 0;
    int informer = 0;
    int trialButton = 0;
    int startCredits = 0;
    int endProgram = 0;
};

// How the career stands.
enum class CareerEnd {
    None,      // still playing
    Relegated, // the verdict of the season end: the program ends, no score
    Complete,  // ten seasons played; the hall of fame closes the program
};

// The summer camp screen frmPrepar: the chosen camp's cost and bonus (kept
// while the screen is hidden) and the money label.
struct PreparScreen {
    bool loaded = false; // the first opening sets the first camp
    int option = 1;      // the option button that is on, 1..4; 0 after b72
    Money expen;
    int prep = 0;
    std::string Label3; // the money the club has
};

// The score screen frmScore: its five labels.
struct ScoreScreen {
    std::string lblY;   // Year
    std::string lblGS;  // Gamescore
    std::string lblCH;  // league titles
    std::string lblU;   // UEFA cups
    std::string lblCHL; // Champions League trophies
};

// The hall of fame frmHof: Label1(1..5) the scores, Label1(6..10) the names
// (rank k's name is Label1(k + 5)), and the hidden Command1 whose caption
// marks the end of a career.
struct HofScreen {
    std::array<std::string, 11> Label1{};
    std::string Command1;
};

// What a season's settlement paid and bought, for the record of a career.
struct SeasonEndReport {
    int Year = 0;   // the season that ended
    int Mypos = 0;  // its final position
    Money tv;       // television money, 0 when none was paid
    Money boards;   // advertising boards, likewise
    int offers = 0; // players bought from the trainer
    Money camp;     // the cost of the camp taken, 0 for none
};

// The career's part of a running game.
struct Career {
    CareerHooks hooks;
    CareerCalls calls;
    CareerEnd end = CareerEnd::None;
    PreparScreen prepar;
    ScoreScreen score;
    HofScreen hof;
    SeasonEndReport lastSeason;
    // Where the hall-of-fame file Hof is read and written.
    std::filesystem::path hofDir = ".";
    // The rows of the career so far (core/career/history.h).
    CareerHistory history;
    // The folder of the autosave; none: the game is not autosaved.
    std::optional<std::filesystem::path> autosaveDir;
    // A completed week, summer camp or European match day is waiting to be
    // autosaved once the main screen is idle.
    bool autosaveDue = false;
};

// The calls through the hooks; each counts itself first.
void callUefa(Game& g);
void callChampionsLeagueEntry(Game& g);
void callInformer(Game& g);
void callTrialButton(Game& g);
void callStartCredits(Game& g);
void callEndProgram(Game& g);

} // namespace zelvoria
