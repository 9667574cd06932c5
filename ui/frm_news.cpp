// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_news.h"

#include <QKeyEvent>

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/results/newspaper.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

namespace {

constexpr int kWidth = 5685;
constexpr int kHeight = 5295;
constexpr int kHeadlineTop = 1080;
constexpr int kDesignTop = 3150; // the photo as designed
constexpr int kArticleDesignTop = 3120;
constexpr int kArticlePoints = 10; // the article's designed size
constexpr int kHeadlineGap = 45;   // between the headline and the photo

int raisedTop(FrontLayout layout) {
    switch (layout) {
    case FrontLayout::Raised:
        return 2400;
    case FrontLayout::RaisedHigh:
        return 2000;
    case FrontLayout::Design:
        break;
    }
    return 0;
}

// The largest size up to the page's own that lets the whole text stand in
// the label, wrapped at its width: a long headline never loses its end.
void fitText(QLabel* label, double points, bool bold) {
    QFont font = gameFont(points, bold);
    font.setFamily(QStringLiteral("DejaVu Serif"));
    const QRect room(QPoint(0, 0), label->contentsRect().size());
    const int flags = static_cast<int>(label->alignment()) | Qt::TextWordWrap;
    for (int pixels = font.pixelSize(); pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, label->text());
        if (needed.width() <= room.width() && needed.height() <= room.height()) break;
    }
    label->setFont(font);
}

// What a front page is about, for its photo.
enum class Subject { Win, Defeat, Draw, Referee, Fans, Money, Ground };

Subject subjectOf(int page) {
    switch (page) {
    case headline::FixedWin:
    case headline::EasyWin:
    case headline::CleanWin:
        return Subject::Win;
    case headline::FixedDrawOrLoss:
    case headline::LosingStreak:
    case headline::Defeat:
        return Subject::Defeat;
    case headline::GoallessDraw:
    case headline::ScoreDraw:
        return Subject::Draw;
    case headline::BoughtReferee:
    case headline::BoughtRefereeFailed:
        return Subject::Referee;
    case headline::FixedLossFansRevolt:
    case headline::PitchInvasion:
        return Subject::Fans;
    case headline::MoneyTrouble:
    case headline::MoneyTroubleNow:
        return Subject::Money;
    default:
        return Subject::Ground;
    }
}

} // namespace

int pressPhoto(int page, int drawn) {
    // The photos of each subject, as the generator draws them.
    static const std::vector<int> photos[] = {
        {1, 2, 14, 18}, // win: the scorer's team-mates, the net, the knee slide, to the fans
        {5, 9, 12},     // defeat: the bench, on his knees, the emptying stand
        {7, 8, 15},     // draw: the heading duel, the penalty saved, the captains
        {3, 20, 16},    // referee: surrounded, the envelope, escorted off
        {4, 10, 19},    // fans: the flares, on the pitch, the police line
        {6, 13},        // money: the press conference, the directors' box
        {11, 17},       // the ground: the packed stand, the ground at night
    };
    const std::vector<int>& set = photos[static_cast<int>(subjectOf(page))];
    const int k = std::max(drawn, 1) - 1;
    return set[static_cast<std::size_t>(k) % set.size()];
}

FrmNews::FrmNews(Shell& shell)
    : GameScreen(QStringLiteral("frmNews"), QString(), kWidth, kHeight, Kind::Frameless),
      shell_(shell) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    image1_ = addLabel(QStringLiteral("Image1"), {}, {}, 0, 0, kWidth, 1020);
    image2_ = addLabel(QStringLiteral("Image2"), {}, {}, 120, kDesignTop, 2775, 1815);
    image2_->setScaledContents(true);
    lblFrontp_ = addLabel(QStringLiteral("lblFrontp"), {}, {}, 0, kHeadlineTop, 5565, 2055,
                          Qt::AlignHCenter | Qt::AlignTop);
    lblFrontp2_ = addLabel(QStringLiteral("lblFrontp2"), {}, {}, 2880, kArticleDesignTop, 2775,
                           1815, Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel* l : {lblFrontp_, lblFrontp2_}) {
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    }
    // Clear of the photo on the left and of the page's edge on the right.
    lblFrontp2_->setContentsMargins(tw(120), 0, tw(90), 0);
    lblFrontp_->setContentsMargins(tw(120), 0, tw(120), 0);

    command1_ = new QPushButton(QStringLiteral("Μμμμ..."), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setToolTip(QStringLiteral("Επιστροφή"));
    command1_->setAccessibleName(QStringLiteral("Επιστροφή"));
    command1_->setFont(gameFont(8.25));
    command1_->setCursor(Qt::PointingHandCursor);
    place(command1_, 2520, 4875, 855, 375);
    setEscapeButton(command1_);
    connect(command1_, &QAbstractButton::clicked, this, [this] { closePage(); });
}

