// Writes a picture of every window of the programs, driven the way a user would
// drive them, for the README and for review: screenshots <folder>. The windows speak the
// user's language, as the programs do: LANGUAGE=en LANG=en_US.UTF-8 screenshots docs/en
#include "ampiq1/form1.h"
#include "array_window/window.h"
#include "commercial_values/window.h"
#include "forms/look.h"
#include "ohmiq1/form1.h"
#include "ohmiq2/form1.h"
#include "translations/translations.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

// Any step that fails ends the tool with a message and a failing exit status, so that a
// script that writes the pictures notices.
template <class... Arguments> [[noreturn]] void fail(const char* format, Arguments... arguments)
{
    std::fprintf(stderr, "screenshots: ");
    std::fprintf(stderr, format, arguments...);
    std::fprintf(stderr, "\n");
    std::exit(EXIT_FAILURE);
}

template <class Control> Control* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(name);
    if (!found)
        fail("%s has no control %s", qPrintable(window.objectName()), name);
    return found;
}

void save(QWidget* window, const QString& path)
{
    if (!window)
        fail("no window to write to %s", qPrintable(path));
    if (!QTest::qWaitForWindowExposed(window))
        fail("%s was not shown on the screen", qPrintable(window->objectName()));
    QTest::qWait(50);
    if (!window->grab().save(path))
        fail("cannot write %s", qPrintable(path));
}

void type(QWidget& form, const char* box, const char* text)
{
    auto* edit = control<QLineEdit>(form, box);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

void shoot(const QString& folder, const QString& name, const ProgramProfile& profile,
           const Program::MainWindowFactory& make,
           const QList<std::pair<const char*, const char*>>& entries,
           const QList<const char*>& buttons, const char* commercialBox, bool withWindows)
{
    Program program(profile, make);
    program.setExit([](int) {});
    program.start();
    if (withWindows)
        save(&program.frmSplash(), folder + "/splash.png");
    program.Form1().Timer1_Timer();
    MainWindow& form = program.Form1();
    for (const auto& [box, text] : entries)
        type(form, box, text);
    for (const char* button : buttons)
        QTest::mouseClick(control<QPushButton>(form, button), Qt::LeftButton);
    save(&form, folder + "/" + name + ".png");

    // The "Valores comerciales" window, opened by a double click on a result box.
    auto* result = control<QLineEdit>(form, commercialBox);
    QTest::mouseDClick(result, Qt::LeftButton, {}, result->rect().center());
    save(&program.frmCommercialValues(), folder + "/" + name + "_valores.png");
    program.frmCommercialValues().close();

    ShowAboutWindow(program);
    save(&program.frmAbout(), folder + "/" + name + "_about.png");
    if (withWindows) {
        // An entry that is not a number: the run-time error window.
        control<QLineEdit>(form, "Text1")->setText("12V");
        QTest::mouseClick(control<QPushButton>(form, "Command1"), Qt::LeftButton);
        save(program.runTimeErrorWindow(), folder + "/runtime_error.png");
        program.runTimeErrorWindow()->close();
        for (const MessageWindowId which : kMessageWindows) {
            ShowMessageWindow(program, which);
            save(&program.messageWindow(which),
                 folder + "/" + MessageWindowName(which).toLower() + ".png");
        }
    }
}

// Matriq's window: LEDs of the preset `led` on the preset `supply`, each string on the preset
// `driver`, the boxes `entries` typed over (the number of LEDs among them), beside the
// comparison of every driver, written to folder/name.png.
void shootMatriq(const QString& folder, const QString& name, const char* supply, const char* led,
                 const char* driver, const QList<std::pair<const char*, const char*>>& entries)
{
    MatriqWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    for (const auto& [box, preset] : {std::pair{"cboSupply", supply}, std::pair{"cboLed", led},
                                      std::pair{"cboDriver", driver}}) {
        auto* combo = control<QComboBox>(window, box);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        while (combo->currentData().toString() != QLatin1String(preset)) {
            if (combo->currentIndex() + 1 == combo->count())
                fail("%s has no %s", box, preset);
            QTest::keyClick(combo, Qt::Key_Down);
        }
    }
    for (const auto& [box, text] : entries) {
        auto* edit = control<QLineEdit>(window, box);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
    }
    window.recomputeNow();
    // The comparison follows once the typing pauses.
    QTest::qWait(1000);
    save(&window, folder + "/" + name + ".png");
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ApplyLook(application);
    const Translations translations(PreferredUiLanguages());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    if (!QDir().mkpath(folder))
        fail("cannot make the folder %s", qPrintable(folder));
    // The series the pictures show is the default one, whatever this user chose.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());

    shoot(folder, "ohmiq2", ohmiq2::Profile(), ohmiq2::MakeForm1,
          {{"Text1", "12"},
           {"Text2", "2"},
           {"Text3", "20"},
           {"Text6", "3"},
           {"Text7", "12"},
           {"Text8", "3.3"},
           {"Text9", "20"},
           {"Text12", "3"},
           {"Text13", "12"},
           {"Text14", "2"},
           {"Text15", "20"}},
          {"Command1", "Command2", "Command3"}, "Text16", true);
    shoot(folder, "ohmiq1", ohmiq1::Profile(), ohmiq1::MakeForm1,
          {{"Text1", "12"}, {"Text2", "2"}, {"Text3", "20"}}, {"Command1"}, "Text4", false);
    shoot(folder, "ampiq1", ampiq1::Profile(), ampiq1::MakeForm1,
          {{"Text1", "9"}, {"Text2", "3.2"}, {"Text3", "270"}}, {"Command1"}, "Text4", false);
    // 12 red LEDs on a car's 12 V system, each string on an LM317 as a current source; one
    // white LED on two AA cells down to 1.1 V each, which only the MT3608 boost lights.
    shootMatriq(folder, "matriq", "car", "red", "lm317", {{"txtLeds", "12"}});
    shootMatriq(folder, "matriq_boost", "2aa", "white", "mt3608",
                {{"txtLeds", "1"}, {"txtSupplyLow", "2.2"}});
    return 0;
}
