// SPDX-License-Identifier: GPL-3.0-or-later
// pellarin-demo: a host window for the Wait control.
//
// The program does not link against libPellarin. It reads the per-user
// control registry, loads the registered library with dlopen(), asks its class
// factory for a Wait control and places it on a window.
//
//   pellarin-demo                    show the registered control
//   pellarin-demo --register LIB     load LIB and register its control
//   pellarin-demo --unregister       unregister the registered control
//   pellarin-demo --quit-after MS    close the window after MS milliseconds

#include <pellarin/pellarin.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <dlfcn.h>

#include <cstdio>

namespace {

// What the registry holds for the Wait class id: the library path and its version string. An empty
// library means nothing is registered, which both main and unregisterLibrary test for.
struct Registration {
    QString library;
    QString version;
};

// The registry file as the library's header describes it.
QString registryFile() {
    // An empty or relative XDG_DATA_HOME is ignored in favour of ~/.local/share. For example, with
    // home /home/u the file is /home/u/.local/share/controls/registry.ini.
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return dataHome + QStringLiteral("/controls/registry.ini");
}

Registration findRegistration() {
    // A missing file or group is not an error here. Both values then come back as empty strings,
    // which callers read as "not registered".
    QSettings registry(registryFile(), QSettings::IniFormat);
    registry.beginGroup(QStringLiteral(PELLARIN_WAIT_CLASS_ID));
    return {registry.value(QStringLiteral("library")).toString(),
            registry.value(QStringLiteral("version")).toString()};
}

void* openLibrary(const QString& path) {
    // RTLD_NOW resolves every symbol at load, so a library with unresolved references fails here
    // with a dlerror message rather than later on a call. RTLD_LOCAL keeps its symbols out of the
    // global namespace.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) std::fprintf(stderr, "pellarin-demo: %s\n", dlerror());
    return handle;
}

// On a missing symbol this prints the name and returns a null function pointer, so each caller
// must check the result before calling it.
template <typename Fn> Fn entryPoint(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (symbol == nullptr) std::fprintf(stderr, "pellarin-demo: %s missing\n", name);
    return reinterpret_cast<Fn>(symbol);
}

int registerLibrary(const QString& path) {
    // Making the path absolute makes dlopen load exactly that file. A bare name without a slash
    // would be searched for on the library path instead.
    void* library = openLibrary(QFileInfo(path).absoluteFilePath());
    if (library == nullptr) return 1;
    auto registerServer = entryPoint<PellarinRegisterServerFn>(library, "DllRegisterServer");
    if (registerServer == nullptr) return 1;
    const int result = registerServer();
    // Any code other than PELLARIN_OK is printed and turned into exit status 1.
    if (result != PELLARIN_OK) {
        std::fprintf(stderr, "pellarin-demo: registration failed (%d)\n", result);
        return 1;
    }
    std::printf("registered %s in %s\n", PELLARIN_WAIT_CLASS_ID,
                qPrintable(QDir::toNativeSeparators(registryFile())));
    return 0;
}

int unregisterLibrary(const Registration& found) {
    // With nothing registered, unregistering succeeds at once and no library is loaded.
    if (found.library.isEmpty()) return 0;
    void* library = openLibrary(found.library);
    if (library == nullptr) return 1;
    auto unregisterServer = entryPoint<PellarinUnregisterServerFn>(library, "DllUnregisterServer");
    // Short-circuit evaluation calls unregisterServer only when the symbol was found.
    if (unregisterServer == nullptr || unregisterServer() != PELLARIN_OK) return 1;
    std::printf("unregistered %s\n", PELLARIN_WAIT_CLASS_ID);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("pellarin-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows the registered Pellarin Wait control."));
    parser.addHelpOption();
    QCommandLineOption registerOption(QStringLiteral("register"),
                                      QStringLiteral("Register the control of <library>."),
                                      QStringLiteral("library"));
    QCommandLineOption unregisterOption(QStringLiteral("unregister"),
                                        QStringLiteral("Unregister the registered control."));
    QCommandLineOption quitOption(QStringLiteral("quit-after"),
                                  QStringLiteral("Close the window after <ms> milliseconds."),
                                  QStringLiteral("ms"));
    parser.addOptions({registerOption, unregisterOption, quitOption});
    // process() handles --help and unknown options itself and exits the program in those cases.
    parser.process(app);

