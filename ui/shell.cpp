#include "ui/shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include "audio/sound_system.h"
#include "core/setup/default_world.h"
#include "core/shell/skin.h"
#include "ui/frm_fina.h"
#include "ui/frm_load_game.h"
#include "ui/frm_loan.h"
#include "ui/frm_main_w.h"
#include "ui/frm_matchday.h"
#include "ui/frm_news.h"
#include "ui/frm_options.h"
#include "ui/frm_prison.h"
#include "ui/frm_save.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/frmwait.h"
#include "ui/info_screens.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

Shell::Shell(const Options& options)
    : options_(options),
      workDir_(options.workDir.isEmpty() ? QDir::currentPath() : options.workDir),
      random_(options.seed), game_(random_, *this) {
    timer2_.setObjectName(QStringLiteral("Timer2"));
    connect(&timer2_, &QTimer::timeout, this, [this] {
        if (options_.sound) options_.sound->musicRotationTick();
        followMusicTimer();
    });
}

Shell::~Shell() = default;

void Shell::start() {
    setSkinFolder(qs(zelvoria::skinFolder(conditFor(40))));
    frmMainW()->show();
    cue(Cue::salsa);
    followMusicTimer();
}

template <typename T> T* Shell::lazily(std::unique_ptr<T>& slot) {
    if (!slot) {
        slot = std::make_unique<T>(*this);
        slot->reloadPictures();
    }
    return slot.get();
}

FrmMainW* Shell::frmMainW() { return lazily(frmMainW_); }
FrmWelcome* Shell::frmWelcome() { return lazily(frmWelcome_); }
FrmTeamOwner* Shell::frmTeamOwner() {
    const bool fresh = !frmTeamOwner_;
    auto* screen = lazily(frmTeamOwner_);
    if (fresh) screen->refresh(ChangeAll);
    return screen;
}
FrmOptions* Shell::frmOptions() { return lazily(frmOptions_); }
FrmSave* Shell::frmSave() { return lazily(frmSave_); }
FrmLoadGame* Shell::frmLoadGame() { return lazily(frmLoadGame_); }
FrmSchedule* Shell::frmSchedule() { return lazily(frmSchedule_); }
FrmFull* Shell::frmFull() { return lazily(frmFull_); }
FrmTeampowers* Shell::frmTeampowers() { return lazily(frmTeampowers_); }
FrmLInfo* Shell::frmLInfo() { return lazily(frmLInfo_); }
FrmMatchday* Shell::frmMatchday() {
    const bool fresh = !frmMatchday_;
    auto* screen = lazily(frmMatchday_);
    if (fresh) screen->setTickInterval(options_.matchTickMs);
    return screen;
}
FrmNews* Shell::frmNews() { return lazily(frmNews_); }
FrmPrison* Shell::frmPrison() { return lazily(frmPrison_); }
FrmFina* Shell::frmFina() { return lazily(frmFina_); }
FrmLoan* Shell::frmLoan() { return lazily(frmLoan_); }

void Shell::setMatchTickMs(int milliseconds) {
    options_.matchTickMs = milliseconds;
    if (frmMatchday_) frmMatchday_->setTickInterval(milliseconds);
}
Frmwait* Shell::frmwait() {
    if (!frmwait_) frmwait_ = std::make_unique<Frmwait>();
    return frmwait_.get();
}

GameScreen* Shell::screen(Screen s) {
    switch (s) {
    case Screen::frmMainW: return frmMainW();
    case Screen::frmWelcome: return frmWelcome();
    case Screen::FrmTeamOwner: return frmTeamOwner();
    case Screen::frmOptions: return frmOptions();
    case Screen::frmSave: return frmSave();
    case Screen::frmLoadGame: return frmLoadGame();
    case Screen::Frmwait: return frmwait();
    case Screen::frmSchedule: return frmSchedule();
    case Screen::frmFull: return frmFull();
    case Screen::frmTeampowers: return frmTeampowers();
    case Screen::frmLInfo: return frmLInfo();
    case Screen::FrmMatchday: return frmMatchday();
    case Screen::frmNews: return frmNews();
    case Screen::frmPrison: return frmPrison();
    default: return nullptr;
    }
}

BoxAnswer Shell::box(Question, BoxIcon icon, BoxButtons buttons, const std::string& title,
                     const std::string& text) {
    // The match clock stands still while a box of the match is open.
    if (frmMatchday_) frmMatchday_->followClock();
    return askBox(QApplication::activeWindow(), &icon, buttons, qs(title), qs(text));
}

