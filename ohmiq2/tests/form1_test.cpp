// The three-panel window as the user meets it: its frame, focus order, keys, inert parts,
// read-only results, and captions that fit.
#include "ohmiq2_test.h"

#include "forms/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows of the slot with
// the same name, and the base class shows the main window by default.
class Form1Test : public Ohmiq2Test {
    Q_OBJECT

private slots:
    void window();
    void focusOrder();
    void enter_data();
    void enter();
    void escapeDoesNothing();
    void inertPartsDoNothing_data();
    void inertPartsDoNothing();
    void resultBoxesAreReadOnlyButCopyable();
    void cutOffResultShowsItsStartUnfocused_data();
    void cutOffResultShowsItsStartUnfocused();
    void captionsFit();
    void everyPictureLoads();

private:
    void fillAllPanels();
    QStringList results();
};

void Form1Test::window()
{
    QCOMPARE(form().windowTitle(), QString("Brivana - Ohmiq v2.0.0"));
    QCOMPARE(form().size(), QSize(639, 577));
    // A window whose minimum and maximum sizes are equal has a fixed size.
    QCOMPARE(form().minimumSize(), form().maximumSize()); // cannot be resized
    const Qt::WindowFlags flags = form().windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form().focusWidget(), box("Text5"));
    // Two result boxes per panel, read-only: 4 and 5 for the one-LED panel, 10 and 11 for the
    // series panel, 16 and 17 for the parallel panel.
    const QList<int> results{4, 5, 10, 11, 16, 17};
    // Checks all seventeen boxes, so an entry box turned read-only fails as surely as a result box
    // left editable.
    for (int i = 1; i <= 17; ++i)
        QCOMPARE(box(qPrintable(QString("Text%1").arg(i)))->isReadOnly(), results.contains(i));
    // Being the default button is why Enter in an entry box or in Text5 runs the series panel in
    // enter_data.
    QVERIFY(button("Command2")->isDefault());
}

void Form1Test::focusOrder()
{
    // Twenty-three distinct stops, then Text5 again to show that the walk closes into a loop; 24
    // names in all.
    const QStringList cycle{"Text5",  "Picture1", "Command1", "Text4",    "Text3",    "Text2",
                            "Text1",  "Picture2", "Picture3", "Text6",    "Text7",    "Text8",
                            "Text9",  "Text10",   "Text11",   "Text12",   "Text13",   "Text14",
                            "Text15", "Text16",   "Text17",   "Command2", "Command3", "Text5"};
    QCOMPARE(ProgramFixture::tabOrder(form(), 23), cycle);
    // Walking backwards from Text5 must visit the same stops in reverse, so the reversed list also
    // starts and ends on Text5.
    QStringList reversed(cycle.rbegin(), cycle.rend());
    QCOMPARE(ProgramFixture::tabOrder(form(), 23, true), reversed);
}

void Form1Test::fillAllPanels()
{
    // Every panel gets supply 12, LED 2 and current 20; series and parallel also get 3 in their
    // count boxes (Text6, Text12).
    const QList<std::pair<const char*, const char*>> entries{
        {"Text1", "12"},  {"Text2", "2"},  {"Text3", "20"}, {"Text6", "3"},
        {"Text7", "12"},  {"Text8", "2"},  {"Text9", "20"}, {"Text12", "3"},
        {"Text13", "12"}, {"Text14", "2"}, {"Text15", "20"}};
    for (const auto& [name, text] : entries)
        ProgramFixture::typeInto(box(name), text);
}

QStringList Form1Test::results()
{
    // The resistor boxes of the one-LED, series and parallel panels, in that order.
    QStringList texts;
    for (const char* name : {"Text4", "Text10", "Text16"})
        texts << box(name)->text();
    return texts;
}

void Form1Test::enter_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("results"); // resistor boxes of the three panels after
    // Only the series resistor, (12 - 3 x 2) V / 20 mA = 300 ohm, because Enter reaches the
    // default Command2.
    const QStringList series{"", "300", ""};
    QTest::newRow("one-LED entry box runs the series panel") << "Text1" << series;
    QTest::newRow("one-LED result box") << "Text5" << series;
    QTest::newRow("one-LED diagram") << "Picture1" << series;
    QTest::newRow("series entry box") << "Text9" << series;
    QTest::newRow("parallel entry box") << "Text13" << series;
    // Command1 takes Enter itself: (12 - 2) V / 20 mA = 500 ohm.
    QTest::newRow("focused Command1 takes Enter") << "Command1" << QStringList{"500", "", ""};
    QTest::newRow("focused Command2") << "Command2" << series;
    // Three LEDs in parallel draw 60 mA: 10 V / 0.06 A = 166.66667 ohm.
    QTest::newRow("focused Command3 takes Enter") << "Command3" << QStringList{"", "", "166.66667"};
}

void Form1Test::enter()
{
    QFETCH(QString, focus);
    QFETCH(QStringList, results);
    // The boxes are filled before focus moves, so each row differs only in which widget has focus
    // when Return is pressed.
    fillAllPanels();
    find<QWidget>(&form(), focus)->setFocus();
    ProgramFixture::pressKey(&form(), Qt::Key_Return);
    QCOMPARE(this->results(), results);
}

