/*
 * Runs the same checks on any single-panel main window, with the expected figures and texts passed
 * in a SinglePanelExpectations. Each slot runs on the fresh, already shown program that
 * ProgramTest gives it. The helper type fills Text1 to Text3, and Command1 writes its two results
 * into Text4 and Text5. A missing control ends the run at once through find.
 */
#include "single_panel_window_test.h"

#include "forms/controls.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

SinglePanelWindowTest::SinglePanelWindowTest(ProgramProfile profile,
                                             Program::MainWindowFactory makeMainWindow,
                                             SinglePanelExpectations expected)
    : ProgramTest(std::move(profile), std::move(makeMainWindow))
    , expected_(std::move(expected))
{
}

void SinglePanelWindowTest::type(const QStringList& entries)
{
    // The entries must hold at least three texts, and only the first three are typed.
    for (int i = 0; i < 3; ++i)
        ProgramFixture::typeInto(find<QLineEdit>(&form(), QString("Text%1").arg(i + 1)),
                                 entries[i]);
}

void SinglePanelWindowTest::window()
{
    QCOMPARE(form().windowTitle(), expected_.caption);
    QCOMPARE(form().size(), expected_.size);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(form().minimumSize(), form().maximumSize());
    QVERIFY(!(form().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form().windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(form().focusWidget(), find<QWidget>(&form(), "Text5"));
    for (int i = 1; i <= 5; ++i) {
        auto* box = find<QLineEdit>(&form(), QString("Text%1").arg(i));
        QVERIFY(box->text().isEmpty());
        // Text1 to Text3 are editable, while Text4 and Text5 only show results.
        QCOMPARE(box->isReadOnly(), i >= 4);
    }
    // Not being the default button is why Enter in a text box must not calculate, which
    // enterAndEscapeDoNothing checks.
    QVERIFY(!find<QPushButton>(&form(), "Command1")->isDefault());
}

void SinglePanelWindowTest::workedExample()
{
    type(expected_.example);
    ProgramFixture::click(find<QPushButton>(&form(), "Command1"));
    QCOMPARE(find<QLineEdit>(&form(), "Text4")->text(), expected_.exampleShows[0]);
    QCOMPARE(find<QLineEdit>(&form(), "Text5")->text(), expected_.exampleShows[1]);
}

void SinglePanelWindowTest::focusOrder()
{
    // Seven presses give eight names. The list closes back on Text5, and going backwards gives the
    // same cycle reversed.
    const QStringList cycle{"Text5", "Picture1", "Command1", "Text4",
                            "Text3", "Text2",    "Text1",    "Text5"};
    QCOMPARE(ProgramFixture::tabOrder(form(), 7), cycle);
    QCOMPARE(ProgramFixture::tabOrder(form(), 7, true), QStringList(cycle.rbegin(), cycle.rend()));
}

void SinglePanelWindowTest::enterAndEscapeDoNothing_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Four focus places times two keys make eight rows.
    for (const char* focus : {"Text1", "Text3", "Text5", "Picture1"}) {
        QTest::addRow("Enter on %s", focus) << focus << int(Qt::Key_Return);
        QTest::addRow("Esc on %s", focus) << focus << int(Qt::Key_Escape);
    }
}

void SinglePanelWindowTest::enterAndEscapeDoNothing()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    type(expected_.example);
    find<QWidget>(&form(), focus)->setFocus();
    ProgramFixture::pressKey(&form(), Qt::Key(key));
    // Text4 still empty proves neither key ran the calculation.
    QCOMPARE(find<QLineEdit>(&form(), "Text4")->text(), QString());
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});

    // The button itself still takes Enter when it has the focus.
    find<QWidget>(&form(), "Command1")->setFocus();
    // Only a focused Command1 turns Enter into a click, which fills Text4 with the example's
    // result.
    ProgramFixture::pressKey(&form(), Qt::Key_Return);
    QCOMPARE(find<QLineEdit>(&form(), "Text4")->text(), expected_.exampleShows[0]);
}

