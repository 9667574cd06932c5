// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_matchday.h"

#include <QKeyEvent>

#include <QCloseEvent>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <tuple>

#include "ui/preferences.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

// The sheet the match screen is laid out on. place() and tw() positions below use the same units.
constexpr int kMatchWidth = 6720;
// The picture and its controls take the upper 3300; the goal list sits below.
constexpr int kMatchHeight = 4200;
// The two rows of the scoreboard in the match picture: the upper and the
// lower half of its board.
constexpr int kUpperRowTop = 360;
// The two rows are 825 apart. placeRows swaps which club takes which, so a club's name and goal
// count always move together.
constexpr int kLowerRowTop = 1185;
constexpr int kRowHeight = 495;

// The dressing rooms have a larger sheet than the match screen. showEvent later sets their height
// to fit what they show.
constexpr int kRoomWidth = 7200;
constexpr int kRoomHeight = 5400;

const QString kBackTip = QStringLiteral("Επιστροφή στις κερκίδες");

// The 3px top and bottom padding and the 1px rule under each item add up to the 7 that showEvent
// counts per line. Changing them here means changing that sum too.
QString roomListStyle() {
    return QStringLiteral(
        "QListWidget { background: rgba(255, 255, 255, 235); color: black;"
        " border: 1px solid #404040; }"
        "QListWidget::item { padding: 3px 2px; border-bottom: 1px solid #d0d0d0; }"
        "QListWidget::item:selected { background: #1f4e8c; color: white; }");
}

} // namespace

// ---------------------------------------------------------------- frmGoal

FrmGoal::FrmGoal(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("frmGoal"));
    // With the Tool and no-focus flags this lets the goal window appear without taking the focus,
    // so + and − still reach the match screen.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The size has to be fixed before reloadPictures, which scales the picture to the window's
    // current size.
    setFixedSize(tw(1905), tw(1410));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void FrmGoal::reloadPictures() {
    picture_ = loadPicture(QStringLiteral("Pic/Pic15.bmp"), size());
    update();
}

void FrmGoal::paintEvent(QPaintEvent*) {
    // Until a picture is loaded nothing is painted, and the white palette set in the constructor
    // shows instead.
    if (picture_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(rect(), picture_);
}

void FrmGoal::closeEvent(QCloseEvent* event) {
    // The goal window goes when the match says so.
    event->ignore();
}

void FrmGoal::placeOver(const QWidget* matchScreen, const QRect& clock) {
    // The top centre of the clock, in global coordinates, since the goal window is a window of its
    // own.
    const QPoint clockTop = matchScreen->mapToGlobal(QPoint(clock.center().x(), clock.top()));
    QRect frame = frameGeometry();
    // Only the horizontal centre matters here; moveBottom on the next line sets the height.
    frame.moveCenter(QPoint(clockTop.x(), 0));
    // The window's bottom edge ends tw(60) above the clock's top.
    frame.moveBottom(clockTop.y() - tw(60));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Near the top of a small screen it goes below the clock instead.
        const QRect room = screen->availableGeometry();
        // Only the primary screen is checked. If the window would stick out above its usable area,
        // it is moved so its top is tw(60) under the clock's bottom.
        if (frame.top() < room.top())
            frame.moveTop(matchScreen->mapToGlobal(clock.bottomLeft()).y() + tw(60));
    }
    move(frame.topLeft());
}

// ---------------------------------------------------------- dressing rooms

