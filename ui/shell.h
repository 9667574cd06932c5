#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

#include "core/game.h"
#include "core/match/match_session.h"
#include "core/host.h"
#include "core/random.h"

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
class FrmLoan;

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
    void changed(std::uint32_t what) override;

    // The screens (built on first use).
    GameScreen* screen(Screen screen);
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
    FrmLoan* frmLoan();

    // The match days of the run; its two half-time dressing rooms keep their
    // lines for the whole run.
    MatchSession& matchSession() { return matchSession_; }
    DressingRooms& dressingRooms() { return matchSession_.rooms(); }
    // One minute of the live match clock, from the next tick on.
    void setMatchTickMs(int milliseconds);

    // The title screen's start with the default clubs: the wait box, then
    // after the pause the default world and the welcome screen.
    void startDefaultGame();
    // The options screen's music button.
    void musicSwitch();
    // Runs after the wait box has had its moment on screen.
    void afterWait(std::function<void()> action);
    // Ends the program.
    void quit();
    // The music rotation's timer (Timer2).
    QTimer& musicTimer() { return timer2_; }

private:
    void followMusicTimer();
    template <typename T> T* lazily(std::unique_ptr<T>& slot);

    Options options_;
    QString workDir_;
    SeededRandom random_;
    Game game_;
    QTimer timer2_;
    MatchSession matchSession_{game_};

    std::unique_ptr<FrmMainW> frmMainW_;
    std::unique_ptr<FrmWelcome> frmWelcome_;
    std::unique_ptr<FrmTeamOwner> frmTeamOwner_;
    std::unique_ptr<FrmOptions> frmOptions_;
    std::unique_ptr<FrmSave> frmSave_;
    std::unique_ptr<FrmLoadGame> frmLoadGame_;
    std::unique_ptr<Frmwait> frmwait_;
    std::unique_ptr<FrmSchedule> frmSchedule_;
    std::unique_ptr<FrmFull> frmFull_;
    std::unique_ptr<FrmTeampowers> frmTeampowers_;
    std::unique_ptr<FrmLInfo> frmLInfo_;
    std::unique_ptr<FrmMatchday> frmMatchday_;
    std::unique_ptr<FrmNews> frmNews_;
    std::unique_ptr<FrmPrison> frmPrison_;
    std::unique_ptr<FrmFina> frmFina_;
    std::unique_ptr<FrmLoan> frmLoan_;
};

} // namespace zelvoria::ui
