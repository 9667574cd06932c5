// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged data folder, as a player may have one: a picture, a sound, a
// piece of music or the help file missing, cut short or garbled, the sound
// module gone. No control is left invisible, and the player is told once
// which files are wanting.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <filesystem>

#include "audio/sdl_module.h"
#include "audio/threaded_backend.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/game_screen.h"
#include "ui/missing_files.h"
#include "ui/picture_button.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

const QString kData = QStringLiteral(ZELVORIA_TEST_DATA_DIR);

// A data folder of links to the real one, but for the files given, which
// are written as given (an empty text leaves the file out).
class DataCopy {
  public:
    explicit DataCopy(const QMap<QString, QByteArray>& changed) {
        QDirIterator it(kData, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            const QString relative = QDir(kData).relativeFilePath(file);
            const QString target = dir_.filePath(relative);
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (!changed.contains(relative)) {
                QFile::link(file, target);
            } else if (!changed[relative].isEmpty()) {
                QFile out(target);
                EXPECT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(changed[relative]);
            }
        }
    }
    QString path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

QByteArray realBytes(const QString& relative) {
    QFile f(kData + QLatin1Char('/') + relative);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << relative.toStdString();
    return f.readAll();
}

// The same length of bytes that are no picture, sound or help at all.
QByteArray garbled(const QString& relative) {
    QByteArray bytes = realBytes(relative);
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>((i * 131 + 7) & 0xFF);
    return bytes;
}

// Every skin's next-event picture, changed the same way.
QMap<QString, QByteArray> everySkin(const std::function<QByteArray(const QString&)>& make) {
    QMap<QString, QByteArray> changed;
    for (int k = 1; k <= 6; ++k) {
        const QString relative = QStringLiteral("Button%1/16.bmp").arg(k);
        changed[relative] = make(relative);
    }
    return changed;
}

QMessageBox* missingFilesBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("missingFiles") && w->isVisible())
            return qobject_cast<QMessageBox*>(w);
    }
    return nullptr;
}

// The main button's picture missing, cut short or garbled: b16 is drawn
// plain with its caption (it was blank), still takes the click, and one box
// names the file; the next file met later is told on stderr and in the
// help, not in a second box.
TEST(DamagedData, NextEventButtonWithoutItsPictureIsDrawnPlainAndTold) {
    struct Case {
        const char* what;
        std::function<QByteArray(const QString&)> make;
    };
    const Case cases[] = {
        {"missing", [](const QString&) { return QByteArray(); }},
        {"cut after its header", [](const QString& r) { return realBytes(r).left(60); }},
        {"garbled", garbled},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DataCopy data(everySkin(c.make));
        forgetMissingFiles();
        setMissingFilesBox(true);
        {
            ScriptedBoxes boxes; // the welcome's notice and the week's boxes
            ShellFixture f(data.path());
            f.reachWelcome();
            clickButton(f.shell->frmWelcome(), QStringLiteral("b26"));
            FrmTeamOwner* main = f.shell->frmTeamOwner();
            ASSERT_TRUE(waitUntil([main] { return main->isVisible(); }));
            auto* b16 = main->findChild<PictureButton*>(QStringLiteral("b16"));
            ASSERT_NE(b16, nullptr);
            EXPECT_TRUE(b16->isVisible());
            EXPECT_FALSE(b16->hasPicture());
            EXPECT_TRUE(b16->pictureMissing());
            EXPECT_EQ(b16->plainCaption(), QStringLiteral("Επόμενο γεγονός"));
            // Drawn: the plain face covers the button; without it nothing.
            const QImage drawn = b16->grab().toImage();
            b16->setPictureMissing(false);
            const QImage blank = b16->grab().toImage();
            b16->setPictureMissing(true);
            EXPECT_NE(drawn, blank);
            const QString file = skinFile(QStringLiteral("16.bmp"));
            EXPECT_TRUE(missingFiles().contains(file)) << missingFiles().join(' ').toStdString();

            ASSERT_TRUE(waitUntil([] { return missingFilesBox() != nullptr; }, 5000));
            QMessageBox* box = missingFilesBox();
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Αρχεία του παιχνιδιού"));
            EXPECT_TRUE(box->text().startsWith(
                QStringLiteral("Λείπουν ή είναι κατεστραμμένα αυτά τα αρχεία του παιχνιδιού:")));
            EXPECT_TRUE(box->text().contains(file));
            EXPECT_FALSE(box->isModal());
            box->close();

            if (first) {
                // Once per session: a file met later has no box of its own,
                // and the help's first lines name every file.
                first = false;
                loadPicture(QStringLiteral("Pic/none.bmp"), QSize(10, 10));
                QTest::qWait(2000);
                EXPECT_EQ(missingFilesBox(), nullptr);
                openHelp();
                const QString help = helpWindow()->toPlainText();
                EXPECT_TRUE(help.contains(file));
                EXPECT_TRUE(help.contains(QStringLiteral("Pic/none.bmp")));
                helpWindow()->close();
            }
            // The button still takes its click: the week's first question.
            boxes.clear();
            boxes.answer(QStringLiteral("Άκυρο"));
            b16->click();
            EXPECT_TRUE(waitUntil([&] { return !boxes.seen().empty(); }));
        }
        setMissingFilesBox(false);
        forgetMissingFiles();
        setDataDir(kData);
    }
}

