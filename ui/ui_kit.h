// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

#include <string>

#include "core/host.h"

class QAbstractButton;
class QComboBox;
class QWidget;

namespace zelvoria::ui {

// Positions and sizes are given in twips: 15 twips are one logical pixel at
// 96 dpi, and one global factor enlarges the whole game.
double scale();
void setScale(double factor);
// The largest window of the game, in twips (the title screen), and what the
// window manager's frame and caption add round a window, in logical pixels.
inline constexpr QSize kLargestScreenTwips{9600, 7200};
inline constexpr QSize kFrameAllowance{16, 40};
// The largest factor, a multiple of 0.5 and at least 1, at which the largest
// window with its frame fits a screen's available area (logical pixels).
double automaticScale(QSize available);
// Moves a window's frame into the available area of its screen and makes it
// no larger than that area: a window too large shows its top left corner.
void fitOnScreen(QWidget* window);

int tw(int twips);
QRect twRect(int left, int top, int width, int height);
void place(QWidget* widget, int left, int top, int width, int height);

// DejaVu Sans at a point size of the documents, sized in pixels so that the
// text keeps its place on the twip grid whatever the display's dpi.
QFont gameFont(double points = 9.75, bool bold = true);
// A crest at its own proportions within the size, its plain background (the
// colour of its corners, reached from the edges) made transparent.
QPixmap crestPicture(const QString& file, QSize size);

// The look of a round choice mark: a ring, and when chosen a disc of
// gradient inside it. Shares are of the mark's side.
struct RoundMark {
    double margin;    // from the edge to the ring
    double diameter;  // the ring's
    double ringWidth; // the ring's line
    QColor ring;
    QColor hollow; // inside the ring
    double inset;  // from the ring to the disc
    QColor centre; // the disc's gradient, from its middle ...
    QColor rim;    // ... to its edge
};
// A round mark drawn at twice its size on screen, so that it stays sharp at
// a scale of 2. A chosen mark may carry an emblem, drawn over the disc
// inside the ring's rectangle.
QPixmap drawRoundMark(const RoundMark& look, bool chosen, int side,
                      const std::function<void(QPainter&, const QRectF& ring)>& emblem = {});

// Sets a one-line label's text so that it fits its width: the game font of
// `points` (bold or not) shrinks half a point at a time down to minPoints,
// and a text too long even then is cut with an ellipsis (an eliding label
// keeps the whole text and cuts it as it draws).
void fitLine(QLabel* label, const QString& text, double points, bool bold = true,
             double minPoints = 6.5);

// An invisible area over the words of an option (its row of a picture, the
// text beside its mark): a click there chooses the option as a click on its
// mark does. It lies under the option, in twips of the parent.
QWidget* addChoiceArea(QWidget* parent, QAbstractButton* option, int left, int top, int width,
                       int height);
// A widget showing an option's words (a slot's description, while it cannot
// be typed in) chooses the option when clicked.
void chooseByWords(QWidget* words, QAbstractButton* option);

// Gives a drop-down list the placeholder that fits its width: the text, else
// the shorter one (cut with an ellipsis only when even that is too wide).
void fitPlaceholder(QComboBox* box, const QString& text, const QString& shorter);

// Option buttons drawn as gold rings, filled when chosen, so that they show
// on the dark money screens at any scale.
QString goldOptionStyle();
// Option buttons in the colours of the current skin: a ring of the skin's
// trim colour on a dark well, and a large filled dot with a light core when
// chosen, so that the choice reads at a glance on any backdrop and scale.
// The caption takes `textColor`.
QString optionStyle(const QString& textColor = QStringLiteral("white"));
// The trim colour of a skin folder ("Button1".."Button6").
QColor skinAccent(const QString& folder);
// A push button drawn like the picture buttons of the current skin: its
// face gradient, frame, caption colour and typeface.
QString skinButtonStyle();

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}
inline QColor rgb(std::uint32_t value) {
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The data folder: pictures, sounds and the help file.
void setDataDir(const QString& dir);
QString dataDir();
// A file of the data folder named without regard to case ("Pic/Pic30",
// "button1/BACK1.JPG"); empty when there is none.
QString dataFile(const QString& relative);

// The player's own folder. Club designs the player repainted there (copies
// of Clubs, shirts and Kascol pictures, made when the data folder cannot be
// written) stand in front of the data folder's; empty for none.
void setPlayerDataDir(const QString& dir);
QString playerDataDir();
// Whether a path relative to the data folder names a club design picture
// (Clubs, shirts or Kascol, without regard to case).
bool isDesignPicture(const QString& relative);

// The skin folder the screens draw from ("Button1".."Button6"). A change
// reads the new folder's pictures the screens asked of the old one, on the
// reading thread and this one side by side: those the screens take at once
// are kept before it returns, the backgrounds are taken as screens paint.
void setSkinFolder(const QString& folder);
// Starts decoding a skin folder's pictures in the background, for a change of
// skin that is coming (while the wait box shows); setSkinFolder takes what is
// done and finishes the rest. Only one folder is prepared at a time: another
// folder, or a change of data folder or factor, drops it.
void prepareSkin(const QString& folder);
// Whether the pictures of that folder have all been prepared (or it is the
// skin folder of the moment).
bool skinPrepared(const QString& folder);
QString skinFolder();
QString skinFile(const QString& name);

// A picture of the data folder fitted to a size in logical pixels (already
// scaled) and rendered for the display's pixel ratio; the pictures are drawn
// at twice their on-screen size, so they stay sharp up to a factor of 2. A
// missing or unreadable file gives a null pixmap.
QPixmap loadPicture(const QString& relative, QSize size);
// Forgets every decoded picture; a change of skin folder, data folder,
// player's folder or factor does so by itself.
void clearPictureCache();
// The size in pixels of a picture file of the data folder, invalid when none.
QSize pictureFileSize(const QString& relative);
// The picture at its own size: half its pixels, times the game's factor.
QPixmap loadPictureNatural(const QString& relative);

// How a picture meets the size asked for: stretched to it, or across its
// width at its own proportions when that leaves a band below (a window
// taller than its picture).
enum class Fit { Exactly, AcrossWidth };

// A picture being read and fitted on another thread. A screen asks for it
// while it is built and takes it when it first draws it; loadPicture of the
// same picture meanwhile takes the same read.
class PictureAhead {
  public:
    PictureAhead() = default;
    // The picture, waiting for its read when that is not done yet; null for a
    // missing or unreadable file. Later calls give the same picture.
    QPixmap take();

    struct Read;

  private:
    friend PictureAhead readPictureAhead(const QString& relative, QSize size, Fit fit);
    std::shared_ptr<Read> read_;
    QPixmap picture_;
};
// Starts reading a picture as loadPicture would; a picture already kept is
// taken at once. The file is opened on the other thread only.
PictureAhead readPictureAhead(const QString& relative, QSize size, Fit fit = Fit::Exactly);
// Waits until every picture being read ahead has been read or dropped.
void waitForPictureReads();

// The game's message box with Greek buttons, standing in front of parent.
// icon may be null for a box without one; the first button is the default
// unless defaultAnswer names another of its buttons.
BoxAnswer askBox(QWidget* parent, const BoxIcon* icon, BoxButtons buttons, const QString& title,
                 const QString& text, BoxAnswer defaultAnswer = BoxAnswer::Ok);

} // namespace zelvoria::ui
