// Marvento: the game program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "audio/sdl_backend.h"
#include "audio/sound_system.h"
#include "ui/frm_main_w.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace {

// The data folder: beside the executable, else the installed share folder.
QString findDataDir() {
    const QString beside = QCoreApplication::applicationDirPath();
    const QStringList candidates = {beside, beside + QStringLiteral("/../share/zelvoria")};
    for (const QString& dir : candidates)
        if (QFileInfo::exists(dir + QStringLiteral("/MRVHelp"))) return QDir(dir).absolutePath();
    return beside;
}

// Prints the wall-clock time of the title screen's first frame and ends the
// program: the startup measurement.
class FirstFrameProbe final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] {
                std::printf("first-frame-epoch-ms %lld\n",
                            static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a display.
    bool infoOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        infoOnly = infoOnly || arg == "-h" || arg == "--help" || arg == "-v" || arg == "--version";
    }
    std::unique_ptr<QCoreApplication> application;
    if (infoOnly) application = std::make_unique<QCoreApplication>(argc, argv);
    else application = std::make_unique<QApplication>(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("Marvento"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVORIA_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zelvoria: a football club management game in Greek."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption dataDirOption(QStringLiteral("data-dir"),
                                           QStringLiteral("Read pictures, sounds and help from DIR "
                                                          "(default: beside the program)."),
                                           QStringLiteral("DIR"));
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Enlarge the whole game by F (default: "
                                                        "fitted to the screen)."),
                                         QStringLiteral("F"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed the game's chance with N, for "
                                                       "reproducible play."),
                                        QStringLiteral("N"));
    const QCommandLineOption tickOption(QStringLiteral("match-tick-ms"),
                                        QStringLiteral("Let one minute of the live match last N "
                                                       "milliseconds (default: 500)."),
                                        QStringLiteral("N"), QStringLiteral("500"));
    const QCommandLineOption probeOption(QStringLiteral("startup-probe"),
                                         QStringLiteral("Print the time of the first frame and "
                                                        "quit (for measurements)."));
    parser.addOptions({dataDirOption, scaleOption, seedOption, tickOption, probeOption});
    parser.process(app);

    using namespace zelvoria;
    ui::setDataDir(parser.isSet(dataDirOption)
                       ? QDir(parser.value(dataDirOption)).absolutePath()
                       : findDataDir());

    double factor = 0;
    if (parser.isSet(scaleOption)) {
        bool ok = false;
        factor = parser.value(scaleOption).toDouble(&ok);
        if (!ok || factor < 0.5 || factor > 8) {
            std::fprintf(stderr, "Marvento: --scale wants a number from 0.5 to 8\n");
            return 2;
        }
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        factor = ui::automaticScale(screen->availableGeometry().height());
    }
    ui::setScale(factor > 0 ? factor : 1.0);

    std::uint64_t seed = 0;
    if (parser.isSet(seedOption)) {
        bool ok = false;
        seed = parser.value(seedOption).toULongLong(&ok);
        if (!ok) {
            std::fprintf(stderr, "Marvento: --seed wants a whole number\n");
            return 2;
        }
    } else {
        std::random_device device;
        seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    }

    int matchTickMs = 500;
    if (parser.isSet(tickOption)) {
        bool ok = false;
        matchTickMs = parser.value(tickOption).toInt(&ok);
        if (!ok || matchTickMs < 1 || matchTickMs > 60000) {
            std::fprintf(stderr, "Marvento: --match-tick-ms wants a whole number from 1 to 60000\n");
            return 2;
        }
    }

    // The music rotation draws from its own stream: it runs on the clock, and
    // must not shift the draws of a seeded game.
    SeededRandom musicRandom(seed ^ 0x5bd1e9955bd1e995ULL);
    audio::SdlBackend backend;
    audio::SoundSystem sound(backend, musicRandom, ui::dataDir().toStdString());

    ui::Shell::Options options;
    options.seed = seed;
    options.sound = &sound;
    options.matchTickMs = matchTickMs;
    ui::Shell shell(options);

    FirstFrameProbe probe;
    if (parser.isSet(probeOption)) shell.frmMainW()->installEventFilter(&probe);
    shell.start();
    return QApplication::exec();
}
