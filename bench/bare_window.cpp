// SPDX-License-Identifier: GPL-3.0-or-later
// An empty window, the yardstick of the game's startup: shows a window of
// the given size and, like the game's --startup-probe, prints the
// wall-clock time of its first frame and quits.
//
//   bare_window [WIDTH HEIGHT]
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class FirstFrameProbe final : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] {
                std::printf("first-frame-epoch-ms %lld\n",
                            static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int width = 640;
    int height = 480;
    if (args.size() >= 3) {
        width = args[1].toInt();
        height = args[2].toInt();
    }
    if (width < 1 || height < 1) {
        std::fprintf(stderr, "bare_window: WIDTH and HEIGHT must be whole numbers from 1\n");
        return 2;
    }
    QWidget window;
    window.setFixedSize(width, height);
    FirstFrameProbe probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