DressingRoomWindow::DressingRoomWindow(FrmMatchday& matchday, const QString& name,
                                       const QString& caption, const QString& background,
                                       const QString& picture, const QString& listName,
                                       const QString& listTip, const QString& buttonName,
                                       const QString& buttonFile)
    : GameScreen(name, caption, kRoomWidth, kRoomHeight), matchday_(matchday),
      pictureFile_(picture) {
    setBackground(background);
    // The picture and the way back on the left, what to say on the right.
    image1_ = addLabel(QStringLiteral("Image1"), {}, {}, 240, 780, 3000, 2000, Qt::AlignCenter);
    // The back button is also the Escape button, so the key leaves the room the same way the click
    // does.
    back_ = addButton(buttonName, kBackTip, buttonFile, 802, 3000, 1875, 495);
    setEscapeButton(back_);
    // Closing the room goes back to the stands, as its button does.
    setCloseAction([this] { leave(); });
    // The first three characters of the name are dropped: "frmReflocker" gives the help section
    // "reflocker" and "frmAdorders" gives "adorders".
    setHelpSection(name.mid(3).toLower());

    list_ = new QListWidget(this);
    list_->setObjectName(listName);
    list_->setToolTip(listTip);
    list_->setAccessibleName(listTip);
    list_->setFont(gameFont(8.25, true));
    list_->setWordWrap(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setStyleSheet(roomListStyle());
    // 4380 is only a starting height. showEvent shrinks the list to its lines each time the room
    // is shown.
    place(list_, 3420, 780, 3540, 4380);
}

void DressingRoomWindow::reloadPictures() {
    GameScreen::reloadPictures();
    // The picture is scaled to the size the label got from addLabel, after the base class has
    // reloaded the background.
    image1_->setPixmap(loadPicture(pictureFile_, image1_->size()));
}

void DressingRoomWindow::showEvent(QShowEvent* event) {
    // The base class runs first, so the viewport already has its real width when the lines are
    // measured.
    GameScreen::showEvent(event);
    // The list is as tall as its lines, wrapped at its width (less the
    // padding of the style), and no taller than the room.
    const QFontMetrics metrics(list_->font());
    const int textWidth = list_->viewport()->width() - 8;
    // Both frame edges plus 4. For example, with a 1px frame and ten lines each 15px tall, the
    // height is 2 + 4 + 10 × 22 = 226, unless tw(4380) is smaller.
    int height = 2 * list_->frameWidth() + 4;
    for (int row = 0; row < list_->count(); ++row) {
        const QRect text = metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap,
                                                list_->item(row)->text());
        height += text.height() + 7; // 3 + 3 padding and the rule below the line
    }
    list_->setFixedHeight(std::min(height, tw(4380)));
    // The picture and its button sit in the middle of the height the list takes.
    const int listBottom = list_->y() + list_->height();
    const int block = image1_->height() + tw(220) + back_->height();
    // The picture and button are centred on the list's height but never set higher than tw(780).
    // If the block is taller than the list, the halved difference is negative and the max keeps it
    // at the top.
    const int top = std::max(tw(780), list_->y() + (listBottom - list_->y() - block) / 2);
    image1_->move(image1_->x(), top);
    back_->move(back_->x(), top + image1_->height() + tw(220));
    // The room is as tall as what it shows.
    setFixedHeight(std::max(back_->y() + back_->height(), listBottom) + tw(240));
}

void DressingRoomWindow::showChoice(int line) {
    // Blocking currentRowChanged keeps the remembered line from being sent back to the session as
    // a fresh choice.
    QSignalBlocker block(list_);
    if (line >= 0 && line < list_->count())
        list_->setCurrentRow(line);
    else
        list_->clearSelection();
}

FrmReflocker::FrmReflocker(FrmMatchday& matchday)
    : DressingRoomWindow(matchday, QStringLiteral("frmReflocker"),
                         QStringLiteral("Αποδυτήρια διαιτητή     (F1=Help)"),
                         QStringLiteral("back27.jpg"), QStringLiteral("Pic/Pic8.bmp"),
                         QStringLiteral("cboRefsay"),
                         QStringLiteral("Διάλεξε τι θα πεις στο διαιτητή"), QStringLiteral("b54"),
                         QStringLiteral("54.bmp")) {
    // Rows are added in the order of kRefereePhrases, so the row index passed on is the phrase's
    // index there. Each phrase is read with its explicit size, so no terminating null is needed.
    for (const auto phrase : kRefereePhrases)
        list()->addItem(QString::fromUtf8(phrase.data(), static_cast<qsizetype>(phrase.size())));
    // Every change of the current row goes straight to the session through the match screen, with
    // no redraw.
    connect(list(), &QListWidget::currentRowChanged, this,
            [this](int row) { matchday_.chooseRefereePhrase(row); });
    connect(backButton(), &QAbstractButton::clicked, this,
            [this] { matchday_.leaveRefereeRoom(); });
}

