// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ui_kit.h"

#include "ui/eliding_label.h"
#include "ui/game_box.h"
#include "ui/missing_files.h"

#include <QFontMetrics>

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <QCache>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "core/paths.h"

namespace zelvoria::ui {

namespace {
double gScale = 1.0;
QString gDataDir;
QString gPlayerDataDir;
QString gSkin = QStringLiteral("Button1");

double pixelRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

// Decoded and fitted pictures, so that a picture several screens or buttons
// show is read and scaled once. The key holds the resolved file with its
// modification time and length (a picture repainted on disk is read again),
// the size asked for, the game's factor and the display's pixel ratio. The
// cost is in kilobytes; the pixmaps are shared with the widgets that show
// them, so the bound only limits what is kept for screens not yet rebuilt.
QCache<QString, QPixmap>& pictureCache() {
    static QCache<QString, QPixmap> cache(128 * 1024);
    return cache;
}

QString pictureKey(const QString& path, QSize size, double ratio, Fit fit = Fit::Exactly) {
    std::error_code error;
    const std::filesystem::path file(path.toStdString());
    const auto written = std::filesystem::last_write_time(file, error);
    if (error) return {};
    const auto length = std::filesystem::file_size(file, error);
    if (error) return {};
    return QStringLiteral("%1|%2|%3|%4x%5|%6|%7")
               .arg(path)
               .arg(static_cast<qlonglong>(written.time_since_epoch().count()))
               .arg(static_cast<qulonglong>(length))
               .arg(size.width())
               .arg(size.height())
               .arg(gScale, 0, 'g', 17)
               .arg(ratio, 0, 'g', 17) +
           (fit == Fit::AcrossWidth ? QStringLiteral("|across") : QString());
}

// A BMP of the form the game's pictures are written in (the 40-byte header,
// 24 bits a pixel, no compression, either way up) read straight into the
// widgets' pixel format, for about a third of the general reader's work. Any
// other file gives a null image, for the general reader to try; a file of
// that form cut short sets `cut`, and is damaged (the general reader would
// show its missing rows unset).
QImage readPlainBmp(const QString& path, bool& cut) {
    cut = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 length = bytes.size();
    if (length < 54 || data[0] != 'B' || data[1] != 'M') return {};
    auto u16 = [data](int at) { return quint32(data[at]) | quint32(data[at + 1]) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const qint64 offset = u32(10);
    const qint64 width = qint32(u32(18));
    const qint64 height = qint32(u32(22));
    if (u32(14) != 40 || u16(26) != 1 || u16(28) != 24 || u32(30) != 0) return {};
    if (width <= 0 || width > 32768 || height == 0 || height > 32768 || height < -32768) return {};
    const qint64 rows = height < 0 ? -height : height;
    const qint64 stride = (width * 3 + 3) & ~qint64(3);
    if (offset < 54) return {};
    if (offset + stride * rows > length) {
        cut = true;
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (qint64 y = 0; y < rows; ++y) {
        // Rows are stored from the bottom up unless the height is negative.
        const uchar* in = data + offset + stride * (height > 0 ? rows - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(y)));
        for (qint64 x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    if (const auto dots = static_cast<int>(u32(38)); dots > 0) image.setDotsPerMeterX(dots);
    if (const auto dots = static_cast<int>(u32(42)); dots > 0) image.setDotsPerMeterY(dots);
    return image;
}

// A picture file read and fitted to a size in logical pixels at a factor and
// pixel ratio; an empty size keeps the picture's own (half its pixels, times
// the factor). Touches no shared state, so any thread may call it.
QImage decodeFitted(const QString& path, QSize size, double factor, double ratio,
                    Fit fit = Fit::Exactly) {
    QImage image;
    bool cut = false;
    if (path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive)) image = readPlainBmp(path, cut);
    if (cut) return {};
    if (image.isNull()) {
        QImageReader reader(path);
        reader.setAutoDetectImageFormat(true);
        reader.setDecideFormatFromContent(true);
        image = reader.read();
    }
    if (image.isNull()) return image;
    if (fit == Fit::AcrossWidth && image.width() > 0) {
        // A size taller than the picture takes it across its width at the
        // top, undistorted, leaving a band below.
        const int fittedHeight = size.width() * image.height() / image.width();
        if (fittedHeight + 2 < size.height()) size.setHeight(fittedHeight);
    }
    if (size.isEmpty())
        size = QSize(static_cast<int>(std::lround(image.width() * factor / 2.0)),
                     static_cast<int>(std::lround(image.height() * factor / 2.0)));
    const QSize device(static_cast<int>(std::lround(size.width() * ratio)),
                       static_cast<int>(std::lround(size.height() * ratio)));
    if (image.size() != device)
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void keep(const QString& key, const QPixmap& pixmap) {
    const qsizetype bytes = qsizetype(pixmap.width()) * pixmap.height() * pixmap.depth() / 8;
    pictureCache().insert(key, new QPixmap(pixmap), std::max<qsizetype>(1, bytes / 1024));
}

// What the screens have asked of the skin folder: a file name in it and a
// size. Every skin gives a file the same size, so the same list tells what
// another skin folder's screens will ask.
struct SkinRequest {
    QString name;
    QSize size;
    Fit fit = Fit::Exactly;
    // Asked for ahead (a screen's background), taken when the screen paints.
    bool ahead = false;
};
QHash<QString, SkinRequest>& skinRequests() {
    static QHash<QString, SkinRequest> requests;
    return requests;
}

void noteSkinRequest(const QString& relative, QSize size, Fit fit = Fit::Exactly,
                     bool ahead = false) {
    const QString prefix = gSkin + QLatin1Char('/');
    if (!relative.startsWith(prefix, Qt::CaseInsensitive)) return;
    const QString name = relative.mid(prefix.size());
    const QString id = QStringLiteral("%1|%2x%3|%4|%5")
                           .arg(name.toLower())
                           .arg(size.width())
                           .arg(size.height())
                           .arg(static_cast<int>(fit))
                           .arg(ahead ? 1 : 0);
    if (!skinRequests().contains(id)) skinRequests().insert(id, {name, size, fit, ahead});
}

} // namespace

// One picture read on a thread of the pool. The image is handed over once;
// the pixmap is made on the windows' thread.
struct PictureAhead::Read {
    QString key;
    QString path;
    QSize size;
    Fit fit = Fit::Exactly;
    double factor = 1.0;
    double ratio = 1.0;
    std::atomic<bool> claimed{false};
    std::promise<QImage> promise;
    std::shared_future<QImage> image = promise.get_future().share();

    // Reads the picture, unless another thread has taken the read on.
    void claimAndDecode() {
        if (claimed.exchange(true)) return;
        promise.set_value(decodeFitted(path, size, factor, ratio, fit));
    }
};

namespace {

// The reads not yet taken, by key, so that a screen asking for the same
// picture takes the read instead of reading the file again.
QHash<QString, std::shared_ptr<PictureAhead::Read>>& readsUnderWay() {
    static QHash<QString, std::shared_ptr<PictureAhead::Read>> reads;
    return reads;
}

// The one thread that reads backgrounds ahead: beside the windows' thread it
// keeps two cores busy, not more, so the screen on view is not slowed by the
// hidden screens' pictures.
QThreadPool& readingPool() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        // Done before the image plugins go.
        qAddPostRoutine([] { readingPool().waitForDone(); });
        return p;
    }();
    return *pool;
}

// Starts reading a picture on the pool. The pool's task holds the read
// weakly: a read nobody holds any more by the time its turn comes (a hidden
// screen's background after a further change of skin) is never decoded.
std::shared_ptr<PictureAhead::Read> startRead(const QString& key, const QString& path, QSize size,
                                              Fit fit, double ratio) {
    auto read = std::make_shared<PictureAhead::Read>();
    read->key = key;
    read->path = path;
    read->size = size;
    read->fit = fit;
    read->factor = gScale;
    read->ratio = ratio;
    readsUnderWay().insert(key, read);
    // The application waits for the pool's tasks before it ends.
    readingPool().start([weak = std::weak_ptr<PictureAhead::Read>(read)] {
        if (const auto held = weak.lock()) held->claimAndDecode();
    });
    return read;
}

// The key and file of a picture the screens asked of the skin folder, in
// another folder; an empty key when that folder has no such file.
QString requestKey(const QString& folder, const SkinRequest& r, double ratio, QString& path) {
    path = dataFile(folder + QLatin1Char('/') + r.name);
    return path.isEmpty() ? QString() : pictureKey(path, r.size, ratio, r.fit);
}

// Starts reading, from a skin folder, the pictures the screens asked of the
// skin folder of the moment, those neither kept nor under way: first those the
// screens take at once, then their backgrounds.
std::vector<std::shared_ptr<PictureAhead::Read>> startSkinReads(const QString& folder) {
    std::vector<std::shared_ptr<PictureAhead::Read>> started;
    const double ratio = pixelRatio();
    for (const bool ahead : {false, true})
        for (const SkinRequest& r : std::as_const(skinRequests())) {
            QString path;
            const QString key = r.ahead == ahead ? requestKey(folder, r, ratio, path) : QString();
            if (key.isEmpty() || pictureCache().contains(key) || readsUnderWay().contains(key))
                continue;
            started.push_back(startRead(key, path, r.size, r.fit, ratio));
        }
    return started;
}

// The skin folder prepared while a wait box shows, and its reads.
struct PreparedSkin {
    QString folder;
    std::vector<std::shared_ptr<PictureAhead::Read>> reads;
};
PreparedSkin& preparedSkin() {
    static PreparedSkin prepared;
    return prepared;
}

// Calls off a prepared folder: its reads not yet begun are never done.
void dropPreparedSkin() {
    auto& under = readsUnderWay();
    for (const auto& read : std::exchange(preparedSkin(), {}).reads)
        if (const auto it = under.constFind(read->key); it != under.cend() && it.value() == read)
            under.erase(it);
}

// The picture of a read, kept for whoever asks next. A read whose turn has
// not come is done here.
QPixmap finish(const std::shared_ptr<PictureAhead::Read>& read) {
    auto& under = readsUnderWay();
    if (const auto it = under.constFind(read->key); it != under.cend() && it.value() == read)
        under.erase(it);
    if (const QPixmap* kept = pictureCache().object(read->key)) return *kept;
    read->claimAndDecode();
    QImage image = read->image.get();
    if (image.isNull()) {
        noteMissingFile(QDir(gDataDir).relativeFilePath(read->path));
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(read->ratio);
    keep(read->key, pixmap);
    return pixmap;
}

} // namespace

PictureAhead readPictureAhead(const QString& relative, QSize size, Fit fit) {
    PictureAhead ahead;
    const QString path = dataFile(relative);
    if (path.isEmpty()) {
        noteMissingFile(relative);
        return ahead;
    }
    const double ratio = pixelRatio();
    const QString key = pictureKey(path, size, ratio, fit);
    if (key.isEmpty()) return ahead;
    if (const QPixmap* kept = pictureCache().object(key)) {
        ahead.picture_ = *kept;
        return ahead;
    }
    noteSkinRequest(relative, size, fit, true);
    if (const auto read = readsUnderWay().value(key)) {
        ahead.read_ = read;
        return ahead;
    }
    ahead.read_ = startRead(key, path, size, fit, ratio);
    return ahead;
}

void waitForPictureReads() {
    readingPool().waitForDone();
}

QPixmap PictureAhead::take() {
    if (read_) picture_ = finish(std::exchange(read_, nullptr));
    return picture_;
}

void clearPictureCache() {
    preparedSkin() = {};
    pictureCache().clear();
    skinRequests().clear();
    readsUnderWay().clear();
}

void prepareSkin(const QString& folder) {
    if (folder == gSkin || preparedSkin().folder == folder) return;
    dropPreparedSkin();
    preparedSkin() = {folder, startSkinReads(folder)};
}

bool skinPrepared(const QString& folder) {
    if (folder == gSkin) return true;
    const PreparedSkin& prepared = preparedSkin();
    return prepared.folder == folder &&
           std::all_of(prepared.reads.begin(), prepared.reads.end(), [](const auto& read) {
               return read->image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
           });
}

double scale() {
    return gScale;
}
void setScale(double factor) {
    gScale = factor > 0.1 ? factor : 1.0;
    clearPictureCache();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) scaleToolTips();
}

double automaticScale(QSize available) {
    // The largest window with the window manager's frame and caption round
    // it must fit; the factor is a multiple of 0.5, at least 1.
    const double across =
        (available.width() - kFrameAllowance.width()) * 15.0 / kLargestScreenTwips.width();
    const double down =
        (available.height() - kFrameAllowance.height()) * 15.0 / kLargestScreenTwips.height();
    const double stepped = std::floor(std::min(across, down) * 2.0) / 2.0;
    return stepped < 1.0 ? 1.0 : stepped;
}

void fitOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // Before its first showing a window knows no frame: the window manager's
    // usual frame is assumed (none for a window without one).
    QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                   window->geometry().top() - window->frameGeometry().top(),
                   window->frameGeometry().right() - window->geometry().right(),
                   window->frameGeometry().bottom() - window->geometry().bottom());
    if (frame.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint)) {
        const int side = kFrameAllowance.width() / 2;
        frame = QMargins(side, kFrameAllowance.height() - side, side, side);
    }
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    if (window->width() > room.width() || window->height() > room.height()) {
        const QSize smaller = window->size().boundedTo(room).expandedTo(window->minimumSize());
        if (window->minimumSize() != window->maximumSize()) window->resize(smaller);
    }
    QRect outer = window->geometry().marginsAdded(frame);
    outer.moveCenter(area.center());
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    // A window's position is its frame's.
    window->move(outer.topLeft());
}