    // --register is acted on before the registry is read, so it wins over --unregister and
    // --quit-after when several are given.
    if (parser.isSet(registerOption)) return registerLibrary(parser.value(registerOption));
    const Registration found = findRegistration();
    if (parser.isSet(unregisterOption)) return unregisterLibrary(found);

    if (found.library.isEmpty()) {
        std::fprintf(stderr,
                     "pellarin-demo: %s is not registered in %s\n"
                     "register it with: pellarin-demo --register /path/to/libPellarin.so\n",
                     PELLARIN_WAIT_CLASS_ID, qPrintable(registryFile()));
        return 1;
    }
    void* library = openLibrary(found.library);
    if (library == nullptr) return 1;
    auto getClassObject = entryPoint<PellarinGetClassObjectFn>(library, "DllGetClassObject");
    auto canUnloadNow = entryPoint<PellarinCanUnloadNowFn>(library, "DllCanUnloadNow");
    const PellarinClassFactory* factory = nullptr;
    // The order of these checks matters: factory is dereferenced only after getClassObject
    // returned PELLARIN_OK. canUnloadNow is required up front, before any window exists, because
    // main calls it after the event loop without a null check.
    if (getClassObject == nullptr || canUnloadNow == nullptr ||
        getClassObject(PELLARIN_WAIT_CLASS_ID, &factory) != PELLARIN_OK ||
        factory->version != PELLARIN_FACTORY_VERSION) {
        std::fprintf(stderr, "pellarin-demo: no usable class factory in %s\n",
                     qPrintable(found.library));
        return 1;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Pellarin %1").arg(found.version));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(12);
    auto* host = new QWidget(&window);
    auto* hostLayout = new QHBoxLayout(host);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    void* control = nullptr;
    // The host widget is passed as the parent, and the control comes back untyped. On failure main
    // returns before show, and window cleans up its children.
    const int created = factory->createInstance(host, &control);
    if (created != PELLARIN_OK) {
        std::fprintf(stderr, "pellarin-demo: the control could not be created (%d)\n", created);
        return 1;
    }
    // The stretches on both sides keep the control centred horizontally whatever width the window
    // takes.
    hostLayout->addStretch();
    hostLayout->addWidget(static_cast<QWidget*>(control));
    hostLayout->addStretch();
    layout->addWidget(host);
    auto* source = new QLabel(QStringLiteral("%1 %2\n%3")
                                  .arg(QString::fromUtf8(factory->className), found.version,
                                       QDir::toNativeSeparators(found.library)),
                              &window);
    source->setAlignment(Qt::AlignCenter);
    source->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The source label is drawn in the palette's placeholder colour so that it reads as secondary
    // to the control above it.
    QPalette muted = source->palette();
    muted.setColor(QPalette::WindowText, muted.color(QPalette::PlaceholderText));
    source->setPalette(muted);
    layout->addWidget(source);
    window.show();
    std::printf("created %s from %s\n", factory->className, qPrintable(found.library));

    if (parser.isSet(quitOption)) {
        // toInt() yields 0 for a value that is not a number, so the window then closes as soon as
        // the event loop runs.
        QTimer::singleShot(parser.value(quitOption).toInt(), &window, &QWidget::close);
    }
    const int status = app.exec();

    // The control goes with its window; after that the library may be unloaded.
    delete static_cast<QWidget*>(control);
    // canUnloadNow is asked only after the control is deleted, so its answer reflects a host that
    // holds no control.
    std::printf("library can unload: %s\n", canUnloadNow() == PELLARIN_OK ? "yes" : "no");
    return status;
}
