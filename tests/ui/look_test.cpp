// SPDX-License-Identifier: GPL-3.0-or-later
// The look of the screens where a player reads a state at a glance: chosen
// options, the newspaper's page and the match's goal list.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <set>

#include "core/results/newspaper.h"
#include "core/results/week_screens.h"
#include "core/state/save_file.h"
#include "ui/club_screens.h"
#include "ui/frm_load_game.h"
#include "ui/frm_news.h"
#include "ui/frm_options.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/frmwait.h"
#include "ui/game_screen.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

// The mean lightness of the middle of an option's indicator, as drawn.
int indicatorLightness(QRadioButton* option) {
    const QImage image = option->grab().toImage();
    const double ratio = image.devicePixelRatio();
    const int side = tw(195);
    const QPoint centre(static_cast<int>(side / 2.0 * ratio),
                        static_cast<int>(option->height() / 2.0 * ratio));
    const int reach = std::max(1, static_cast<int>(side * ratio / 6));
    int sum = 0, count = 0;
    for (int y = centre.y() - reach; y <= centre.y() + reach; ++y)
        for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
            sum += QColor(image.pixel(x, y)).lightness();
            ++count;
        }
    return sum / count;
}

TEST(Look, ChosenOptionsShowAFilledIndicatorInEverySkinAndScale) {
    for (double factor : {1.0, 2.0}) {
        ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), factor);
        f.reachWelcome();
        FrmWelcome* welcome = f.shell->frmWelcome();
        for (int skin = 1; skin <= 6; ++skin) {
            SCOPED_TRACE(QStringLiteral("scale %1, skin %2").arg(factor).arg(skin).toStdString());
            setSkinFolder(QStringLiteral("Button%1").arg(skin));
            welcome->reloadPictures();
            // The fourth profession and the middle temper are chosen on loading.
            for (const auto& [chosen, other] :
                 {std::pair{"Option3", "Option5"}, std::pair{"Option9", "Option10"}}) {
                auto* on = welcome->findChild<QRadioButton*>(QString::fromLatin1(chosen));
                auto* off = welcome->findChild<QRadioButton*>(QString::fromLatin1(other));
                ASSERT_TRUE(on && off);
                ASSERT_TRUE(on->isChecked());
                ASSERT_FALSE(off->isChecked());
                const int lit = indicatorLightness(on);
                const int dark = indicatorLightness(off);
                EXPECT_GT(lit, 150) << chosen;
                EXPECT_LT(dark, 60) << other;
            }
        }
        // Each profession's button stands inside its row of the picture: right of
        // the row's frame (8 of the picture's 300 logical pixels) and left of the
        // profession's name (32), within the row's height.
        auto* picture = welcome->findChild<QLabel*>(QStringLiteral("Image3"));
        const char* const rows[5] = {"Option5", "Option2", "Option1", "Option3", "Option4"};
        for (int k = 1; k <= 5; ++k) {
            auto* option = welcome->findChild<QRadioButton*>(QString::fromLatin1(rows[k - 1]));
            const QRect r = option->geometry().translated(-picture->pos());
            const double unit = picture->width() / 300.0; // one logical pixel of the picture
            const double rowTop = picture->height() * (0.17 + 0.166 * (k - 1));
            EXPECT_GE(r.left(), 8 * unit) << k;
            EXPECT_LE(r.right(), 32 * unit) << k;
            EXPECT_GE(r.top(), rowTop) << k;
            EXPECT_LE(r.bottom(), rowTop + picture->height() * 0.166) << k;
        }
    }
}

