// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QProcess>

#include <vector>

#include "audio/sound_system.h"
#include "core/affairs/endings.h"
#include "core/europe/draws.h"
#include "core/setup/default_world.h"
#include "core/setup/editor.h"
#include "core/shell/autosave.h"
#include "core/shell/clicks.h"
#include "core/shell/skin.h"
#include "ui/affairs_screens.h"
#include "ui/club_screens.h"
#include "ui/frm_cl.h"
#include "ui/frm_edit.h"
#include "ui/frm_fina.h"
#include "ui/frm_history.h"
#include "ui/frm_load_game.h"
#include "ui/frm_loan.h"
#include "ui/frm_main_w.h"
#include "ui/frm_matchday.h"
#include "ui/frm_news.h"
#include "ui/frm_options.h"
#include "ui/frm_please.h"
#include "ui/frm_prepar.h"
#include "ui/frm_prison.h"
#include "ui/frm_save.h"
#include "ui/frm_score.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_uefa.h"
#include "ui/frm_welcome.h"
#include "ui/frmwait.h"
#include "ui/info_screens.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

// Preferences are read only when rememberOptions is set, otherwise the defaults stand. An empty
// workDir falls back to the process's current directory, which then holds the hall of fame and,
// with autosave on, the autosaves. The game is built on random_, seeded from options.seed, and on
// the shell itself.
Shell::Shell(const Options& options)
    : options_(options), preferences_(options.rememberOptions ? loadPreferences() : Preferences{}),
      workDir_(options.workDir.isEmpty() ? QDir::currentPath() : options.workDir),
      random_(options.seed), game_(random_, *this) {
    timer2_.setObjectName(QStringLiteral("Timer2"));
    // Each tick first advances the music rotation, then re-reads its interval, so a rotation that
    // changes or ends its interval restarts or stops this timer.
    connect(&timer2_, &QTimer::timeout, this, [this] {
        if (options_.sound) options_.sound->musicRotationTick();
        followMusicTimer();
    });
    // The hall of fame lives beside the save slots; the end of a career
    // starts the credits and ends the program.
    game_.career.hofDir = workDir_.toStdString();
    // The career calls back into the shell through these hooks when it ends.
    game_.career.hooks.startCredits = [this](Game&) { startCredits(); };
    game_.career.hooks.endProgram = [this](Game&) {
        // A relegated president leaves through his career's history: the
        // program ends once he closes it.
        if (game_.career.end == CareerEnd::Relegated && !quitting_) {
            // hide reads this flag: closing the history screen then calls quit. quitting_ is
            // checked so a quit already under way does not open another screen.
            quitAfterHistory_ = true;
            row(Screen::frmHistory).show(*this);
            return;
        }
        quit();
    };
    // Every screen but the title and the main screen stands in front of the
    // screen it came from, else of the main screen.
    GameScreen::setOpenerRule([this](const GameScreen& shown) -> QWidget* {
        // The title and the main screen get no opener and stand on their own. Any other screen
        // goes in front of the last screen on view other than itself, else in front of the main
        // screen. That fallback is null when the main screen was never built.
        if (&shown == built(Screen::frmMainW) || &shown == built(Screen::FrmTeamOwner))
            return nullptr;
        if (QWidget* w = onView(&shown)) return w;
        return built(Screen::FrmTeamOwner);
    });
    // Without options.autosave the career's autosave folder is left as it is.
    if (options.autosave) game_.career.autosaveDir = workDir_.toStdString();
}

Shell::~Shell() {
    // The rule captures this, so it is cleared before the shell is gone.
    GameScreen::setOpenerRule({});
}

QWidget* Shell::onView(const QWidget* except) const {
    return GameScreen::lastOnView(except);
}

QWidget* Shell::boxParent() {
    // The last screen on view is the parent. Otherwise a main screen already built is brought up
    // and used; it is never built here just for a box.
    if (QWidget* w = onView(nullptr)) return w;
    // A box never floats alone on the desktop: with no screen on view (the
    // match window just closed) the main screen comes up behind it.
    if (built(Screen::FrmTeamOwner)) {
        bringUp<Screen::FrmTeamOwner>(*this);
        return built(Screen::FrmTeamOwner);
    }
    // With no main screen built, the title is the parent; if that too was never built the box has
    // none.
    return built(Screen::frmMainW);
}

void Shell::start() {
    // The first skin comes from conditFor(40), as no game condition exists yet. frmMainW() builds
    // the title here.
    setSkinFolder(qs(zelvoria::skinFolder(conditFor(40))));
    FrmMainW* title = frmMainW();
    // While the title's picture is read on another thread, the type is
    // loaded here, which its first words would otherwise wait for.
    QFontMetrics(title->font()).height();
    title->show();
    titleLoad(game_);
    // Music switched off in an earlier run stays off.
    if (!preferences_.music && options_.sound && options_.sound->Nomu() == 0)
        options_.sound->toggleMusic();
    // Called after the possible toggle, so the rotation timer matches the music state the run
    // starts with.
    followMusicTimer();
}

