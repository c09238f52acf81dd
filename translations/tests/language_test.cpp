// The language of the windows: English when the user's first language is English, and
// otherwise (any other language, the C locale) the Spanish originals exactly, with Qt's
// own texts in Spanish too.
#include "ampiq1/form1.h"
#include "forms/look.h"
#include "ohmiq1/form1.h"
#include "ohmiq2/form1.h"
#include "test_support/program_fixture.h"
#include "translations/translations.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Pairs a program's profile function with its main-window factory, the two arguments
// ProgramFixture takes, so one fixture call can start any program by key.
struct ProgramUnderTest {
    ProgramProfile (*profile)();
    Program::MainWindowFactory makeMainWindow;
};

// Built once on first call and returned by reference; englishFits_data walks it for row names, and
// englishFits looks each row's program up with at(), so a row name must be a key here.
const std::map<QString, ProgramUnderTest>& programs()
{
    static const std::map<QString, ProgramUnderTest> all{
        {QStringLiteral("ohmiq2"), {ohmiq2::Profile, ohmiq2::MakeForm1}},
        {QStringLiteral("ohmiq1"), {ohmiq1::Profile, ohmiq1::MakeForm1}},
        {QStringLiteral("ampiq1"), {ampiq1::Profile, ampiq1::MakeForm1}},
    };
    return all;
}

// What a user meets in one language: texts of ohmiq2's windows, its run-time error, and
// Qt's own context menu of an entry box.
struct Seen {
    // lookAround fills all sixteen fields in one pass through ohmiq2, so the English and Spanish
    // tests compare the same texts.
    QString label, button, boxName, boxDescription, dialog, dialogCaption, dialog1, aboutCaption,
        aboutTitle, aboutDescription, aboutNotice, errorMessage, errorAdvice, errorButton,
        mainCaption, firstMenuEntry;
};

// Tries a QLabel of that object name first, then a button, so the name must belong to one of the
// two in that window.
QString text(QWidget* window, const char* name)
{
    if (auto* label = window->findChild<QLabel*>(name))
        return label->text();
    return window->findChild<QAbstractButton*>(name)->text();
}

Seen lookAround()
{
    // Runs under whatever Translations the calling test has already constructed, so the texts read
    // below are in that language.
    ProgramFixture fixture(ohmiq2::Profile(), ohmiq2::MakeForm1);
    fixture.startAndShowMainWindow();
    MainWindow& form = fixture.mainWindow();
    Seen seen;
    seen.mainCaption = form.windowTitle();
    seen.label = text(&form, "Label1(0)");
    seen.button = text(&form, "Command1");
    auto* supply = form.findChild<QLineEdit*>("Text1");
    seen.boxName = supply->accessibleName();
    seen.boxDescription = supply->accessibleDescription();
    // createStandardContextMenu hands the menu to the caller; the unique_ptr deletes it on return.
    // Its first entry shows whether Qt's own Spanish translation was installed.
    std::unique_ptr<QMenu> menu(supply->createStandardContextMenu());
    seen.firstMenuEntry = menu->actions().constFirst()->text();

    // A supply below the LED's voltage opens Dialog; a current of 0 opens Dialog1 too.
    ProgramFixture::typeInto(supply, "1");
    ProgramFixture::typeInto(form.findChild<QLineEdit*>("Text2"), "2");
    ProgramFixture::typeInto(form.findChild<QLineEdit*>("Text3"), "0");
    // With a 1 V supply below the 2 V LED and a current of 0, this one click is expected to open
    // both Dialog and Dialog1; qFatal stops the run if either is missing, since the reads below
    // need both.
    ProgramFixture::click(form.findChild<QPushButton*>("Command1"));
    QWidget* dialog = fixture.shownWindow("Dialog");
    QWidget* dialog1 = fixture.shownWindow("Dialog1");
    if (!dialog || !dialog1)
        qFatal("the message windows did not open");
    seen.dialog = text(dialog, "Label1");
    seen.dialogCaption = dialog->windowTitle();
    seen.dialog1 = text(dialog1, "Label1");
    // Closes both message windows before the next calculation is started from the same main
    // window.
    fixture.dismissMessageWindows();

    // Only the supply box changes; Text2 and Text3 keep "2" and "0", and "12V" is not a number, so
    // this click is expected to raise the run-time error window instead of a range dialog.
    ProgramFixture::typeInto(supply, "12V");
    ProgramFixture::click(form.findChild<QPushButton*>("Command1"));
    // The advice and the OK button are read from the error box itself; the message proper comes
    // from the fixture's takeRunTimeError.
    QMessageBox* error = fixture.program().runTimeErrorWindow();
    seen.errorAdvice = error->informativeText();
    seen.errorButton = error->button(QMessageBox::Ok)->text();
    seen.errorMessage = fixture.takeRunTimeError();

    // A click on Image2 opens frmAbout; its OK button is clicked at the end so the window is
    // closed before the fixture goes away.
    ProgramFixture::click(form.findChild<QWidget*>("Image2"));
    QWidget* about = fixture.shownWindow("frmAbout");
    seen.aboutCaption = about->windowTitle();
    seen.aboutTitle = text(about, "lblTitle");
    seen.aboutDescription = text(about, "lblDescription");
    seen.aboutNotice = text(about, "Label3");
    ProgramFixture::click(about->findChild<QPushButton*>("cmdOK"));
    return seen;
}

} // namespace

