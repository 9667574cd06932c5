// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/game.h"
#include "core/host.h"
#include "core/match/match_session.h"
#include "core/random.h"
#include "ui/preferences.h"

namespace zelvoria::audio {
class SoundSystem;
}

namespace zelvoria::ui {

class GameScreen;
class FrmMainW;
class FrmWelcome;
class FrmTeamOwner;
class FrmOptions;
class FrmSave;
class FrmLoadGame;
class Frmwait;
class FrmSchedule;
class FrmFull;
class FrmTeampowers;
class FrmLInfo;
class FrmMatchday;
class FrmNews;
class FrmPrison;
class FrmFina;
class FrmEdit;
class FrmStadium;
class FrmFanClub;
class FrmGive;
class FrmSponsor;
class FrmPlease;
class FrmCl;
class FrmCup;
class FrmLoan;
class FrmAgent;
class FrmTrial;
class FrmDisaster;
class FrmInformer;
class FrmUefa;
class FrmPrepar;
class FrmScore;
class FrmHof;
class FrmHistory;

// The game program: owns the running game, implements the Host port for the
// rules (boxes, screens, sound cues, redraws) and holds the screens, which
// are built when first needed.
class Shell final : public QObject, public Host {
    Q_OBJECT
  public:
    struct Options {
        std::uint64_t seed = 0;
        // The sound layer, or none for a silent game.
        audio::SoundSystem* sound = nullptr;
        // The pause that lets the wait box appear before a long action.
        int waitDelayMs = 1000;
        // Where save slots and Savenames live; the current directory when empty.
        QString workDir;
        // How the program ends; the application's quit when empty.
        std::function<void()> onQuit;
        // One minute of the live match clock.
        int matchTickMs = 500;
        // Starts a program beside the game and leaves it running (the
        // credits); QProcess::startDetached when empty.
        std::function<void(const QString& program)> startProgram;
        // Autosave into workDir once the main screen is idle after a week,
        // a summer camp or a European match day.
        bool autosave = false;
        // Read the music switch and the match speed from the user's
        // configuration, and keep them there when they change.
        bool rememberOptions = false;
    };

    explicit Shell(const Options& options);
    ~Shell() override;

    // Opens the title screen and starts the title music.
    void start();

    Game& game() { return game_; }
    const QString& workDir() const { return workDir_; }

    // Host
    BoxAnswer box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                  const std::string& text) override;
    void show(Screen screen) override;
    void hide(Screen screen) override;
    void cue(Cue cue) override;
    // Gathers the bits; the screens redraw once, at the next turn of the
    // event loop, or before a box or a screen comes up, whichever is first.
    void changed(Changes what) override;
    // Redraws what has changed since the last redraw, now.
    void redrawNow();

    // A screen, built on first use (none for the goal window, which the
    // match screen holds).
    GameScreen* screen(Screen screen);
    // The typed screens, built on first use.
    FrmMainW* frmMainW();
    FrmWelcome* frmWelcome();
    FrmTeamOwner* frmTeamOwner();
    FrmOptions* frmOptions();
    FrmSave* frmSave();
    FrmLoadGame* frmLoadGame();
    Frmwait* frmwait();
    FrmSchedule* frmSchedule();
    FrmFull* frmFull();
    FrmTeampowers* frmTeampowers();
    FrmLInfo* frmLInfo();
    FrmMatchday* frmMatchday();
    FrmNews* frmNews();
    FrmPrison* frmPrison();
    FrmFina* frmFina();
    FrmEdit* frmEdit();
    FrmStadium* frmStadium();
    FrmFanClub* frmFanClub();
    FrmGive* frmGive();
    FrmSponsor* frmSponsor();
    FrmPlease* frmPlease();
    // The European draw screen of a stage, 1..5.
    FrmUefa* frmUefa(int stage);
    FrmCl* frmCl();
    FrmCup* frmCup();
    FrmCup* frmCupU();
    FrmLoan* frmLoan();
    FrmAgent* frmAgent();
    FrmTrial* frmTrial();
    FrmDisaster* frmDisaster();
    FrmInformer* frmInformer();
    FrmPrepar* frmPrepar();
    FrmScore* frmScore();
    FrmHof* frmHof();
    FrmHistory* frmHistory();

