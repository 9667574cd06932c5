// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace zelvoria::ui {

// A button drawn as a picture. It is a real button for the keyboard and for
// assistive technology: it takes focus with Tab, activates on Enter and
// Space, shows a focus mark, and its tooltip is its accessible name. Without
// a picture it stays empty (a caption can be given for the buttons whose
// picture the game never had; it is drawn in the skin's place).
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QString& name, const QString& tip, QWidget* parent);

    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !picture_.isNull(); }
    void setCaption(const QString& caption);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QPixmap picture_;
    QString caption_;
    bool hover_ = false;
};

} // namespace zelvoria::ui