int tw(int twips) {
    return static_cast<int>(std::lround(twips * gScale / 15.0));
}

QRect twRect(int left, int top, int width, int height) {
    const int x = tw(left);
    const int y = tw(top);
    // Edges, not sizes, are rounded, so that neighbouring controls meet.
    return QRect(x, y, tw(left + width) - x, tw(top + height) - y);
}

void place(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twRect(left, top, width, height));
}

QFont gameFont(double points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0 * gScale))));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPixmap drawRoundMark(const RoundMark& look, bool chosen, int side,
                      const std::function<void(QPainter&, const QRectF& ring)>& emblem) {
    const qreal ratio = 2.0;
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(side * look.margin, side * look.margin, side * look.diameter,
                   side * look.diameter);
    p.setPen(QPen(look.ring, std::max(1.5, side * look.ringWidth)));
    p.setBrush(look.hollow);
    p.drawEllipse(r);
    if (chosen) {
        QRadialGradient disc(r.center(), r.width() * 0.4);
        disc.setColorAt(0, look.centre);
        disc.setColorAt(1, look.rim);
        p.setPen(Qt::NoPen);
        p.setBrush(disc);
        const double in = side * look.inset;
        p.drawEllipse(r.adjusted(in, in, -in, -in));
        if (emblem) emblem(p, r);
    }
    return pixmap;
}

