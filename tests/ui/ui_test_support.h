// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/recording_backend.h"
#include "audio/sound_system.h"
#include "ui/shell.h"

namespace zelvoria::ui::test {

// Answers the boxes of an action in the order they must come. A scripted answer
// may run an action first, while its box is open (the nested event loop of
// the game is running then). Every box is written down; one the script does
// not cover fails the test (unless autoOk lets single-OK boxes through).
class ScriptedBoxes : public QObject {
  public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };

    // autoOk: once the script is used up, boxes with a single OK are
    // answered; without it every box must be scripted.
    explicit ScriptedBoxes(bool autoOk = true) : autoOk_(autoOk) {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }
    ScriptedBoxes& expect(const QString& text, const QString& button,
                          std::function<void()> whileOpen = {}) {
        script_.push_back({text, button, std::move(whileOpen)});
        return *this;
    }
    // The next box, whatever its text, is answered with this button (its
    // default button when empty).
    ScriptedBoxes& answer(const QString& button) { return expect(QString(), button); }
    bool done() const { return script_.empty(); }
    bool unanswered() const { return !script_.empty(); }
    const std::vector<Seen>& seen() const { return seen_; }
    void clear() { seen_.clear(); }
    // The first box met with this title / this text.
    const Seen* find(const QString& title) const {
        for (const auto& s : seen_)
            if (s.title == title) return &s;
        return nullptr;
    }
    const Seen* findText(const QString& text) const {
        for (const auto& s : seen_)
            if (s.text == text) return &s;
        return nullptr;
    }

  private:
    struct Step {
        QString text;
        QString button;
        std::function<void()> whileOpen;
    };

    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answered").toBool()) return;
        box->setProperty("answered", true);
        Seen s{box->windowTitle(), box->text(), box->icon(), {}};
        for (auto* b : box->buttons())
            s.buttons << b->text();
        seen_.push_back(s);

        QString wanted;
        if (!script_.empty()) {
            Step step = script_.front();
            script_.pop_front();
            if (!step.text.isNull()) {
                EXPECT_EQ(s.text, step.text) << "box titled " << s.title.toStdString();
            }
            if (step.whileOpen) step.whileOpen();
            wanted = step.button;
        } else if (autoOk_ && s.buttons == QStringList{QStringLiteral("Εντάξει")}) {
            wanted = QStringLiteral("Εντάξει");
        } else {
            ADD_FAILURE() << "unexpected box: " << s.text.toStdString();
        }
        // An empty answer is the box's default button, as Enter gives it.
        if (wanted.isEmpty() && box->defaultButton()) wanted = box->defaultButton()->text();
        for (auto* b : box->buttons()) {
            if (b->text() == wanted) {
                QTimer::singleShot(0, b, [b] { b->click(); });
                return;
            }
        }
        ADD_FAILURE() << "no button " << wanted.toStdString() << " on " << s.text.toStdString();
        QTimer::singleShot(0, box, [box] { box->reject(); });
    }

    bool autoOk_;
    QTimer timer_;
    std::deque<Step> script_;
    std::vector<Seen> seen_;
};

// Answers the message boxes the screens open, from a queue of button texts,
// and writes down every box it met; a box it was not given fails the test.
class BoxAnswerer : public ScriptedBoxes {
  public:
    BoxAnswerer() : ScriptedBoxes(false) {}
};

// A game with a recording sound layer, saving into a temporary folder.
struct ShellFixture {
    // adjust changes the game's options before the game is built (the
    // autosave, the remembered options, a folder shared by two games).
    explicit ShellFixture(const QString& dataDir = QStringLiteral(ZELVORIA_TEST_DATA_DIR),
                          double factor = 1.0,
                          const std::function<void(Shell::Options&)>& adjust = {});
    ~ShellFixture();

    // Title -> wait box -> welcome screen.
    void reachWelcome();
    // Title -> ... -> main screen with the welcome screen's defaults.
    void reachMainScreen(BoxAnswerer& boxes);

    QTemporaryDir workDir;
    audio::RecordingBackend backend;
    SeededRandom musicRandom{7};
    std::unique_ptr<audio::SoundSystem> sound;
    int quits = 0;
    // The programs the game started beside itself.
    QStringList started;
    std::unique_ptr<Shell> shell;
};

// A new game on the main screen, week 1 of season 1, with the welcome
// screen's defaults; the warning before the career is checked and answered.
struct MainScreenFixture {
    MainScreenFixture();
    GameState& s() { return f.shell->game().s; }
    FrmTeamOwner* main() { return f.shell->frmTeamOwner(); }
    QString mainLabel(const char* name);

    ShellFixture f;
    ScriptedBoxes boxes;
};

// Runs the event loop until the condition holds or the time is up; the
// redraws posted on the way are done when it returns.
bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

// Clicks a named child button of a screen and lets the redraws it posted run.
void clickButton(QWidget* screen, const QString& name);

// The window manager's close button on a shown window: the close event its
// platform window receives, then the redraws it posted.
void closeByWindowManager(QWidget* window);

// The line at the top of the help window, empty while it has not been opened.
QString helpTop();

} // namespace zelvoria::ui::test