// Each test builds its own Translations, whose destructor removes its translators, so one row's
// language does not carry into the next.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void englishWhenFirstPreferred_data();
    void englishWhenFirstPreferred();
    void english();
    void spanishOtherwise_data();
    void spanishOtherwise();
    void englishFits_data();
    void englishFits();
};

void LanguageTest::initTestCase()
{
    // Applied to the application once, before any test function runs, so every row and window
    // shares it.
    ApplyLook(*qApp);
}

void LanguageTest::englishWhenFirstPreferred_data()
{
    // Each row gives UI languages best first and whether English is expected.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    QTest::newRow("en") << QStringList{"en"} << true;
    QTest::newRow("en-US") << QStringList{"en-US", "en-Latn-US", "en"} << true;
    QTest::newRow("en_GB then Spanish") << QStringList{"en_GB", "es"} << true;
    // Only the first entry counts: "en_GB" then "es" gives English, while "es-AR" then "en" does
    // not, though English is in the list.
    QTest::newRow("Spanish then English") << QStringList{"es-AR", "en"} << false;
    QTest::newRow("German") << QStringList{"de-DE"} << false;
    // An empty list stands for the C locale, where PreferredUiLanguages returns none; an explicit
    // "C" entry is not English either.
    QTest::newRow("C locale: none") << QStringList{} << false;
    QTest::newRow("C") << QStringList{"C"} << false;
}

void LanguageTest::englishWhenFirstPreferred()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    // The free function and the class must agree, since Translations takes its flag from
    // PrefersEnglish on the same list.
    QCOMPARE(PrefersEnglish(uiLanguages), english);
    const Translations translations(uiLanguages);
    QCOMPARE(translations.english(), english);
}

void LanguageTest::english()
{
    const Translations translations({"en-US", "en"});
    // Only the built-in ohmiq_en is expected; no Qt translation is installed for English.
    // loadedFiles lists just what was installed, so a missing resource shows here as an empty
    // list.
    QCOMPARE(translations.loadedFiles(), QStringList{":/i18n/ohmiq_en.qm"});
    const Seen seen = lookAround();
    QCOMPARE(seen.label, QString("Supply Voltage"));
    QCOMPARE(seen.button, QString("Calculate Resistor"));
    QCOMPARE(seen.boxName, QString("Supply Voltage (V)"));
    QCOMPARE(seen.boxDescription, QString("1 LED panel"));
    QCOMPARE(
        seen.dialog,
        QString("The supply voltage must be greater than the total working voltage of the LEDs"));
    // The leading spaces belong to the caption and must come through the translation unchanged.
    QCOMPARE(seen.dialogCaption, QString("        Value Out of Range"));
    QCOMPARE(seen.dialog1, QString("Please check whether the values entered are correct "));
    // The English message quotes the typed text with typographic quotes, the Spanish one with
    // angle quotes.
    QCOMPARE(seen.errorMessage, QString("Cannot read “12V” as a number."));
    QCOMPARE(seen.errorAdvice,
             QString("The values entered are kept: you can correct them and calculate again."));
    QCOMPARE(seen.errorButton, QString("OK"));
    QCOMPARE(seen.aboutCaption, QString("                    About Ohmiq"));
    QCOMPARE(seen.aboutTitle, QString("Ohmiq Version 2.0 "));
    QVERIFY2(seen.aboutDescription.startsWith("This application quickly and easily calculates"),
             qPrintable(seen.aboutDescription));
    QCOMPARE(seen.aboutNotice, QString("Copyright © Brivana. All rights reserved."));
    // Not translated: the main window's caption, and Qt's texts, English already.
    QCOMPARE(seen.mainCaption, QString("Brivana - Ohmiq v2.0.0"));
    // startsWith keeps the check to the entry's own word and mnemonic, not whatever follows it in
    // the action's text.
    QVERIFY2(seen.firstMenuEntry.startsWith("&Undo"), qPrintable(seen.firstMenuEntry));
}

void LanguageTest::spanishOtherwise_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    // Every row, German included, must give the Spanish texts: any first language but English
    // leaves the Spanish sources.
    QTest::newRow("C locale") << QStringList{};
    QTest::newRow("Spanish") << QStringList{"es-ES", "es"};
    QTest::newRow("German") << QStringList{"de-DE", "de"};
}