// A crest at its own proportions within the size, its plain background (the
// colour of its corners, reached from the edges) made transparent.
QPixmap crestPicture(const QString& file, QSize size) {
    const QSize natural = pictureFileSize(file);
    if (natural.isValid() && !natural.isEmpty()) size = natural.scaled(size, Qt::KeepAspectRatio);
    const QPixmap picture = loadPicture(file, size);
    if (picture.isNull()) return picture;
    // Kept like the picture it is cut from, and told apart from it.
    const QString path = dataFile(file);
    QString key = pictureKey(path, size, picture.devicePixelRatio());
    if (!key.isEmpty()) {
        key.prepend(QStringLiteral("crest:"));
        if (const QPixmap* kept = pictureCache().object(key)) return *kept;
    }
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    const QColor background(image.pixel(0, 0));
    auto plain = [&](int x, int y) {
        const QColor c(image.pixel(x, y));
        return qAlpha(image.pixel(x, y)) != 0 && std::abs(c.red() - background.red()) < 40 &&
               std::abs(c.green() - background.green()) < 40 &&
               std::abs(c.blue() - background.blue()) < 40;
    };
    std::vector<QPoint> todo;
    for (int x = 0; x < w; ++x)
        todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
    for (int y = 0; y < h; ++y)
        todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h || !plain(p.x(), p.y())) continue;
        image.setPixel(p, 0);
        todo.insert(todo.end(), {QPoint(p.x() + 1, p.y()), QPoint(p.x() - 1, p.y()),
                                 QPoint(p.x(), p.y() + 1), QPoint(p.x(), p.y() - 1)});
    }
    QPixmap crest = QPixmap::fromImage(image);
    crest.setDevicePixelRatio(picture.devicePixelRatio());
    if (!key.isEmpty()) keep(key, crest);
    return crest;
}