void Shell::show(Screen s) {
    switch (s) {
    case Screen::frmWelcome: frmWelcome()->load(); break;
    case Screen::frmSchedule: frmSchedule()->open(); return;
    case Screen::frmFull: frmFull()->open(); return;
    case Screen::frmTeampowers: frmTeampowers()->open(); return;
    case Screen::frmSave: frmSave()->ProSave(); return;
    case Screen::frmLoadGame: frmLoadGame()->ProLoad(); return;
    case Screen::FrmMatchday: frmMatchday()->open(); return;
    case Screen::frmNews: frmNews()->open(); return;
    case Screen::frmPrison: frmPrison()->open(); return;
    case Screen::FrmTeamOwner: frmTeamOwner()->refresh(ChangeAll); break;
    default: break;
    }
    if (GameScreen* w = screen(s)) {
        w->show();
        w->raise();
        w->activateWindow();
        // The wait box must be on screen before the long action begins.
        if (s == Screen::Frmwait) QCoreApplication::processEvents();
    }
}

void Shell::hide(Screen s) {
    QWidget* w = nullptr;
    switch (s) {
    case Screen::frmMainW: w = frmMainW_.get(); break;
    case Screen::frmWelcome: w = frmWelcome_.get(); break;
    case Screen::FrmTeamOwner: w = frmTeamOwner_.get(); break;
    case Screen::frmOptions: w = frmOptions_.get(); break;
    case Screen::frmSave: w = frmSave_.get(); break;
    case Screen::frmLoadGame: w = frmLoadGame_.get(); break;
    case Screen::Frmwait: w = frmwait_.get(); break;
    case Screen::frmSchedule: w = frmSchedule_.get(); break;
    case Screen::frmFull: w = frmFull_.get(); break;
    case Screen::frmTeampowers: w = frmTeampowers_.get(); break;
    case Screen::frmLInfo: w = frmLInfo_.get(); break;
    case Screen::FrmMatchday:
        if (frmMatchday_) frmMatchday_->closeMatch();
        return;
    case Screen::frmGoal:
        if (frmMatchday_) w = frmMatchday_->frmGoal();
        break;
    case Screen::frmNews: w = frmNews_.get(); break;
    case Screen::frmPrison: w = frmPrison_.get(); break;
    default: break;
    }
    if (w) w->hide();
}

void Shell::cue(Cue c) {
    if (options_.sound) options_.sound->play(c);
}

void Shell::changed(std::uint32_t what) {
    if (what & ChangeSkin) {
        setSkinFolder(qs(zelvoria::skinFolder(game_.s.Condit)));
        QWidget* screens[] = {frmMainW_.get(),   frmWelcome_.get(),    frmTeamOwner_.get(),
                              frmOptions_.get(), frmSave_.get(),       frmLoadGame_.get(),
                              frmSchedule_.get(), frmFull_.get(),      frmTeampowers_.get(),
                              frmLInfo_.get(), frmMatchday_.get(), frmNews_.get(),
                              frmPrison_.get(), frmFina_.get(), frmLoan_.get()};
        for (QWidget* w : screens)
            if (auto* screen = static_cast<GameScreen*>(w)) screen->reloadPictures();
    }
    frmTeamOwner()->refresh(what);
    if ((what & ChangeMatch) && frmMatchday_) frmMatchday_->refresh();
    if (frmPrison_ && frmPrison_->isVisible()) frmPrison_->refresh();
}

void Shell::startDefaultGame() {
    show(Screen::Frmwait);
    afterWait([this] {
        hide(Screen::frmMainW);
        Edit(game_);
        Graf(game_);
        show(Screen::frmWelcome);
    });
}

void Shell::afterWait(std::function<void()> action) {
    QTimer::singleShot(options_.waitDelayMs, this, std::move(action));
}

void Shell::musicSwitch() {
    if (options_.sound) options_.sound->toggleMusic();
    followMusicTimer();
}

void Shell::followMusicTimer() {
    const int interval = options_.sound ? options_.sound->rotationIntervalMs() : 0;
    if (interval <= 0) {
        timer2_.stop();
    } else if (!timer2_.isActive() || timer2_.interval() != interval) {
        timer2_.start(interval);
    }
}

void Shell::quit() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    if (options_.onQuit) options_.onQuit();
    else QCoreApplication::quit();
}

} // namespace zelvoria::ui
