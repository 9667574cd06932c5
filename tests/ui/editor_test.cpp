// SPDX-License-Identifier: GPL-3.0-or-later
// The club and league editor driven through its real widgets.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include "ui/eliding_label.h"
#include "ui/frm_edit.h"
#include "ui/frm_load_game.h"
#include "ui/frm_main_w.h"
#include "ui/frm_options.h"
#include "ui/frm_save.h"
#include "ui/frm_team_owner.h"
#include "ui/frm_welcome.h"
#include "ui/frmwait.h"
#include "ui/ui_kit.h"
#include "ui_test_support.h"

namespace zelvoria::ui::test {
namespace {

// Opens the editor through the title screen's Image4. The checks are EXPECT, not ASSERT, so the
// editor pointer is still returned after a failed check and the calling test goes on.
FrmEdit* openEditor(ShellFixture& f) {
    clickButton(f.shell->frmMainW(), QStringLiteral("Image4"));
    FrmEdit* editor = f.shell->frmEdit();
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(f.shell->frmMainW()->isVisible());
    return editor;
}

// selectAll followed by insert replaces the whole old name through the box's own editing, so the
// box ends up holding only the new text and not the old name with the new one added.
void typeName(FrmEdit* editor, int club, const QString& name) {
    QLineEdit* box = editor->nameBox(club);
    // As typed over the selected old name (key clicks carry only ASCII).
    box->setFocus();
    box->selectAll();
    box->insert(name);
}

// Samples the single pixel at the middle of the widget's rendered grab. Tests compare it with a
// flat fill colour, so this works only where the middle of the widget shows the picture or the
// box's own background.
QColor centreColour(QWidget* w) {
    const QImage shot = w->grab().toImage();
    return shot.pixelColor(shot.width() / 2, shot.height() / 2);
}

// Paints a picture file in one colour, as a picture program would save it.
void paintFile(const QString& file, const QColor& colour) {
    // 120 by 160 pixels, 32-bit RGB, one fill colour, saved as BMP. The ASSERT in this void helper
    // stops only the helper on failure, not the test that called it.
    QImage image(120, 160, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(file, "BMP")) << file.toStdString();
}

// A data folder of its own holding the 63 design pictures of the game.
struct DesignData {
    // The folder is deleted along with the struct, so each test's design pictures vanish when the
    // test ends.
    QTemporaryDir dir;
    // Copies Image0 to Image20 from each of three folders, 3 × 21 = 63 files, out of the test data
    // folder into the temporary one.
    DesignData() {
        for (const char* folder : {"Clubs", "shirts", "Kascol"}) {
            QDir().mkpath(dir.filePath(QString::fromLatin1(folder)));
            for (int k = 0; k <= 20; ++k) {
                const QString name = QStringLiteral("%1/Image%2.bmp").arg(folder).arg(k);
                QFile::copy(QStringLiteral(ZELVORIA_TEST_DATA_DIR "/") + name, dir.filePath(name));
            }
        }
    }
};

// Collects, in call order, every URL the editor hands to its desktop's open function, so a test
// can check which file a click opened and how many times.
struct Opened {
    std::vector<QUrl> urls;
    // Whether a picture program is there to open the file.
    bool program = true;
    // The first function logs the URL and reports program as the result of the open. The second
    // answers every writability question with writable, whatever the path.
    FrmEdit::Desktop desktop(bool writable) {
        return {[this](const QUrl& url) {
                    urls.push_back(url);
                    return program;
                },
                [writable](const QString&) { return writable; }};
    }
};

TEST(Editor, BoxesCaptionsAndTheDesignsWrapRound) {
    ShellFixture f;
    FrmEdit* editor = openEditor(f);
    // Club 1 and club 18 start with these names, and 18 is the own club: it gets its own tooltip
    // and the yellow box.
    EXPECT_EQ(editor->nameBox(1)->text(), QStringLiteral("Α.Ε.Κ"));
    EXPECT_EQ(editor->nameBox(18)->text(), QStringLiteral("Κεραυνός"));
    EXPECT_EQ(editor->nameBox(18)->toolTip(),
              QStringLiteral("Κάνε κλικ εδώ για να αλλάξεις το όνομα της ομάδας σου"));
    EXPECT_EQ(editor->nameBox(7)->toolTip(),
              QStringLiteral("Κάνε κλικ εδώ για να αλλάξεις το όνομα αυτής της ομάδας"));
    // Yellow for the own club, white for the others, as drawn.
    EXPECT_EQ(centreColour(editor->nameBox(18)).rgb() & 0xFFFFFF, 0xFFFF00u);
    EXPECT_EQ(centreColour(editor->nameBox(3)).rgb() & 0xFFFFFF, 0xFFFFFFu);
    auto caption = [&](int club) {
        return editor->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(club))->text();
    };
    // Each club's caption label shows a figure for the other clubs, while the own club 18 shows
    // only a question mark.
    EXPECT_EQ(caption(12), QStringLiteral("64"));
    EXPECT_EQ(caption(1), QStringLiteral("99"));
    EXPECT_EQ(caption(18), QStringLiteral("?"));