FrmAdorders::FrmAdorders(FrmMatchday& matchday)
    : DressingRoomWindow(matchday, QStringLiteral("frmAdorders"),
                         QStringLiteral(" Τα αποδυτήρια της ομάδας σου     (F1=Help)"),
                         QStringLiteral("back36.jpg"), QStringLiteral("Pic/Pic7.bmp"),
                         QStringLiteral("lboAdorders"),
                         QStringLiteral("Διάλεξε τι θα πεις στους παίκτες σου."),
                         QStringLiteral("b55"), QStringLiteral("55.bmp")) {
    // Lines follow the order of kTeamTalk, so a row index matches an entry there.
    for (const auto& talk : kTeamTalk)
        list()->addItem(
            QString::fromUtf8(talk.text.data(), static_cast<qsizetype>(talk.text.size())));
    connect(list(), &QListWidget::currentRowChanged, this,
            [this](int row) { matchday_.chooseTeamTalk(row); });
    connect(backButton(), &QAbstractButton::clicked, this, [this] { matchday_.leaveOwnRoom(); });
}

// ------------------------------------------------------------ FrmMatchday

FrmMatchday::FrmMatchday(Shell& shell)
    : GameScreen(QStringLiteral("FrmMatchday"), QStringLiteral("Αγώνας     (F1=Help)"), kMatchWidth,
                 kMatchHeight),
      shell_(shell) {
    setBackground(QStringLiteral("back21.jpg"));
    timer1_.setObjectName(QStringLiteral("Timer1"));
    // The default beat is 500 ms; setTickInterval can change it. Each timeout runs clockTick.
    timer1_.setInterval(500);
    connect(&timer1_, &QTimer::timeout, this, [this] { clockTick(); });

    auto name = [this](const char* object, const QString& tip) {
        // Made with no size; placeRows gives these labels their geometry right after all four
        // exist.
        auto* l = addLabel(QString::fromLatin1(object), {}, tip, 0, 0, 0, 0);
        l->setFont(gameFont(14));
        l->setIndent(tw(90));
        return l;
    };
    auto goals = [this](const char* object, const QString& tip) {
        auto* l = addLabel(QString::fromLatin1(object), {}, tip, 0, 0, 0, 0, Qt::AlignCenter);
        l->setFont(gameFont(20));
        return l;
    };
    lblfr1_ = name("lblfr1", QStringLiteral("Η αντίπαλη ομάδα"));
    lblfr3_ = goals("lblfr3", QStringLiteral("Τα γκολ της αντίπαλης ομάδας"));
    lblfr2_ = name("lblfr2", QStringLiteral("Η ομάδα σου"));
    lblfr4_ = goals("lblfr4", QStringLiteral("Τα γκολ της ομάδας σου"));
    // Until a match view says otherwise, the opponent takes the upper row.
    placeRows(false);

    const QString panel =
        QStringLiteral("color: white; background: rgba(0, 0, 0, 150); border-radius: %1px;")
            .arg(tw(60));
    lbltime_ = addLabel(QStringLiteral("lbltime"), {},
                        QStringLiteral("Ο χρόνος που περνάει. Η διάρκεια του αγώνα είναι 90 λεπτά"),
                        2985, 1950, 750, 480, Qt::AlignCenter);
    lbltime_->setFont(gameFont(15));
    // The clock's pace, under the clock: a click goes one speed up (from 4×
    // back to ½×); + and − do the same from the keyboard.
    speed_ = addButton(QStringLiteral("cmdSpeed"), {}, {}, 3135, 2430, 450, 270);
    connect(speed_, &QAbstractButton::clicked, this, [this] {
        const int now = shell_.matchSpeed();
        // This relies on fasterMatchSpeed returning its own argument at the fastest speed. Only in
        // that case does the click wrap round to the first entry of kMatchSpeeds.
        const int next = now == fasterMatchSpeed(now) ? kMatchSpeeds[0] : fasterMatchSpeed(now);
        shell_.setMatchSpeed(next);
        showSpeed();
    });
    showSpeed();
    lblTickets_ = addLabel(QStringLiteral("lblTickets"), {}, QStringLiteral("Θεατές"), 810, 2010,
                           1900, 375, Qt::AlignCenter);
    lblIn_ = addLabel(QStringLiteral("lblIn"), {}, QStringLiteral("Έσοδα από τα εισιτήρια"), 4010,
                      2010, 1900, 375, Qt::AlignCenter);
    for (QLabel* l : {lbltime_, lblTickets_, lblIn_})
        l->setStyleSheet(panel);
    // Captions over the gate's two boxes.
    const QString caption = QStringLiteral("color: rgb(255, 236, 170); background: transparent;");
    for (const auto& [object, text, left] : {std::tuple{"lblTicketsCaption", "Θεατές", 810},
                                             std::tuple{"lblInCaption", "Είσπραξη", 4010}}) {
        // Each caption runs from 1740 to 2010, so it ends right where its box starts.
        QLabel* l = addLabel(QString::fromLatin1(object), QString::fromUtf8(text), {}, left, 1740,
                             1900, 270, Qt::AlignHCenter | Qt::AlignBottom);
        l->setFont(gameFont(8.25));
        l->setStyleSheet(caption);
    }

    // The goals of the match, under the controls of the picture.
    auto* goalsCaption = addLabel(QStringLiteral("lblGoalsCaption"),
                                  QStringLiteral("Τα γκολ του αγώνα"), {}, 274, 3300, 3000, 240);
    goalsCaption->setFont(gameFont(8.25));
    goalsCaption->setStyleSheet(caption);
    goals_ = new QListWidget(this);
    goals_->setObjectName(QStringLiteral("lstGoals"));
    goals_->setToolTip(QStringLiteral("Τα γκολ του αγώνα: λεπτό, ομάδα και σκορ"));
    goals_->setAccessibleName(goals_->toolTip());
    goals_->setFont(gameFont(8.25, false));
    goals_->setFlow(QListView::LeftToRight);
    goals_->setWrapping(true);
    goals_->setResizeMode(QListView::Adjust);
    goals_->setSelectionMode(QAbstractItemView::NoSelection);
    // The goal list never takes the focus, so + and − keep reaching keyPressEvent.
    goals_->setFocusPolicy(Qt::NoFocus);
    goals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Three columns of three lines; more goals than that scroll.
    goals_->setGridSize(QSize(tw(1980), tw(195)));
    goals_->setStyleSheet(QStringLiteral("QListWidget { color: white; background: rgba(0, 0, 0, "
                                         "150); border: none; border-radius: %1px; }")
                              .arg(tw(60)));
    // Three grid columns (3 × 1980 = 5940) fit in the 6172 width, and three rows (3 × 195 = 585)
    // fit in the 630 height.
    place(goals_, 274, 3540, 6172, 630);

    auto* b38 = addButton(QStringLiteral("b38"),
                          QStringLiteral("Μίλα στον διαιτητή  για να σε  βοηθήσει να κερδίσεις!"),
                          QStringLiteral("38.bmp"), 274, 2640, 1875, 495);
    auto* b43 = addButton(QStringLiteral("b43"), QStringLiteral("Συνέχισε τον αγώνα"),
                          QStringLiteral("43.bmp"), 2423, 2640, 1875, 495);
    auto* b39 =
        addButton(QStringLiteral("b39"),
                  QStringLiteral("Μίλα στους παίκτες σου για να τους βοηθήσεις να κερδίσουν"),
                  QStringLiteral("39.bmp"), 4572, 2640, 1875, 495);
    // Each click runs on the session through forward, which also redraws and sets the clock.
    connect(b38, &QAbstractButton::clicked, this,
            [this] { forward([](MatchSession& s) { s.b38Click(); }); });
    connect(b43, &QAbstractButton::clicked, this,
            [this] { forward([](MatchSession& s) { s.b43Click(); }); });
    connect(b39, &QAbstractButton::clicked, this,
            [this] { forward([](MatchSession& s) { s.b39Click(); }); });

    frmGoal_ = new FrmGoal(this);
    frmReflocker_ = new FrmReflocker(*this);
    frmAdorders_ = new FrmAdorders(*this);
    // The rooms belong to the match screen but are windows of their own.
    frmReflocker_->setParent(this, frmReflocker_->windowFlags());
    frmAdorders_->setParent(this, frmAdorders_->windowFlags());
}