TEST(Look, FrontPageSetsTheArticleInBodyTypeUnderAPhotoOfItsKind) {
    MainScreenFixture m;
    Game& g = m.f.shell->game();
    struct Case {
        int page;
        std::set<int> photos; // the press photos showing that kind of news
    };
    const Case cases[] = {
        {headline::CleanWin, {1, 2, 14, 18}},   {headline::EasyWin, {1, 2, 14, 18}},
        {headline::Defeat, {5, 9, 12}},         {headline::LosingStreak, {5, 9, 12}},
        {headline::GoallessDraw, {7, 8, 15}},   {headline::ScoreDraw, {7, 8, 15}},
        {headline::BoughtReferee, {3, 16, 20}}, {headline::PitchInvasion, {4, 10, 19}},
    };
    FrmNews* news = m.f.shell->frmNews();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        std::set<int> shown;
        for (int drawn = 1; drawn <= 20; ++drawn) {
            g.s.Page = c.page;
            g.s.Money = Money(1'000'000'000); // no money-trouble page in its place
            weekScreens(g).frontPage.photo = drawn;
            fillFrontPage(g, 1);
            news->open();
            EXPECT_EQ(news->fotog(), drawn);
            EXPECT_TRUE(c.photos.count(news->photo())) << "photo " << news->photo();
            EXPECT_FALSE(news->label(QStringLiteral("Image2"))->pixmap().isNull());
            shown.insert(news->photo());
        }
        // The week's draw varies the photo within the kind.
        EXPECT_GT(shown.size(), 1u);
    }
    // The headline and the article both bold and centred.
    EXPECT_TRUE(news->label(QStringLiteral("lblFrontp"))->font().bold());
    QLabel* article = news->label(QStringLiteral("lblFrontp2"));
    EXPECT_FALSE(article->text().isEmpty());
    EXPECT_TRUE(article->font().bold());
    EXPECT_TRUE(article->alignment() & Qt::AlignHCenter);
    EXPECT_FALSE(article->alignment() & Qt::AlignLeft);
    // The button wears the skin, and keeps its words.
    EXPECT_EQ(news->command1()->text(), QStringLiteral("Μμμμ..."));
    EXPECT_FALSE(news->command1()->styleSheet().isEmpty());
}

// Pictures are kept once decoded: a picture repainted on disk, or the same
// name in another skin folder, must still show what the file now holds.
TEST(Look, KeptPicturesFollowTheirFilesAndTheSkin) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    auto paint = [&](const QString& relative, QColor colour, int age) {
        const QString file = data.filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(file, "PNG"));
        // A repainted file is told apart by its time and length.
        QFile handle(file);
        ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
        ASSERT_TRUE(handle.setFileTime(QDateTime::currentDateTime().addSecs(age),
                                       QFileDevice::FileModificationTime));
    };
    auto shown = [](const QString& relative) {
        const QPixmap picture = loadPicture(relative, QSize(20, 10));
        return picture.isNull() ? QColor() : QColor(picture.toImage().pixel(2, 2));
    };
    const QString oldData = dataDir();
    const QString oldSkin = skinFolder();
    setDataDir(data.path());
    paint(QStringLiteral("Button1/face.png"), Qt::red, -10);
    paint(QStringLiteral("Button2/face.png"), Qt::green, -10);
    setSkinFolder(QStringLiteral("Button1"));
    EXPECT_EQ(shown(skinFile(QStringLiteral("face.png"))), QColor(Qt::red));
    paint(QStringLiteral("Button1/face.png"), Qt::blue, 0);
    EXPECT_EQ(shown(skinFile(QStringLiteral("face.png"))), QColor(Qt::blue));
    setSkinFolder(QStringLiteral("Button2"));
    EXPECT_EQ(shown(skinFile(QStringLiteral("face.png"))), QColor(Qt::green));
    setSkinFolder(QStringLiteral("Button1"));
    EXPECT_EQ(shown(skinFile(QStringLiteral("face.png"))), QColor(Qt::blue));

    // A folder prepared ahead whose picture is repainted before the skin
    // changes shows the new paint; a prepared folder that never comes is
    // dropped for the one that does.
    paint(QStringLiteral("Button3/face.png"), Qt::yellow, -10);
    prepareSkin(QStringLiteral("Button2"));
    ASSERT_TRUE(waitUntil([] { return skinPrepared(QStringLiteral("Button2")); }));
    paint(QStringLiteral("Button2/face.png"), Qt::magenta, 0);
    setSkinFolder(QStringLiteral("Button2"));
    EXPECT_EQ(shown(skinFile(QStringLiteral("face.png"))), QColor(Qt::magenta));
    prepareSkin(QStringLiteral("Button1"));
    setSkinFolder(QStringLiteral("Button3"));
    EXPECT_FALSE(skinPrepared(QStringLiteral("Button1")));
    EXPECT_EQ(shown(skinFile(QStringLiteral("face.png"))), QColor(Qt::yellow));

    // A crest is kept too, and follows its repainted file: a white ground
    // (cut away) around a coloured shield.
    auto paintCrest = [&](QColor colour, int age) {
        const QString file = data.filePath(QStringLiteral("Clubs/crest.png"));
        QDir().mkpath(QFileInfo(file).absolutePath());
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x)
                image.setPixel(x, y, colour.rgb());
        ASSERT_TRUE(image.save(file, "PNG"));
        QFile handle(file);
        ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
        ASSERT_TRUE(handle.setFileTime(QDateTime::currentDateTime().addSecs(age),
                                       QFileDevice::FileModificationTime));
    };
    auto crest = [] {
        const QImage image =
            crestPicture(QStringLiteral("Clubs/crest.png"), QSize(20, 20)).toImage();
        return std::pair{QColor(image.pixel(10, 10)), qAlpha(image.pixel(1, 1))};
    };
    paintCrest(Qt::red, -10);
    EXPECT_EQ(crest(), std::pair(QColor(Qt::red), 0));
    paintCrest(Qt::blue, 0);
    EXPECT_EQ(crest(), std::pair(QColor(Qt::blue), 0));
    setSkinFolder(oldSkin);
    setDataDir(oldData);
}