void fitLine(QLabel* label, const QString& text, double points, bool bold, double minPoints) {
    const int indent = std::max(0, label->indent());
    const int room = label->contentsRect().width() - indent - 2 * label->margin() - 1;
    QFont font = gameFont(points, bold);
    for (double p = points - 0.5;
         p >= minPoints && QFontMetrics(font).horizontalAdvance(text) > room; p -= 0.5)
        font = gameFont(p, bold);
    label->setFont(font);
    const QFontMetrics metrics(font);
    // An eliding label keeps the whole text and shortens it as it draws.
    if (qobject_cast<ElidingLabel*>(label) != nullptr) {
        label->setText(text);
        return;
    }
    label->setText(metrics.horizontalAdvance(text) > room
                       ? metrics.elidedText(text, Qt::ElideRight, room)
                       : text);
}

void setDataDir(const QString& dir) {
    if (dir != gDataDir) clearPictureCache();
    gDataDir = dir;
}
QString dataDir() {
    return gDataDir;
}

void setPlayerDataDir(const QString& dir) {
    if (dir != gPlayerDataDir) clearPictureCache();
    gPlayerDataDir = dir;
}
QString playerDataDir() {
    return gPlayerDataDir;
}

bool isDesignPicture(const QString& relative) {
    const QString first = relative.section(QLatin1Char('/'), 0, 0, QString::SectionSkipEmpty);
    for (const char* folder : {"Clubs", "shirts", "Kascol"})
        if (first.compare(QLatin1String(folder), Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString dataFile(const QString& relative) {
    if (!gPlayerDataDir.isEmpty() && isDesignPicture(relative)) {
        const auto own = resolveNoCase(gPlayerDataDir.toStdString(), relative.toStdString());
        if (own) return QString::fromStdString(own->string());
    }
    const auto found = resolveNoCase(gDataDir.toStdString(), relative.toStdString());
    return found ? QString::fromStdString(found->string()) : QString();
}

void setSkinFolder(const QString& folder) {
    if (folder == gSkin) return;
    // The old skin's pictures go; pictures outside the skin folders stay.
    const QString inOldSkin = QLatin1Char('/') + gSkin + QLatin1Char('/');
    auto inOld = [&](const QString& key) {
        return key.section(QLatin1Char('|'), 0, 0).contains(inOldSkin, Qt::CaseInsensitive);
    };
    auto& cache = pictureCache();
    for (const QString& key : cache.keys())
        if (inOld(key)) cache.remove(key);
    readsUnderWay().removeIf([&](const auto& read) { return inOld(read.key()); });
    // The new skin's pictures are read side by side before the screens ask for
    // them, unless they were prepared while the player waited. Only the
    // pictures the screens take at once are waited for here (this thread reads
    // those whose turn has not come); each screen takes its background when
    // it is painted, so a hidden screen holds up nothing.
    if (preparedSkin().folder != folder) dropPreparedSkin();
    preparedSkin() = {};
    startSkinReads(folder);
    const double ratio = pixelRatio();
    for (const SkinRequest& r : std::as_const(skinRequests())) {
        QString path;
        const QString key = r.ahead ? QString() : requestKey(folder, r, ratio, path);
        if (const auto read = key.isEmpty() ? nullptr : readsUnderWay().value(key)) finish(read);
    }
    gSkin = folder;
}
QString skinFolder() {
    return gSkin;
}
QString skinFile(const QString& name) {
    return gSkin + QLatin1Char('/') + name;
}

QPixmap loadPicture(const QString& relative, QSize size) {
    const QString path = dataFile(relative);
    if (path.isEmpty()) {
        noteMissingFile(relative);
        return {};
    }
    const double ratio = pixelRatio();
    const QString key = pictureKey(path, size, ratio);
    if (!key.isEmpty()) {
        if (const QPixmap* kept = pictureCache().object(key)) return *kept;
        if (const auto read = readsUnderWay().value(key)) return finish(read);
    }
    noteSkinRequest(relative, size);
    QImage image = decodeFitted(path, size, gScale, ratio);
    if (image.isNull()) {
        noteMissingFile(relative);
        return {};
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    if (!key.isEmpty()) keep(key, pixmap);
    return pixmap;
}

QSize pictureFileSize(const QString& relative) {
    const QString path = dataFile(relative);
    if (path.isEmpty()) return {};
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

QPixmap loadPictureNatural(const QString& relative) {
    return loadPicture(relative, QSize());
}

BoxAnswer askBox(QWidget* parent, const BoxIcon* icon, BoxButtons buttons, const QString& title,
                 const QString& text, BoxAnswer defaultAnswer) {
    GameBox box(parent, icon, buttons, title, text, defaultAnswer);
    return box.ask();
}

namespace {

class ChoiceArea final : public QWidget {
  public:
    ChoiceArea(QWidget* parent, QAbstractButton* option) : QWidget(parent), option_(option) {
        setCursor(Qt::PointingHandCursor);
        setToolTip(option->toolTip());
    }

  protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
            option_ && option_->isEnabled() && option_->isVisible())
            option_->click();
    }

  private:
    QPointer<QAbstractButton> option_;
};

class WordsChoose final : public QObject {
  public:
    WordsChoose(QWidget* words, QAbstractButton* option) : QObject(words), option_(option) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* words = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::MouseButtonRelease && !words->isEnabled() && option_ &&
            option_->isEnabled() && option_->isVisible() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            option_->click();
            return true;
        }
        return false;
    }

  private:
    QPointer<QAbstractButton> option_;
};

} // namespace

void chooseByWords(QWidget* words, QAbstractButton* option) {
    words->installEventFilter(new WordsChoose(words, option));
}

void fitPlaceholder(QComboBox* box, const QString& text, const QString& shorter) {
    // The room beside the arrow, inside the frame.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, box);
    const QFontMetrics metrics(box->font());
    const int width = room.width() - 2;
    QString shown = text;
    if (metrics.horizontalAdvance(shown) > width) shown = shorter;
    if (metrics.horizontalAdvance(shown) > width)
        shown = metrics.elidedText(shown, Qt::ElideRight, width);
    box->setPlaceholderText(shown);
}

QWidget* addChoiceArea(QWidget* parent, QAbstractButton* option, int left, int top, int width,
                       int height) {
    auto* area = new ChoiceArea(parent, option);
    area->setObjectName(option->objectName() + QStringLiteral("_words"));
    place(area, left, top, width, height);
    area->stackUnder(option);
    area->show();
    return area;
}

QString goldOptionStyle() {
    return QStringLiteral(
               "QRadioButton { color: white; background: transparent; spacing: %2px; } "
               "QRadioButton::indicator { width: %1px; height: %1px; border-radius: %3px; "
               "border: %4px solid rgb(225, 190, 90); background: rgb(20, 24, 20); } "
               "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, "
               "radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 rgb(255, 235, 140), stop: 0.5 rgb(200, "
               "150, 40), stop: 0.62 rgb(200, 150, 40), stop: 0.7 rgb(20, 24, 20)); }")
        .arg(tw(195))
        .arg(tw(75))
        .arg(tw(195) / 2 + std::max(1, tw(25)))
        .arg(std::max(1, tw(25)));
}

QColor skinAccent(const QString& folder) {
    // The trim of each skin's pictures: rust, brass, sky blue, old gold,
    // teal and gold, from the run-down ground to the grand club.
    static const QColor accents[6] = {QColor(0xe0, 0x82, 0x3c), QColor(0xd9, 0xc0, 0x5a),
                                      QColor(0x8c, 0xc4, 0xff), QColor(0xe0, 0xb0, 0x55),
                                      QColor(0x3f, 0xd0, 0xc4), QColor(0xf2, 0xcd, 0x63)};
    const int level = folder.right(1).toInt();
    return accents[std::clamp(level, 1, 6) - 1];
}

QString skinButtonStyle() {
    struct Look {
        const char *frame, *face, *faceLow, *ink, *family;
        bool italic;
        int radius; // logical pixels
    };
    // The faces of the skins' picture buttons: plank, painted sign, enamel,
    // lacquer, brushed metal and black glass.
    static const Look looks[6] = {
        {"#32230f", "#9c7a55", "#6e5033", "#f4e9d0", "DejaVu Serif Condensed", false, 0},
        {"#c9b458", "#3d6b47", "#22452d", "#f7f0c8", "DejaVu Serif", false, 4},
        {"#e8eef6", "#3a6fb8", "#1b3f78", "#ffffff", "DejaVu Sans", false, 5},
        {"#d4a24c", "#8e1f35", "#550c1d", "#fff3d6", "DejaVu Serif Condensed", true, 6},
        {"#3fd0c4", "#6c7a82", "#2d363c", "#ffffff", "DejaVu Sans Condensed", false, 7},
        {"#e6c15a", "#262634", "#05050a", "#ffe9a8", "DejaVu Sans", false, 8},
    };
    const int level = std::clamp(skinFolder().right(1).toInt(), 1, 6);
    const Look& l = looks[level - 1];
    const QColor face(QString::fromLatin1(l.face));
    return QStringLiteral(
               "QPushButton { color: %1; border: %2px solid %3; border-radius: %4px; "
               "font-family: '%5'; font-style: %6; font-weight: bold; "
               "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %7, "
               "stop: 0.5 %8, stop: 1 %9); padding: 0px; } "
               "QPushButton:hover { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
               "stop: 0 %10, stop: 1 %8); } "
               "QPushButton:pressed { background: %9; } "
               "QPushButton:focus { outline: none; }")
        .arg(QString::fromLatin1(l.ink))
        .arg(std::max(1, tw(20)))
        .arg(QString::fromLatin1(l.frame))
        .arg(static_cast<int>(l.radius * scale()))
        .arg(QString::fromLatin1(l.family),
             l.italic ? QStringLiteral("italic") : QStringLiteral("normal"),
             face.lighter(level >= 5 ? 135 : 118).name(), face.name(),
             QString::fromLatin1(l.faceLow), face.lighter(150).name());
}

QString optionStyle(const QString& textColor) {
    const QColor accent = skinAccent(skinFolder());
    const QColor core = accent.lighter(150);
    const int size = tw(195);
    const int border = std::max(2, tw(30));
    return QStringLiteral(
               "QRadioButton { color: %5; background: transparent; spacing: %2px; } "
               "QRadioButton::indicator { width: %1px; height: %1px; border-radius: %3px; "
               "border: %4px solid %6; background: rgb(12, 14, 18); } "
               "QRadioButton::indicator:hover { border-color: %7; } "
               "QRadioButton::indicator:checked { border-color: %7; background: "
               "qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5, fx: 0.45, fy: 0.4, "
               "stop: 0 %7, stop: 0.35 %8, stop: 0.74 %6, stop: 0.8 rgb(12, 14, 18)); }")
        .arg(size)
        .arg(tw(75))
        .arg(size / 2 + border)
        .arg(border)
        .arg(textColor, accent.name(), QColor(Qt::white).name(), core.name());
}

} // namespace zelvoria::ui