namespace {

// Pictures are loaded as the screen is built, so its first show is already in the current skin.
// Later skin changes reach it through redrawNow.
template <typename T> std::unique_ptr<GameScreen> make(Shell& shell) {
    auto screen = std::make_unique<T>(shell);
    screen->reloadPictures();
    return screen;
}

// A European draw screen, one class for the five stages.
template <int Stage> std::unique_ptr<GameScreen> makeUefa(Shell& shell) {
    // The stage number is the only thing that sets the five draw screens apart. frmUefa maps a
    // stage back to its Screen with drawScreen.
    auto screen = std::make_unique<FrmUefa>(shell, Stage);
    screen->reloadPictures();
    return screen;
}

// The Screen values index both the row table and screens_. The static_assert in row proves each
// index below kScreenCount names exactly one screen.
constexpr std::size_t indexOf(Screen screen) {
    return static_cast<std::size_t>(screen);
}

} // namespace

template <Screen S> void Shell::bringUp(Shell& shell) {
    // screen() builds the screen on first use, so a screen need not exist before it is brought up.
    GameScreen* w = shell.screen(S);
    w->show();
    w->raise();
    w->activateWindow();
}

template <Screen S> void Shell::takeDown(Shell& shell) {
    // Unlike bringUp, this and leaveBy never build: a screen that was never made has nothing to
    // hide or leave.
    if (GameScreen* w = shell.built(S)) w->hide();
}

template <Screen S> void Shell::leaveBy(Shell& shell) {
    if (GameScreen* w = shell.built(S)) w->leave();
}

