// SPDX-License-Identifier: GPL-3.0-or-later
/*
 * The four entry points of libPellarin, as plain C functions.
 *
 * A host finds the library through the per-user control registry, loads it
 * with dlopen() and looks the entry points up with dlsym(); it does not need
 * to link against the library.
 *
 * Contract
 * --------
 * Every function returns PELLARIN_OK (0) on success, PELLARIN_FALSE (1) for a
 * successful "no", or one of the negative PELLARIN_E_* codes.
 *
 * DllGetClassObject(classId, &factory)
 *     Hands out the class factory for classId; the only class is
 *     PELLARIN_WAIT_CLASS_ID. The factory is static and stays valid while the
 *     library is loaded. Its createInstance(hostWidget, &control) creates a
 *     Wait control as a child of hostWidget, a QWidget* of the host, and
 *     stores it (as QWidget*) in *control. The host must already run a
 *     QApplication built on the same Qt 6 as the library, and must call it on
 *     the thread of that application. The control belongs to hostWidget: it
 *     lives until the host deletes it or the host widget.
 *
 * DllCanUnloadNow()
 *     PELLARIN_OK when no Wait control is alive in the process, so that the
 *     host may dlclose() the library; PELLARIN_FALSE otherwise.
 *
 * DllRegisterServer()
 *     Records the control in the per-user registry file
 *         $XDG_DATA_HOME/controls/registry.ini
 *     ($HOME/.local/share when XDG_DATA_HOME is unset or not absolute), an
 *     INI file with one group per control class:
 *         [Pellarin.Wait]
 *         name=Wait
 *         library=<absolute path of the loaded libPellarin>
 *         version=<library version, e.g. 1.0.0>
 *     Registering again rewrites the same group. Other groups of the file are
 *     kept as they are.
 *
 * DllUnregisterServer()
 *     Removes the [Pellarin.Wait] group and nothing else. Unregistering a
 *     control that is not registered succeeds.
 */
#ifndef PELLARIN_PELLARIN_H
#define PELLARIN_PELLARIN_H

#if defined(PELLARIN_BUILDING_LIBRARY)
#define PELLARIN_API __attribute__((visibility("default")))
#else
#define PELLARIN_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define PELLARIN_OK 0
#define PELLARIN_FALSE 1
#define PELLARIN_E_POINTER (-1)             /* a required pointer was null */
#define PELLARIN_E_CLASS_NOT_AVAILABLE (-2) /* no such class in this library */
#define PELLARIN_E_NO_APPLICATION (-3)      /* no QApplication is running */
#define PELLARIN_E_REGISTRY (-4)            /* the registry file could not be written */

#define PELLARIN_WAIT_CLASS_ID "Pellarin.Wait"
#define PELLARIN_FACTORY_VERSION 1

typedef struct PellarinClassFactory {
    int version;           /* PELLARIN_FACTORY_VERSION */
    const char* classId;   /* "Pellarin.Wait" */
    const char* className; /* "Wait" */
    int (*createInstance)(void* hostWidget, void** control);
} PellarinClassFactory;

PELLARIN_API int DllCanUnloadNow(void);
PELLARIN_API int DllGetClassObject(const char* classId, const PellarinClassFactory** factory);
PELLARIN_API int DllRegisterServer(void);
PELLARIN_API int DllUnregisterServer(void);

/* The same functions as pointer types, for dlsym(). */
typedef int (*PellarinCanUnloadNowFn)(void);
typedef int (*PellarinGetClassObjectFn)(const char*, const PellarinClassFactory**);
typedef int (*PellarinRegisterServerFn)(void);
typedef int (*PellarinUnregisterServerFn)(void);

#ifdef __cplusplus
}
#endif

#endif
