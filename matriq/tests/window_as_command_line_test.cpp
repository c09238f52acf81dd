// The window and the command line give the same design for the same request: the boxes typed
// as a person types them, the options as a person writes them, and the window's best
// arrangement compared bit for bit with the one the command line designs, the LEDs' thermal
// figures, the ambient and the PWM's duty included; with --pwm, the window says what the
// command line prints about it.
#include "array_window/window.h"
#include "matriq/command_line.h"
#include "test_support/same_arrangement.h"
#include "test_support/temporary_settings.h"
#include "translations/translations.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

using Typing = QList<QPair<QString, QString>>; // a widget's name and its text, or a combo's data

} // namespace

class WindowAsCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameBest_data();
    void sameBest();

private:
    // The window reads and writes its settings here, never in the home folder.
    TemporarySettings settings_;
    std::unique_ptr<Translations> translations_;
};

void WindowAsCommandLineTest::initTestCase()
{
    QCoreApplication::setOrganizationName("Brivana");
    QCoreApplication::setApplicationName("matriq");
    translations_ = std::make_unique<Translations>(QStringList{});
}

void WindowAsCommandLineTest::sameBest_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("pwm");

    const Typing example{{"cboSupply", "own"},   {"cboLed", "own"},       {"txtLeds", "20"},
                         {"txtSupply", "12"},    {"txtSupplyLow", ""},    {"txtSupplyHigh", ""},
                         {"txtLedVolts", "2.0"}, {"txtLedLow", ""},       {"txtLedHigh", ""},
                         {"txtMilliamps", "20"}, {"txtMaxMilliamps", ""}, {"cboSeries", "E24"},
                         {"txtAmbient", "25:40"}};
    const QStringList exampleOptions{"--leds", "20",        "--supply", "12",       "--led-volts",
                                     "2.0",    "--current", "20",       "--series", "E24"};
    // A typed voltage: the thermal figures of the preset nearest to it; the ambient the command
    // line proposes for a supply of the user's own.
    QTest::newRow("LEDs of a typed voltage") << example << exampleOptions << false;
    // A preset LED in a car: the preset's figures, the car's -20 to 70 degC.
    QTest::newRow("red LEDs in a car")
        << Typing{{"cboSupply", "car"}, {"cboLed", "red"}, {"txtLeds", "12"}}
        << QStringList{"--leds", "12", "--supply", "car", "--led", "red"} << false;
    // Orange LEDs share the red ones' 2.0 V: their own preset's figures, not the first preset
    // nearest in voltage, which the words name.
    QTest::newRow("orange LEDs")
        << Typing{{"cboSupply", "car"}, {"cboLed", "orange"}, {"txtLeds", "12"}}
        << QStringList{"--leds", "12", "--supply", "car", "--led", "orange"} << false;
    // The supply's own values chosen after the car: the ambient of a supply given by its
    // voltage, 25 to 40 degC, not the car's.
    QTest::newRow("own supply after the car")
        << Typing{{"cboSupply", "car"}, {"cboSupply", "own"},    {"txtSupply", "12"},
                  {"txtSupplyLow", ""}, {"txtSupplyHigh", ""},   {"txtSupplyLimit", ""},
                  {"txtCapacity", ""},  {"txtInternalOhms", ""}, {"cboLed", "red"},
                  {"txtLeds", "12"}}
        << QStringList{"--leds", "12", "--supply", "12", "--led", "red"} << false;
    QTest::newRow("white LEDs on 5 V")
        << Typing{{"cboSupply", "usb"}, {"cboLed", "white"}, {"txtLeds", "6"}}
        << QStringList{"--leds", "6", "--supply", "usb", "--led", "white"} << false;
    // The LEDs' own figures, typed in the part that opens on demand as --led-heat takes them:
    // a string that warms faster (2000 degC/W) and falls at 5 mV/degC.
    Typing ownHeat = example;
    ownHeat << QPair<QString, QString>{"chkLedHeat", "open"}
            << QPair<QString, QString>{"txtLedMillivoltsPerCelsius", "-5"}
            << QPair<QString, QString>{"txtLedCelsiusPerWatt", "2000"}
            << QPair<QString, QString>{"txtLedMaxJunction", "125"}
            << QPair<QString, QString>{"txtLedDeratingKnee", "30"}
            << QPair<QString, QString>{"txtLedDeratingZero", "90"};
    QTest::newRow("the LEDs' own thermal figures")
        << ownHeat << (exampleOptions + QStringList{"--led-heat", "-5:2000:125:30:90"}) << false;
    Typing pwm = Typing{{"cboSupply", "atmega328p-pin"}, {"cboLed", "red"}, {"txtLeds", "2"}};
    pwm << QPair<QString, QString>{"chkLedHeat", "open"}
        << QPair<QString, QString>{"txtPwmDuty", "25"}
        << QPair<QString, QString>{"txtPwmHertz", "490"};
    QTest::newRow("PWM from an Uno's pin")
        << pwm << QStringList{"--leds", "2",   "--supply", "atmega328p-pin",
                              "--led",  "red", "--pwm",    "25:490"}
        << true;
}