void SinglePanelWindowTest::resultBoxesCannotBeEdited()
{
    for (const char* name : {"Text4", "Text5"}) {
        auto* box = find<QLineEdit>(&form(), name);
        box->setFocus();
        // Keys typed into a read-only box leave it empty.
        QTest::keyClicks(box, "123");
        QCOMPARE(box->text(), QString());
    }
}

void SinglePanelWindowTest::typedTextShowsAsTyped_data()
{
    ProgramFixture::addTypedTextRows();
}

void SinglePanelWindowTest::typedTextShowsAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, quoted);
    // Only Text2 carries the row's text, so the error must be about it.
    type({expected_.example[0], typed, expected_.example[2]});
    ProgramFixture::click(find<QPushButton>(&form(), "Command1"));
    // Plain text makes markup such as "<h1>" appear literally instead of being rendered.
    QCOMPARE(fixture().runTimeErrorFormat(), Qt::PlainText);
    QCOMPARE(fixture().takeRunTimeError(), "No se puede leer «" + quoted + "» como un número.");
    QCOMPARE(find<QLineEdit>(&form(), "Text2")->text(), typed); // the box keeps all of it
}

void SinglePanelWindowTest::aboutWindow()
{
    for (const QString& opener : expected_.aboutOpeners) {
        ProgramFixture::click(find<QWidget>(&form(), opener));
        QVERIFY2(fixture().shownWindow("frmAbout"), qPrintable(opener));
        // A count of 1 after each opener shows that a further click brings up no second About
        // window.
        QCOMPARE(ProgramFixture::shownWindows().count("frmAbout"), 1);
    }
    QWidget* about = fixture().shownWindow("frmAbout");
    QCOMPARE(about->windowTitle(), expected_.aboutCaption);
    QCOMPARE(find<QLabel>(about, "lblTitle")->text(), expected_.aboutTitle);
    for (auto it = expected_.aboutLefts.cbegin(); it != expected_.aboutLefts.cend(); ++it)
        QCOMPARE(find<QWidget>(about, it.key())->x(), it.value());
    QCOMPARE(ProgramFixture::captionsThatDoNotFit(*about), QStringList());
    // Closing About keeps it from failing the test as a leftover.
    ProgramFixture::click(find<QPushButton>(about, "cmdOK"));
}

void SinglePanelWindowTest::links()
{
    // The recorder is registered only for this test's scope. Image1 opens the web page and makes
    // it visible. Image4 and Label3 each open the mail link, and each browser is created before
    // the previous one is released.
    RecordingBrowser browser;
    for (const char* link : {"Image1", "Image4", "Label3"})
        ProgramFixture::click(find<QWidget>(&form(), link));
    const QString web = kConfiguredWebPage, mail = kConfiguredMailLink;
    QCOMPARE(browser.events(), (QStringList{"create 1", "Navigate 1 " + web, "Visible 1 true", //
                                            "create 2", "release 1", "Navigate 2 " + mail,     //
                                            "create 3", "release 2", "Navigate 3 " + mail}));
}

void SinglePanelWindowTest::captionsFit()
{
    QCOMPARE(ProgramFixture::captionsThatDoNotFit(form()), QStringList());
}

void SinglePanelWindowTest::everyPictureLoads()
{
    for (QWidget* window :
         std::initializer_list<QWidget*>{&form(), &program().frmSplash(), &program().frmAbout()}) {
        // Each of the three windows must hold a picture, so an empty list of failures cannot pass
        // by finding nothing.
        QVERIFY(!window->findChildren<forms::PictureControl*>().isEmpty());
        QCOMPARE(ProgramFixture::picturesThatDoNotLoad(*window).join("; "), QString());
    }
}

void SinglePanelWindowTest::everyControlHasAnAccessibleName()
{
    QCOMPARE(ProgramFixture::controlsWithoutAccessibleName(form()), QStringList());
    auto* box = find<QWidget>(&form(), "Text5");
    // Text5's name must end with "(W)", the unit it shows.
    QVERIFY(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).endsWith("(W)"));
}
