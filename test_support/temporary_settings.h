#pragma once

#include <QSettings>
#include <QTemporaryDir>

// While it lives, QSettings reads and writes a temporary folder of its own: a test never
// sees the user's settings, leaves nothing in the home folder, and starts from none.
class TemporarySettings {
public:
    TemporarySettings()
    {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, folder_.path());
    }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};