    auto shown = [&](DesignPart part) {
        return editor->picture(part)->property("picture").toInt();
    };
    // The badge starts on design 17, the same file that the repaint test later opens as
    // Clubs/Image17.bmp.
    EXPECT_EQ(shown(DesignPart::Badge), 17);
    EXPECT_TRUE(editor->picture(DesignPart::Badge)->hasPicture());
    // b23 moves every design part to picture 20 together, and each part must still find its
    // picture there.
    clickButton(editor, QStringLiteral("b23"));
    for (DesignPart part : kDesignParts) {
        EXPECT_EQ(shown(part), 20);
        EXPECT_TRUE(editor->picture(part)->hasPicture());
    }
    const QImage twenty = editor->picture(DesignPart::Badge)->grab().toImage();
    // Two b27 clicks from design 20 bring the shirt to 0, past the last picture, and the badge's
    // drawing then differs from design 20's.
    clickButton(editor, QStringLiteral("b27"));
    EXPECT_EQ(shown(DesignPart::Scarf), 17);
    clickButton(editor, QStringLiteral("b27"));
    EXPECT_EQ(shown(DesignPart::Shirt), 0);
    EXPECT_NE(editor->picture(DesignPart::Badge)->grab().toImage(), twenty);
    EXPECT_EQ(editor->picture(DesignPart::Badge)->toolTip(),
              QStringLiteral("Κάνε κλικ εδώ για να αλλάξεις το σήμα"));
}

// Title -> editor -> names and design -> wait -> welcome -> main screen, and
// a save and load keep what the editor gave.
TEST(Editor, AcceptedNamesAndBadgeReachTheGameAndItsSave) {
    ShellFixture f;
    BoxAnswerer boxes;
    FrmEdit* editor = openEditor(f);
    typeName(editor, 18, QStringLiteral("Αστραπή"));
    typeName(editor, 1, QStringLiteral("Νέοι"));
    // Clubs 1 and 9 get one name, so duplicates must survive into the table and the call list.
    typeName(editor, 9, QStringLiteral("Νέοι")); // the same name twice
    clickButton(editor, QStringLiteral("b27"));
    clickButton(editor, QStringLiteral("b27")); // design 2: picture 1
    // The sound log is cleared so that only the effects started by b22 are searched.
    f.backend.clearLog();
    clickButton(editor, QStringLiteral("b22"));
    std::string firstEffect;
    for (const auto& line : f.backend.log())
        if (firstEffect.empty() && line.rfind("open effects ", 0) == 0) firstEffect = line;
    EXPECT_NE(firstEffect.find("Kubi.wav"), std::string::npos) << firstEffect;
    EXPECT_FALSE(editor->findChild<QAbstractButton*>(QStringLiteral("b22"))->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return f.shell->frmWelcome()->isVisible(); }));
    EXPECT_FALSE(editor->isVisible());
    EXPECT_FALSE(f.shell->frmwait()->isVisible());
    EXPECT_FALSE(f.shell->frmTeamOwner()->isVisible());
    // The design reached by the two b27 clicks becomes ClubMark 1 as soon as the editor's work is
    // accepted, before the main screen opens.
    EXPECT_EQ(f.shell->game().s.ClubMark, 1);

    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(f.shell->frmWelcome(), QStringLiteral("b26"));
    FrmTeamOwner* main = f.shell->frmTeamOwner();
    ASSERT_TRUE(main->isVisible());
    EXPECT_EQ(main->label(QStringLiteral("lblTitle"))->text(), QStringLiteral("Αστραπή F.C"));
    QStringList table;
    for (int row = 1; row <= 18; ++row)
        table << main->label(QStringLiteral("lblp1_%1").arg(row))->text();
    // Two rows show Νέοι, from clubs 1 and 9. Α.Ε.Κ is gone because it was club 1's old name.
    EXPECT_EQ(table.count(QStringLiteral("Νέοι")), 2);
    EXPECT_EQ(table.count(QStringLiteral("Αστραπή")), 1);
    EXPECT_FALSE(table.contains(QStringLiteral("Α.Ε.Κ")));
    QComboBox* call = main->combo(QStringLiteral("CboCall"));
    // Items 0 and 8 show clubs 1 and 9, the two clubs given this name.
    EXPECT_EQ(call->itemText(0), QStringLiteral("Νέοι"));
    EXPECT_EQ(call->itemText(8), QStringLiteral("Νέοι"));
    const QImage badge = main->label(QStringLiteral("ImgClub"))->pixmap().toImage();
    const QLabel* imgClub = main->label(QStringLiteral("ImgClub"));
    // The badge is compared with crestPicture at ImgClub's own size, so the comparison covers the
    // same scaling the label uses.
    EXPECT_EQ(badge, crestPicture(QStringLiteral("Clubs/Image1.bmp"), imgClub->size()).toImage());
    EXPECT_NE(badge, crestPicture(QStringLiteral("Clubs/Image17.bmp"), imgClub->size()).toImage());

    // Options b5 opens the save screen, and slot 1 with b64 writes Savegame1 into the work folder.
    clickButton(main, QStringLiteral("b7"));
    clickButton(f.shell->frmOptions(), QStringLiteral("b5"));
    f.shell->frmSave()->option(1)->click();
    clickButton(f.shell->frmSave(), QStringLiteral("b64"));
    ASSERT_TRUE(QFile::exists(f.workDir.filePath(QStringLiteral("Savegame1"))));

    // The state is spoiled after the save. The redraw makes the title show Άλλη, so the later wait
    // for Αστραπή can pass only after the load has really run.
    GameState& s = f.shell->game().s;
    s.TeamNames[18] = "Άλλη";
    s.ClubMark = 17;
    f.shell->changed(Changes::all());
    f.shell->redrawNow();
    clickButton(main, QStringLiteral("b7"));
    clickButton(f.shell->frmOptions(), QStringLiteral("b4"));
    f.shell->frmLoadGame()->option(1)->click();
    clickButton(f.shell->frmLoadGame(), QStringLiteral("b37"));
    ASSERT_TRUE(waitUntil([&] {
        return main->label(QStringLiteral("lblTitle"))->text() == QStringLiteral("Αστραπή F.C");
    }));
    EXPECT_EQ(s.ClubMark, 1);
    EXPECT_EQ(s.TeamNames[1], "Νέοι");
    EXPECT_EQ(s.TeamNames[9], "Νέοι");
    EXPECT_EQ(main->label(QStringLiteral("ImgClub"))->pixmap().toImage(), badge);
}