FrmMatchday::~FrmMatchday() {
    // Stopping the timer first means no beat can fire while the screen is being torn down.
    timer1_.stop();
}

void FrmMatchday::placeRows(bool ownRowOnTop) {
    // For example, with ownRowOnTop true the club's own row is at 360 and the opponent's at 1185.
    const int opponentTop = ownRowOnTop ? kLowerRowTop : kUpperRowTop;
    const int ownTop = ownRowOnTop ? kUpperRowTop : kLowerRowTop;
    place(lblfr1_, 960, opponentTop, 3960, kRowHeight);
    place(lblfr3_, 5010, opponentTop, 750, kRowHeight);
    place(lblfr2_, 960, ownTop, 3960, kRowHeight);
    place(lblfr4_, 5010, ownTop, 750, kRowHeight);
}

QLabel* FrmMatchday::label(const QString& name) const {
    // Searched by object name among all descendants; the result is null if no label has that name.
    return findChild<QLabel*>(name);
}

void FrmMatchday::setTickInterval(int milliseconds) {
    // Zero or a negative value becomes 1 ms.
    timer1_.setInterval(milliseconds > 0 ? milliseconds : 1);
}

void FrmMatchday::showSpeed() {
    speed_->setCaption(matchSpeedText(shell_.matchSpeed()));
    speed_->setToolTip(QStringLiteral("Ταχύτητα του αγώνα: %1. Τα πλήκτρα + και − την αλλάζουν "
                                      "(½×, 1×, 2×, 4×)")
                           .arg(matchSpeedText(shell_.matchSpeed())));
}

