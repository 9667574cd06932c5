// SPDX-License-Identifier: GPL-3.0-or-later
// zelvoria-screenshots: the pictures a software centre shows of the game,
// taken from the real screens on Qt's offscreen platform at scale 2.
//
//   zelvoria-screenshots DATA_DIR OUT_DIR [SEED]
//
// A seeded game goes from the title screen through the welcome screen to the
// main screen, plays its first league match (promising the players the
// largest bonus at half time) to the final whistle and on to
// the newspaper, comes back to the main screen of week 2 and, as a club that
// qualified for the UEFA cup, opens the cup's draw. Each screen is written as
// OUT_DIR/<name>.png: title, main, match, newspaper, europe. Every box on the
// way is answered as a player going on would (OK, else Yes). Exit status 1
// when a screen was not reached or a picture was not written.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>

#include "core/europe/draws.h"
#include "core/host.h"
#include "ui/frm_main_w.h"
#include "ui/frm_matchday.h"
#include "ui/frm_news.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_uefa.h"
#include "ui/frm_welcome.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace {

using namespace zelvoria;

// The game's seed unless one is given: a first match with a goal in it.
constexpr std::uint64_t kSeed = 6;

// What to do once when a box with this text opens, before it is answered:
// the match screen is taken behind its full-time box, from within the box's
// own event loop.
QString boxToMeet;
std::function<void()> atBox;

// Answers the open message box, once it is up, with OK, else Yes, else its
// first button.
void answerBoxes() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->property("answered").toBool()) return;
    if (atBox && box->text() == boxToMeet) std::exchange(atBox, nullptr)();
    const QList<QAbstractButton*> buttons = box->buttons();
    if (buttons.isEmpty()) return;
    QAbstractButton* chosen = buttons.front();
    for (const QString& wanted : {QStringLiteral("Ναι"), QStringLiteral("Εντάξει")})
        for (QAbstractButton* b : buttons)
            if (b->text() == wanted) chosen = b;
    box->setProperty("answered", true);
    QTimer::singleShot(0, chosen, [chosen] { chosen->click(); });
}

// Runs the event loop until the condition holds with no box open; false
// after 60 seconds.
bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!(condition() && !QApplication::activeModalWidget())) {
        if (clock.elapsed() > 60000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    QCoreApplication::sendPostedEvents();
    return true;
}

bool click(QWidget* screen, const char* name) {
    auto* button = screen->findChild<QAbstractButton*>(QString::fromLatin1(name));
    if (!button || !button->isEnabled()) {
        std::fprintf(stderr, "zelvoria-screenshots: no button %s on %s\n", name,
                     qPrintable(screen->objectName()));
        return false;
    }
    button->click();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bool seedOk = true;
    const std::uint64_t seed = argc == 4 ? QByteArray(argv[3]).toULongLong(&seedOk) : kSeed;
    if (argc < 3 || argc > 4 || !seedOk) {
        std::fprintf(stderr, "Usage: zelvoria-screenshots DATA_DIR OUT_DIR [SEED]\n");
        return 2;
    }
    const QString dataDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "zelvoria-screenshots: cannot create %s\n", argv[2]);
        return 1;
    }

    ui::setScale(2.0);
    ui::setDataDir(dataDir);
    QTemporaryDir saves;
    ui::Shell::Options options;
    options.seed = seed;
    options.waitDelayMs = 0;
    options.matchTickMs = 1;
    options.workDir = saves.path();
    options.onQuit = [] {};
    options.startProgram = [](const QString&) {};
    ui::Shell shell(options);

    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, &answerer, answerBoxes);
    answerer.start(5);

    int failures = 0;
    const auto write = [&](const char* name, QWidget* screen) {
        const QString file = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        if (!screen->grab().save(file, "PNG")) {
            std::fprintf(stderr, "zelvoria-screenshots: cannot write %s\n", qPrintable(file));
            ++failures;
            return false;
        }
        std::printf("%s\n", qPrintable(file));
        std::fflush(stdout);
        return true;
    };
    // Waits for the screen, then writes its picture.
    const auto take = [&](const char* name, QWidget* screen, const std::function<bool()>& ready) {
        if (!waitFor([&] { return screen->isVisible() && ready(); })) {
            std::fprintf(stderr, "zelvoria-screenshots: the %s screen was not reached\n", name);
            ++failures;
            return false;
        }
        return write(name, screen);
    };
    const auto always = [] { return true; };

    shell.start();
    if (!take("title", shell.frmMainW(), always)) return 1;

    // A new game with the welcome screen's choices.
    if (!click(shell.frmMainW(), "Image3")) return 1;
    if (!waitFor([&] { return shell.frmWelcome()->isVisible(); })) return 1;
    if (!click(shell.frmWelcome(), "b26")) return 1;
    if (!waitFor([&] { return shell.frmTeamOwner()->isVisible(); })) return 1;

    // The first league match: half time left at once, the screen taken at
    // the final whistle, behind its box.
    if (!click(shell.frmTeamOwner(), "b16")) return 1;
    ui::FrmMatchday* matchday = shell.frmMatchday();
    const auto clockAt = [matchday](int minute) {
        const LiveMatch* match = matchday->match();
        return match && match->minute() == minute && !match->clockRunning();
    };
    if (!waitFor([&] { return matchday->isVisible() && clockAt(45); })) return 1;
    // At half time the president promises the players the largest bonus.
    if (!click(matchday, "b39")) return 1;
    ui::FrmAdorders* room = matchday->frmAdorders();
    room->list()->setCurrentRow(room->list()->count() - 1);
    if (!click(room, "b55")) return 1;
    bool takenAtFullTime = false;
    boxToMeet = QStringLiteral("Τέλος του ματς.");
    atBox = [&] {
        takenAtFullTime = clockAt(90) && write("match", matchday);
        std::printf("full time %d-%d\n", static_cast<int>(shell.game().s.myscor),
                    static_cast<int>(shell.game().s.vsscor));
    };
    if (!click(matchday, "b43")) return 1;

    // The newspaper.
    ui::FrmNews* news = shell.frmNews();
    if (!take("newspaper", news, always)) return 1;
    if (!takenAtFullTime) {
        std::fprintf(stderr, "zelvoria-screenshots: the match was not taken at full time\n");
        return 1;
    }
    news->command1()->click();
    if (!take("main", shell.frmTeamOwner(), always)) return 1;

    // The club qualified for the UEFA cup: the first stage drawn, its draw
    // opened from the main screen.
    Game& game = shell.game();
    game.s.Europe = 2;
    game.s.condition = 90;
    Uefa(game);
    game.host->changed(Change::NextEvent);
    if (!waitFor(always) || !click(shell.frmTeamOwner(), "b8")) return 1;
    take("europe", shell.frmUefa(1), always);

    return failures == 0 ? 0 : 1;
}
