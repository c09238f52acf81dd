#pragma once

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// The Spanish locale (es_ES.UTF-8, whose decimal separator is ',') compiled with localedef
// into a folder of its own, for tests that machine output keeps '.' under it: a machine need
// not have the locale installed, only the `locales` package's sources. Point LOCPATH at
// path() (in a child's environment, or in the test's own before setlocale) and set
// LC_ALL=es_ES.UTF-8.
class SpanishLocale {
public:
    static constexpr const char* kName = "es_ES.UTF-8";

    SpanishLocale()
    {
        if (!folder_.isValid())
            return;
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("es_ES"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), QDir(folder_.path()).filePath(kName)});
        ok_ = localedef.waitForFinished(60000) && localedef.exitStatus() == QProcess::NormalExit &&
              localedef.exitCode() == 0;
    }

    // False when localedef failed (no locale sources): the test should say so and fail.
    bool ok() const { return ok_; }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool ok_ = false;
};
