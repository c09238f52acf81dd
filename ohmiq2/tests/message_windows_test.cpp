// The message windows as a calculation opens them, and how they are dismissed.
#include "ohmiq2_test.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class MessageWindowsTest : public Ohmiq2Test {
    Q_OBJECT

private slots:
    void bothFromOneClick_data();
    void bothFromOneClick();
    void countWindow_data();
    void countWindow();
    void keysOnTheButton_data();
    void keysOnTheButton();
    void reopenedAfterFrameCloseIsNew();
    void hiddenWindowKeepsItsPlace();
    void disabledMainWindowIgnoresInput();

private:
    QWidget* shown(const char* name) { return fixture().shownWindow(name); }
    // "button" clicks OKButton; any other value closes the window through its frame. A failing
    // QVERIFY returns from this helper only.
    void dismiss(const QString& window, const QString& how)
    {
        QWidget* w = fixture().shownWindow(window);
        QVERIFY(w);
        if (how == "button")
            ProgramFixture::click(find<QPushButton>(w, "OKButton"));
        else
            w->close();
    }
    // hidden: created, invisible and disabled; absent: destroyed.
    QString stateOf(const QString& window)
    {
        QWidget* w = program().existingWindow(window);
        if (!w)
            return "absent";
        if (w->isVisible() && w->isEnabled())
            return "shown";
        if (!w->isVisible() && !w->isEnabled())
            return "hidden";
        // Any other mix of flags, such as visible but disabled.
        return "inconsistent";
    }
};

void MessageWindowsTest::bothFromOneClick_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstHow");
    QTest::addColumn<QString>("secondHow");
    // Two first windows, two ways for each, two for the other: eight rows.
    for (const char* first : {"Dialog", "Dialog1"})
        for (const char* firstHow : {"button", "frame"})
            for (const char* secondHow : {"button", "frame"})
                QTest::addRow("%s by %s, then the other by %s", first, firstHow, secondHow)
                    << first << firstHow << secondHow;
}

void MessageWindowsTest::bothFromOneClick()
{
    QFETCH(QString, first);
    QFETCH(QString, firstHow);
    QFETCH(QString, secondHow);
    // The window not dismissed first.
    const QString second = first == "Dialog" ? "Dialog1" : "Dialog";

    // Supply below the LED voltage and no current: the zero-divisor window, then the range
    // window.
    calculateOneLed("1", "2", "0");
    QCOMPARE(ProgramFixture::shownWindows(), (QStringList{"Dialog", "Dialog1", "Form1"}));
    // The main window stays disabled while a message window is shown.
    QVERIFY(!form().isEnabled());
    QCOMPARE(find<QLabel>(shown("Dialog"), "Label1")->text(),
             QString("La tensión de alimentación debe ser mayor que la tensión total de "
                     "trabajo de los LEDs"));
    QCOMPARE(find<QLabel>(shown("Dialog1"), "Label1")->text(),
             QString("Debe verificar si los valores ingresados son correctos "));
    QCOMPARE(shown("Dialog")->windowTitle(), QString("        Valor Fuera de Rango"));
    QCOMPARE(shown("Dialog1")->windowTitle(), QString("                       Error"));

    // Dismissing either one enables the main window; the other stays shown and usable.
    dismiss(first, firstHow);
    QVERIFY(form().isEnabled());
    // OKButton only hides the window; closing the frame destroys it.
    QCOMPARE(stateOf(first), firstHow == "button" ? QString("hidden") : QString("absent"));
    QCOMPARE(stateOf(second), QString("shown"));

    dismiss(second, secondHow);
    QVERIFY(form().isEnabled());
    QCOMPARE(stateOf(second), secondHow == "button" ? QString("hidden") : QString("absent"));
    QCOMPARE(ProgramFixture::shownWindows(), QStringList{"Form1"});

    // The main window works again, its boxes as the calculation left them.
    QCOMPARE(box("Text1")->text(), QString("1"));
    calculateOneLed("12", "2", "20");
    // (12 - 2) V / 20 mA = 500 ohm, as with a window never interrupted.
    QCOMPARE(box("Text4")->text(), QString("500"));
}

void MessageWindowsTest::countWindow_data()
{
    QTest::addColumn<QStringList>("boxes"); // the count box first
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("how");
    const QStringList series{"Text6", "Text7", "Text8", "Text9"};
    const QStringList parallel{"Text12", "Text13", "Text14", "Text15"};
    // -3 fails for being negative, 2.5 for not being whole.
    QTest::newRow("series, -3 LEDs, by button") << series << "Command2"
                                                << "-3"
                                                << "button";
    QTest::newRow("parallel, 2.5 LEDs, from the frame") << parallel << "Command3"
                                                        << "2.5"
                                                        << "frame";
}