void LanguageTest::spanishOtherwise()
{
    QFETCH(QStringList, uiLanguages);
    const Translations translations(uiLanguages);
    QVERIFY(!translations.english());
    const Seen seen = lookAround();
    QCOMPARE(seen.label, QString("Tensión de Alimentación"));
    QCOMPARE(seen.button, QString("Calcular Resistencia"));
    QCOMPARE(seen.boxName, QString("Tensión de Alimentación (V)"));
    QCOMPARE(seen.boxDescription, QString("Panel de 1 LED"));
    QCOMPARE(seen.dialog, QString("La tensión de alimentación debe ser mayor que la tensión total "
                                  "de trabajo de los LEDs"));
    QCOMPARE(seen.dialogCaption, QString("        Valor Fuera de Rango"));
    QCOMPARE(seen.dialog1, QString("Debe verificar si los valores ingresados son correctos "));
    QCOMPARE(seen.errorMessage, QString("No se puede leer «12V» como un número."));
    QCOMPARE(seen.errorAdvice, QString("Los valores ingresados se conservan: puede corregirlos y "
                                       "calcular de nuevo."));
    QCOMPARE(seen.errorButton, QString("Aceptar"));
    QCOMPARE(seen.aboutCaption, QString("                    Acerca del Ohmiq"));
    QCOMPARE(seen.aboutTitle, QString("Ohmiq Versión 2.0 "));
    QCOMPARE(seen.aboutDescription,
             QString("Esta aplicación permite de forma rápida y sencilla el cálculo del valor de "
                     "la resistencia necesaria para colocar en serie con uno o varios LEDs "
                     "dependiendo de los parámetros del sistema."));
    QCOMPARE(seen.aboutNotice, QString("Copyright © Brivana. Todos los derechos reservados."));
    // The main window's caption is the same in both languages.
    QCOMPARE(seen.mainCaption, QString("Brivana - Ohmiq v2.0.0"));
    // Qt's own texts from Qt's Spanish translation, when it is installed (scripts/setup
    // installs it).
    QVERIFY2(seen.firstMenuEntry.startsWith("&Deshacer"), qPrintable(seen.firstMenuEntry));
}

void LanguageTest::englishFits_data()
{
    // One row per program and window: Form1, frmAbout, frmCommercialValues and each message window
    // in kMessageWindows, named as "ohmiq2 frmAbout".
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("window");
    for (const auto& [name, _] : programs()) {
        QStringList windows{"Form1", "frmAbout", "frmCommercialValues"};
        for (const MessageWindowId which : kMessageWindows)
            windows << MessageWindowName(which);
        for (const QString& window : windows)
            QTest::newRow(qPrintable(name + ' ' + window)) << name << window;
    }
}

void LanguageTest::englishFits()
{
    QFETCH(QString, program);
    QFETCH(QString, window);
    // Only English is checked for fit here.
    const Translations translations({"en"});
    const ProgramUnderTest& under = programs().at(program);
    ProgramFixture fixture(under.profile(), under.makeMainWindow);
    fixture.startAndShowMainWindow();
    QWidget* shown = &fixture.mainWindow();
    // The main window is the default; frmAbout and each message window are taken from the program
    // object without a user action to open them.
    if (window == "frmAbout")
        shown = &fixture.program().frmAbout();
    for (const MessageWindowId which : kMessageWindows) {
        if (window == MessageWindowName(which))
            shown = &fixture.program().messageWindow(which);
    }
    // Opened as a user opens it: a calculation (12 V, a 2 V LED, and 20 mA or, in ampiq1,
    // 500 ohm), then a double click on the first result box.
    QStringList only;
    if (window == "frmCommercialValues") {
        // ampiq1 takes 500 ohm in Text3 where the other programs take 20 mA; supply and LED stay
        // 12 and 2.
        const QString third = program == "ampiq1" ? "500" : "20";
        const QList<std::pair<QString, QString>> entries{
            {"Text1", "12"}, {"Text2", "2"}, {"Text3", third}};
        for (const auto& [box, typed] : entries)
            ProgramFixture::typeInto(shown->findChild<QLineEdit*>(box), typed);
        ProgramFixture::click(shown->findChild<QPushButton*>("Command1"));
        auto* result = shown->findChild<QLineEdit*>("Text4");
        // Double-clicks the centre of Text4, the first result box, in that widget's own
        // coordinates.
        QTest::mouseDClick(result, Qt::LeftButton, {}, result->rect().center());
        shown = fixture.shownWindow(window);
        QVERIFY(shown);
        // Its other texts are the result's, worded anew with each calculation.
        only = QStringList{"lblSeries",      "lblCurrentCaption", "lblEfficiencyCaption",
                           "lblNoteCaption", "cmdCopy",           "cmdClose"};
        // Each listed name must exist, so a renamed widget fails here instead of quietly dropping
        // out of the fit check; for other windows, only is passed empty.
        for (const QString& name : only)
            QVERIFY2(shown->findChild<QWidget*>(name), qPrintable(name));
    }
    const QStringList misfits = ProgramFixture::captionsThatDoNotFit(*shown, only);
    // The misfits are joined with "; " into one failure message, so a run reports every caption
    // that does not fit at once.
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