const Shell::ScreenRow& Shell::row(Screen screen) {
    using S = Screen;
    // One row per screen, in Screen order. By position, the fields are: the screen; its builder;
    // how it is shown; how it is hidden; its redraw on changes (null for none); the changes drawn
    // before it shows; whether it is application-modal; what its close box does (null for
    // nothing); and its help section (null for none).
    static constexpr std::array<ScreenRow, kScreenCount> kRows{{
        {S::frmMainW,
         make<FrmMainW>,
         bringUp<S::frmMainW>,
         takeDown<S::frmMainW>,
         nullptr,
         {},
         false,
         leaveBy<S::frmMainW>,
         "title"},
        {S::frmWelcome,
         make<FrmWelcome>,
         [](Shell& s) {
             // The welcome screen loads its content on every show, before it is raised.
             s.frmWelcome()->load();
             bringUp<S::frmWelcome>(s);
         },
         takeDown<S::frmWelcome>,
         nullptr,
         {},
         false,
         nullptr,
         "welcome"},
        {S::FrmTeamOwner,
         [](Shell& s) -> std::unique_ptr<GameScreen> {
             auto w = std::make_unique<FrmTeamOwner>(s);
             w->reloadPictures();
             // The main screen is refreshed whole once as it is built. Its Changes::all() below
             // also makes each later show redraw everything first.
             w->refresh(Changes::all());
             return w;
         },
         bringUp<S::FrmTeamOwner>, takeDown<S::FrmTeamOwner>,
         [](Shell& s, Changes what) { s.frmTeamOwner()->refresh(what); }, Changes::all(), false,
         [](Shell& s) {
             // The main screen's close box asks through quitGame, and the program ends only when
             // that returns true.
             if (quitGame(s.game())) s.quit();
         },
         "main"},
        {S::frmOptions,
         make<FrmOptions>,
         bringUp<S::frmOptions>,
         takeDown<S::frmOptions>,
         nullptr,
         {},
         false,
         leaveBy<S::frmOptions>,
         "options"},
        {S::frmSave,
         make<FrmSave>,
         [](Shell& s) { s.frmSave()->ProSave(); },
         takeDown<S::frmSave>,
         nullptr,
         {},
         false,
         leaveBy<S::frmSave>,
         "options"},
        {S::frmLoadGame,
         make<FrmLoadGame>,
         [](Shell& s) { s.frmLoadGame()->ProLoad(); },
         takeDown<S::frmLoadGame>,
         nullptr,
         {},
         false,
         leaveBy<S::frmLoadGame>,
         "options"},
        {S::Frmwait,
         [](Shell&) -> std::unique_ptr<GameScreen> { return std::make_unique<Frmwait>(); },
         [](Shell& s) {
             bringUp<S::Frmwait>(s);
             // The wait box must be on screen before the long action begins.
             QCoreApplication::processEvents();
         },
         takeDown<S::Frmwait>,
         nullptr,
         {},
         false,
         nullptr,
         nullptr},
        {S::frmSchedule,
         make<FrmSchedule>,
         [](Shell& s) { s.frmSchedule()->open(); },
         takeDown<S::frmSchedule>,
         nullptr,
         {},
         false,
         leaveBy<S::frmSchedule>,
         "schedule"},
        {S::frmFull,
         make<FrmFull>,
         [](Shell& s) { s.frmFull()->open(); },
         takeDown<S::frmFull>,
         nullptr,
         {},
         false,
         leaveBy<S::frmFull>,
         "schedule"},
        {S::frmTeampowers,
         make<FrmTeampowers>,
         [](Shell& s) { s.frmTeampowers()->open(); },
         takeDown<S::frmTeampowers>,
         nullptr,
         {},
         false,
         leaveBy<S::frmTeampowers>,
         "powers"},
        {S::frmLInfo,
         make<FrmLInfo>,
         bringUp<S::frmLInfo>,
         takeDown<S::frmLInfo>,
         nullptr,
         {},
         false,
         leaveBy<S::frmLInfo>,
         "powers"},
        {S::FrmMatchday,
         [](Shell& s) -> std::unique_ptr<GameScreen> {
             auto w = std::make_unique<FrmMatchday>(s);
             w->reloadPictures();
             // The tick comes from matchTickMs, already scaled by the saved match speed.
             w->setTickInterval(s.matchTickMs());
             return w;
         },
         [](Shell& s) { s.frmMatchday()->open(); },
         [](Shell& s) {
             // Hiding the match screen closes the match rather than only the window. Nothing
             // happens if it was never built.
             if (auto* m = s.builtAs<FrmMatchday>(S::FrmMatchday)) m->closeMatch();
         },
         [](Shell& s, Changes what) {
             // Only a Change::Match redraws it, and builtAs keeps a redraw from building the
             // screen.
             if (!what.has(Change::Match)) return;
             if (auto* m = s.builtAs<FrmMatchday>(S::FrmMatchday)) m->refresh();
         },
         {},
         false,
         nullptr,
         "match"},
        {S::frmNews,
         make<FrmNews>,
         [](Shell& s) { s.frmNews()->open(); },
         takeDown<S::frmNews>,
         nullptr,
         {},
         false,
         leaveBy<S::frmNews>,
         "news"},
        // The goal window belongs to the match screen.
        {S::frmGoal,
         nullptr,
         [](Shell& s) { s.frmMatchday()->frmGoal()->show(); },
         [](Shell& s) {
             // The goal window has no builder of its own. Showing it goes through frmMatchday(),
             // which builds the match screen if needed, while hiding touches only a match screen
             // already built.
             if (auto* m = s.builtAs<FrmMatchday>(S::FrmMatchday)) m->frmGoal()->hide();
         },
         nullptr,
         {},
         false,
         nullptr,
         "match"},
        {S::frmPrison,
         make<FrmPrison>,
         [](Shell& s) { s.frmPrison()->open(); },
         takeDown<S::frmPrison>,
         [](Shell& s, Changes) {
             // Any change refreshes the prison screen, but only while it is on view; a hidden one
             // is left as it is.
             auto* p = s.builtAs<FrmPrison>(S::frmPrison);
             if (p && p->isVisible()) p->refresh();
         },
         {},
         false,
         nullptr,
         "end"},
        {S::frmPrepar,
         make<FrmPrepar>,
         [](Shell& s) { s.frmPrepar()->open(); },
         takeDown<S::frmPrepar>,
         nullptr,
         {},
         false,
         leaveBy<S::frmPrepar>,
         "prepar"},
        {S::frmScore,
         make<FrmScore>,
         [](Shell& s) { s.frmScore()->open(); },
         takeDown<S::frmScore>,
         nullptr,
         {},
         false,
         leaveBy<S::frmScore>,
         "score"},
        // The entries are filled as the screen comes up, and the end of a
        // career redraws everything once they are in.
        {S::frmHof,
         make<FrmHof>,
         [](Shell& s) { s.frmHof()->open(); },
         takeDown<S::frmHof>,
         [](Shell& s, Changes) {
             // Like the prison screen, the hall of fame refreshes on a change of any kind, and
             // only while visible.
             auto* h = s.builtAs<FrmHof>(S::frmHof);
             if (h && h->isVisible()) h->refresh();
         },
         {},
         false,
         leaveBy<S::frmHof>,
         "score"},
        {S::frmFina,
         make<FrmFina>,
         [](Shell& s) { s.frmFina()->open(); },
         takeDown<S::frmFina>,
         nullptr,
         {},
         false,
         leaveBy<S::frmFina>,
         "finance"},
        {S::frmEdit,
         make<FrmEdit>,
         [](Shell& s) {
             // The editor loads its data on every show, before it is raised.
             s.frmEdit()->load();
             bringUp<S::frmEdit>(s);
         },
         takeDown<S::frmEdit>,
         nullptr,
         {},
         false,
         leaveBy<S::frmEdit>,
         "editor"},
        // The stadium, the fans and the sponsor redraw their figures while
        // they are open.
        {S::frmStadium,
         make<FrmStadium>,
         [](Shell& s) { s.frmStadium()->open(); },
         takeDown<S::frmStadium>,
         [](Shell& s, Changes) {
             // The stadium, fans and draw screens share this pattern: any change, only while
             // visible, never building.
             auto* w = s.builtAs<FrmStadium>(S::frmStadium);
             if (w && w->isVisible()) w->refresh();
         },
         {},
         false,
         leaveBy<S::frmStadium>,
         "stadium"},
        {S::FrmFanClub,
         make<FrmFanClub>,
         [](Shell& s) { s.frmFanClub()->open(); },
         takeDown<S::FrmFanClub>,
         [](Shell& s, Changes) {
             auto* w = s.builtAs<FrmFanClub>(S::FrmFanClub);
             if (w && w->isVisible()) w->refresh();
         },
         {},
         false,
         leaveBy<S::FrmFanClub>,
         "fans"},
        {S::frmGive,
         make<FrmGive>,
         [](Shell& s) { s.frmGive()->open(); },
         takeDown<S::frmGive>,
         nullptr,
         {},
         false,
         leaveBy<S::frmGive>,
         "fans"},
        {S::frmSponsor,
         make<FrmSponsor>,
         [](Shell& s) { s.frmSponsor()->open(); },
         takeDown<S::frmSponsor>,
         nullptr,
         {},
         false,
         leaveBy<S::frmSponsor>,
         "sponsor"},
        // The blackmailer and the court have no way out but their buttons.
        {S::frmAgent,
         make<FrmAgent>,
         bringUp<S::frmAgent>,
         takeDown<S::frmAgent>,
         nullptr,
         {},
         false,
         nullptr,
         "agent"},
        {S::frmTrial,
         make<FrmTrial>,
         [](Shell& s) { s.frmTrial()->open(); },
         takeDown<S::frmTrial>,
         nullptr,
         {},
         false,
         nullptr,
         "trial"},
        {S::frmDisaster,
         make<FrmDisaster>,
         [](Shell& s) { s.frmDisaster()->open(); },
         takeDown<S::frmDisaster>,
         nullptr,
         {},
         false,
         leaveBy<S::frmDisaster>,
         "urgent"},
        {S::FrmInformer,
         make<FrmInformer>,
         bringUp<S::FrmInformer>,
         takeDown<S::FrmInformer>,
         nullptr,
         {},
         false,
         leaveBy<S::FrmInformer>,
         "urgent"},
        {S::frmloan,
         make<FrmLoan>,
         [](Shell& s) { s.frmLoan()->open(); },
         takeDown<S::frmloan>,
         nullptr,
         {},
         false,
         leaveBy<S::frmloan>,
         "loan"},
        // The offer to sell a match waits for its answer: no other window,
        // no close box.
        {S::frmPlease,
         make<FrmPlease>,
         [](Shell& s) { s.frmPlease()->open(); },
         takeDown<S::frmPlease>,
         nullptr,
         {},
         true,
         nullptr,
         "please"},
        {S::frmUefa1,
         makeUefa<1>,
         [](Shell& s) { s.frmUefa(1)->open(); },
         takeDown<S::frmUefa1>,
         [](Shell& s, Changes) {
             // Each draw stage redraws only its own screen, found by its fixed Screen id.
             auto* w = s.builtAs<FrmUefa>(S::frmUefa1);
             if (w && w->isVisible()) w->refresh();
         },
         {},
         false,
         leaveBy<S::frmUefa1>,
         "europe"},
        {S::frmUefa2,
         makeUefa<2>,
         [](Shell& s) { s.frmUefa(2)->open(); },
         takeDown<S::frmUefa2>,
         [](Shell& s, Changes) {
             auto* w = s.builtAs<FrmUefa>(S::frmUefa2);
             if (w && w->isVisible()) w->refresh();
         },
         {},
         false,
         leaveBy<S::frmUefa2>,
         "europe"},
        {S::frmUefa3,
         makeUefa<3>,
         [](Shell& s) { s.frmUefa(3)->open(); },
         takeDown<S::frmUefa3>,
         [](Shell& s, Changes) {
             auto* w = s.builtAs<FrmUefa>(S::frmUefa3);
             if (w && w->isVisible()) w->refresh();
         },
         {},
         false,
         leaveBy<S::frmUefa3>,
         "europe"},
        {S::frmUefa4,
         makeUefa<4>,
         [](Shell& s) { s.frmUefa(4)->open(); },
         takeDown<S::frmUefa4>,
         [](Shell& s, Changes) {
             auto* w = s.builtAs<FrmUefa>(S::frmUefa4);
             if (w && w->isVisible()) w->refresh();
         },
         {},
         false,
         leaveBy<S::frmUefa4>,
         "europe"},
        {S::frmUefa5,
         makeUefa<5>,
         [](Shell& s) { s.frmUefa(5)->open(); },
         takeDown<S::frmUefa5>,
         [](Shell& s, Changes) {
             auto* w = s.builtAs<FrmUefa>(S::frmUefa5);
             if (w && w->isVisible()) w->refresh();
         },
         {},
         false,
         leaveBy<S::frmUefa5>,
         "europe"},
        {S::frmCl, make<FrmCl>, [](Shell& s) { s.frmCl()->open(); }, takeDown<S::frmCl>,
         [](Shell& s, Changes) { s.frmCl()->refresh(); }, Changes(Change::Power), false,
         leaveBy<S::frmCl>, "europe"},
        {S::frmCup,
         [](Shell& s) -> std::unique_ptr<GameScreen> {
             // Both cup screens are FrmCup; the Screen id passed in is the only difference between
             // them.
             auto w = std::make_unique<FrmCup>(s, Screen::frmCup);
             w->reloadPictures();
             return w;
         },
         [](Shell& s) { s.frmCup()->open(); },
         takeDown<S::frmCup>,
         nullptr,
         {},
         false,
         leaveBy<S::frmCup>,
         "europe"},
        {S::frmCupU,
         [](Shell& s) -> std::unique_ptr<GameScreen> {
             auto w = std::make_unique<FrmCup>(s, Screen::frmCupU);
             w->reloadPictures();
             return w;
         },
         [](Shell& s) { s.frmCupU()->open(); },
         takeDown<S::frmCupU>,
         nullptr,
         {},
         false,
         leaveBy<S::frmCupU>,
         "europe"},
        {S::frmHistory,
         make<FrmHistory>,
         [](Shell& s) { s.frmHistory()->open(); },
         takeDown<S::frmHistory>,
         nullptr,
         {},
         false,
         leaveBy<S::frmHistory>,
         "history"},
    }};
    // Exactly one row per screen, each at the place of its screen.
    static_assert([] {
        // At compile time, this checks that the row at each position names the screen of that
        // index and can be shown and hidden. So row(s).show and row(s).hide are called below
        // without a null check.
        for (std::size_t i = 0; i < kRows.size(); ++i)
            if (indexOf(kRows[i].screen) != i || !kRows[i].show || !kRows[i].hide) return false;
        return true;
    }());
    return kRows[indexOf(screen)];
}