TEST(Editor, AwkwardNamesStayOneLineAndAreElidedOnTheMainScreen) {
    ShellFixture f;
    BoxAnswerer boxes;
    FrmEdit* editor = openEditor(f);
    const QSize boxSize = editor->nameBox(18)->size();
    // Ten thousand characters, far wider than any label on either screen.
    const QString longName(10'000, QLatin1Char('x'));
    editor->nameBox(18)->setText(longName);
    editor->nameBox(2)->setText(QStringLiteral("Δύο\nγραμμές"));
    editor->nameBox(3)->setText(QStringLiteral("<b>Ο \"Κεραυνός\", 🌟</b>"));
    EXPECT_EQ(editor->nameBox(18)->text(), longName);
    // The line break becomes a space: a name box keeps one line.
    EXPECT_EQ(editor->nameBox(2)->text(), QStringLiteral("Δύο γραμμές"));
    // The box keeps its size however long its text gets.
    EXPECT_EQ(editor->nameBox(18)->size(), boxSize);
    clickButton(editor, QStringLiteral("b22"));
    ASSERT_TRUE(waitUntil([&] { return f.shell->frmWelcome()->isVisible(); }));
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(f.shell->frmWelcome(), QStringLiteral("b26"));

    FrmTeamOwner* main = f.shell->frmTeamOwner();
    ASSERT_TRUE(main->isVisible());
    const QSize mainSize = main->size();
    auto* title = qobject_cast<ElidingLabel*>(main->label(QStringLiteral("lblTitle")));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), longName + QStringLiteral(" F.C"));
    EXPECT_TRUE(title->elided());
    // The title keeps its fixed rectangle whatever the name's length, and the text is elided
    // instead of widening the label or the window.
    EXPECT_EQ(title->geometry(), QRect(0, 0, tw(3015), tw(375)));
    EXPECT_EQ(main->size(), mainSize);
    // The markup-like name is stored exactly as typed, angle brackets, quotes and emoji included.
    EXPECT_EQ(f.shell->game().s.TeamNames[3], "<b>Ο \"Κεραυνός\", 🌟</b>");
    // Names are never read as markup.
    for (int row = 1; row <= 18; ++row) {
        QLabel* name = main->label(QStringLiteral("lblp1_%1").arg(row));
        EXPECT_EQ(name->textFormat(), Qt::PlainText);
    }
}

