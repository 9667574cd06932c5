// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/game_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QWindow>

#include "ui/eliding_label.h"
#include "ui/missing_files.h"
#include "ui/ui_kit.h"

namespace zelvoria::ui {

GameScreen::GameScreen(const QString& name, const QString& caption, int widthTwips, int heightTwips,
                       Kind kind) {
    setObjectName(name);
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (kind == Kind::Frameless)
        flags |= Qt::FramelessWindowHint;
    else
        flags |= Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
    setFixedSize(tw(widthTwips), tw(heightTwips));
    setFont(gameFont());
    // The screen paints every pixel itself (the picture, and the window's
    // colour where the picture does not reach), so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(20, 28, 44));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
}

void GameScreen::setBackground(const QString& file, bool skin) {
    backgroundFile_ = file;
    backgroundInSkin_ = skin;
}

void GameScreen::reloadPictures() {
    ++pictureReloads_;
    if (!backgroundFile_.isEmpty()) {
        // A window taller than its picture shows the picture across its width
        // at the top, undistorted; the band below keeps the window's colour.
        // Read on another thread while the rest of the screen is built; the
        // first paint takes it.
        const QString file = backgroundInSkin_ ? skinFile(backgroundFile_) : backgroundFile_;
        backgroundAhead_ = readPictureAhead(file, size(), Fit::AcrossWidth);
        background_ = QPixmap();
    }
    for (const auto& r : buttons_) {
        r.button->setPicture(r.file.isEmpty() ? QPixmap()
                                              : loadPicture(skinFile(r.file), r.button->size()));
        r.button->setPictureMissing(!r.file.isEmpty() && !r.button->hasPicture());
        // The file it was drawn from, for whoever checks the skin.
        r.button->setProperty("source", r.file.isEmpty() ? QString() : skinFile(r.file));
    }
    update();
}

PictureButton* GameScreen::button(const QString& name) const {
    for (const auto& r : buttons_)
        if (r.button->objectName() == name) return r.button;
    return nullptr;
}

PictureButton* GameScreen::addButton(const QString& name, const QString& tip, const QString& file,
                                     int left, int top, int width, int height) {
    auto* b = new PictureButton(name, tip, this);
    place(b, left, top, width, height);
    buttons_.push_back({b, file});
    return b;
}

void GameScreen::setButtonFile(PictureButton* b, const QString& file) {
    for (auto& r : buttons_) {
        if (r.button == b && r.file != file) {
            r.file = file;
            b->setPicture(loadPicture(skinFile(file), b->size()));
            b->setPictureMissing(!file.isEmpty() && !b->hasPicture());
            b->setProperty("source", skinFile(file));
        }
    }
}

QLabel* GameScreen::addLabel(const QString& name, const QString& text, const QString& tip, int left,
                             int top, int width, int height, Qt::Alignment align) {
    auto* l = new ElidingLabel(text, this);
    l->setObjectName(name);
    l->setToolTip(tip);
    l->setAlignment(align);
    l->setFont(gameFont());
    l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    place(l, left, top, width, height);
    return l;
}

bool GameScreen::leave() {
    QAbstractButton* way = leaveButton_ ? leaveButton_ : escapeButton_;
    if (!way || !way->isEnabled() || !way->isVisible()) return false;
    way->click();
    return true;
}

void GameScreen::closeEvent(QCloseEvent* event) {
    // The window stays; what closing means is the screen's business.
    event->ignore();
    if (closeAction_) closeAction_();
}

void GameScreen::keyPressEvent(QKeyEvent* event) {
    // Keys the focused control leaves alone come up to the screen.
    if (event->key() == Qt::Key_F1) {
        openHelp(helpSection_);
        return;
    }
    if (event->key() == Qt::Key_Escape && escapeButton_ && escapeButton_->isEnabled() &&
        escapeButton_->isVisible()) {
        escapeButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void GameScreen::paintEvent(QPaintEvent* event) {
    if (background_.isNull()) background_ = backgroundAhead_.take();
    // Buttons without a picture of their own are drawn by the background
    // (the title's choices): without it they are drawn plain, never left
    // invisible.
    if (background_.isNull() && !backgroundFile_.isEmpty()) {
        for (const auto& r : buttons_) {
            if (r.file.isEmpty() && !r.button->pictureMissing()) r.button->setPictureMissing(true);
        }
    }
    QPainter p(this);
    const QRect picture = background_.isNull()
                              ? QRect()
                              : QRect(QPoint(0, 0), background_.deviceIndependentSize().toSize());
    // The window's colour where the picture does not reach, and under a
    // picture that lets it through.
    const QRegion uncovered = background_.hasAlphaChannel()
                                  ? event->region()
                                  : event->region().subtracted(QRegion(picture));
    for (const QRect& r : uncovered)
        p.fillRect(r, palette().window());
    if (!picture.isNull()) p.drawPixmap(picture, background_);
    p.end();
    QWidget::paintEvent(event);
}

namespace {

GameScreen::OpenerRule& openerRule() {
    static GameScreen::OpenerRule rule;
    return rule;
}

std::uint64_t comings = 0;

} // namespace

void GameScreen::setOpenerRule(OpenerRule rule) {
    openerRule() = std::move(rule);
}

GameScreen* GameScreen::lastOnView(const QWidget* except) {
    GameScreen* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* screen = qobject_cast<GameScreen*>(w);
        if (!screen || screen == except || !screen->isVisible()) continue;
        if (!last || screen->shownAt_ > last->shownAt_) last = screen;
    }
    return last;
}

void GameScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) shownAt_ = ++comings;
    QWidget::changeEvent(event);
}