// A number of LEDs that cannot be opens its own window, which says what the count must be.
void MessageWindowsTest::countWindow()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, command);
    QFETCH(QString, count);
    QFETCH(QString, how);
    // In the same order as boxes: count first, then supply 12, LED 2 and current 20.
    const QStringList entries{count, "12", "2", "20"};
    for (int i = 0; i < boxes.size(); ++i)
        ProgramFixture::typeInto(box(qPrintable(boxes[i])), entries[i]);
    ProgramFixture::click(button(qPrintable(command)));

    QCOMPARE(ProgramFixture::shownWindows(), (QStringList{"Dialog2", "Form1"}));
    QVERIFY(!form().isEnabled());
    QWidget* window = shown("Dialog2");
    QCOMPARE(find<QLabel>(window, "Label1")->text(),
             QString("El número de LEDs debe ser entero y no puede ser negativo"));
    QCOMPARE(window->windowTitle(), QString("      Número de LEDs no Válido"));
    // The OK button has focus, so the keys of keysOnTheButton reach it.
    QCOMPARE(window->focusWidget(), find<QWidget>(window, "OKButton"));

    dismiss("Dialog2", how);
    QVERIFY(form().isEnabled());
    QCOMPARE(stateOf("Dialog2"), how == "button" ? QString("hidden") : QString("absent"));
    QCOMPARE(box(qPrintable(boxes[0]))->text(), count); // typed text stays to be put right
}

void MessageWindowsTest::keysOnTheButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("dismisses");
    // Enter, Return and Space dismiss; Escape does not.
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void MessageWindowsTest::keysOnTheButton()
{
    QFETCH(int, key);
    QFETCH(bool, dismisses);
    for (const char* name : {"Dialog", "Dialog1"}) {
        // Supply below the LED voltage brings up Dialog; zero current brings up Dialog1.
        if (QString(name) == "Dialog")
            calculateOneLed("1", "2", "20");
        else
            calculateOneLed("12", "2", "0");
        QWidget* window = shown(name);
        QVERIFY(window);
        QCOMPARE(window->focusWidget(), find<QWidget>(window, "OKButton"));
        ProgramFixture::pressKey(window, Qt::Key(key));
        // Visible exactly when not dismissed; the main window is enabled exactly when dismissed.
        QCOMPARE(window->isVisible(), !dismisses);
        QCOMPARE(form().isEnabled(), dismisses);
        // Escape left the window up, so it is dismissed here and the next window starts from an
        // enabled main window.
        if (!dismisses)
            dismiss(name, "button");
    }
}

void MessageWindowsTest::reopenedAfterFrameCloseIsNew()
{
    calculateOneLed("12", "2", "0");
    // The QPointer turns null once the widget is deleted, which is what the check after the wait
    // relies on.
    QPointer<QWidget> closed = shown("Dialog1");
    // Moved off centre so that a reused window would fail the centring check.
    closed->move(5, 5);
    closed->close();
    QTest::qWait(0); // let the closed window be destroyed
    QVERIFY(closed.isNull());

    calculateOneLed("12", "2", "0");
    QWidget* window = shown("Dialog1");
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Within two pixels of the screen's centre, summed over both axes.
    QVERIFY2((window->frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             "a window created anew is centred on the screen");
    QCOMPARE(window->windowTitle(), QString("                       Error"));
    QCOMPARE(find<QLabel>(window, "Label1")->text(),
             QString("Debe verificar si los valores ingresados son correctos "));
    // Title, text and size are those of a new window, not of the one closed.
    QCOMPARE(window->size(), QSize(220, 100));
    dismiss("Dialog1", "button");
}

void MessageWindowsTest::hiddenWindowKeepsItsPlace()
{
    calculateOneLed("1", "2", "20");
    // Hidden by OKButton, not destroyed, so the same window reappears where it was left.
    shown("Dialog")->move(7, 9);
    const QPoint place = shown("Dialog")->pos();
    dismiss("Dialog", "button");
    calculateOneLed("1", "2", "20");
    QCOMPARE(shown("Dialog")->pos(), place);
    dismiss("Dialog", "button");
}

void MessageWindowsTest::disabledMainWindowIgnoresInput()
{
    RecordingBrowser browser;
    calculateOneLed("12", "2", "0");
    QVERIFY(!form().isEnabled());

    // Clicks, Enter, and the close button: nothing happens.
    box("Text3")->setText("20"); // as if typed before; the boxes are disabled now
    // Click, Return, About, browser link and the close button are each tried while the main window
    // is disabled.
    ProgramFixture::click(button("Command1"));
    ProgramFixture::pressKey(&form(), Qt::Key_Return);
    ProgramFixture::click(find<QWidget>(&form(), "Image2"));
    ProgramFixture::click(find<QWidget>(&form(), "Image1"));
    form().close();
    QCOMPARE(box("Text4")->text(), QString());
    QCOMPARE(box("Text10")->text(), QString());
    QCOMPARE(ProgramFixture::shownWindows(), (QStringList{"Dialog1", "Form1"}));
    // An exit status of -1 here means the close did not end the program.
    QCOMPARE(fixture().exitStatus(), -1);
    QCOMPARE(browser.events(), QStringList());

    dismiss("Dialog1", "button");
    // Text3 now holds 20, so the earlier entries 12 and 2 give 500 once the main window is
    // enabled.
    ProgramFixture::click(button("Command1"));
    QCOMPARE(box("Text4")->text(), QString("500"));
}

QTEST_MAIN(MessageWindowsTest)
#include "message_windows_test.moc"
