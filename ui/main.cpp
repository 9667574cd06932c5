// SPDX-License-Identifier: GPL-3.0-or-later
// Marvento: the game program.
#include <QApplication>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

#include "audio/sdl_module.h"
#include "audio/sound_system.h"
#include "audio/threaded_backend.h"
#include "core/licence.h"
#include "core/paths.h"
#include "core/state/safe_file.h"
#include "ui/frm_main_w.h"
#include "ui/missing_files.h"
#include "ui/preferences.h"
#include "ui/shell.h"
#include "ui/ui_kit.h"

namespace {

// The data folder: beside the executable (the build folder), else the
// installed share folder; empty when neither holds the game's data.
QString findDataDir() {
    const QString beside = QCoreApplication::applicationDirPath();
    const QStringList candidates = {beside, beside + QStringLiteral("/" ZELVORIA_DATA_FROM_BINDIR)};
    for (const QString& dir : candidates)
        if (QFileInfo::exists(dir + QStringLiteral("/MRVHelp"))) return QDir(dir).absolutePath();
    return {};
}

// The sound module, installed (and built) where the program's relative path
// to it says; empty when it is not there.
std::filesystem::path findAudioModule() {
    const QString path = QCoreApplication::applicationDirPath() +
                         QStringLiteral("/" ZELVORIA_AUDIO_FROM_BINDIR "/") +
                         QString::fromUtf8(zelvoria::audio::kSdlAudioModule);
    return zelvoria::audio::findSdlAudioModule({QDir::cleanPath(path).toStdString()});
}

// Makes the player's own folder the current directory (created when
// missing), so that saves and the hall of fame are kept there. Says why in a
// box and returns false when that cannot be done.
bool enterUserDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto dir = zelvoria::userDataDir(xdg, home);
    std::optional<std::string> error;
    if (dir) error = zelvoria::enterDir(*dir);
    if (dir && !error) return true;
    const QString where =
        dir ? QString::fromStdString(dir->string()) : QStringLiteral("$XDG_DATA_HOME/zelvoria");
    const QString why = error ? QString::fromStdString(*error)
                              : QStringLiteral("XDG_DATA_HOME και HOME δεν έχουν οριστεί");
    std::fprintf(stderr, "Marvento: --user-dir: %s: %s\n", where.toLocal8Bit().constData(),
                 why.toLocal8Bit().constData());
    const zelvoria::BoxIcon icon = zelvoria::BoxIcon::Critical;
    zelvoria::ui::askBox(nullptr, &icon, zelvoria::BoxButtons::Ok, QStringLiteral("Marvento"),
                         QStringLiteral("Δεν μπορώ να χρησιμοποιήσω τον φάκελο για τα σωσμένα "
                                        "παιχνίδια:\n%1\n(%2)")
                             .arg(where, why));
    return false;
}

// Runs an action once, just after the first frame of a window has been
// painted.
class FirstFrame final : public QObject {
  public:
    explicit FirstFrame(std::function<void()> action) : action_(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && action_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [action = std::move(action_)] { action(); });
            action_ = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};

long long epochMs() {
    return static_cast<long long>(QDateTime::currentMSecsSinceEpoch());
}

// The startup measurement: prints the wall-clock time of the title screen's
// first frame, waits until the title music plays (or the sound has settled
// without it: no device, no soundfont), prints that too and ends the
// program.
void probeAfterFirstFrame(zelvoria::audio::ThreadedBackend& backend) {
    std::printf("first-frame-epoch-ms %lld\n", epochMs());
    std::fflush(stdout);
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [&backend, poll] {
        const bool playing =
            backend.mode(zelvoria::audio::Channel::Music) == zelvoria::audio::ChannelMode::Playing;
        if (!playing && !backend.idle()) return;
        poll->stop();
        if (playing)
            std::printf("music-playing-epoch-ms %lld\n", epochMs());
        else
            std::printf("music-not-playing\n");
        std::fflush(stdout);
        // exit, not quit, which the game's windows would refuse.
        QCoreApplication::exit(0);
    });
    poll->start(5);
}

// The write end of the pipe that carries a signal to the event loop.
int signalPipe[2] = {-1, -1};