    // The match days of the run; its two half-time dressing rooms keep their
    // lines for the whole run.
    MatchSession& matchSession() { return matchSession_; }
    DressingRooms& dressingRooms() { return matchSession_.rooms(); }
    // One minute of the live match clock at 1×, from the next tick on.
    void setMatchTickMs(int milliseconds);
    // The match clock's speed in halves of the documented pace (2 = 1×);
    // kept with the options.
    int matchSpeed() const { return preferences_.matchSpeed; }
    void setMatchSpeed(int halves);
    // One minute of the live match clock at the chosen speed.
    int matchTickMs() const;
    const Preferences& preferences() const { return preferences_; }

    // The title screen's start with the default clubs: the wait box, then
    // after the pause the default world and the welcome screen.
    void startDefaultGame();
    // The options screen's music button.
    void musicSwitch();
    // Runs after the wait box has had its moment on screen.
    void afterWait(std::function<void()> action);
    // The title's Load: the load screen over the title.
    void loadFromTitle();
    // Writes a pending autosave when the main screen is idle: on view, with
    // no other screen and no box open. A failure is said once in a box.
    void autosaveWhenIdle();
    // Ends the program.
    void quit();
    // Starts the credits program beside the game, never waiting for it.
    void startCredits();
    // What the window manager's close button does on a screen.
    void closeRequested(Screen screen);
    // The music rotation's timer (Timer2).
    QTimer& musicTimer() { return timer2_; }

  private:
    // One row per screen, in the order of Screen.
    struct ScreenRow {
        Screen screen;
        // Builds the window, its pictures loaded; none for a window that
        // another screen holds.
        std::unique_ptr<GameScreen> (*build)(Shell&);
        // Brings it up: its own open or load entry, or just the window.
        void (*show)(Shell&);
        // Takes it down.
        void (*hide)(Shell&);
        // Redraws it after a change; none for a screen that draws only as it
        // opens.
        void (*redraw)(Shell&, Changes);
        // What it redraws as it comes up.
        Changes onShow;
        bool modal;
        // What the window manager's close button does: the screen's leave
        // button, its own question, or nothing (none) where the screen has
        // no way out.
        void (*close)(Shell&);
        // The help file's section that F1 opens; none for the help's top.
        const char* help;
    };
    static const ScreenRow& row(Screen screen);

    // The window of a screen when it has been built, else none.
    GameScreen* built(Screen screen) const;
    template <typename T> T* as(Screen screen) { return static_cast<T*>(this->screen(screen)); }
    template <typename T> T* builtAs(Screen screen) const { return static_cast<T*>(built(screen)); }
    // Shows, raises and activates a built window.
    template <Screen S> static void bringUp(Shell& shell);
    template <Screen S> static void takeDown(Shell& shell);
    // Closing by the screen's own leave button.
    template <Screen S> static void leaveBy(Shell& shell);

    void followMusicTimer();
    // The screen the player has in front of him: the one that came up or
    // took the focus last of those on view; `except` is left out.
    QWidget* onView(const QWidget* except) const;
    // The window a box stands in front of: the screen on view, brought up
    // when none is.
    QWidget* boxParent();

    Options options_;
    Preferences preferences_;
    QString workDir_;
    SeededRandom random_;
    Game game_;
    QTimer timer2_;
    MatchSession matchSession_{game_};
    // What the next redraw redraws, and whether it has been posted.
    Changes pending_;
    bool redrawPosted_ = false;
    // Set by quit: no box or screen opens any more.
    bool quitting_ = false;
    // The relegation's farewell: the history is on view and its close ends
    // the program.
    bool quitAfterHistory_ = false;
    // The main screen asked to hide for a skin rebuild and kept on view,
    // frozen, until it is shown again in the new skin (or, when it is not, at
    // the next turn of the event loop).
    bool mainHeld_ = false;
    void releaseMain(bool hide);
    // An autosave check posted for the next turn of the event loop.
    bool autosavePosted_ = false;
    // The last autosave failed and said so: the next failures are quiet.
    bool autosaveFailed_ = false;
    void postAutosave();

    std::array<std::unique_ptr<GameScreen>, kScreenCount> screens_;
};

} // namespace zelvoria::ui
