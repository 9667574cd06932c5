// SPDX-License-Identifier: GPL-3.0-or-later
#include <pellarin/property_bag.h>
#include <pellarin/wait.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

using Pellarin::Wait;

namespace {

// Converts both pictures to one pixel format, so a comparison looks at pixels whatever format each
// pixmap was stored in.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The frame on display is a copy of the stored frame with this index.
bool showsFrame(const Wait& wait, int index) {
    return imageOf(wait.shownFrame()) == imageOf(wait.framePicture(index));
}

// Counts the indicator labels Image1 to Image4 that are not hidden. A missing label counts as
// hidden, so an expected count of one also fails when a label is absent.
int visibleIndicatorCount(const Wait& wait) {
    int visible = 0;
    for (int i = 1; i <= 4; ++i) {
        const auto* image = wait.findChild<QLabel*>(QStringLiteral("Image%1").arg(i));
        if (image != nullptr && !image->isHidden()) ++visible;
    }
    return visible;
}

} // namespace

// Unnamed children are skipped, so only the named elements and their order count.
TEST(WaitControl, HasItsChildElementsInCreationOrderAndTheExactCaption) {
    Wait wait;
    std::vector<QString> names;
    for (const QObject* child : wait.children()) {
        if (!child->objectName().isEmpty()) names.push_back(child->objectName());
    }
    const std::vector<QString> expected{"Timer1",  "Img1(0)", "Img1(1)", "Img1(2)",
                                        "Img1(3)", "Label1",  "Img0",    "Image1",
                                        "Image2",  "Image3",  "Image4"};
    EXPECT_EQ(names, expected);

    const auto* label = wait.findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    // The expected caption keeps the three spaces between the words and the trailing space, and
    // caption() must return exactly the label's text.
    EXPECT_EQ(label->text(), QStringLiteral("ΠΑΡΑΚΑΛΩ   ΠΕΡΙΜΕΝΕΤΕ "));
    EXPECT_EQ(Wait::caption(), label->text());

    const auto* timer = wait.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    // The timer repeats every 500 ms and is already running when the constructor returns, so a
    // Wait animates with no call from its owner.
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(timer->isActive());
    EXPECT_FALSE(timer->isSingleShot());

    // Before the first tick: frame 0 and no indicator picture.
    EXPECT_EQ(wait.frameIndex(), 0);
    // stepIndex is the five-step counter that picks the indicator picture, separate from the frame
    // counter; both start at 0 with no indicator shown.
    EXPECT_EQ(wait.stepIndex(), 0);
    EXPECT_TRUE(showsFrame(wait, 0));
    EXPECT_EQ(wait.visibleIndicator(), 0);
}

