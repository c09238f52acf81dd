// What screen readers are told about the windows, through Qt's accessibility interface.
#include "ohmiq2_test.h"

#include "shell/links.h"

#include <QAccessible>
#include <QTest>

// Reads names, descriptions, roles, states and actions through QAccessible, the way a screen
// reader gets them, for the main window, the About window and the message windows.
class AccessibilityTest : public Ohmiq2Test {
    Q_OBJECT

private slots:
    void controls_data();
    void controls();
    void resultBoxesExposeTheirText();
    void windowsReadTheirTexts();
    void everyControlIsNamed();
    void pressActionsWork();
    void inertPartsAreNotButtons();

private:
    // Shows the named window through the program's own functions and returns it; for a name that
    // matches no window it can show, the window is only looked up among those already shown.
    QWidget* open(const QString& window);
    static QString text(QWidget* widget, QAccessible::Text which)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(which);
    }
};

QWidget* AccessibilityTest::open(const QString& window)
{
    if (window == "frmAbout")
        ShowAboutWindow(program());
    // Shows the message window whose name matches, if any.
    for (const MessageWindowId which : kMessageWindows) {
        if (window == MessageWindowName(which))
            ShowMessageWindow(program(), which);
    }
    // Form1 is always shown, so it is returned directly.
    return window == "Form1" ? &form() : fixture().shownWindow(window);
}

// Each row gives a window, a control in it, and its expected accessible name, description and
// role.
void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("role");

    // The roles are stored as int to fit the int column, and controls() casts the interface's role
    // the same way before comparing.
    const int text = QAccessible::EditableText, button = QAccessible::Button,
              link = QAccessible::Link;
    QTest::newRow("supply, one LED") << "Form1"
                                     << "Text1"
                                     << "Tensión de Alimentación (V)"
                                     << "Panel de 1 LED" << text;
    QTest::newRow("current, series") << "Form1"
                                     << "Text9"
                                     << "Corriente que desea que pase por los LED (mA)"
                                     << "Panel de LEDs en serie" << text;
    QTest::newRow("count, parallel") << "Form1"
                                     << "Text12"
                                     << "Número de LEDs en Paralelo (LEDs)"
                                     << "Panel de LEDs en paralelo" << text;
    // Result boxes add the double-click and context-menu hint for commercial values to their
    // panel's description.
    QTest::newRow("resistor result")
        << "Form1"
        << "Text4"
        << "Resistencia (Aprox) (Ohm)"
        << "Panel de 1 LED, resultado. Doble clic o menú contextual: valores comerciales" << text;
    QTest::newRow("power result, parallel")
        << "Form1"
        << "Text17"
        << "Consumo en Potencia (W)"
        << "Panel de LEDs en paralelo, resultado. Doble clic o menú contextual: valores comerciales"
        << text;
    QTest::newRow("series button") << "Form1"
                                   << "Command2"
                                   << "Calcular Resistencia"
                                   << "Calcula la resistencia para varios LEDs en serie" << button;
    // Pictures that open something report the Button role; inert parts are checked in
    // inertPartsAreNotButtons.
    QTest::newRow("diagram") << "Form1"
                             << "Picture3"
                             << "Diagrama de conexión para LEDs en paralelo"
                             << "Abre la ventana Acerca de" << button;
    QTest::newRow("banner") << "Form1"
                            << "Image1"
                            << "Logotipo de Brivana"
                            << "Abre la página web de Brivana" << button;
    QTest::newRow("mail picture") << "Form1"
                                  << "Image4"
                                  << "Correo"
                                  << "Escribe un correo a Brivana" << button;
    // A label that sends mail reports the Link role, not Button.
    QTest::newRow("suggestions label") << "Form1"
                                       << "Label3"
                                       << "¿Dudas o Sugerencias? Haga Click Aquí"
                                       << "Escribe un correo a Brivana" << link;
    QTest::newRow("About web address")
        << "frmAbout"
        << "Label2" << OHMIQ_WEB_HOST << "Abre la página web de Brivana" << link;
    QTest::newRow("About mail address")
        << "frmAbout"
        << "Label1(39)" << OHMIQ_CONTACT_MAIL << "Escribe un correo a Brivana" << link;
    QTest::newRow("About button") << "frmAbout"
                                  << "cmdOK"
                                  << "Aceptar"
                                  << "Cierra esta ventana" << button;
    // "Dialog" is one of the message windows, shown by open() through ShowMessageWindow.
    QTest::newRow("message button") << "Dialog"
                                    << "OKButton"
                                    << "Aceptar"
                                    << "Cierra este mensaje" << button;
}

void AccessibilityTest::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, role);
    QWidget* widget = find<QWidget>(open(window), control);
    QCOMPARE(text(widget, QAccessible::Name), name);
    QCOMPARE(text(widget, QAccessible::Description), description);
    QCOMPARE(int(QAccessible::queryAccessibleInterface(widget)->role()), role);
    // Closes every message window and any About window this row opened, so the next row starts
    // with only the main window shown.
    fixture().dismissMessageWindows();
    if (QWidget* about = fixture().shownWindow("frmAbout"))
        ProgramFixture::click(find<QWidget>(about, "cmdOK"));
}

