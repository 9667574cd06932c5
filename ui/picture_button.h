// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace zelvoria::ui {

// A button drawn as a picture. It is a real button for the keyboard and for
// assistive technology: it takes focus with Tab, activates on Enter and
// Space, shows a focus mark, and its tooltip is its accessible name. Without
// a picture it stays empty (a caption can be given for the buttons whose
// picture the game never had; it is drawn in the skin's place). A button
// whose picture file is missing or damaged is never left invisible: it is
// drawn plain, with its caption, or its tooltip when it has none.
class PictureButton : public QAbstractButton {
    Q_OBJECT
  public:
    PictureButton(const QString& name, const QString& tip, QWidget* parent);

    void setPicture(const QPixmap& picture);
    bool hasPicture() const { return !picture_.isNull(); }
    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }
    // Whether the picture the button was given a file for could not be read.
    void setPictureMissing(bool missing);
    bool pictureMissing() const { return missing_; }
    // What the plain face shows: the caption, or for a missing picture the
    // tooltip when there is no caption; empty when the button is not drawn
    // plain.
    QString plainCaption() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QPixmap picture_;
    QString caption_;
    bool missing_ = false;
    bool hover_ = false;
};

} // namespace zelvoria::ui