// Never builds. It returns null for a screen not yet made, and always for the goal window, whose
// slot is never filled.
GameScreen* Shell::built(Screen s) const {
    return screens_[indexOf(s)].get();
}

GameScreen* Shell::screen(Screen s) {
    // A screen is built once and kept in its slot. Nothing here empties the slot, so the same
    // widget serves every later show.
    std::unique_ptr<GameScreen>& slot = screens_[indexOf(s)];
    if (!slot) {
        const ScreenRow& r = row(s);
        // Only the goal window's row has no builder, so asking for it gives null.
        if (!r.build) return nullptr;
        slot = r.build(*this);
        // A screen that stands in front of another is a dialog to the window
        // manager, which keeps it above the window it belongs to.
        if (s != Screen::frmMainW && s != Screen::FrmTeamOwner)
            slot->setWindowFlags((slot->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        // Only the offer to sell a match sets modal in its row, so only it blocks every other
        // window.
        if (r.modal) slot->setWindowModality(Qt::ApplicationModal);
        // The close box runs the row's close action through closeRequested, looked up by this
        // screen's id.
        slot->setCloseAction([this, s] { closeRequested(s); });
        if (r.help) slot->setHelpSection(QString::fromLatin1(r.help));
    }
    return slot.get();
}

FrmMainW* Shell::frmMainW() {
    return as<FrmMainW>(Screen::frmMainW);
}
FrmWelcome* Shell::frmWelcome() {
    return as<FrmWelcome>(Screen::frmWelcome);
}
FrmTeamOwner* Shell::frmTeamOwner() {
    return as<FrmTeamOwner>(Screen::FrmTeamOwner);
}
FrmOptions* Shell::frmOptions() {
    return as<FrmOptions>(Screen::frmOptions);
}
FrmSave* Shell::frmSave() {
    return as<FrmSave>(Screen::frmSave);
}
FrmLoadGame* Shell::frmLoadGame() {
    return as<FrmLoadGame>(Screen::frmLoadGame);
}
Frmwait* Shell::frmwait() {
    return as<Frmwait>(Screen::Frmwait);
}
FrmSchedule* Shell::frmSchedule() {
    return as<FrmSchedule>(Screen::frmSchedule);
}
FrmFull* Shell::frmFull() {
    return as<FrmFull>(Screen::frmFull);
}
FrmTeampowers* Shell::frmTeampowers() {
    return as<FrmTeampowers>(Screen::frmTeampowers);
}
FrmLInfo* Shell::frmLInfo() {
    return as<FrmLInfo>(Screen::frmLInfo);
}
FrmMatchday* Shell::frmMatchday() {
    return as<FrmMatchday>(Screen::FrmMatchday);
}
FrmNews* Shell::frmNews() {
    return as<FrmNews>(Screen::frmNews);
}
FrmPrison* Shell::frmPrison() {
    return as<FrmPrison>(Screen::frmPrison);
}
FrmFina* Shell::frmFina() {
    return as<FrmFina>(Screen::frmFina);
}
FrmEdit* Shell::frmEdit() {
    return as<FrmEdit>(Screen::frmEdit);
}
FrmStadium* Shell::frmStadium() {
    return as<FrmStadium>(Screen::frmStadium);
}
FrmFanClub* Shell::frmFanClub() {
    return as<FrmFanClub>(Screen::FrmFanClub);
}
FrmGive* Shell::frmGive() {
    return as<FrmGive>(Screen::frmGive);
}
FrmCl* Shell::frmCl() {
    return as<FrmCl>(Screen::frmCl);
}

FrmCup* Shell::frmCup() {
    return as<FrmCup>(Screen::frmCup);
}

// Both cup accessors return FrmCup; only the screen id differs.
FrmCup* Shell::frmCupU() {
    return as<FrmCup>(Screen::frmCupU);
}

FrmSponsor* Shell::frmSponsor() {
    return as<FrmSponsor>(Screen::frmSponsor);
}
FrmAgent* Shell::frmAgent() {
    return as<FrmAgent>(Screen::frmAgent);
}
FrmTrial* Shell::frmTrial() {
    return as<FrmTrial>(Screen::frmTrial);
}
FrmDisaster* Shell::frmDisaster() {
    return as<FrmDisaster>(Screen::frmDisaster);
}
FrmInformer* Shell::frmInformer() {
    return as<FrmInformer>(Screen::FrmInformer);
}
FrmLoan* Shell::frmLoan() {
    return as<FrmLoan>(Screen::frmloan);
}
FrmPlease* Shell::frmPlease() {
    return as<FrmPlease>(Screen::frmPlease);
}
FrmUefa* Shell::frmUefa(int stage) {
    // The stage goes through drawScreen to one of the five draw screen ids.
    return as<FrmUefa>(drawScreen(stage));
}
FrmPrepar* Shell::frmPrepar() {
    return as<FrmPrepar>(Screen::frmPrepar);
}
FrmScore* Shell::frmScore() {
    return as<FrmScore>(Screen::frmScore);
}
FrmHof* Shell::frmHof() {
    return as<FrmHof>(Screen::frmHof);
}
FrmHistory* Shell::frmHistory() {
    return as<FrmHistory>(Screen::frmHistory);
}

void Shell::setMatchTickMs(int milliseconds) {
    // The base minute is kept unscaled. A built match screen gets the scaled tick at once, and a
    // later build reads it through matchTickMs.
    options_.matchTickMs = milliseconds;
    if (auto* m = builtAs<FrmMatchday>(Screen::FrmMatchday)) m->setTickInterval(matchTickMs());
}

int Shell::matchTickMs() const {
    // For example, a base of 1000 ms gives 1000·2/4 = 500 ms at speed 4 (2×), and 2000 ms at speed
    // 1 (½×).
    return matchTickAt(options_.matchTickMs, preferences_.matchSpeed);
}

void Shell::setMatchSpeed(int halves) {
    // Stored as given, without a check against kMatchSpeeds; on the next start, loadPreferences
    // keeps only an offered value.
    preferences_.matchSpeed = halves;
    if (options_.rememberOptions) savePreferences(preferences_);
    if (auto* m = builtAs<FrmMatchday>(Screen::FrmMatchday)) m->setTickInterval(matchTickMs());
}

BoxAnswer Shell::box(Question id, BoxIcon icon, BoxButtons buttons, const std::string& title,
                     const std::string& text) {
    // A game that is ending asks nothing more: the box's escape answer.
    if (quitting_) {
        // Each button set gets its escape answer at once, without a window: Ok for Ok alone, No
        // for Yes/No, and Cancel for the sets with a Cancel.
        switch (buttons) {
        case BoxButtons::Ok:
            return BoxAnswer::Ok;
        case BoxButtons::OkCancel:
        case BoxButtons::YesNoCancel:
            return BoxAnswer::Cancel;
        case BoxButtons::YesNo:
            return BoxAnswer::No;
        }
    }
    // A box never opens over labels that are behind the record.
    redrawNow();
    // The match clock stands still while a box is open: a box of the match,
    // or one of a European match day's boxes over the screen before kick-off.
    auto* match = builtAs<FrmMatchday>(Screen::FrmMatchday);
    // builtAs leaves the match screen unbuilt when no match was ever opened. followClock is called
    // once the box is answered.
    if (match) match->clock().stop();
    // Enter never ends a game unsaved.
    const BoxAnswer byEnter = id == Question::QuitGame ? BoxAnswer::No : BoxAnswer::Ok;
    // askBox waits for the answer. boxParent may bring the main screen up before it opens.
    const BoxAnswer answer = askBox(boxParent(), &icon, buttons, qs(title), qs(text), byEnter);
    if (match) match->followClock();
    // The screen on view takes the focus back from the box (a screen that
    // came up while the box was open among them).
    if (QWidget* w = quitting_ ? nullptr : onView(nullptr)) {
        w->raise();
        w->activateWindow();
    }
    return answer;
}

void Shell::show(Screen s) {
    if (quitting_) return;
    // The wait box comes before a skin rebuild: a stadium whose condition has
    // moved to another skin folder has its pictures decoded while it shows.
    if (s == Screen::Frmwait) prepareSkin(qs(zelvoria::skinFolder(conditFor(game_.s.condition))));
    const ScreenRow& r = row(s);
    // The changes this row wants before it shows are merged into pending_ and drawn now, so the
    // screen comes up current.
    pending_ |= r.onShow;
    redrawNow();
    r.show(*this);
    // Showing the main screen ends a hold set by hide, without hiding it. A hide then show around
    // a skin rebuild thus leaves the main screen on view, repainting again.
    if (s == Screen::FrmTeamOwner) releaseMain(false);
    // The farewell of a career that ended in prison, by murder or in
    // bankruptcy, or that was completed, brings the career's history along.
    const bool farewell = (s == Screen::frmPrison && gameOver(game_)) ||
                          (s == Screen::frmHof && game_.career.end == CareerEnd::Complete);
    // The row's own show opens the history, bypassing show() and its onShow merge.
    if (farewell) row(Screen::frmHistory).show(*this);
}

void Shell::hide(Screen s) {
    // The main screen is hidden before a skin rebuild and shown again after
    // it. Unmapped, the window would leave a blank where it stood; it stays
    // on view instead, frozen in the old skin, and is painted once in the new.
    if (s == Screen::FrmTeamOwner && !mainHeld_) {
        GameScreen* main = built(s);
        // A rebuild is coming when the skin folder for the game's current condition differs from
        // the folder in use.
        const bool rebuildComing =
            qs(zelvoria::skinFolder(conditFor(game_.s.condition))) != skinFolder();
        if (main && main->isVisible() && rebuildComing) {
            mainHeld_ = true;
            main->setUpdatesEnabled(false);
            // The release is queued. If show(FrmTeamOwner) runs first, releaseMain(false) clears
            // the hold and this call returns at once. Otherwise it hides the main screen and turns
            // updates back on.
            QMetaObject::invokeMethod(
                this, [this] { releaseMain(true); }, Qt::QueuedConnection);
            // Returning here also skips postAutosave, as the main screen has not really gone.
            return;
        }
    }
    // Any hold still standing is released, hiding the window, before the row's own hide.
    if (s == Screen::FrmTeamOwner) releaseMain(true);
    row(s).hide(*this);
    if (s == Screen::frmHistory && quitAfterHistory_) {
        // quit hides every window, so the autosave check is skipped.
        quit();
        return;
    }
    // A screen going away may leave the main screen alone on view, which is when autosaveWhenIdle
    // can save.
    postAutosave();
}

void Shell::releaseMain(bool hide) {
    // Does nothing unless hide put a hold on the main screen. With hide false, the window stays on
    // view and only resumes painting.
    if (!mainHeld_) return;
    mainHeld_ = false;
    GameScreen* main = built(Screen::FrmTeamOwner);
    if (!main) return;
    if (hide) main->hide();
    main->setUpdatesEnabled(true);
}

void Shell::cue(Cue c) {
    if (options_.sound) options_.sound->play(c);
}

void Shell::changed(Changes what) {
    // Changes collect in pending_ until the posted redraw draws them together, so many calls
    // within one action post one redraw.
    pending_ |= what;
    if (pending_.empty() || redrawPosted_) return;
    // Posted, so the redraw comes with the next turn of the event loop, after
    // whatever else the action that changed the record still changes.
    redrawPosted_ = true;
    QMetaObject::invokeMethod(
        this, [this] { redrawNow(); }, Qt::QueuedConnection);
}

void Shell::redrawNow() {
    // Both are cleared before any screen redraws, so a change made by a redraw handler posts a
    // fresh redraw and is not lost.
    redrawPosted_ = false;
    const Changes what = pending_;
    pending_ = {};
    if (what.empty()) return;
    // A screen on view during a skin change is painted once, whole, in the
    // new skin: never half in the old one.
    std::vector<QWidget*> held;
    // Only screens on view that still update are held. A main screen already frozen by hide is
    // left to releaseMain.
    if (what.has(Change::Skin)) {
        for (auto& w : screens_)
            if (w && w->isVisible() && w->updatesEnabled()) {
                w->setUpdatesEnabled(false);
                held.push_back(w.get());
            }
        setSkinFolder(qs(zelvoria::skinFolder(game_.s.Condit)));
        // Every built screen reloads its pictures, hidden ones too, so each is in the new skin
        // when it next comes up.
        for (auto& w : screens_)
            if (w) w->reloadPictures();
    }
    // Every row is offered the changes. Rows with a null redraw skip them, and each handler picks
    // the changes it cares about.
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const ScreenRow& r = row(static_cast<Screen>(i));
        if (r.redraw) r.redraw(*this, what);
    }
    // Updates resume only after all the redraws, so a held screen repaints once, whole.
    for (QWidget* w : held)
        w->setUpdatesEnabled(true);
    postAutosave();
}

void Shell::postAutosave() {
    // At most one autosave attempt is queued at a time, and none while the game has nothing
    // pending.
    if (autosavePosted_ || !autosavePending(game_)) return;
    autosavePosted_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The flag is cleared before trying, so a later hide or redraw can queue again if this
            // attempt is put off.
            autosavePosted_ = false;
            autosaveWhenIdle();
        },
        Qt::QueuedConnection);
}

