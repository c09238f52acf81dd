#include "program_test.h"

#include "temporary_settings.h"

#include "forms/look.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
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
    // Numbers copied for a spreadsheet follow the user's locale: the tests fix it, whatever
    // the machine's, and say so where they choose another.
    QLocale::setDefault(QLocale::c());
}

void ProgramTest::init()
{
    // Each test starts with no remembered settings.
    settings_ = std::make_unique<TemporarySettings>();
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

void ProgramTest::addClickColumns()
{
    QTest::addColumn<QStringList>("earlier");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QList<float>>("members");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<bool>("error");
}

void ProgramTest::runClickRow(const std::function<void(const QStringList& entries)>& clickWith,
                              const std::function<QList<float>()>& storedValues,
                              const QString& resultBox, const QString& powerBox)
{
    QFETCH(QStringList, earlier);
    QFETCH(QStringList, entries);
    QFETCH(QList<float>, members);
    QFETCH(QString, result);
    QFETCH(QString, power);
    QFETCH(QStringList, windows);
    QFETCH(bool, error);

    if (!earlier.isEmpty()) {
        clickWith(earlier);
        QCOMPARE(fixture().takeRunTimeError(), QString());
        fixture().dismissMessageWindows();
    }
    clickWith(entries);

    const QString errorText = fixture().takeRunTimeError();
    QVERIFY2(errorText.isEmpty() != error, qPrintable("run-time error: " + errorText));
    QCOMPARE(ProgramFixture::exactly(storedValues()), ProgramFixture::exactly(members));
    QLineEdit* resultShown = form().control<QLineEdit>(resultBox);
    QCOMPARE(resultShown->text(), result);
    QCOMPARE(form().control<QLineEdit>(powerBox)->text(), power);
    // A result wider than its box shows its leading digits.
    if (result != kUntouched)
        QCOMPARE(resultShown->cursorPosition(), 0);
    QCOMPARE(ProgramFixture::shownWindows(), windows);
    // A message window leaves the main window disabled until it is dismissed.
    QCOMPARE(form().isEnabled(), windows == QStringList{"Form1"});
    fixture().dismissMessageWindows();
}
