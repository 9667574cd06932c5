// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace zelvoria::ui {

// A one-line label that ends its text with "…" when the text is wider than
// the label, so that a long club or person name never runs into its
// neighbours. text() stays the whole text. Its text is always plain: names
// typed by the player are never read as markup.
class ElidingLabel final : public QLabel {
    Q_OBJECT
  public:
    explicit ElidingLabel(const QString& text, QWidget* parent = nullptr);

    // Whether the text is drawn shortened now.
    bool elided() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zelvoria::ui