void Shell::autosaveWhenIdle() {
    // Saves only when no modal window is up and the main screen is visible and alone. Otherwise
    // the next hide or redraw queues another try.
    if (quitting_ || !autosavePending(game_) || QApplication::activeModalWidget()) return;
    GameScreen* main = built(Screen::FrmTeamOwner);
    if (!main || !main->isVisible()) return;
    for (std::size_t i = 0; i < kScreenCount; ++i) {
        const GameScreen* w = screens_[i].get();
        if (w && w != main && w->isVisible()) return; // the next hide looks again
    }
    // An empty result means the save went through or was not due; a filled one holds the message
    // shown below.
    const auto error = autosaveIfDue(game_);
    // The warning shows once per run of failures: autosaveFailed_ stays true until an attempt
    // without error, so repeated failures are not announced each time.
    if (error && !autosaveFailed_) {
        box(Question::SaveFailed, BoxIcon::Warning, BoxButtons::Ok, "Αυτόματη αποθήκευση",
            *error + " Η αυτόματη αποθήκευση δεν έγινε· η προηγούμενη έμεινε όπως ήταν.");
    }
    autosaveFailed_ = error.has_value();
}

void Shell::loadFromTitle() {
    kubi(game_);
    frmLoadGame()->ProLoadFromTitle();
}

