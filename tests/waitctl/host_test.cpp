// SPDX-License-Identifier: GPL-3.0-or-later
// The library as a host sees it: loaded with dlopen(), used through its C
// entry points, and its Designer plugin loaded by Qt's plugin loader.

#include <pellarin/pellarin.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <dlfcn.h>

#include <optional>

namespace {

// The dlopen handle and the four C entry points looked up from it. Any of them stays null when
// loading or a lookup fails, and EntryPoints::SetUp asserts on each.
struct Library {
    void* handle = nullptr;
    PellarinCanUnloadNowFn canUnloadNow = nullptr;
    PellarinGetClassObjectFn getClassObject = nullptr;
    PellarinRegisterServerFn registerServer = nullptr;
    PellarinUnregisterServerFn unregisterServer = nullptr;
};

// dlsym returns void*, and null for a missing symbol, so the result is cast to the entry point's
// function pointer type.
template <typename Fn> Fn lookUp(void* handle, const char* name) {
    return reinterpret_cast<Fn>(dlsym(handle, name));
}

// Loaded once and kept: Qt holds on to the metaobjects of a loaded library.
const Library& library() {
    // A function-local static, built once on first use and never passed to dlclose. RTLD_NOW
    // resolves every symbol at load, so an unresolved dependency fails here rather than on a later
    // call. RTLD_LOCAL keeps the library's symbols out of the global namespace.
    static const Library loaded = [] {
        Library lib;
        lib.handle = dlopen(PELLARIN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        // On failure all four pointers stay null, and SetUp's first assertion stops every test of
        // the fixture.
        if (lib.handle == nullptr) return lib;
        lib.canUnloadNow = lookUp<PellarinCanUnloadNowFn>(lib.handle, "DllCanUnloadNow");
        lib.getClassObject = lookUp<PellarinGetClassObjectFn>(lib.handle, "DllGetClassObject");
        lib.registerServer = lookUp<PellarinRegisterServerFn>(lib.handle, "DllRegisterServer");
        lib.unregisterServer =
            lookUp<PellarinUnregisterServerFn>(lib.handle, "DllUnregisterServer");
        return lib;
    }();
    return loaded;
}

class EntryPoints : public testing::Test {
  protected:
    // Each test of this fixture and of Registry stops at the first missing piece, before anything
    // is called through a null pointer.
    void SetUp() override {
        const Library& lib = library();
        ASSERT_NE(lib.handle, nullptr) << dlerror();
        ASSERT_NE(lib.canUnloadNow, nullptr);
        ASSERT_NE(lib.getClassObject, nullptr);
        ASSERT_NE(lib.registerServer, nullptr);
        ASSERT_NE(lib.unregisterServer, nullptr);
    }
};

} // namespace

TEST_F(EntryPoints, TheClassFactoryCreatesWaitControlsOnHostWidgets) {
    const Library& lib = library();
    const PellarinClassFactory* factory = nullptr;
    // The class id is looked up to a static factory table, whose identity strings are checked
    // before anything is created.
    ASSERT_EQ(lib.getClassObject(PELLARIN_WAIT_CLASS_ID, &factory), PELLARIN_OK);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->version, PELLARIN_FACTORY_VERSION);
    EXPECT_STREQ(factory->classId, "Pellarin.Wait");
    EXPECT_STREQ(factory->className, "Wait");

    // With no control alive the library may be unloaded. Each live control keeps it loaded, so the
    // answer changes to PELLARIN_FALSE after creation.
    EXPECT_EQ(lib.canUnloadNow(), PELLARIN_OK);
    auto host = std::make_unique<QWidget>();
    void* first = nullptr;
    void* second = nullptr;
    ASSERT_EQ(factory->createInstance(host.get(), &first), PELLARIN_OK);
    ASSERT_EQ(factory->createInstance(host.get(), &second), PELLARIN_OK);
    auto* control = static_cast<QWidget*>(first);
    EXPECT_EQ(control->parentWidget(), host.get());
    EXPECT_STREQ(control->metaObject()->className(), "Pellarin::Wait");
    EXPECT_TRUE(control->property("Enabled").isValid());
    EXPECT_EQ(lib.canUnloadNow(), PELLARIN_FALSE);