extern "C" void onEndSignal(int number) {
    const char byte = static_cast<char>(number);
    // Nothing else is safe in a signal handler; a full pipe already holds a
    // wake-up.
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// Ends the game through its own quit when the program is told to end
// (SIGTERM from kill or a service manager, SIGINT from the terminal, SIGHUP
// at a logout): the handler only writes to a pipe, the event loop reads it.
void endOnSignals(QObject* parent, std::function<void()> quit) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0) {
        std::perror("Marvento: socketpair");
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [quit = std::move(quit)] {
        char bytes[16];
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        quit();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int number : {SIGTERM, SIGINT, SIGHUP})
        sigaction(number, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer without a display.
    bool infoOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        infoOnly = infoOnly || arg == "-h" || arg == "--help" || arg == "--help-all" ||
                   arg == "-v" || arg == "--version";
    }
    std::unique_ptr<QCoreApplication> application;
    if (infoOnly)
        application = std::make_unique<QCoreApplication>(argc, argv);
    else
        application = std::make_unique<QApplication>(argc, argv);
    QCoreApplication& app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("Marvento"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVORIA_VERSION));
    // The menu entry's name, which the AppStream metadata shares.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.zelvoria.Marvento"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Zelvoria: a football club management game in Greek."));
    parser.addHelpOption();
    const QCommandLineOption versionOption(
        {QStringLiteral("v"), QStringLiteral("version")},
        QStringLiteral("Print the version, the licence and the folders found, and quit."));
    const QCommandLineOption dataDirOption(QStringLiteral("data-dir"),
                                           QStringLiteral("Read pictures, sounds and help from DIR "
                                                          "(default: beside the program, else "
                                                          "its share/zelvoria)."),
                                           QStringLiteral("DIR"));
    const QCommandLineOption userDirOption(
        QStringLiteral("user-dir"),
        QStringLiteral("Keep saved games and the hall of fame in $XDG_DATA_HOME/zelvoria "
                       "(~/.local/share/zelvoria when unset), created when missing "
                       "(default: the current directory)."));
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
    const QCommandLineOption hereOption(
        QStringLiteral("here"),
        QStringLiteral("Keep saved games in the current directory, forgetting the folder a "
                       "former --user-dir left in the configuration."));
    parser.addOptions({versionOption, dataDirOption, userDirOption, hereOption, scaleOption,
                       seedOption, tickOption, probeOption});
    // A wrong command line ends with status 2, as the values' checks below
    // do (process alone would end with 1).
    if (!infoOnly && !parser.parse(QCoreApplication::arguments())) {
        std::fprintf(stderr, "Marvento: %s (see --help)\n", qPrintable(parser.errorText()));
        return 2;
    }
    parser.process(app);
    // The game takes no file names or other words of its own.
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "Marvento: unexpected argument: %s (see --help)\n",
                     qPrintable(parser.positionalArguments().constFirst()));
        return 2;
    }

    // Taken before --user-dir changes the current directory, which a
    // relative --data-dir is read against.
    const QString dataDir = parser.isSet(dataDirOption)
                                ? QDir(parser.value(dataDirOption)).absolutePath()
                                : findDataDir();
    if (parser.isSet(dataDirOption) && !QFileInfo(dataDir).isDir()) {
        std::fprintf(stderr, "Marvento: --data-dir: %s is not a folder\n", qPrintable(dataDir));
        return 2;
    }
    if (parser.isSet(versionOption)) {
        std::fputs(zelvoria::versionText("Marvento", ZELVORIA_VERSION).c_str(), stdout);
        if (dataDir.isEmpty())
            std::printf("data: not found beside the program or in %s\n",
                        qPrintable(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                   QStringLiteral("/" ZELVORIA_DATA_FROM_BINDIR))));
        else
            std::printf("data: %s\n", qPrintable(dataDir));
        const auto module = findAudioModule();
        if (module.empty())
            std::printf(
                "sound: no %s in %s\n", zelvoria::audio::kSdlAudioModule,
                qPrintable(QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/" ZELVORIA_AUDIO_FROM_BINDIR))));
        else
            std::printf("sound: %s\n", module.c_str());
        return 0;
    }
    // What the last run kept in ~/.config/zelvoria: the saves' folder, the
    // scale, the music and the match speed.
    const zelvoria::ui::Preferences kept = zelvoria::ui::loadPreferences();
    zelvoria::ui::Preferences remembered = kept;
    // Before anything is read or written.
    if (parser.isSet(userDirOption)) {
        if (!enterUserDir()) return 1;
        remembered.folder = QDir::currentPath();
    } else if (parser.isSet(hereOption)) {
        remembered.folder.clear();
    } else if (!remembered.folder.isEmpty()) {
        // The folder chosen last time, while it is still there.
        if (!QFileInfo(remembered.folder).isDir() ||
            zelvoria::enterDir(remembered.folder.toStdString()))
            remembered.folder.clear();
    }
    // What a game killed in the middle of a save left in the folder.
    zelvoria::removeStaleTemporaries(".");
    // Pictures, sounds, music, the help and the sound module that are missing
    // or damaged are told once, in one box, a moment after the first.
    zelvoria::ui::setMissingFilesBox(true);

    if (dataDir.isEmpty())
        std::fprintf(stderr, "Marvento: the game's pictures and sounds are not beside the "
                             "program nor in its share folder; name them with --data-dir\n");

    using namespace zelvoria;
    ui::setDataDir(dataDir.isEmpty() ? QCoreApplication::applicationDirPath() : dataDir);
    // Club designs the player repainted in a data folder he cannot write.
    if (const auto own = userDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")))
        ui::setPlayerDataDir(QString::fromStdString(own->string()));

    double factor = 0;
    if (parser.isSet(scaleOption)) {
        bool ok = false;
        factor = parser.value(scaleOption).toDouble(&ok);
        // Written so that a value that is not a number (nan) is refused too.
        if (!ok || !(factor >= 0.5 && factor <= 8)) {
            std::fprintf(stderr, "Marvento: --scale wants a number from 0.5 to 8\n");
            return 2;
        }
        remembered.scale = factor;
    } else if (remembered.scale > 0) {
        factor = remembered.scale;
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        factor = ui::automaticScale(screen->availableGeometry().size());
    }
    ui::setScale(factor > 0 ? factor : 1.0);
    // Written only when this start changed them: the first frame waits for
    // no file.
    if (!(remembered == kept)) ui::savePreferences(remembered);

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
            std::fprintf(stderr,
                         "Marvento: --match-tick-ms wants a whole number from 1 to 60000\n");
            return 2;
        }
    }

    // The music rotation draws from its own stream: it runs on the clock, and
    // must not shift the draws of a seeded game.
    SeededRandom musicRandom(seed ^ 0x5bd1e9955bd1e995ULL);
    // The sound module, the device, the soundfont and every piece load on a
    // thread of their own, started once the title is on screen: the title
    // music is queued before it and plays as soon as the device is open.
    audio::ThreadedBackend backend([module = findAudioModule()] {
        std::string error;
        auto channels = audio::loadSdlAudio(module, error);
        if (!error.empty()) {
            std::fprintf(stderr, "Marvento: no sound: %s\n", error.c_str());
            ui::noteMissingFile(module.empty() ? QString::fromUtf8(audio::kSdlAudioModule)
                                               : QString::fromStdString(module.string()));
        }
        return channels;
    });
    backend.onOpenFailed([](const std::filesystem::path& file) {
        ui::noteMissingFile(QDir(ui::dataDir()).relativeFilePath(QString::fromStdString(file)));
    });
    audio::SoundSystem sound(backend, musicRandom, ui::dataDir().toStdString());
    sound.onFileFailed(
        [](const std::string& file) { ui::noteMissingFile(QString::fromStdString(file)); });

    ui::Shell::Options options;
    options.seed = seed;
    options.sound = &sound;
    options.matchTickMs = matchTickMs;
    options.autosave = true;
    options.rememberOptions = true;
    ui::Shell shell(options);

    endOnSignals(&shell, [&shell] { shell.quit(); });

    const bool probe = parser.isSet(probeOption);
    FirstFrame firstFrame([&backend, probe] {
        backend.start();
        if (probe) probeAfterFirstFrame(backend);
    });
    shell.frmMainW()->installEventFilter(&firstFrame);
    // Should the title never be painted (a window manager that keeps it
    // hidden), the sound starts all the same.
    QTimer::singleShot(2000, &shell, [&backend] { backend.start(); });
    shell.start();
    return QApplication::exec();
}