TEST(Editor, RepaintingOpensTheFileAndReloadsItWhenItChanges) {
    DesignData data;
    ShellFixture f(data.dir.path());
    FrmEdit* editor = openEditor(f);
    Opened opened;
    editor->setDesktop(opened.desktop(true));
    PictureButton* badge = editor->picture(DesignPart::Badge);

    // Image1 is the badge: the click opens Clubs/Image17.bmp, the current design's file, and
    // starts watching it.
    clickButton(editor, QStringLiteral("Image1"));
    const QString file =
        QDir(data.dir.path()).absoluteFilePath(QStringLiteral("Clubs/Image17.bmp"));
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(file));
    EXPECT_TRUE(editor->watchedFiles().contains(file));

    // Rewritten in place.
    paintFile(file, Qt::red);
    ASSERT_TRUE(waitUntil([&] { return centreColour(badge) == QColor(Qt::red); }));
    // Replaced by a new file renamed over it, as many programs save.
    const QString fresh = file + QStringLiteral(".new.bmp");
    paintFile(fresh, Qt::blue);
    // Renaming a new file over the old one replaces the watched file, and the badge must still
    // pick up the new picture.
    std::filesystem::rename(fresh.toStdString(), file.toStdString());
    ASSERT_TRUE(waitUntil([&] { return centreColour(badge) == QColor(Qt::blue); }));
    // And still watched after that.
    paintFile(file, Qt::green);
    ASSERT_TRUE(waitUntil([&] { return centreColour(badge) == QColor(Qt::green); }));

    // The shirt and scarf of the design open their own files.
    clickButton(editor, QStringLiteral("Image3"));
    ASSERT_EQ(opened.urls.size(), 2u);
    EXPECT_EQ(opened.urls[1],
              QUrl::fromLocalFile(
                  QDir(data.dir.path()).absoluteFilePath(QStringLiteral("Kascol/Image17.bmp"))));
}

