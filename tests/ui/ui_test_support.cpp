// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextBrowser>

#include "core/setup/new_game.h"
#include "ui/frm_main_w.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/game_screen.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui::test {

// Builds the game with seed 1, no wait delay, the recording sound layer and the temporary folder,
// then starts it. adjust runs after these defaults are filled in, so it can override any of them.
// The scale and the data folder are set before the sound system and the shell are built.
ShellFixture::ShellFixture(const QString& dataDir, double factor,
                           const std::function<void(Shell::Options&)>& adjust) {
    setScale(factor);
    setDataDir(dataDir);
    // The fixture keeps the sound system and lends the game only a raw pointer. It is declared
    // before shell, so it outlives the game either way.
    sound = std::make_unique<audio::SoundSystem>(backend, musicRandom, dataDir.toStdString());
    Shell::Options options;
    options.seed = 1;
    options.sound = sound.get();
    options.waitDelayMs = 0;
    options.workDir = workDir.path();
    options.onQuit = [this] { ++quits; };
    // No program is ever started from a test: the call is written down.
    options.startProgram = [this](const QString& program) { started << program; };
    if (adjust) adjust(options);
    shell = std::make_unique<Shell>(options);
    shell->start();
}

// The shell is destroyed before the scale goes back to 1.0, so the next fixture starts from the
// normal factor.
ShellFixture::~ShellFixture() {
    shell.reset();
    setScale(1.0);
}

// Image3 leads from the title through the wait box. waitUntil runs the event loop until the
// welcome screen is shown, for up to five seconds by default.
void ShellFixture::reachWelcome() {
    clickButton(shell->frmMainW(), QStringLiteral("Image3"));
    ASSERT_TRUE(waitUntil([this] { return shell->frmWelcome()->isVisible(); }));
}

// The first box after b26 gets OK whatever its text. The answerer's timer must already be polling,
// because the box runs its own nested loop inside the click.
void ShellFixture::reachMainScreen(BoxAnswerer& boxes) {
    reachWelcome();
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(shell->frmWelcome(), QStringLiteral("b26"));
}

// Unlike reachMainScreen, this checks the warning text. clear() empties the record so that seen()
// in a test holds only that test's boxes.
MainScreenFixture::MainScreenFixture() {
    f.reachWelcome();
    boxes.expect(qs(kWarningText), QStringLiteral("Εντάξει"));
    clickButton(f.shell->frmWelcome(), QStringLiteral("b26"));
    EXPECT_TRUE(boxes.done());
    boxes.clear();
}

QString MainScreenFixture::mainLabel(const char* name) {
    return main()->label(QString::fromLatin1(name))->text();
}

// Polls every 5 ms through QTest::qWait, which keeps the event loop turning. With the default of
// 5000 ms, a condition that is never met returns false a little after five seconds.
bool waitUntil(const std::function<bool()>& condition, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > milliseconds) return false;
        QTest::qWait(5);
    }
    // The turn of the event loop that met the condition ends as in the game:
    // with the redraws it posted.
    QCoreApplication::sendPostedEvents();
    return true;
}

// A failed ASSERT here returns only from this helper, not from the calling test. The test goes on,
// but GoogleTest has already marked it failed.
void clickButton(QWidget* screen, const QString& name) {
    auto* b = screen->findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name.toStdString();
    ASSERT_TRUE(b->isEnabled()) << name.toStdString();
    b->click();
    // The click returns to the event loop, which redraws what it changed
    // before the player can look.
    QCoreApplication::sendPostedEvents();
}

// The close event goes to the platform window rather than through close(), so the screen's own
// close handling runs as it would from the title bar. The window must have been shown for
// windowHandle() to be non-null.
void closeByWindowManager(QWidget* window) {
    ASSERT_NE(window->windowHandle(), nullptr) << window->objectName().toStdString();
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
    QCoreApplication::sendPostedEvents();
}

// Takes the text block just inside the top-left corner, which is the first visible line after the
// browser scrolled to a section. Returns empty when there is no help window.
QString helpTop() {
    QTextBrowser* help = helpWindow();
    if (!help) return {};
    return help->cursorForPosition(QPoint(4, 4)).block().text();
}

} // namespace zelvoria::ui::test

// The QApplication exists before any test runs, so the fixtures can build widgets. InitGoogleTest
// removes its own flags from argc and argv.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