// Result boxes must give screen readers their value while being read-only yet focusable.
void AccessibilityTest::resultBoxesExposeTheirText()
{
    // 12 V, 2 V, 20 mA give 500 Ω and (12 − 2) × 0.020 = 0.2 W.
    calculateOneLed("12", "2", "20");
    for (const auto& [box, value] : {std::pair{"Text4", "500"}, std::pair{"Text5", "0.2"}}) {
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(this->box(box));
        QCOMPARE(result->text(QAccessible::Value), QString(value));
        QVERIFY(result->state().readOnly);
        QVERIFY(result->state().focusable);
    }
}

void AccessibilityTest::windowsReadTheirTexts()
{
    // The main window's accessible name is its title.
    QCOMPARE(text(&form(), QAccessible::Name), QString("Brivana - Ohmiq v2.0.0"));
    // The message windows are opened one after another and stay shown until dismissMessageWindows
    // below, so each is read while the others are open.
    QWidget* range = open("Dialog");
    QCOMPARE(text(range, QAccessible::Name), QString("Valor Fuera de Rango"));
    QCOMPARE(text(range, QAccessible::Description),
             QString("La tensión de alimentación debe ser mayor que la tensión total de trabajo "
                     "de los LEDs"));
    QWidget* error = open("Dialog1");
    QCOMPARE(text(error, QAccessible::Name), QString("Error"));
    QVERIFY(text(error, QAccessible::Description).startsWith("Debe verificar"));
    QWidget* count = open("Dialog2");
    QCOMPARE(text(count, QAccessible::Name), QString("Número de LEDs no Válido"));
    QCOMPARE(text(count, QAccessible::Description),
             QString("El número de LEDs debe ser entero y no puede ser negativo"));
    fixture().dismissMessageWindows();

    QWidget* about = open("frmAbout");
    QCOMPARE(text(about, QAccessible::Name), QString("Acerca del Ohmiq"));
    // The About window's description begins with its version line, followed by the program's
    // description.
    QVERIFY(text(about, QAccessible::Description).startsWith("Ohmiq Versión 2.0. Esta aplicación"));
    // Its labels read their own texts.
    QCOMPARE(text(find<QWidget>(about, "lblTitle"), QAccessible::Name),
             QString("Ohmiq Versión 2.0 "));
    ProgramFixture::click(find<QWidget>(about, "cmdOK"));
}

// Every control in the main window, the About window and each message window must have an
// accessible name; controlsWithoutAccessibleName lists those without one, and the list must be
// empty.
void AccessibilityTest::everyControlIsNamed()
{
    QStringList windows{"Form1", "frmAbout"};
    for (const MessageWindowId which : kMessageWindows)
        windows << MessageWindowName(which);
    for (const QString& window : windows)
        QCOMPARE(ProgramFixture::controlsWithoutAccessibleName(*open(window)), QStringList());
    fixture().dismissMessageWindows();
    // The loop opened the About window, so it is closed here as well.
    ProgramFixture::click(find<QWidget>(fixture().shownWindow("frmAbout"), "cmdOK"));
}

void AccessibilityTest::pressActionsWork()
{
    // A screen reader user opens the About window and a link without a mouse.
    RecordingBrowser browser;
    // Fires a widget's press action the way assistive software does, without any mouse event.
    auto press = [](QWidget* widget) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(widget)->actionInterface();
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
    };
    press(find<QWidget>(&form(), "Picture2"));
    QVERIFY(fixture().shownWindow("frmAbout"));
    press(find<QWidget>(&form(), "Label3"));
    // The second recorded browser event must navigate to the configured mail link; value(1) gives
    // an empty string when fewer than two events were recorded, so that case fails the comparison
    // instead of crashing.
    QCOMPARE(browser.events().value(1), "Navigate 1 " + kConfiguredMailLink);
    ProgramFixture::click(find<QWidget>(fixture().shownWindow("frmAbout"), "cmdOK"));
}

void AccessibilityTest::inertPartsAreNotButtons()
{
    QCOMPARE(QAccessible::queryAccessibleInterface(find<QWidget>(&form(), "Label2"))->role(),
             QAccessible::StaticText);
    // start() shows the splash window, whose picture is checked below.
    program().start(); // the splash picture does nothing when clicked
    QWidget* splash = program().existingWindow("frmSplash");
    QAccessibleInterface* picture =
        QAccessible::queryAccessibleInterface(find<QWidget>(splash, "Image1"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    // Either the picture has no action interface, or it has one that lists no actions.
    QVERIFY(!picture->actionInterface() || picture->actionInterface()->actionNames().isEmpty());
    // The main window's timer handler is called directly instead of waiting for the timer to fire.
    form().Timer1_Timer();
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