void FrmMatchday::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const int now = shell_.matchSpeed();
    // Equal and Underscore are accepted as well, since they share the key with + and − on many
    // keyboards. Keys other than these four go to the base class.
    if (key == Qt::Key_Plus || key == Qt::Key_Equal) {
        shell_.setMatchSpeed(fasterMatchSpeed(now));
        showSpeed();
        return;
    }
    if (key == Qt::Key_Minus || key == Qt::Key_Underscore) {
        shell_.setMatchSpeed(slowerMatchSpeed(now));
        showSpeed();
        return;
    }
    GameScreen::keyPressEvent(event);
}

void FrmMatchday::reloadPictures() {
    GameScreen::reloadPictures();
    frmGoal_->reloadPictures();
    frmReflocker_->reloadPictures();
    frmAdorders_->reloadPictures();
}

MatchSession& FrmMatchday::session() const {
    return shell_.matchSession();
}

void FrmMatchday::open() {
    MatchSession& s = session();
    // The order matters. The rooms mark their remembered lines before they can be seen, and the
    // empty view blanks the last match's labels. Because the screen is not yet visible at that
    // point, the empty view also keeps every side window hidden. Only then is the screen shown,
    // the match started, drawn and its clock set.
    reloadPictures();
    frmReflocker_->showChoice(s.rooms().cboRefsay);
    frmAdorders_->showChoice(s.rooms().lboAdorders);
    // No labels of the last match on the screen while it comes up.
    draw(MatchView{});
    show();
    raise();
    activateWindow();
    s.start(matchKindOf(shell_.game().s));
    refresh();
    followClock();
}

void FrmMatchday::refresh() {
    // With no match in the session, nothing is drawn and the screen keeps what it already shows.
    if (session().match()) draw(session().view());
}

