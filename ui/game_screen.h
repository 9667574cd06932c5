// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/picture_button.h"
#include "ui/ui_kit.h"

class QTextBrowser;

namespace zelvoria::ui {

// What every screen of the game shares: a fixed window centred on the
// screen, no maximise, minimise or close box, a background picture, picture
// buttons that reload with the skin, F1 for the help window at the screen's
// own section and Escape for the exit button of a dialog. A close asked by
// the window manager never closes the window by itself: it runs the screen's
// close action (its leave button, a question, or nothing).
class GameScreen : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { Window, Frameless };

    GameScreen(const QString& name, const QString& caption, int widthTwips, int heightTwips,
               Kind kind = Kind::Window);

    // The background: a file of the skin folder or, with skin = false, of the
    // data folder.
    void setBackground(const QString& file, bool skin = true);
    // Loads the background and every registered picture again, from the
    // skin folder of the moment.
    virtual void reloadPictures();
    // How often the pictures have been loaded since the screen was built.
    int pictureReloads() const { return pictureReloads_; }

    PictureButton* button(const QString& name) const;

    // What a close from the window manager does; nothing when unset.
    void setCloseAction(std::function<void()> action) { closeAction_ = std::move(action); }
    // Clicks the screen's leave button (its own, else its Escape button)
    // when it can be clicked; false when the screen has none to click.
    bool leave();
    // The help file's section for this screen (an anchor), empty for its top.
    void setHelpSection(const QString& anchor) { helpSection_ = anchor; }
    const QString& helpSection() const { return helpSection_; }

    // Which window a screen coming up stands in front of (the window manager
    // keeps it above that one and gives it the focus): the rule is the
    // shell's; none for a window of its own (the title, the main screen).
    using OpenerRule = std::function<QWidget*(const GameScreen& shown)>;
    static void setOpenerRule(OpenerRule rule);
    // The screen that came up or took the focus last of those still on
    // view, none when no screen is on view; `except` is left out.
    static GameScreen* lastOnView(const QWidget* except = nullptr);

  protected:
    // A picture button at its place in twips; file is a name in the skin
    // folder ("5.bmp"), empty for none.
    PictureButton* addButton(const QString& name, const QString& tip, const QString& file, int left,
                             int top, int width, int height);
    // Changes the picture of a registered button ("8.bmp" / "8b.bmp").
    void setButtonFile(PictureButton* button, const QString& file);
    // A white bold label on a transparent background.
    QLabel* addLabel(const QString& name, const QString& text, const QString& tip, int left,
                     int top, int width, int height,
                     Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    void setEscapeButton(QAbstractButton* button) { escapeButton_ = button; }
    // The way out when it is not the Escape button.
    void setLeaveButton(QAbstractButton* button) { leaveButton_ = button; }

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Registered {
        PictureButton* button;
        QString file;
    };
    QString backgroundFile_;
    bool backgroundInSkin_ = true;
    QPixmap background_;
    PictureAhead backgroundAhead_;
    std::vector<Registered> buttons_;
    QAbstractButton* escapeButton_ = nullptr;
    QAbstractButton* leaveButton_ = nullptr;
    std::function<void()> closeAction_;
    QString helpSection_;
    int pictureReloads_ = 0;
    // When the screen last came up or took the focus, in the order of all screens' comings.
    std::uint64_t shownAt_ = 0;
};

// The help window on the help file MRVHelp of the data folder, scrolled to
// the section named by anchor (its top when empty). Escape closes it.
void openHelp(const QString& anchor = {});
// The help window, once it has been opened.
QTextBrowser* helpWindow();

} // namespace zelvoria::ui