QLabel* FrmNews::label(const QString& name) const {
    return findChild<QLabel*>(name);
}

void FrmNews::reloadPictures() {
    GameScreen::reloadPictures();
    image1_->setPixmap(loadPicture(QStringLiteral("Pic/Pic18.bmp"), image1_->size()));
    command1_->setStyleSheet(skinButtonStyle());
}

void FrmNews::open() {
    const FrontPage& page = frontPage(shell_.game());

    const int raised = raisedTop(page.layout);
    const int photoTop = raised ? raised : kDesignTop;
    const int articleTop = raised ? raised : kArticleDesignTop;
    place(image2_, 120, photoTop, 2775, 1815);
    place(lblFrontp2_, 2880, articleTop, 2775, 1815);
    place(lblFrontp_, 0, kHeadlineTop, 5565,
          std::min(2055, std::min(photoTop, articleTop) - kHeadlineGap - kHeadlineTop));

    lblFrontp_->setText(qs(page.headline));
    lblFrontp2_->setText(qs(page.article));
    fitText(lblFrontp_, page.headlinePoints > 0 ? page.headlinePoints : 24, true);
    // The article, like the headline, bold and centred in its column.
    fitText(lblFrontp2_, page.articlePoints > 0 ? page.articlePoints : kArticlePoints, true);

    fotog_ = page.photo;
    photo_ = fotog_ > 0 ? pressPhoto(shell_.game().s.Page, fotog_) : 0;
    image2_->setPixmap(
        photo_ > 0 ? loadPicture(QStringLiteral("Pic/Foto%1.jpg").arg(photo_), image2_->size())
                   : QPixmap());
    update();
    command1_->raise();
    show();
    raise();
    activateWindow();
    command1_->setFocus();
}

void FrmNews::closePage() {
    if (closing_) return; // a box of the follow-ups is open
    closing_ = true;
    closeNewspaper(shell_.game());
    closing_ = false;
}

void FrmNews::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        command1_->isEnabled() && command1_->isVisible()) {
        command1_->click();
        return;
    }
    GameScreen::keyPressEvent(event);
}

void FrmNews::paintEvent(QPaintEvent* event) {
    GameScreen::paintEvent(event);
    QPainter p(this);
    // Newsprint, the page's edge, and the rules of a front page: a double
    // rule under the headline, a column rule between photo and article, a
    // frame round the photo.
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    const int below = std::min(image2_->y(), lblFrontp2_->y()) - tw(25);
    const int thick = std::max(2, tw(30));
    p.fillRect(QRect(tw(120), below - thick - tw(20), width() - 2 * tw(120), thick),
               QColor(25, 25, 25));
    p.fillRect(QRect(tw(120), below, width() - 2 * tw(120), std::max(1, tw(10))),
               QColor(25, 25, 25));
    const int column = lblFrontp2_->x() + tw(60);
    p.fillRect(
        QRect(column, lblFrontp2_->y() + tw(40), std::max(1, tw(10)), image2_->height() - tw(80)),
        QColor(120, 120, 120));
    if (!image2_->pixmap().isNull()) {
        p.setPen(QPen(QColor(20, 20, 20), std::max(1, tw(15))));
        p.setBrush(Qt::NoBrush);
        p.drawRect(image2_->geometry().adjusted(-1, -1, 0, 0));
    }
}

} // namespace zelvoria::ui
