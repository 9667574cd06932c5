// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pellarin/export.h>

#include <QString>
#include <QVariant>

class QSettings;

namespace Pellarin {

// The host's store for a control's persisted properties.
//
// A control saves itself by writing each of its keys once, in its documented
// order, together with the key's default; it loads itself by reading the same
// keys in the same order with the same defaults. A bag may leave out a value
// equal to its default when writing; reading a key that is not stored gives
// the default back. The value read has the type of the default.
class PELLARIN_EXPORT PropertyBag {
  public:
    virtual ~PropertyBag();

    virtual QVariant readProperty(const QString& name, const QVariant& defaultValue) = 0;
    virtual void writeProperty(const QString& name, const QVariant& value,
                               const QVariant& defaultValue) = 0;
};

// A property bag kept in one group of a QSettings file.
//
// Values equal to their default are removed rather than stored, so that a
// default that follows the host (such as the ambient font) keeps following it.
// Colours are stored as 32-bit numbers, fonts in QFont's string form.
class PELLARIN_EXPORT SettingsPropertyBag : public PropertyBag {
  public:
    SettingsPropertyBag(QSettings& settings, const QString& group);

    QVariant readProperty(const QString& name, const QVariant& defaultValue) override;
    void writeProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue) override;

  private:
    QString key(const QString& name) const;

    QSettings& settings_;
    QString group_;
};

} // namespace Pellarin
