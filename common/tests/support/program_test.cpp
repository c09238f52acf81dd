#include "program_test.h"

#include "look.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

ProgramTest::ProgramTest(ProgramProfile profile, Program::MainWindowFactory makeMainWindow,
                         bool showMainWindow)
    : profile_(std::move(profile))
    , makeMainWindow_(std::move(makeMainWindow))
    , showMainWindow_(showMainWindow)
{
}

ProgramTest::~ProgramTest() = default;

void ProgramTest::initTestCase()
{
    // The same look as the programs, so sizes and wrapping are the real ones.
    ApplyLook(*qApp);
    // Never the user's own settings, not even before a test points them elsewhere.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Brivana"));
}

void ProgramTest::init()
{
    // Each test starts with no remembered settings.
    settings_ = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_->path());
    fixture_ = std::make_unique<ProgramFixture>(profile_, makeMainWindow_);
    if (showMainWindow_)
        fixture_->startAndShowMainWindow();
}

void ProgramTest::cleanup()
{
    const QStringList leftovers = fixture_->leftovers();
    fixture_.reset();
    QVERIFY2(leftovers.isEmpty(), qPrintable("windows left shown: " + leftovers.join(", ")));
}
