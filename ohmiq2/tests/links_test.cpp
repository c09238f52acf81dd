// The web page and mail links of the main window and of the About window, against a
// browser component that only records what is done to it.
#include "ohmiq2_test.h"

#include "forms/form_layout.h"
#include "shell/links.h"

#include <QTest>

namespace {
// Kept once so the expected event strings below can be built from them.
const QString kWeb = kConfiguredWebPage;
const QString kMail = kConfiguredMailLink;
} // namespace

class LinksTest : public Ohmiq2Test {
    Q_OBJECT

private slots:
    void addresses();
    void eachCaller_data();
    void eachCaller();
    void mainWindowKeepsOnlyTheNewest();
    void refusedCreationIsARunTimeError();
    void disabledMainWindowLinksDoNothing();

private:
    // For the About window, Image2 on the main window opens it first; the control is then looked
    // up inside it.
    QWidget* caller(const QString& window, const QString& control)
    {
        if (window == "frmAbout") {
            ProgramFixture::click(find<QWidget>(&form(), "Image2"));
            return find<QWidget>(fixture().shownWindow("frmAbout"), control);
        }
        return find<QWidget>(&form(), control);
    }
    // Does nothing when About is not shown, so cases can call it whatever their window.
    void closeAbout()
    {
        if (QWidget* about = fixture().shownWindow("frmAbout"))
            ProgramFixture::click(find<QPushButton>(about, "cmdOK"));
    }
};

void LinksTest::addresses()
{
    QCOMPARE(WebPageAddress(), kWeb);
    QCOMPARE(MailLinkAddress(), kMail); // no subject, body or other field
}

void LinksTest::eachCaller_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("events");

    // Events name each object by its creation number; a web link also makes the browser visible, a
    // mail link only navigates.
    const QStringList webHeld{"create 1", "Navigate 1 " + kWeb, "Visible 1 true"};
    const QStringList mailHeld{"create 1", "Navigate 1 " + kMail};
    QTest::newRow("main window banner") << "Form1"
                                        << "Image1" << webHeld;
    QTest::newRow("main window mail picture") << "Form1"
                                              << "Image4" << mailHeld;
    QTest::newRow("main window suggestions label") << "Form1"
                                                   << "Label3" << mailHeld;
    // The About window holds its object only while the handler runs.
    QTest::newRow("About banner") << "frmAbout"
                                  << "Image1" << webHeld + QStringList{"release 1"};
    QTest::newRow("About web address") << "frmAbout"
                                       << "Label2" << webHeld + QStringList{"release 1"};
    // controlName builds the name of that About label from its base name and 39.
    QTest::newRow("About mail address")
        << "frmAbout" << forms::controlName("Label1", 39) << mailHeld + QStringList{"release 1"};
}

void LinksTest::eachCaller()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QStringList, events);
    RecordingBrowser browser;
    ProgramFixture::click(caller(window, control));
    QCOMPARE(browser.events(), events);
    // An empty string means the click raised no run-time error.
    QCOMPARE(fixture().takeRunTimeError(), QString());
    // Only the main window keeps a browser object after its handler returns.
    QCOMPARE(form().browserObject() != nullptr, window == "Form1");
    if (window == "frmAbout")
        QVERIFY2(fixture().shownWindow("frmAbout"), "the About window stays open");
    closeAbout();
}

void LinksTest::mainWindowKeepsOnlyTheNewest()
{
    RecordingBrowser browser;
    ProgramFixture::click(find<QWidget>(&form(), "Image1"));
    ProgramFixture::click(find<QWidget>(&form(), "Image1"));
    ProgramFixture::click(find<QWidget>(&form(), "Image4"));
    // A new object is created before the previous one is released: "create 2" comes before
    // "release 1".
    QCOMPARE(browser.events(),
             (QStringList{"create 1", "Navigate 1 " + kWeb, "Visible 1 true", //
                          "create 2", "release 1", "Navigate 2 " + kWeb, "Visible 2 true",
                          "create 3", "release 2", "Navigate 3 " + kMail}));
    // Three objects created, two released, one still held.
    QCOMPARE(browser.alive(), 1);
}

void LinksTest::refusedCreationIsARunTimeError()
{
    RecordingBrowser browser;
    ProgramFixture::click(find<QWidget>(&form(), "Image1"));
    // The object from the first click, which failed creations must not replace.
    AutomationObject* held = form().browserObject();
    browser.refuseCreation(true);
    // Forgets the events of the first click, so the check below sees only what the refused clicks
    // did.
    browser.clear();

    for (const char* control : {"Image1", "Image4", "Label3"}) {
        ProgramFixture::click(find<QWidget>(&form(), control));
        QVERIFY(!fixture().takeRunTimeError().isEmpty());
        QCOMPARE(form().browserObject(), held); // the reference keeps what it had
    }
    ProgramFixture::click(caller("frmAbout", "Label2"));
    QVERIFY(!fixture().takeRunTimeError().isEmpty());
    QVERIFY(fixture().shownWindow("frmAbout"));
    // A refused creation records nothing, not even a release of the held object.
    QCOMPARE(browser.events(), QStringList());
    closeAbout();
}

void LinksTest::disabledMainWindowLinksDoNothing()
{
    RecordingBrowser browser;
    ProgramFixture::click(find<QWidget>(&form(), "Image2")); // About open first
    calculateOneLed("12", "2", "0");                         // Dialog1 disables Form1
    for (const char* control : {"Image1", "Image4", "Label3"})
        ProgramFixture::click(find<QWidget>(&form(), control));
    QCOMPARE(browser.events(), QStringList());

    // The About window's links still work.
    ProgramFixture::click(find<QWidget>(fixture().shownWindow("frmAbout"), "Image1"));
    // No object was made earlier in this case, so the first created is number 1.
    QCOMPARE(browser.events().first(), QString("create 1"));
    closeAbout();
    // Dismissing Dialog1 enables the main window again.
    ProgramFixture::click(find<QPushButton>(fixture().shownWindow("Dialog1"), "OKButton"));
}

QTEST_MAIN(LinksTest)
#include "links_test.moc"