// Without a picture program the click says so and names the file, so that
// the player can open it himself.
TEST(Editor, NoPictureProgramIsToldWithTheFilesPath) {
    DesignData data;
    ShellFixture f(data.dir.path());
    FrmEdit* editor = openEditor(f);
    Opened opened;
    // The open function now reports failure, as it would if no program takes the file.
    opened.program = false;
    editor->setDesktop(opened.desktop(true));
    BoxAnswerer boxes;
    boxes.answer(QStringLiteral("Εντάξει"));
    clickButton(editor, QStringLiteral("Image1"));
    ASSERT_EQ(opened.urls.size(), 1u);
    ASSERT_EQ(boxes.seen().size(), 1u);
    EXPECT_EQ(boxes.seen()[0].icon, QMessageBox::Warning);
    // The warning ends with the local path of the file that could not be opened, so the player can
    // find it.
    EXPECT_TRUE(boxes.seen()[0].text.endsWith(opened.urls[0].toLocalFile()))
        << boxes.seen()[0].text.toStdString();
    EXPECT_TRUE(editor->isVisible());
}

TEST(Editor, ARepaintInAReadOnlyDataFolderWorksOnThePlayersCopy) {
    DesignData data;
    QTemporaryDir own;
    // The player's folder is a global setting. It is reset after the inner scope so that the shell
    // is gone before the setting is cleared.
    setPlayerDataDir(own.path());
    {
        ShellFixture f(data.dir.path());
        FrmEdit* editor = openEditor(f);
        Opened opened;
        // Every writability question answers no, so the editor works on copies in the player's
        // folder.
        editor->setDesktop(opened.desktop(false));
        clickButton(editor, QStringLiteral("b23")); // design 20
        // Image2 is the shirt, and the URL opened is the player's copy, not the game's file.
        clickButton(editor, QStringLiteral("Image2"));

        const QString copy =
            QDir(own.path()).absoluteFilePath(QStringLiteral("shirts/Image20.bmp"));
        ASSERT_EQ(opened.urls.size(), 1u);
        EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(copy));
        // All three parts of design 20 are copied, not just the shirt that was clicked.
        for (const char* file : {"Clubs/Image20.bmp", "shirts/Image20.bmp", "Kascol/Image20.bmp"})
            EXPECT_TRUE(QFile::exists(own.filePath(QString::fromLatin1(file)))) << file;
        EXPECT_TRUE(editor->watchedFiles().contains(copy));
        // The game's bytes are read before the copy is painted, so untouched means exactly equal
        // afterwards.
        const QByteArray original = [&] {
            QFile in(data.dir.filePath(QStringLiteral("shirts/Image20.bmp")));
            in.open(QIODevice::ReadOnly);
            return in.readAll();
        }();

        paintFile(copy, Qt::magenta);
        PictureButton* shirt = editor->picture(DesignPart::Shirt);
        ASSERT_TRUE(waitUntil([&] { return centreColour(shirt) == QColor(Qt::magenta); }));
        // The game's own file is untouched.
        QFile in(data.dir.filePath(QStringLiteral("shirts/Image20.bmp")));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), original);

        // The repainted copy is the badge of the game too.
        BoxAnswerer boxes;
        clickButton(editor, QStringLiteral("b22"));
        ASSERT_TRUE(waitUntil([&] { return f.shell->frmWelcome()->isVisible(); }));
        EXPECT_EQ(f.shell->game().s.ClubMark, 20);
        // dataFile now resolves the shirt to the player's copy, so the game uses the repainted
        // picture.
        EXPECT_EQ(dataFile(QStringLiteral("shirts/Image20.bmp")), copy);
    }
    setPlayerDataDir({});
}

} // namespace
} // namespace zelvoria::ui::test
