// SPDX-License-Identifier: GPL-3.0-or-later
// The library's four C entry points: the class factory of Wait, the unload
// check and the registration in the per-user control registry.

#include <pellarin/pellarin.h>
#include <pellarin/wait.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <dlfcn.h>

namespace {

// The registry group is named after the class id, so a registry entry matches the id a host passes
// to DllGetClassObject().
const QString kRegistryGroup = QStringLiteral(PELLARIN_WAIT_CLASS_ID);

int createWait(void* hostWidget, void** control) {
    if (hostWidget == nullptr || control == nullptr) return PELLARIN_E_POINTER;
    *control = nullptr;
    // *control is already null for every later failure; qobject_cast rejects a core or GUI
    // application, since widgets need a QApplication.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return PELLARIN_E_NO_APPLICATION;
    }
    // The host widget becomes the Qt parent and owns the control; nothing here keeps a pointer to
    // it.
    QWidget* wait = new Pellarin::Wait(static_cast<QWidget*>(hostWidget));
    *control = wait;
    return PELLARIN_OK;
}

// A static object, so the pointer DllGetClassObject() hands out needs no release and stays valid
// while the library is loaded.
const PellarinClassFactory waitFactory{PELLARIN_FACTORY_VERSION, PELLARIN_WAIT_CLASS_ID, "Wait",
                                       &createWait};

// $XDG_DATA_HOME/controls/registry.ini, or under ~/.local/share; empty when
// neither folder is known.
QString registryFile() {
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as unset; with HOME also empty the result is empty and both
    // registry functions return PELLARIN_E_REGISTRY.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty()) return {};
        dataHome = home + QStringLiteral("/.local/share");
    }
    return dataHome + QStringLiteral("/controls/registry.ini");
}

// The file this library was loaded from.
QString libraryPath() {
    Dl_info info{};
    // dladdr() on a function of this library names the shared object that holds it, not the host
    // executable.
    if (dladdr(reinterpret_cast<void*>(&DllRegisterServer), &info) == 0 ||
        info.dli_fname == nullptr) {
        return {};
    }
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absoluteFilePath();
}

} // namespace

extern "C" {

int DllCanUnloadNow(void) {
    return Pellarin::Wait::liveInstances() == 0 ? PELLARIN_OK : PELLARIN_FALSE;
}

int DllGetClassObject(const char* classId, const PellarinClassFactory** factory) {
    if (classId == nullptr || factory == nullptr) return PELLARIN_E_POINTER;
    *factory = nullptr;
    if (qstrcmp(classId, PELLARIN_WAIT_CLASS_ID) != 0) return PELLARIN_E_CLASS_NOT_AVAILABLE;
    *factory = &waitFactory;
    return PELLARIN_OK;
}

int DllRegisterServer(void) {
    const QString file = registryFile();
    const QString library = libraryPath();
    if (file.isEmpty() || library.isEmpty()) return PELLARIN_E_REGISTRY;
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return PELLARIN_E_REGISTRY;
    // QSettings loads the existing file, so on sync() the other control groups are written back
    // unchanged.
    QSettings registry(file, QSettings::IniFormat);
    registry.beginGroup(kRegistryGroup);
    registry.setValue(QStringLiteral("name"), QStringLiteral("Wait"));
    registry.setValue(QStringLiteral("library"), library);
    registry.setValue(QStringLiteral("version"), QStringLiteral(PELLARIN_VERSION));
    registry.endGroup();
    // sync() runs before status() so that a failed write shows up in the result.
    registry.sync();
    return registry.status() == QSettings::NoError ? PELLARIN_OK : PELLARIN_E_REGISTRY;
}

int DllUnregisterServer(void) {
    const QString file = registryFile();
    if (file.isEmpty()) return PELLARIN_E_REGISTRY;
    // A missing file means nothing is registered; returning here avoids creating an empty file.
    if (!QFileInfo::exists(file)) return PELLARIN_OK;
    QSettings registry(file, QSettings::IniFormat);
    registry.remove(kRegistryGroup);
    registry.sync();
    return registry.status() == QSettings::NoError ? PELLARIN_OK : PELLARIN_E_REGISTRY;
}

} // extern "C"
