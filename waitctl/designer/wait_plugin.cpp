// SPDX-License-Identifier: GPL-3.0-or-later
#include "wait_plugin.h"

#include <pellarin/wait.h>

#include <QIcon>

WaitDesignerPlugin::WaitDesignerPlugin(QObject* parent) : QObject(parent) {}

QString WaitDesignerPlugin::name() const {
    return QStringLiteral("Pellarin::Wait");
}

QString WaitDesignerPlugin::group() const {
    return QStringLiteral("Pellarin");
}

QString WaitDesignerPlugin::toolTip() const {
    return QStringLiteral("Animated wait indicator");
}

QString WaitDesignerPlugin::whatsThis() const {
    // The %1 placeholder is filled from Wait::caption(), so the help text quotes the caption
    // exactly as the control shows it.
    return QStringLiteral("A wait indicator with the caption \"%1\", an hourglass and a row of "
                          "lamps, animated by its own 500 ms timer.")
        .arg(Pellarin::Wait::caption());
}

QString WaitDesignerPlugin::includeFile() const {
    return QStringLiteral("pellarin/wait.h");
}

QIcon WaitDesignerPlugin::icon() const {
    // The widget box shows the control's own first frame.
    Pellarin::Wait sample;
    // The sample lives only for this call; the icon keeps its frame-0 pixmap after the sample is
    // destroyed.
    return QIcon(sample.framePicture(0));
}

bool WaitDesignerPlugin::isContainer() const {
    return false;
}

QWidget* WaitDesignerPlugin::createWidget(QWidget* parent) {
    // The parent, when given, owns the new control through Qt's parent-child deletion.
    auto* wait = new Pellarin::Wait(parent);
    // A control newly placed on a form starts from its start values.
    wait->initProperties();
    return wait;
}

bool WaitDesignerPlugin::isInitialized() const {
    return initialized_;
}

void WaitDesignerPlugin::initialize(QDesignerFormEditorInterface*) {
    // The form editor argument is not used; the flag only feeds isInitialized().
    initialized_ = true;
}

QString WaitDesignerPlugin::domXml() const {
    // The template sets no properties, so the start values come from initProperties() in
    // createWidget().
    return QStringLiteral(R"(<ui language="c++">
  <widget class="Pellarin::Wait" name="wait">
  </widget>
</ui>
)");
}
