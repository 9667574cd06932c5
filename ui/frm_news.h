#pragma once

#include <QPushButton>

#include "ui/game_screen.h"

namespace zelvoria::ui {

class Shell;

// The newspaper after a league match: the masthead, the headline, the press
// photo and the article of the front page the results have written, and the
// button that closes it and lets the week's follow-ups run.
class FrmNews final : public GameScreen {
    Q_OBJECT
  public:
    explicit FrmNews(Shell& shell);

    // Shows this week's front page.
    void open();
    void reloadPictures() override;

    QLabel* label(const QString& name) const;
    QPushButton* command1() const { return command1_; }
    // The number of the press photo on the page (0 before the first).
    int fotog() const { return fotog_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter and Return close the page, as Space on its button does.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void closePage();

    Shell& shell_;
    QLabel* image1_ = nullptr;
    QLabel* image2_ = nullptr;
    QLabel* lblFrontp_ = nullptr;
    QLabel* lblFrontp2_ = nullptr;
    QPushButton* command1_ = nullptr;
    int fotog_ = 0;
    bool closing_ = false;
};

} // namespace zelvoria::ui
