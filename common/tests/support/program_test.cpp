#include "program_test.h"

#include "look.h"

#include <QApplication>
#include <QTest>

ProgramTest::ProgramTest(ProgramProfile profile, Program::MainWindowFactory makeMainWindow,
                         bool showMainWindow)
    : profile_(std::move(profile))
    , makeMainWindow_(std::move(makeMainWindow))
    , showMainWindow_(showMainWindow)
{
}

void ProgramTest::initTestCase()
{
    // The same look as the programs, so sizes and wrapping are the real ones.
    ApplyLook(*qApp);
}

void ProgramTest::init()
{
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
