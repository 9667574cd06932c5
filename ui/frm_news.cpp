#include "ui/frm_news.h"

#include <QKeyEvent>

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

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
void fitText(QLabel* label, double points) {
    QFont font = gameFont(points, true);
    const QRect room(QPoint(0, 0), label->contentsRect().size());
    const int flags = static_cast<int>(label->alignment()) | Qt::TextWordWrap;
    for (int pixels = font.pixelSize(); pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(room, flags, label->text());
        if (needed.width() <= room.width() && needed.height() <= room.height()) break;
    }
    label->setFont(font);
}

} // namespace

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
    fitText(lblFrontp_, page.headlinePoints > 0 ? page.headlinePoints : 24);
    fitText(lblFrontp2_, page.articlePoints > 0 ? page.articlePoints : kArticlePoints);

    fotog_ = page.photo;
    image2_->setPixmap(
        fotog_ > 0 ? loadPicture(QStringLiteral("Pic/Foto%1.jpg").arg(fotog_), image2_->size())
                   : QPixmap());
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
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace zelvoria::ui
