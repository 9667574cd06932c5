// SPDX-License-Identifier: GPL-3.0-or-later
#include <pellarin/property_bag.h>

#include <QFont>
#include <QSettings>

namespace Pellarin {

PropertyBag::~PropertyBag() = default;

SettingsPropertyBag::SettingsPropertyBag(QSettings& settings, const QString& group)
    : settings_(settings), group_(group) {}

QString SettingsPropertyBag::key(const QString& name) const {
    // With group "Wait1" the key "Font" becomes "Wait1/Font"; an empty group uses the bare name.
    return group_.isEmpty() ? name : group_ + QLatin1Char('/') + name;
}

QVariant SettingsPropertyBag::readProperty(const QString& name, const QVariant& defaultValue) {
    const QString k = key(name);
    // An absent key returns the default itself, with no conversion.
    if (!settings_.contains(k)) return defaultValue;
    const QVariant stored = settings_.value(k);
    // Fonts are stored as QFont::toString() text, so they are parsed back; unparsable text gives
    // the default.
    if (defaultValue.metaType() == QMetaType::fromType<QFont>()) {
        QFont font;
        return font.fromString(stored.toString()) ? QVariant(font) : defaultValue;
    }
    // writeProperty() stores other values as text, so the text "3" read with a qint16 default
    // converts back to 3.
    QVariant value = stored;
    // A value that does not read as the key's type counts as not stored.
    return value.convert(defaultValue.metaType()) ? value : defaultValue;
}

void SettingsPropertyBag::writeProperty(const QString& name, const QVariant& value,
                                        const QVariant& defaultValue) {
    const QString k = key(name);
    if (value.metaType() == QMetaType::fromType<QFont>()) {
        const QFont font = value.value<QFont>();
        if (defaultValue.canConvert<QFont>() && font == defaultValue.value<QFont>()) {
            settings_.remove(k);
        } else {
            settings_.setValue(k, font.toString());
        }
        return;
    }
    // Equal values are removed rather than written, so the key later reads back as whatever
    // default the reader passes.
    if (value == defaultValue) {
        settings_.remove(k);
        return;
    }
    // Numbers and switches as plain text, so that the file stays readable.
    settings_.setValue(k, value.toString());
}

} // namespace Pellarin
