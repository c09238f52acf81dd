// Start-up with the splash window, and the end of the program when the main window closes.
#include "ohmiq2_test.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class StartupTest : public Ohmiq2Test {
    Q_OBJECT
public:
    StartupTest()
        : Ohmiq2Test(false)
    {
    }

private slots:
    void splashGivesWayAfterAboutOneSecond();
    void splashReactsToNothing();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();
    void nothingRunsOnceEnded();
};

void StartupTest::splashGivesWayAfterAboutOneSecond()
{
    QElapsedTimer clock;
    clock.start();
    program().start();
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"frmSplash"});
    QWidget* splash = fixture().shownWindow("frmSplash");
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    // The picture is one pixel narrower than the window: a black strip at the right.
    QCOMPARE(splash->size(), QSize(491, 364));
    const QImage shot = splash->grab().toImage();
    for (int y = 0; y < shot.height(); y += 37)
        QCOMPARE(shot.pixelColor(490, y), QColor(Qt::black));

    QTRY_VERIFY_WITH_TIMEOUT(form().isVisible(), 5000);
    QVERIFY2(clock.elapsed() >= 950, "the splash stays about one second");
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});
    QVERIFY(!form().findChild<QTimer*>("Timer1")->isActive());
    QCOMPARE(form().focusWidget(), box("Text5"));

    // It never comes back.
    QTest::qWait(1200);
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});
}

void StartupTest::splashReactsToNothing()
{
    program().start();
    QWidget* splash = fixture().shownWindow("frmSplash");
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    ProgramFixture::click(find<QWidget>(splash, "Image1"));
    ProgramFixture::pressKey(splash, Qt::Key_Return);
    splash->close();
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"frmSplash"});
    form().Timer1_Timer();
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});
}

void StartupTest::closingTheMainWindowEndsTheProgram_data()
{
    QTest::addColumn<QStringList>("open"); // what is open when the main window closes
    QTest::newRow("main window alone") << QStringList();
    QTest::newRow("About window open") << QStringList{"frmAbout"};
    QTest::newRow("a message window still shown") << QStringList{"Dialog1"};
    QTest::newRow("About window and a browser object") << QStringList{"frmAbout", "browser"};
}

void StartupTest::closingTheMainWindowEndsTheProgram()
{
    QFETCH(QStringList, open);
    RecordingBrowser browser;
    fixture().startAndShowMainWindow();
    if (open.contains("frmAbout"))
        ProgramFixture::click(find<QWidget>(&form(), "Image2"));
    if (open.contains("browser"))
        ProgramFixture::click(find<QWidget>(&form(), "Image1"));
    if (open.contains("Dialog1")) {
        // Both windows from one click; dismissing one enables the main window while the
        // other is still shown.
        calculateOneLed("1", "2", "0");
        ProgramFixture::click(find<QPushButton>(fixture().shownWindow("Dialog"), "OKButton"));
        QVERIFY(fixture().shownWindow("Dialog1"));
    }

    form().close();
    QCOMPARE(fixture().exitStatus(), 0);
    QCOMPARE(ProgramFixture::shownWindows(), QStringList());
    QCOMPARE(browser.alive(), 0);
    if (open.contains("browser"))
        QCOMPARE(browser.events().last(), QString("release 1"));
    // The message window's unload handler did not run: it would have destroyed it.
    if (open.contains("Dialog1"))
        QVERIFY(program().existingWindow("Dialog1"));
}

void StartupTest::nothingRunsOnceEnded()
{
    // The end of the program while a message window keeps the main window disabled.
    fixture().startAndShowMainWindow();
    calculateOneLed("12", "2", "0");
    QVERIFY(!form().isEnabled());
    program().end();
    QCOMPARE(fixture().exitStatus(), 0);
    QCOMPARE(ProgramFixture::shownWindows(), QStringList());
    // The message window's unload handler did not run: it would have enabled Form1.
    QVERIFY(!form().isEnabled());
    ProgramFixture::click(button("Command1"));
    QCOMPARE(box("Text4")->text(), QString());
}

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