void GameScreen::showEvent(QShowEvent* event) {
    shownAt_ = ++comings;
    // Before the window is mapped: the window manager reads whom it belongs
    // to as it maps it. A window held by another widget already belongs to
    // that one.
    if (!parentWidget() && openerRule()) {
        if (QWindow* own = windowHandle()) {
            QWidget* opener = openerRule()(*this);
            QWindow* over = opener ? opener->windowHandle() : nullptr;
            // Never in front of a window that itself stands in front of
            // this one.
            for (QWindow* w = over; w; w = w->transientParent())
                if (w == own) over = nullptr;
            own->setTransientParent(over);
        }
    }
    fitOnScreen(this);
    QWidget::showEvent(event);
}

namespace {

QTextBrowser* browser = nullptr;

// The help window: Escape closes it.
class HelpBrowser final : public QTextBrowser {
  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
};

} // namespace

QTextBrowser* helpWindow() {
    return browser;
}

void openHelp(const QString& anchor) {
    if (!browser) {
        browser = new HelpBrowser;
        browser->setObjectName(QStringLiteral("MRVHelp"));
        browser->setWindowTitle(QStringLiteral("Βοήθεια"));
        browser->setOpenExternalLinks(false);
        browser->setFont(gameFont(10, false));
        // A dialog to the window manager, kept in front of its screen.
        browser->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    }
    // In front of the screen it was asked from, and within the screen.
    if (!browser->isVisible()) {
        browser->winId();
        if (GameScreen* from = GameScreen::lastOnView())
            browser->windowHandle()->setTransientParent(from->windowHandle());
        browser->resize(tw(9000), tw(9000));
        fitOnScreen(browser);
    }
    const QString path = dataFile(QStringLiteral("MRVHelp"));
    QFile file(path);
    QString html;
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        // A help file is UTF-8 text with its sections; anything else is damaged.
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString text = decode(file.readAll());
        if (!decode.hasError() && text.contains(QStringLiteral("<h2"))) html = text;
    }
    if (html.isEmpty()) {
        noteMissingFile(QStringLiteral("MRVHelp"));
        html = QStringLiteral("<p>Το αρχείο βοήθειας δεν βρέθηκε.</p>");
    }
    // The files of the game that are missing or damaged, at the top.
    if (const QString missing = missingFilesText(missingFiles()); !missing.isEmpty()) {
        html = QStringLiteral("<p id=\"missing\" style=\"color:#a00000\">") +
               missing.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) +
               QStringLiteral("</p>") + html;
    }
    browser->setSearchPaths({dataDir()});
    browser->setHtml(html);
    browser->show();
    // Laid out first, so that the section can be scrolled to the top.
    if (anchor.isEmpty())
        browser->verticalScrollBar()->setValue(0);
    else
        browser->scrollToAnchor(anchor);
    browser->raise();
    browser->activateWindow();
}

} // namespace zelvoria::ui