// A live device that opens what starts as a wave or a MIDI file does and
// refuses anything else, as the real one refuses a damaged file.
class CheckingBackend final : public audio::ChannelBackend {
  public:
    void close(audio::Channel) override {}
    bool open(audio::Channel, const std::filesystem::path& file) override {
        QFile f(QString::fromStdString(file.string()));
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray head = f.read(4);
        return head == "RIFF" || head == "MThd";
    }
    void play(audio::Channel) override {}
    void stop(audio::Channel) override {}
    void pause(audio::Channel) override {}
    audio::ChannelMode mode(audio::Channel) override { return audio::ChannelMode::NotOpen; }
};

// Sounds, music and the help missing or damaged, the sound module gone:
// what each leaves the player, and which files are told.
TEST(DamagedData, SoundsMusicAndHelpThatCannotBeUsedAreTold) {
    struct Case {
        const char* what;
        QMap<QString, QByteArray> changed;
        Cue cue;           // played once
        bool liveDevice;   // a device that plays sound (else the module is gone)
        QStringList told;  // the files noted
        bool helpReadable; // the help shows its own text
    };
    const Case cases[] = {
        {"a sound missing", {{"Sound/Kubi.wav", {}}}, Cue::kubi, true, {"Sound/Kubi.wav"}, true},
        {"a sound garbled",
         {{"Sound/Kubi.wav", garbled("Sound/Kubi.wav")}},
         Cue::kubi,
         true,
         {"Sound/Kubi.wav"},
         true},
        {"the title music missing",
         {{"Sound/music0.mid", {}}},
         Cue::salsa,
         true,
         {"Sound/music0.mid"},
         true},
        {"the title music garbled",
         {{"Sound/music0.mid", garbled("Sound/music0.mid")}},
         Cue::salsa,
         true,
         {"Sound/music0.mid"},
         true},
        {"no sound module: nothing plays, no file is blamed", {}, Cue::kubi, false, {}, true},
        {"the help missing", {{"MRVHelp", {}}}, Cue::kubi, true, {"MRVHelp"}, false},
        {"the help garbled",
         {{"MRVHelp", garbled("MRVHelp")}},
         Cue::kubi,
         true,
         {"MRVHelp"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DataCopy data(c.changed);
        forgetMissingFiles();
        const QString oldData = dataDir();
        setDataDir(data.path());
        // The game's own wiring of its sound, with a device that opens the
        // good files only, or none at all.
        const bool live = c.liveDevice;
        audio::ThreadedBackend backend([live]() -> std::unique_ptr<audio::ChannelBackend> {
            if (!live) return std::make_unique<audio::SilentBackend>();
            return std::make_unique<CheckingBackend>();
        });
        const QString root = data.path();
        backend.onOpenFailed([root](const std::filesystem::path& file) {
            noteMissingFile(QDir(root).relativeFilePath(QString::fromStdString(file)));
        });
        SeededRandom rnd(1);
        audio::SoundSystem sound(backend, rnd, data.path().toStdString());
        sound.onFileFailed([](const std::string& file) { noteMissingFile(qs(file)); });
        backend.start();
        sound.play(c.cue);
        ASSERT_TRUE(backend.settle());
        openHelp();
        const QString help = helpWindow()->toPlainText();
        helpWindow()->close();
        setDataDir(oldData);

        EXPECT_EQ(missingFiles(), c.told);
        EXPECT_EQ(help.contains(QStringLiteral("Το αρχείο βοήθειας δεν βρέθηκε.")),
                  !c.helpReadable);
        for (const QString& f : c.told)
            EXPECT_TRUE(help.contains(f)) << f.toStdString();
        forgetMissingFiles();
    }
}

} // namespace
} // namespace zelvoria::ui::test