void Shell::startDefaultGame() {
    // The wait box comes first, and show(Frmwait) also prepares the skin. The world is built only
    // after the delay, once the box is on screen.
    show(Screen::Frmwait);
    afterWait([this] { startDefaultWorld(game_); });
}

void Shell::afterWait(std::function<void()> action) {
    // The timer is parented to the shell, so a waiting action is dropped if the shell is
    // destroyed.
    QTimer::singleShot(options_.waitDelayMs, this, std::move(action));
}

void Shell::musicSwitch() {
    if (options_.sound) options_.sound->toggleMusic();
    // The preference flips even without a sound system, so the saved choice follows the player's
    // switch.
    preferences_.music = !preferences_.music;
    if (options_.rememberOptions) savePreferences(preferences_);
    followMusicTimer();
}

void Shell::followMusicTimer() {
    const int interval = options_.sound ? options_.sound->rotationIntervalMs() : 0;
    // No sound system, or an interval of 0 or less, stops the timer. It restarts only when stopped
    // or when the interval changed, so a running rotation keeps its phase.
    if (interval <= 0) {
        timer2_.stop();
    } else if (!timer2_.isActive() || timer2_.interval() != interval) {
        timer2_.start(interval);
    }
}

void Shell::startCredits() {
    const QString program = FrmMainW::creditsProgram();
    // When given, options_.startProgram receives the program name and no process is started here.
    if (options_.startProgram)
        options_.startProgram(program);
    else
        QProcess::startDetached(program, FrmMainW::creditsArguments());
}

void Shell::closeRequested(Screen s) {
    // Rows with a null close, such as the blackmailer, the court and the offer to sell a match,
    // run nothing when their close box is used.
    if (const auto close = row(s).close) close(*this);
}

void Shell::quit() {
    // quitting_ is set first, so every box asked during the hides or onQuit returns its escape
    // answer and show does nothing.
    quitting_ = true;
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    if (options_.onQuit)
        options_.onQuit();
    else
        // exit, not quit: quit asks every window to close first, and the
        // game's windows refuse a close they are not asked by the player.
        QCoreApplication::exit(0);
}

} // namespace zelvoria::ui