void FrmMatchday::draw(const MatchView& v) {
    lbltime_->setText(qs(v.lbltime));
    // Long club names shrink to their row.
    fitLine(lblfr1_, qs(v.lblfr1), 14);
    fitLine(lblfr2_, qs(v.lblfr2), 14);
    lblfr3_->setText(qs(v.lblfr3));
    lblfr4_->setText(qs(v.lblfr4));
    lblTickets_->setText(qs(v.lblTickets));
    lblIn_->setText(qs(v.lblIn));
    // Rows are placed on every draw, because the view says each time which club is on the upper
    // row.
    placeRows(v.ownRowOnTop);
    showGoals(v);

    const bool onScreen = isVisible();
    // The goal window is placed only when it first appears, so it stays still while it is shown.
    // None of the three side windows appears while the match screen itself is hidden.
    if (onScreen && v.goalShown && !frmGoal_->isVisible())
        frmGoal_->placeOver(this, lbltime_->geometry());
    frmGoal_->setVisible(onScreen && v.goalShown);
    frmReflocker_->setVisible(onScreen && v.refereeRoomShown);
    frmAdorders_->setVisible(onScreen && v.ownRoomShown);
}

void FrmMatchday::showGoals(const MatchView& v) {
    // Only new goals are added, so the list does not flicker each minute.
    if (static_cast<std::size_t>(goals_->count()) > v.goals.size()) goals_->clear();
    const QString own = qs(v.lblfr2), opponent = qs(v.lblfr1);
    for (std::size_t i = static_cast<std::size_t>(goals_->count()); i < v.goals.size(); ++i) {
        const GoalLine& g = v.goals[i];
        // The score as the board shows it: the upper row first.
        const int upper = v.ownRowOnTop ? g.ownScore : g.opponentScore;
        const int lower = v.ownRowOnTop ? g.opponentScore : g.ownScore;
        // The club's name is cut at tw(1150) so the line stays within its grid column of 1980.
        const QString club = QFontMetrics(goals_->font())
                                 .elidedText(g.own ? own : opponent, Qt::ElideRight, tw(1150));
        auto* item = new QListWidgetItem(
            // One call fills all four places: a club name may hold a '%'.
            QStringLiteral("%1'  %2  %3–%4")
                .arg(QString::number(g.minute), club, QString::number(upper),
                     QString::number(lower)));
        item->setForeground(g.own ? QColor(255, 236, 140) : QColor(235, 235, 235));
        goals_->addItem(item);
        // Each new goal is scrolled into view, so the latest one shows even after the third row.
        goals_->scrollToItem(item);
    }
}

void FrmMatchday::followClock() {
    // The timer is started only when it is not already running, because start() would restart the
    // beat's interval.
    if (!session().clockRunning())
        timer1_.stop();
    else if (!timer1_.isActive())
        timer1_.start();
}

template <typename Action> void FrmMatchday::forward(Action action) {
    // The action runs first, then the redraw, then the clock. A click that stops or restarts the
    // clock therefore takes effect the same turn.
    action(session());
    refresh();
    followClock();
}

void FrmMatchday::clockTick() {
    forward([](MatchSession& s) { s.tick(); });
}

void FrmMatchday::closeMatch() {
    // The side windows are hidden before the screen. followClock then stops the timer if the
    // session's clock no longer runs.
    frmGoal_->hide();
    frmReflocker_->hide();
    frmAdorders_->hide();
    hide();
    followClock();
}

void FrmMatchday::leaveRefereeRoom() {
    forward([](MatchSession& s) { s.b54Click(); });
}

void FrmMatchday::leaveOwnRoom() {
    forward([](MatchSession& s) { s.b55Click(); });
}

void FrmMatchday::chooseRefereePhrase(int line) {
    // No redraw is needed here, because the room's list already shows the line that was chosen.
    session().chooseRefereePhrase(line);
}

void FrmMatchday::chooseTeamTalk(int line) {
    session().chooseTeamTalk(line);
}

} // namespace zelvoria::ui
