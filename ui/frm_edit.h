// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QUrl>

#include <array>
#include <functional>

#include "core/setup/editor.h"
#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The club and league editor: the eighteen club names, and the badge, shirt
// and scarf, chosen together from 21 designs and repainted in the desktop's
// picture program.
class FrmEdit final : public GameScreen {
    Q_OBJECT
  public:
    // How a picture reaches the desktop's program for its type, and whether
    // the game may let that program change a file of the data folder. Tests
    // put their own in place.
    struct Desktop {
        std::function<bool(const QUrl&)> open;
        std::function<bool(const QString& file)> writable;
    };
    static Desktop systemDesktop();

    explicit FrmEdit(Shell& shell);

    // What the screen does when it loads: design 0 shown.
    void load();
    void reloadPictures() override;
    void setDesktop(Desktop desktop) { desktop_ = std::move(desktop); }

    const EditorModel& model() const { return model_; }
    QLineEdit* nameBox(int club) const { return names_[static_cast<std::size_t>(club)]; }
    // The visible picture of a part (Image1 badge, Image2 shirt, Image3 scarf).
    PictureButton* picture(DesignPart part) const {
        return pictures_[static_cast<std::size_t>(part)];
    }
    // The file a part shows now, as found on disk (the player's copy when
    // there is one); empty when there is none.
    QString currentFile(DesignPart part) const;
    // The files being watched for a repainted picture.
    QStringList watchedFiles() const { return watcher_.files(); }

  private:
    void showDesign();
    void repaint(DesignPart part);
    // Copies the current design's three pictures into the player's own
    // folder, where the desktop's program may change them.
    void copyToPlayerFolder();
    void watchCurrentFiles();
    void fileChanged();
    void accept();

    Shell& shell_;
    EditorModel model_;
    Desktop desktop_;
    std::array<QLineEdit*, 19> names_{};
    std::array<PictureButton*, 3> pictures_{};
    QFileSystemWatcher watcher_;
    bool reloadPosted_ = false;
};

} // namespace zelvoria::ui