// A picture read on another thread is the picture loadPicture gives, at the
// size asked for, whoever takes it first; a missing file gives none.
TEST(Look, APictureReadAheadIsThePictureLoaded) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    ASSERT_TRUE(image.save(data.filePath(QStringLiteral("ahead.png")), "PNG"));
    const QString oldData = dataDir();
    setDataDir(data.path());
    const QString file = QStringLiteral("ahead.png");

    PictureAhead first = readPictureAhead(file, QSize(20, 10));
    PictureAhead second = readPictureAhead(file, QSize(20, 10));
    const QPixmap loaded = loadPicture(file, QSize(20, 10));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_EQ(QColor(loaded.toImage().pixel(3, 3)), QColor(Qt::magenta));
    EXPECT_EQ(loaded.deviceIndependentSize().toSize(), QSize(20, 10));
    EXPECT_EQ(first.take().cacheKey(), loaded.cacheKey());
    EXPECT_EQ(second.take().cacheKey(), loaded.cacheKey());
    EXPECT_EQ(first.take().cacheKey(), loaded.cacheKey());
    // Kept already: taken at once, and the same picture.
    EXPECT_EQ(readPictureAhead(file, QSize(20, 10)).take().cacheKey(), loaded.cacheKey());
    // Another size is another picture.
    EXPECT_EQ(readPictureAhead(file, QSize(40, 20)).take().deviceIndependentSize().toSize(),
              QSize(40, 20));
    EXPECT_TRUE(readPictureAhead(QStringLiteral("missing.png"), QSize(20, 10)).take().isNull());
    EXPECT_TRUE(PictureAhead().take().isNull());
    setDataDir(oldData);
}

// A screen paints every pixel of its window itself: its picture, and the
// window's colour below a picture that does not reach the bottom, under a
// picture that lets it through, and everywhere when it has none.
TEST(Look, AScreenPaintsEveryPixelOfItsWindow) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    auto paint = [&](const QString& name, int width, int height, QColor colour) {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(data.filePath(name), "PNG"));
    };
    paint(QStringLiteral("wide.png"), 40, 10, Qt::red);
    paint(QStringLiteral("full.png"), 40, 40, Qt::green);
    paint(QStringLiteral("glass.png"), 40, 40, Qt::transparent);
    const QString oldData = dataDir();
    setDataDir(data.path());
    const QColor window(20, 28, 44);
    const struct {
        const char* picture;
        QColor top;
        QColor bottom;
    } cases[] = {
        {"", window, window},
        {"wide.png", Qt::red, window},
        {"full.png", Qt::green, Qt::green},
        {"glass.png", window, window},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        GameScreen screen(QStringLiteral("frmLook"), QStringLiteral("Look"), 3000, 3000);
        if (*c.picture) screen.setBackground(QString::fromLatin1(c.picture), false);
        screen.reloadPictures();
        const QImage shot = screen.grab().toImage();
        const int middle = shot.width() / 2;
        EXPECT_EQ(QColor(shot.pixel(middle, 2)), c.top);
        EXPECT_EQ(QColor(shot.pixel(middle, shot.height() - 3)), c.bottom);
        EXPECT_EQ(qAlpha(shot.pixel(middle, shot.height() - 3)), 255);
    }
    setDataDir(oldData);
}

