// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>
#include <QPixmap>

#include <vector>

#include "core/host.h"

namespace zelvoria::ui {

// The game's own message box, in the colours of the skin: a title strip (none
// for a box without a title), the icon drawn for the box, the text and the
// buttons at the game's scale. It stays a message box for the keyboard
// (Enter for the default button, Escape for the last) and for assistive
// technology, which reads it as an alert with its text and named buttons.
class GameBox final : public QMessageBox {
    Q_OBJECT
  public:
    // icon may be null for a box without one; the first button is the
    // default unless `defaultAnswer` names another of its buttons.
    GameBox(QWidget* parent, const BoxIcon* icon, BoxButtons buttons, const QString& title,
            const QString& text, BoxAnswer defaultAnswer = BoxAnswer::Ok);
    ~GameBox() override;

    // Waits for the player's answer; Escape or closing gives the last
    // button's answer.
    BoxAnswer ask();
    // The height of the title strip, 0 without a title.
    int stripHeight() const;

    // The picture of a box icon at a side in logical pixels, drawn at twice
    // that for sharpness.
    static QPixmap iconPicture(QMessageBox::Icon icon, int side);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    struct Choice {
        QAbstractButton* button;
        BoxAnswer answer;
    };
    std::vector<Choice> choices_;
};

// Tooltips drawn at the game's scale, in the type of the game.
void scaleToolTips();

} // namespace zelvoria::ui