void WindowAsCommandLineTest::sameBest()
{
    QFETCH(Typing, typing);
    QFETCH(QStringList, options);
    QFETCH(bool, pwm);
    QSettings().clear();

    const ProgramIdentity identity{"matriq", "1.0.0", "Diseña"};
    const matriq::Reading reading =
        matriq::ReadCommandLine(QStringList{"matriq"} + options, identity);
    const auto* job = std::get_if<matriq::Job>(&reading);
    QVERIFY(job);
    const array_design::Design asked = array_design::DesignArrangements(job->request);
    QCOMPARE(asked.status, array_design::Status::Ok);

    MatriqWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const auto& [name, text] : typing) {
        if (auto* combo = window.findChild<QComboBox*>(name)) {
            const int index =
                combo->findData(text) >= 0 ? combo->findData(text) : combo->findText(text);
            QVERIFY2(index >= 0, qPrintable(text));
            combo->setFocus();
            QTest::keyClick(combo, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
        } else if (auto* group = window.findChild<QCheckBox*>(name)) {
            group->setFocus();
            QTest::keyClick(group, Qt::Key_Space);
            QVERIFY(group->isChecked());
        } else {
            auto* entry = window.findChild<QLineEdit*>(name);
            QVERIFY2(entry, qPrintable(name));
            entry->setFocus();
            QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
            if (text.isEmpty())
                QTest::keyClick(entry, Qt::Key_Delete);
            else
                QTest::keyClicks(entry, text);
        }
    }
    window.recomputeNow();

    const array_design::Design& shown = window.design();
    QCOMPARE(shown.status, asked.status);
    QCOMPARE(shown.conditions.ambientLow, asked.conditions.ambientLow);
    QCOMPARE(shown.conditions.ambientHigh, asked.conditions.ambientHigh);
    QCOMPARE(shown.conditions.ledMillivoltsPerCelsius, asked.conditions.ledMillivoltsPerCelsius);
    QCOMPARE(shown.conditions.ledCelsiusPerWatt, asked.conditions.ledCelsiusPerWatt);
    QVERIFY(shown.conditions.ledHeatName == asked.conditions.ledHeatName);
    QCOMPARE(shown.conditions.amperesDerated, asked.conditions.amperesDerated);
    QCOMPARE(shown.conditions.onFraction, asked.conditions.onFraction);
    QCOMPARE(shown.conditions.ledJunctionCelsiusMax, asked.conditions.ledJunctionCelsiusMax);
    QCOMPARE(shown.arrangements.size(), asked.arrangements.size());
    QVERIFY(test_support::SameArrangement(shown.arrangements.front(), asked.arrangements.front()));

    auto* pwmWords = window.findChild<QLabel*>("lblPwm");
    QVERIFY(pwmWords);
    QCOMPARE(pwmWords->isVisible(), pwm);
    if (pwm) {
        // Every sentence the window says of the PWM is a line the command line prints.
        const QStringList printed = matriq::Carry(*job, identity).output.split('\n');
        const QStringList said = pwmWords->text().split('\n');
        QVERIFY(!said.isEmpty());
        for (const QString& sentence : said)
            QVERIFY2(printed.contains(sentence), qPrintable(sentence));
    }
}

QTEST_MAIN(WindowAsCommandLineTest)
#include "window_as_command_line_test.moc"