// A BMP in the form the game writes its pictures is read by the game's own
// reader: each must show exactly what the general reader makes of it, and
// any other form is left to the general reader.
TEST(Look, BmpPicturesShowWhatTheGeneralReaderReads) {
    const QString oldData = dataDir();
    // At factor 2 a picture is shown at its own pixels.
    setScale(2.0);
    auto sameAsGeneralReader = [](const QString& relative) {
        QImageReader reader(dataFile(relative));
        reader.setDecideFormatFromContent(true);
        const QImage general = QPixmap::fromImage(reader.read()).toImage();
        const QImage shown = loadPictureNatural(relative).toImage();
        return !dataFile(relative).isEmpty() && shown == general;
    };
    setDataDir(QStringLiteral(ZELVORIA_TEST_DATA_DIR));
    int pictures = 0;
    for (QDirIterator it(dataDir(), {QStringLiteral("*.bmp")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString relative = QDir(dataDir()).relativeFilePath(it.next());
        EXPECT_TRUE(sameAsGeneralReader(relative)) << relative.toStdString();
        ++pictures;
    }
    EXPECT_GT(pictures, 100) << "the data folder's pictures were not found";

    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    setDataDir(data.path());
    // Rows padded to four bytes: 41 pixels of three bytes.
    QImage odd(41, 7, QImage::Format_RGB32);
    for (int y = 0; y < odd.height(); ++y)
        for (int x = 0; x < odd.width(); ++x)
            odd.setPixel(x, y, qRgb(x * 6, y * 30, (x * y) % 256));
    ASSERT_TRUE(odd.save(data.filePath(QStringLiteral("odd.bmp")), "BMP"));
    ASSERT_TRUE(odd.save(data.filePath(QStringLiteral("png.bmp")), "PNG"));
    QFile file(data.filePath(QStringLiteral("odd.bmp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_EQ(bytes.mid(28, 2), QByteArray("\x18\x00", 2)) << "24 bits a pixel";
    // The same picture stored from the top down (a negative height).
    QByteArray topDown = bytes.left(54);
    const qint32 height = -7;
    std::memcpy(topDown.data() + 22, &height, sizeof height);
    const int stride = (41 * 3 + 3) / 4 * 4;
    for (int y = 6; y >= 0; --y)
        topDown += bytes.mid(54 + y * stride, stride);
    auto write = [&](const QString& name, const QByteArray& content) {
        QFile out(data.filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_EQ(out.write(content), content.size());
    };
    write(QStringLiteral("topdown.bmp"), topDown);
    // Damaged files: rows cut off, a header promising far more pixels than
    // the file holds, no rows at all.
    write(QStringLiteral("cut.bmp"), bytes.left(54 + stride * 3 + 5));
    auto withSize = [&](qint32 width, qint32 rows) {
        QByteArray header = bytes;
        std::memcpy(header.data() + 18, &width, sizeof width);
        std::memcpy(header.data() + 22, &rows, sizeof rows);
        return header;
    };
    write(QStringLiteral("huge.bmp"), withSize(30000, 30000));
    write(QStringLiteral("flat.bmp"), withSize(41, 0));
    write(QStringLiteral("deep.bmp"), withSize(41, std::numeric_limits<qint32>::min()));
    for (const char* name : {"odd.bmp", "topdown.bmp", "png.bmp"})
        EXPECT_TRUE(sameAsGeneralReader(QString::fromLatin1(name))) << name;
    // The general reader may leave a cut file's missing rows unset, so only
    // the size is certain: none, or the picture's own.
    for (const char* name : {"cut.bmp", "huge.bmp", "flat.bmp", "deep.bmp"}) {
        const QPixmap shown = loadPictureNatural(QString::fromLatin1(name));
        EXPECT_TRUE(shown.isNull() || shown.deviceIndependentSize().toSize() == QSize(41, 7))
            << name;
    }
    EXPECT_EQ(loadPictureNatural(QStringLiteral("topdown.bmp")).toImage(),
              loadPictureNatural(QStringLiteral("odd.bmp")).toImage());
    setScale(1.0);
    setDataDir(oldData);
}

// Counts the times a window is hidden and painted.
class WindowWatch : public QObject {
  public:
    explicit WindowWatch(QWidget* window) { window->installEventFilter(this); }
    int hides = 0;
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        hides += event->type() == QEvent::Hide;
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// However a skin's pictures were decoded (ahead, while the wait box showed
// for the stadium's works or a load, or side by side as the skin changed),
// the screens look exactly as if each picture had been read from its file
// there and then.
TEST(Look, RebuiltSkinLooksAsIfEachPictureWereReadAnew) {
    const QString kOk = QStringLiteral("Εντάξει");
    const QString kYes = QStringLiteral("Ναι");
    for (double factor : {1.0, 2.0}) {
        SCOPED_TRACE(factor);
        ShellFixture f(QStringLiteral(ZELVORIA_TEST_DATA_DIR), factor);
        BoxAnswerer boxes;
        f.reachMainScreen(boxes);
        ASSERT_TRUE(waitUntil([&] { return f.shell->frmTeamOwner()->isVisible(); }));
        FrmTeamOwner* main = f.shell->frmTeamOwner();
        f.shell->game().s.Money = 100'000'000;
        ASSERT_FALSE(save(f.shell->game(), f.workDir.path().toStdString(), 2).has_value());
        auto looksAsReadAnew = [&](GameScreen* screen) {
            const QImage rebuilt = screen->grab().toImage();
            clearPictureCache();
            screen->reloadPictures();
            EXPECT_EQ(screen->grab().toImage(), rebuilt) << screen->objectName().toStdString();
        };
        for (const QString& folder : {QStringLiteral("Button2"), QStringLiteral("Button3")}) {
            SCOPED_TRACE(folder.toStdString());
            // The stadium's works, through its buttons and boxes.
            boxes.answer(kOk);
            clickButton(main, QStringLiteral("b20"));
            FrmStadium* stadium = f.shell->frmStadium();
            ASSERT_TRUE(stadium->isVisible());
            boxes.answer(kYes);
            // The main screen never leaves a blank where it stood: it stays on
            // view through the rebuild and is painted again in the new skin.
            const WindowWatch watch(main);
            clickButton(stadium, QStringLiteral("b41"));
            ASSERT_TRUE(boxes.done());
            ASSERT_TRUE(waitUntil([&] { return skinFolder() == folder && main->isVisible(); }));
            ASSERT_TRUE(waitUntil([&] { return watch.paints > 0; }));
            EXPECT_EQ(watch.hides, 0);
            EXPECT_TRUE(main->updatesEnabled());
            looksAsReadAnew(main);
            looksAsReadAnew(stadium);
        }
        // The game saved on the run-down ground, loaded as the player does it.
        clickButton(main, QStringLiteral("b7"));
        clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
        FrmLoadGame* load = f.shell->frmLoadGame();
        ASSERT_TRUE(load->isVisible());
        load->option(2)->click();
        clickButton(load, QStringLiteral("b37"));
        ASSERT_TRUE(waitUntil([&] {
            return !load->isVisible() && !f.shell->frmwait()->isVisible() && main->isVisible();
        }));
        EXPECT_EQ(skinFolder(), QStringLiteral("Button1"));
        looksAsReadAnew(main);
        looksAsReadAnew(load);
    }
}

} // namespace
} // namespace zelvoria::ui::test
