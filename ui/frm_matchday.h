// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QTimer>

#include "core/match/match_session.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;
class FrmMatchday;

// The goal window: a small white window in the middle of the screen whose
// only content is the goal picture. It never takes the focus from the match.
class FrmGoal final : public QWidget {
    Q_OBJECT
  public:
    explicit FrmGoal(QWidget* parent);
    void reloadPictures();

    // Where the window stands over the match screen: centred above its
    // clock, clear of the clock and the goal counts.
    void placeOver(const QWidget* matchScreen, const QRect& clock);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QPixmap picture_;
};

// A dressing room visited at half time: its picture, the list of what the
// president may say (always open) and the button back to the stands. The
// window lives as long as the program, so the chosen line stays chosen from
// match to match.
class DressingRoomWindow : public GameScreen {
    Q_OBJECT
  public:
    QListWidget* list() const { return list_; }
    PictureButton* backButton() const { return back_; }
    void reloadPictures() override;
    // Marks the line the rooms remember (none for -1).
    void showChoice(int line);

  protected:
    void showEvent(QShowEvent* event) override;

    DressingRoomWindow(FrmMatchday& matchday, const QString& name, const QString& caption,
                       const QString& background, const QString& picture, const QString& listName,
                       const QString& listTip, const QString& buttonName,
                       const QString& buttonFile);

    FrmMatchday& matchday_;

  private:
    QString pictureFile_;
    QLabel* image1_ = nullptr;
    QListWidget* list_ = nullptr;
    PictureButton* back_ = nullptr;
};

// The referee's dressing room.
class FrmReflocker final : public DressingRoomWindow {
    Q_OBJECT
  public:
    explicit FrmReflocker(FrmMatchday& matchday);
};

// The club's own dressing room: the team talk.
class FrmAdorders final : public DressingRoomWindow {
    Q_OBJECT
  public:
    explicit FrmAdorders(FrmMatchday& matchday);
};

// The live match: the two clubs and their goals, the minute, the gate, the
// way to the two dressing rooms and the restart after half time. The screen
// draws the view of the game's match session, runs its clock while the
// session says the clock runs, and forwards its clicks; the session decides
// everything.
class FrmMatchday final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmMatchday(Shell& shell);
    ~FrmMatchday() override;

    // The opening of a match day of any kind: the session starts a fresh
    // match of the kind the record is opened for, and the clock runs.
    void open();
    // Draws what the session's match shows now.
    void refresh();
    // Runs the clock exactly while the session says it runs.
    void followClock();
    // One beat of the clock (the timer's slot).
    void clockTick();
    // The match is over and the screen goes.
    void closeMatch();
    void reloadPictures() override;

    void setTickInterval(int milliseconds);
    // The clock's speed control beside the clock.
    PictureButton* speedButton() const { return speed_; }
    QTimer& clock() { return timer1_; }
    MatchSession& session() const;
    const LiveMatch* match() const { return session().match(); }
    QLabel* label(const QString& name) const;
    FrmGoal* frmGoal() const { return frmGoal_; }
    FrmReflocker* frmReflocker() const { return frmReflocker_; }
    FrmAdorders* frmAdorders() const { return frmAdorders_; }
    // The match's goals, one line each: minute, scorer's club, score after.
    QListWidget* goalList() const { return goals_; }

    // The rooms' buttons and lists.
    void leaveRefereeRoom();
    void leaveOwnRoom();
    void chooseRefereePhrase(int line);
    void chooseTeamTalk(int line);

  protected:
    // + and − play the clock faster or slower.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void showSpeed();
    // Runs a click on the session and brings the screen and its clock up to date.
    template <typename Action> void forward(Action action);
    void draw(const MatchView& view);
    void showGoals(const MatchView& view);
    void placeRows(bool ownRowOnTop);

    Shell& shell_;
    QTimer timer1_;

    QLabel* lbltime_ = nullptr;
    PictureButton* speed_ = nullptr;
    QLabel* lblfr1_ = nullptr;
    QLabel* lblfr2_ = nullptr;
    QLabel* lblfr3_ = nullptr;
    QLabel* lblfr4_ = nullptr;
    QLabel* lblTickets_ = nullptr;
    QLabel* lblIn_ = nullptr;
    QListWidget* goals_ = nullptr;
    FrmGoal* frmGoal_ = nullptr;
    FrmReflocker* frmReflocker_ = nullptr;
    FrmAdorders* frmAdorders_ = nullptr;
};

} // namespace zelvoria::ui