TEST(WaitControl, TicksRunTheFourFrameAndFiveStepCyclesIndependently) {
    Wait wait;
    // Expected frame after each tick: the index goes 1, 2, 3, 0 and repeats every four ticks, so
    // tick 11 lands on frame 3 (11 mod 4).
    const int frames[] = {1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
    // Expected indicator after each tick: the five-step cycle shows pictures 1, 2, 3, 4, 2, so
    // ticks 6 and 11 are back at picture 1.
    const int pictures[] = {1, 2, 3, 4, 2, 1, 2, 3, 4, 2, 1};
    std::vector<int> shownPictures;
    for (int tick = 0; tick < 11; ++tick) {
        wait.tick();
        // All eleven ticks share one set of assertions, so the trace names the tick in any failure
        // message.
        SCOPED_TRACE(testing::Message() << "after tick " << tick + 1);
        EXPECT_EQ(wait.frameIndex(), frames[tick]);
        EXPECT_TRUE(showsFrame(wait, frames[tick]));
        EXPECT_EQ(wait.visibleIndicator(), pictures[tick]);
        // Exactly one of the four indicator labels is visible after each tick, so showing the next
        // picture must hide the previous one.
        EXPECT_EQ(visibleIndicatorCount(wait), 1);
        shownPictures.push_back(wait.visibleIndicator());
    }
    // The first tick shows frame 1 and picture 1; after four, frame 0 is back.
    EXPECT_EQ(frames[0], 1);
    EXPECT_EQ(shownPictures[0], 1);
    EXPECT_EQ(frames[3], 0);
    // In the first five ticks picture 2 came at steps 2 and 5, picture 1 once.
    const std::vector<int> firstFive(shownPictures.begin(), shownPictures.begin() + 5);
    EXPECT_EQ(std::count(firstFive.begin(), firstFive.end(), 2), 2);
    EXPECT_EQ(firstFive[1], 2);
    EXPECT_EQ(firstFive[4], 2);
    EXPECT_EQ(std::count(firstFive.begin(), firstFive.end(), 1), 1);
}

TEST(WaitControl, ItsOwnTimerDrivesTheAnimation) {
    Wait wait;
    auto* timer = wait.findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    QSignalSpy timeouts(timer, &QTimer::timeout);
    // Waits up to 5 s for one real timeout, far longer than the 500 ms interval. Wait's own
    // connection to the timer was made before the spy's, so its slot has already run when the spy
    // records the signal.
    ASSERT_TRUE(timeouts.wait(5000));
    EXPECT_EQ(wait.frameIndex(), 1);
    EXPECT_EQ(wait.visibleIndicator(), 1);
}

TEST(WaitControl, EnabledFalseLeavesTheAnimationRunning) {
    Wait wait;
    wait.setStoredEnabled(true);
    // Writing true and then false shows that the stored Enabled value stops neither the ticks nor
    // the timer.
    wait.setStoredEnabled(false);
    wait.tick();
    wait.tick();
    EXPECT_EQ(wait.frameIndex(), 2);
    EXPECT_EQ(wait.visibleIndicator(), 2);
    EXPECT_TRUE(wait.findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
    // The stored property is not QWidget's own switch.
    EXPECT_TRUE(wait.isEnabled());
}

TEST(WaitControl, EveryPropertyWriteNotifiesItsNameAndChangesNoDrawing) {
    QWidget host;
    auto* wait = new Wait(&host);
    wait->tick();
    const QImage before = wait->grab().toImage();
    QSignalSpy changed(wait, &Wait::propertyChanged);

    struct Write {
        const char* name;
        QVariant value;
    };
    const Write writes[] = {
        {"BackColor", QColor(10, 20, 30)},
        {"ForeColor", QColor::fromRgba(0x80ff8000)},
        {"Enabled", true},
        {"Font", QFont(QStringLiteral("DejaVu Serif"), 14)},
        {"BackStyle", QVariant::fromValue<qint16>(1)},
        {"BorderStyle", QVariant::fromValue<qint16>(1)},
        {"BorderStyle", QVariant::fromValue<qint16>(1)}, // the same value again still notifies
        {"Enabled", false},
    };
    for (const Write& write : writes) {
        // setProperty returns true only for a property declared with Q_PROPERTY; false would mean
        // the name is undeclared and the value went to a dynamic property instead.
        ASSERT_TRUE(wait->setProperty(write.name, write.value)) << write.name;
        EXPECT_EQ(wait->property(write.name), write.value) << write.name;
    }
    // One notification per write, eight here, including the repeated BorderStyle write with an
    // unchanged value.
    ASSERT_EQ(changed.count(), static_cast<int>(std::size(writes)));
    for (int i = 0; i < changed.count(); ++i) {
        // The signal's first argument is the property name; names are compared in write order.
        EXPECT_EQ(changed.at(i).at(0).toString(), QString::fromLatin1(writes[i].name));
    }
    EXPECT_EQ(wait->grab().toImage(), before);
}

TEST(WaitControl, DeclaredEventsAreNeverRaisedAndRefreshDoesNothing) {
    QWidget host;
    host.resize(300, 100);
    auto* wait = new Wait(&host);
    host.show();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // SIGNAL() gives string signatures, and the argument types must match the declared signals
    // exactly, or the spy is invalid and the assertion below fails.
    for (const char* signal :
         {SIGNAL(Click()), SIGNAL(DblClick()), SIGNAL(KeyDown(int, int)), SIGNAL(KeyPress(int)),
          SIGNAL(KeyUp(int, int)), SIGNAL(MouseDown(int, int, float, float)),
          SIGNAL(MouseMove(int, int, float, float)), SIGNAL(MouseUp(int, int, float, float))}) {
        spies.push_back(std::make_unique<QSignalSpy>(wait, signal));
        ASSERT_TRUE(spies.back()->isValid()) << signal;
    }
    // Strong focus lets the key clicks reach the control, so the key signals' silence cannot come
    // from missing focus.
    wait->setFocusPolicy(Qt::StrongFocus);
    wait->setFocus();
    QTest::mouseClick(wait, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseDClick(wait, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(wait, QPoint(60, 25));
    QTest::keyClick(wait, Qt::Key_A, Qt::ShiftModifier);
    QTest::keyClick(wait, Qt::Key_Return);

    wait->tick();
    wait->Refresh();
    // Refresh leaves both counters where the single tick put them: frame 1, step 1.
    EXPECT_EQ(wait->frameIndex(), 1);
    EXPECT_EQ(wait->stepIndex(), 1);
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0);
}

TEST(WaitControl, CountsLiveInstances) {
    const int before = Wait::liveInstances();
    {
        QWidget host;
        // Both controls are children of host, so leaving the block destroys host and both controls
        // with it, and the count returns to its start.
        new Wait(&host);
        new Wait(&host);
        EXPECT_EQ(Wait::liveInstances(), before + 2);
    }
    EXPECT_EQ(Wait::liveInstances(), before);
}

// A bag that records every call and answers reads from a map.
class RecordingBag : public Pellarin::PropertyBag {
  public:
    // One recorded call; value stays empty for reads.
    struct Call {
        QString name;
        QVariant value;
        QVariant defaultValue;
    };
    QVariant readProperty(const QString& name, const QVariant& defaultValue) override {
        reads.push_back({name, {}, defaultValue});
        // QMap::value gives the stored value for the name, or the caller's default when the key
        // was never stored.
        return stored.value(name, defaultValue);
    }
    void writeProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue) override {
        writes.push_back({name, value, defaultValue});
    }
    std::vector<Call> reads;
    std::vector<Call> writes;
    QMap<QString, QVariant> stored;
};

TEST(WaitPersistence, ReadsAndWritesTheSixKeysInOrderWithTheirDefaults) {
    QWidget host;
    QFont hostFont(QStringLiteral("DejaVu Sans Mono"), 11);
    host.setFont(hostFont);
    auto* wait = new Wait(&host);
    RecordingBag bag;
    // Both passes go through one bag, so reads and writes can be compared name by name.
    wait->readProperties(bag);
    wait->setStoredEnabled(true);
    wait->writeProperties(bag);

    const QStringList order{"BackColor", "ForeColor", "Enabled",
                            "Font",      "BackStyle", "BorderStyle"};
    // Colours default to a zero quint32, Enabled to false and both styles to a zero qint16. Font
    // defaults to the host's font rather than a fixed one.
    const std::vector<QVariant> defaults{
        QVariant::fromValue<quint32>(0), QVariant::fromValue<quint32>(0), false, hostFont,
        QVariant::fromValue<qint16>(0),  QVariant::fromValue<qint16>(0)};
    ASSERT_EQ(bag.reads.size(), 6u);
    ASSERT_EQ(bag.writes.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(order[i].toStdString());
        EXPECT_EQ(bag.reads[i].name, order[i]);
        EXPECT_EQ(bag.writes[i].name, order[i]);
        EXPECT_EQ(bag.reads[i].defaultValue, defaults[i]);
        EXPECT_EQ(bag.writes[i].defaultValue, defaults[i]);
    }
    // Only Enabled's written value is checked: the setStoredEnabled(true) between the two passes
    // shows up as true.
    EXPECT_EQ(bag.writes[2].value, QVariant(true));
}

class SettingsBagTest : public testing::Test {
  protected:
    // Each test gets its settings file in a fresh temporary directory that is removed with the
    // fixture, so no test sees another's file.
    QString file() const { return dir.filePath(QStringLiteral("form.ini")); }
    QTemporaryDir dir;
};

TEST_F(SettingsBagTest, ASavedControlReloadsWithTheWrittenValues) {
    QWidget host;
    auto* saved = new Wait(&host);
    const QFont font(QStringLiteral("DejaVu Serif"), 13, QFont::Bold);
    saved->setBackColor(QColor(10, 20, 30));
    saved->setForeColor(QColor::fromRgba(0x80ff8000));
    saved->setStoredEnabled(true);
    saved->setStoredFont(font);
    saved->setBackStyle(1);
    // A negative border style is saved too, to show it survives the round trip unchanged.
    saved->setBorderStyle(-3);
    {
        // Scoping this QSettings makes its destructor write the file before the second QSettings
        // opens it.
        QSettings settings(file(), QSettings::IniFormat);
        Pellarin::SettingsPropertyBag bag(settings, QStringLiteral("Wait1"));
        saved->writeProperties(bag);
    }

    auto* loaded = new Wait(&host);
    QSettings settings(file(), QSettings::IniFormat);
    Pellarin::SettingsPropertyBag bag(settings, QStringLiteral("Wait1"));
    loaded->readProperties(bag);
    EXPECT_EQ(loaded->backColor(), QColor(10, 20, 30));
    EXPECT_EQ(loaded->foreColor().rgba(), 0x80ff8000u);
    EXPECT_TRUE(loaded->storedEnabled());
    EXPECT_EQ(loaded->storedFont(), font);
    EXPECT_EQ(loaded->backStyle(), 1);
    EXPECT_EQ(loaded->borderStyle(), -3);
}

TEST_F(SettingsBagTest, ANewControlReadsZeroFalseAndTheAmbientFont) {
    QWidget host;
    const QFont hostFont(QStringLiteral("DejaVu Sans Mono"), 11);
    host.setFont(hostFont);
    auto* fresh = new Wait(&host);
    {
        // Saving start values stores nothing: every value equals its default.
        QSettings settings(file(), QSettings::IniFormat);
        Pellarin::SettingsPropertyBag bag(settings, QStringLiteral("Wait1"));
        fresh->writeProperties(bag);
        EXPECT_TRUE(settings.allKeys().isEmpty());
    }
    auto* loaded = new Wait(&host);
    // The second control first gets non-default values, so the checks below show that reading an
    // empty group resets them rather than leaving them.
    loaded->setBackColor(Qt::red);
    loaded->setStoredEnabled(true);
    loaded->setBorderStyle(2);
    QSettings settings(file(), QSettings::IniFormat);
    Pellarin::SettingsPropertyBag bag(settings, QStringLiteral("Wait1"));
    loaded->readProperties(bag);
    for (const Wait* wait : {fresh, loaded}) {
        EXPECT_EQ(wait->backColor().rgba(), 0u);
        EXPECT_EQ(wait->foreColor().rgba(), 0u);
        EXPECT_FALSE(wait->storedEnabled());
        EXPECT_EQ(wait->storedFont(), hostFont);
        EXPECT_EQ(wait->backStyle(), 0);
        EXPECT_EQ(wait->borderStyle(), 0);
    }

    // A font left at the ambient one follows the host when it changes.
    const QFont larger(QStringLiteral("DejaVu Sans Mono"), 16);
    host.setFont(larger);
    // The file holds no Font key, so reading again after the host's font changes picks up the new
    // ambient font.
    loaded->readProperties(bag);
    EXPECT_EQ(loaded->storedFont(), larger);
}

TEST_F(SettingsBagTest, UnreadableValuesFallBackToTheirDefaults) {
    QFile ini(file());
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Values that do not convert to the property's type, red for a colour and wide for a style,
    // fall back to zero; the well-formed Enabled and BorderStyle values are taken.
    ini.write("[Wait1]\nBackColor=red\nEnabled=true\nBackStyle=wide\nBorderStyle=1\n");
    ini.close();
    QSettings settings(file(), QSettings::IniFormat);
    Pellarin::SettingsPropertyBag bag(settings, QStringLiteral("Wait1"));
    QWidget host;
    auto* wait = new Wait(&host);
    wait->readProperties(bag);
    EXPECT_EQ(wait->backColor().rgba(), 0u);
    EXPECT_TRUE(wait->storedEnabled());
    EXPECT_EQ(wait->backStyle(), 0);
    EXPECT_EQ(wait->borderStyle(), 1);
}

TEST(WaitArtwork, PicturesAreDistinctAndDrawnAtTheDevicePixelRatio) {
    Wait wait;
    const qreal ratio = wait.devicePixelRatioF();
    // The ratio is pinned to an exact value only when the run forces a scale factor of 2;
    // otherwise whatever the screen reports is used.
    if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) {
        EXPECT_EQ(ratio, 2.0);
    }
    std::vector<QImage> frames;
    for (int i = 0; i < Wait::kFrameCount; ++i) {
        const QPixmap frame = wait.framePicture(i);
        EXPECT_EQ(frame.devicePixelRatio(), ratio);
        EXPECT_EQ(frame.deviceIndependentSize(), QSizeF(32, 32));
        // The pixel size is the 32 by 32 logical size times the ratio, rounded, so a ratio of 1.5
        // gives 48 by 48.
        EXPECT_EQ(frame.size(), QSize(qRound(32 * ratio), qRound(32 * ratio)));
        frames.push_back(imageOf(frame));
    }
    std::vector<QImage> indicators;
    for (int i = 1; i <= Wait::kIndicatorCount; ++i) {
        const QPixmap picture = wait.indicatorPicture(i);
        EXPECT_EQ(picture.devicePixelRatio(), ratio);
        indicators.push_back(imageOf(picture));
    }
    for (const auto* set : {&frames, &indicators}) {
        for (size_t a = 0; a < set->size(); ++a) {
            // Something is drawn: some pixels are opaque.
            int opaque = 0;
            const QImage& image = (*set)[a];
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) == 255) ++opaque;
                }
            }
            // More than a tenth of all pixels must be fully opaque; at ratio 1 that is over 102 of
            // the 1024.
            EXPECT_GT(opaque, image.width() * image.height() / 10);
            // Every pair within one set must differ, so no two frames and no two indicators share
            // a picture; frames are never compared with indicators.
            for (size_t b = a + 1; b < set->size(); ++b)
                EXPECT_NE(image, (*set)[b]);
        }
    }
}