void Form1Test::escapeDoesNothing()
{
    fillAllPanels();
    // Escape is tried from an entry box, both buttons and a picture; no calculation may run and no
    // window may open or close.
    for (const char* focus : {"Text1", "Command1", "Command2", "Picture3"}) {
        find<QWidget>(&form(), focus)->setFocus();
        ProgramFixture::pressKey(&form(), Qt::Key_Escape);
    }
    QCOMPARE(results(), (QStringList{"", "", ""}));
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});
}

void Form1Test::inertPartsDoNothing_data()
{
    QTest::addColumn<QString>("part");
    // Names are used as they stand in the form.
    for (const char* part : {"Label1(11)", "Label1(0)", "Label1(5)", "Label1(14)", "Label2",
                             "Line1", "Line2", "Line4"})
        QTest::newRow(part) << part;
    // An empty name marks the row that clicks the bare window instead of a child.
    QTest::newRow("background") << "";
}

void Form1Test::inertPartsDoNothing()
{
    QFETCH(QString, part);
    // Created before the click so that any browser object the click makes is recorded.
    RecordingBrowser browser;
    fillAllPanels();
    if (part.isEmpty())
        QTest::mouseClick(&form(), Qt::LeftButton, {}, QPoint(5, 5));
    else
        ProgramFixture::click(find<QWidget>(&form(), part));
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});
    QCOMPARE(results(), (QStringList{"", "", ""}));
    QCOMPARE(browser.events(), QStringList());
}

void Form1Test::resultBoxesAreReadOnlyButCopyable()
{
    fillAllPanels();
    // Fills Text4 with 500 so there is a result to try to edit.
    ProgramFixture::click(button("Command1"));
    QLineEdit* result = box("Text4");
    result->setFocus();
    QTest::keyClicks(result, "999");
    QTest::keyClick(result, Qt::Key_Backspace);
    // Typed digits and Backspace leave the read-only text as it was.
    QCOMPARE(result->text(), QString("500"));
    // Selecting all and copying still work on a read-only box.
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("500"));
}

void Form1Test::cutOffResultShowsItsStartUnfocused_data()
{
    QTest::addColumn<bool>("tabIn");
    QTest::newRow("clicked, then End") << false;
    QTest::newRow("tabbed in, all selected") << true;
}

void Form1Test::cutOffResultShowsItsStartUnfocused()
{
    QFETCH(bool, tabIn);
    QVERIFY(QTest::qWaitForWindowActive(&form())); // focus changes reach only an active window
    // 7e-9 mA is 7e-12 A, so 10 V / 7e-12 A = 1.4285714E+12 ohm, too long for the box.
    calculateOneLed("12", "2", "7e-9");
    QLineEdit* result = box("Text4");
    QCOMPARE(result->text(), QString("1.4285714E+12"));
    // A precondition: unless the text overflows, the later image check proves nothing.
    QVERIFY2(result->fontMetrics().horizontalAdvance(result->text()) > result->width(),
             "the result must be wider than its box");
    const QImage start = result->grab().toImage(); // as written, never focused

    // Command1 comes just before Text4 in the tab cycle, so one Tab lands on the result with all
    // text selected and the cursor at the end.
    if (tabIn) {
        button("Command1")->setFocus();
        ProgramFixture::pressKey(&form(), Qt::Key_Tab);
    } else {
        ProgramFixture::click(result);
        QTest::keyClick(result, Qt::Key_End);
    }
    QVERIFY(result->hasFocus());
    QCOMPARE(result->cursorPosition(), result->text().size()); // scrolled to the end

    // Tab leaves for Text3; losing focus must put the cursor back to 0 and the view back to the
    // leading digits.
    ProgramFixture::pressKey(&form(), Qt::Key_Tab);
    QVERIFY(!result->hasFocus());
    QCOMPARE(result->cursorPosition(), 0);
    QCOMPARE(result->grab().toImage(), start); // the leading digits show again
}

void Form1Test::captionsFit()
{
    QCOMPARE(ProgramFixture::captionsThatDoNotFit(form()), QStringList());
    // Image2 opens the About window, whose captions are checked next; cmdOK closes it before the
    // message windows are checked.
    ProgramFixture::click(find<QWidget>(&form(), "Image2"));
    QCOMPARE(ProgramFixture::captionsThatDoNotFit(*fixture().shownWindow("frmAbout")),
             QStringList());
    ProgramFixture::click(find<QPushButton>(fixture().shownWindow("frmAbout"), "cmdOK"));
    for (const MessageWindowId which : kMessageWindows)
        QCOMPARE(ProgramFixture::captionsThatDoNotFit(program().messageWindow(which)),
                 QStringList());
}

void Form1Test::everyPictureLoads()
{
    for (QWidget* window :
         std::initializer_list<QWidget*>{&form(), &program().frmSplash(), &program().frmAbout()}) {
        // Guards against a window with no pictures, where the load check below would pass with
        // nothing checked.
        QVERIFY(!window->findChildren<forms::PictureControl*>().isEmpty());
        // Joined names give an empty string only when every picture loaded, and show the failing
        // ones otherwise.
        QCOMPARE(ProgramFixture::picturesThatDoNotLoad(*window).join("; "), QString());
    }
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