    // One of the two controls is still alive, so the library still refuses to unload.
    delete static_cast<QWidget*>(second);
    EXPECT_EQ(lib.canUnloadNow(), PELLARIN_FALSE);
    // first was created as a child of host, so Qt's parent ownership destroys it with the host,
    // and the count of live controls reaches zero.
    host.reset(); // the host takes its control with it
    EXPECT_EQ(lib.canUnloadNow(), PELLARIN_OK);
}

// Unknown class ids and null pointers are refused with distinct codes, and a refused lookup leaves
// the out pointer null.
TEST_F(EntryPoints, RefuseUnknownClassesAndMissingPointers) {
    const Library& lib = library();
    const PellarinClassFactory* factory = nullptr;
    EXPECT_EQ(lib.getClassObject("Pellarin.Clock", &factory), PELLARIN_E_CLASS_NOT_AVAILABLE);
    EXPECT_EQ(factory, nullptr);
    EXPECT_EQ(lib.getClassObject(nullptr, &factory), PELLARIN_E_POINTER);
    EXPECT_EQ(lib.getClassObject(PELLARIN_WAIT_CLASS_ID, nullptr), PELLARIN_E_POINTER);

    ASSERT_EQ(lib.getClassObject(PELLARIN_WAIT_CLASS_ID, &factory), PELLARIN_OK);
    void* control = &factory; // must be cleared
    EXPECT_EQ(factory->createInstance(nullptr, &control), PELLARIN_E_POINTER);
    QWidget host;
    EXPECT_EQ(factory->createInstance(&host, nullptr), PELLARIN_E_POINTER);
    // Neither failed createInstance left a control behind, so unloading is still allowed.
    EXPECT_EQ(lib.canUnloadNow(), PELLARIN_OK);
}

namespace {

// Points XDG_DATA_HOME and HOME at a fresh folder for one test.
class Registry : public EntryPoints {
  protected:
    void SetUp() override {
        EntryPoints::SetUp();
        ASSERT_TRUE(dir.isValid());
        // hadXdg is kept because qgetenv gives an empty array both when the variable is unset and
        // when it is set but empty.
        savedXdg = qgetenv("XDG_DATA_HOME");
        savedHome = qgetenv("HOME");
        hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        // Both variables point inside the temporary folder, where neither data nor home exists
        // yet, so the library must create the folders it writes.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
        qputenv("HOME", QFile::encodeName(dir.filePath(QStringLiteral("home"))));
    }
    // XDG_DATA_HOME is put back as it was, including being unset, so later tests see the original
    // environment.
    void TearDown() override {
        if (hadXdg) {
            qputenv("XDG_DATA_HOME", savedXdg);
        } else {
            qunsetenv("XDG_DATA_HOME");
        }
        qputenv("HOME", savedHome);
    }
    // The registry file the library is expected to write under XDG_DATA_HOME.
    QString registryFile() const {
        return dir.filePath(QStringLiteral("data/controls/registry.ini"));
    }
    // A missing or unreadable file reads as an empty array.
    static QByteArray contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
    QTemporaryDir dir;
    QByteArray savedXdg;
    QByteArray savedHome;
    bool hadXdg = false;
};

} // namespace

TEST_F(Registry, RegisteringRecordsTheControlOnceAndUnregisteringRemovesOnlyIt) {
    const Library& lib = library();
    // Another control's group is written first, so the test shows that registering and
    // unregistering leave foreign entries alone.
    QDir().mkpath(QFileInfo(registryFile()).absolutePath());
    {
        // QSettings writes the file when it is destroyed, which is why it sits in its own scope
        // that ends before registerServer reads the file.
        QSettings other(registryFile(), QSettings::IniFormat);
        other.setValue(QStringLiteral("Other.Clock/name"), QStringLiteral("Clock"));
        other.setValue(QStringLiteral("Other.Clock/library"), QStringLiteral("/opt/clock.so"));
    }

    ASSERT_EQ(lib.registerServer(), PELLARIN_OK);
    // A byte snapshot, compared after the second registration.
    const QByteArray once = contents(registryFile());
    {
        QSettings registry(registryFile(), QSettings::IniFormat);
        registry.beginGroup(QStringLiteral("Pellarin.Wait"));
        EXPECT_EQ(registry.value(QStringLiteral("name")).toString(), QStringLiteral("Wait"));
        // The library path is recorded as an absolute path, even if PELLARIN_LIBRARY is given
        // relative.
        EXPECT_EQ(registry.value(QStringLiteral("library")).toString(),
                  QFileInfo(QStringLiteral(PELLARIN_LIBRARY)).absoluteFilePath());
        EXPECT_EQ(registry.value(QStringLiteral("version")).toString(),
                  QStringLiteral(PELLARIN_VERSION));
    }
    // Twice is harmless: the file stays the same.
    ASSERT_EQ(lib.registerServer(), PELLARIN_OK);
    EXPECT_EQ(contents(registryFile()), once);

    ASSERT_EQ(lib.unregisterServer(), PELLARIN_OK);
    {
        QSettings registry(registryFile(), QSettings::IniFormat);
        // Only the foreign group remains, with its values intact.
        EXPECT_EQ(registry.childGroups(), QStringList{QStringLiteral("Other.Clock")});
        EXPECT_EQ(registry.value(QStringLiteral("Other.Clock/library")).toString(),
                  QStringLiteral("/opt/clock.so"));
    }
    // Unregistering what is not registered succeeds and changes nothing.
    const QByteArray after = contents(registryFile());
    EXPECT_EQ(lib.unregisterServer(), PELLARIN_OK);
    EXPECT_EQ(contents(registryFile()), after);
}

