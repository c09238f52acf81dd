// The About window as the three-panel program opens it.
#include "ohmiq2_test.h"

#include "forms/form_layout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

// Each test ends by closing the About window it opened, so the next test again starts with only
// the main window shown.
class AboutWindowTest : public Ohmiq2Test {
    Q_OBJECT

private slots:
    void openersShowOneWindow();
    void texts();
    void closes_data();
    void closes();
    void comesBackCentred();
    void staysUsableBesideTheMainWindow();
    void inertPartsDoNothing();

private:
    // Gives null when no About window is shown, which the checks after a close rely on.
    QWidget* about() { return fixture().shownWindow("frmAbout"); }
    int aboutWindows() { return int(ProgramFixture::shownWindows().count("frmAbout")); }
    // Opens the window through Image2 only; openersShowOneWindow tries every opener.
    void open() { ProgramFixture::click(find<QWidget>(&form(), "Image2")); }
};

void AboutWindowTest::openersShowOneWindow()
{
    // The window is already shown from the second opener on, so each click must bring up the same
    // window and the count must stay at 1.
    for (const char* opener : {"Image2", "Image3", "Picture1", "Picture2", "Picture3"}) {
        ProgramFixture::click(find<QWidget>(&form(), opener));
        QVERIFY2(about(), opener);
        QCOMPARE(aboutWindows(), 1);
        // Not modal: the main window stays usable.
        QVERIFY(form().isEnabled());
    }
    ProgramFixture::click(find<QPushButton>(about(), "cmdOK"));
}

void AboutWindowTest::texts()
{
    open();
    QWidget* window = about();
    // The title is compared exactly, with its twenty leading spaces.
    QCOMPARE(window->windowTitle(), QString(20, ' ') + "Acerca del Ohmiq");
    QCOMPARE(find<QLabel>(window, "lblTitle")->text(), QString("Ohmiq Versión 2.0 "));
    QVERIFY(find<QLabel>(window, "lblDescription")->text().contains("uno o varios LEDs"));
    QVERIFY(find<QLabel>(window, "Label3")->text().startsWith("Copyright"));
    QCOMPARE(find<QLabel>(window, "Label2")->text(), QString(OHMIQ_WEB_HOST));
    // The mail label is an indexed control, so it is found by the name forms::controlName builds
    // from "Label1" and 39.
    QCOMPARE(find<QLabel>(window, forms::controlName("Label1", 39))->text(),
             QString(OHMIQ_CONTACT_MAIL));
    QCOMPARE(window->size(), QSize(410, 291));
    QCOMPARE(window->focusWidget(), find<QWidget>(window, "cmdOK"));
    ProgramFixture::click(find<QPushButton>(window, "cmdOK"));
}

void AboutWindowTest::closes_data()
{
    // The column picks which of the four closing paths closes() takes; any value other than
    // button, enter and escape ends in close().
    QTest::addColumn<QString>("how");
    QTest::newRow("Aceptar") << "button";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("frame") << "frame";
}

void AboutWindowTest::closes()
{
    QFETCH(QString, how);
    open();
    QPointer<QWidget> window = about();
    if (how == "button")
        ProgramFixture::click(find<QPushButton>(window, "cmdOK"));
    else if (how == "enter")
        ProgramFixture::pressKey(window, Qt::Key_Return);
    else if (how == "escape")
        ProgramFixture::pressKey(window, Qt::Key_Escape);
    else
        window->close();
    // Whichever path closed it, only Form1 is still shown and the program no longer knows the
    // window. The QPointer is checked only after qWait(0) has run pending events, so a deletion
    // queued to the event loop counts too.
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});
    QVERIFY2(!program().existingWindow("frmAbout"), "a closed About window is destroyed");
    QTest::qWait(0);
    QVERIFY(window.isNull());
}

void AboutWindowTest::comesBackCentred()
{
    open();
    // The window is moved to the corner before it is closed; after it is reopened, it must be
    // centred again instead of keeping that spot.
    about()->move(0, 0);
    ProgramFixture::click(find<QPushButton>(about(), "cmdOK"));
    open();
    QVERIFY(QTest::qWaitForWindowExposed(about()));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Frame centre and available-screen centre may differ by 2 pixels in all, such as 1 pixel on
    // each axis.
    QVERIFY((about()->frameGeometry().center() - centre).manhattanLength() <= 2);
    ProgramFixture::click(find<QPushButton>(about(), "cmdOK"));
}

void AboutWindowTest::staysUsableBesideTheMainWindow()
{
    open();
    // The main window calculates while the About window is shown...
    calculateOneLed("12", "2", "20");
    QCOMPARE(box("Text4")->text(), QString("500"));
    // ...and a message window disables only the main window.
    calculateOneLed("12", "2", "0");
    QVERIFY(!form().isEnabled());
    QVERIFY(about()->isEnabled());
    ProgramFixture::click(find<QPushButton>(about(), "cmdOK"));
    // Closing the About window does not enable the main window again; only the message window's
    // OKButton does.
    QVERIFY(!about());
    QVERIFY(!form().isEnabled());
    ProgramFixture::click(find<QPushButton>(fixture().shownWindow("Dialog1"), "OKButton"));
    QVERIFY(form().isEnabled());
}

void AboutWindowTest::inertPartsDoNothing()
{
    // Records any browser events, so the check below shows that none of these clicks opened
    // anything.
    RecordingBrowser browser;
    open();
    QWidget* window = about();
    for (const char* part : {"lblTitle", "lblDescription", "Label3", "Line1(0)"})
        ProgramFixture::click(find<QWidget>(window, part));
    // A point on the window's background, away from every listed part.
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(20, 270)); // the background
    QCOMPARE(ProgramFixture::shownWindows(), (QStringList{"Form1", "frmAbout"}));
    QCOMPARE(browser.events(), QStringList());
    ProgramFixture::click(find<QPushButton>(window, "cmdOK"));
}

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