TEST_F(Registry, WithoutXdgDataHomeTheRegistryIsInTheHomeDataFolder) {
    const Library& lib = library();
    // Both an empty and a relative XDG_DATA_HOME are ignored, as the XDG base directory rules
    // require, and the file falls back to HOME/.local/share.
    for (const char* xdg : {"", "relative/data"}) {
        SCOPED_TRACE(xdg);
        qputenv("XDG_DATA_HOME", xdg);
        ASSERT_EQ(lib.registerServer(), PELLARIN_OK);
        const QString file =
            dir.filePath(QStringLiteral("home/.local/share/controls/registry.ini"));
        QSettings registry(file, QSettings::IniFormat);
        EXPECT_EQ(registry.value(QStringLiteral("Pellarin.Wait/name")).toString(),
                  QStringLiteral("Wait"));
        ASSERT_EQ(lib.unregisterServer(), PELLARIN_OK);
    }
    // Neither pass wrote anything under the XDG data folder.
    EXPECT_FALSE(QFileInfo::exists(registryFile()));
}

TEST_F(Registry, AnUnwritableRegistryFolderIsReported) {
    // The data folder is a file, so the registry folder cannot be made.
    QFile blocker(dir.filePath(QStringLiteral("data")));
    // Opening in WriteOnly mode creates an empty file where the data folder would go.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The failure to make the folder comes back as a distinct error code rather than success.
    EXPECT_EQ(library().registerServer(), PELLARIN_E_REGISTRY);
}

TEST(DesignerPlugin, LoadsAndCreatesTheControlWithItsProperties) {
    // Loaded through Qt's plugin loader, as Designer itself would load it, not through dlopen.
    QPluginLoader loader(QStringLiteral(PELLARIN_DESIGNER_PLUGIN));
    QObject* instance = loader.instance();
    ASSERT_NE(instance, nullptr) << loader.errorString().toStdString();
    auto* plugin = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), QStringLiteral("Pellarin::Wait"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("pellarin/wait.h"));
    EXPECT_FALSE(plugin->isContainer());
    // The form XML must name the class, so forms built in Designer instantiate this control.
    EXPECT_TRUE(plugin->domXml().contains(QStringLiteral("class=\"Pellarin::Wait\"")));
    EXPECT_FALSE(plugin->icon().isNull());

    QWidget form;
    QWidget* widget = plugin->createWidget(&form);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->parentWidget(), &form);
    EXPECT_STREQ(widget->metaObject()->className(), "Pellarin::Wait");
    // Designer's property editor lists the control's six properties.
    const QMetaObject* meta = widget->metaObject();
    for (const char* name :
         {"BackColor", "ForeColor", "Enabled", "Font", "BackStyle", "BorderStyle"}) {
        const int index = meta->indexOfProperty(name);
        // An index at or past propertyOffset means the class itself declares the property rather
        // than inheriting it from QWidget. A missing property, whose index is -1, fails this check
        // too.
        ASSERT_GE(index, meta->propertyOffset()) << name;
        EXPECT_TRUE(meta->property(index).isWritable()) << name;
        EXPECT_TRUE(meta->property(index).isDesignable()) << name;
    }
    // A newly created control reports Enabled as false and takes its font from the form it is
    // placed on.
    EXPECT_EQ(widget->property("Enabled"), QVariant(false));
    EXPECT_EQ(widget->property("Font").value<QFont>(), form.font());
}
