#pragma once

#include "program_fixture.h"

#include <QObject>

#include <functional>

class TemporarySettings;

// Base of the window tests: a fresh program for every test function, its main window
// shown unless the test asks to start the program itself; at the end of each test, any
// window left shown that the test did not close fails the test, and every window is
// destroyed.
class ProgramTest : public QObject {
    Q_OBJECT
public:
    ProgramTest(ProgramProfile profile, Program::MainWindowFactory makeMainWindow,
                bool showMainWindow = true);
    ~ProgramTest() override;

protected:
    ProgramFixture& fixture() { return *fixture_; }
    Program& program() { return fixture_->program(); }
    MainWindow& form() { return fixture_->mainWindow(); }
    // A control of a window by object name.
    template <class Control> Control* find(QWidget* window, const QString& name)
    {
        auto* found = window->findChild<Control*>(name);
        if (!found)
            qFatal("no control %s in %s", qPrintable(name), qPrintable(window->objectName()));
        return found;
    }

    // A table of clicks of one calculate button, for the tests of the calculations. Before
    // each row the test writes kUntouched, a text that no click writes, into the result
    // boxes. The columns, after any that the test adds first: "earlier" (QStringList, the entries
    // of an earlier click, or none), "entries" (QStringList), "members" (QList<float>, the stored
    // values after the click), "result" and "power" (QString, the texts of the two result
    // boxes), "windows" (QStringList, the windows shown, Form1 among them) and "error"
    // (bool, a run-time error ended the click).
    static void addClickColumns();
    static inline const QString kUntouched = QStringLiteral("previo");
    // Runs the current row of such a table: the earlier click, if any, which must end
    // without a run-time error, its message windows dismissed; then the click, and checks
    // what it left: the run-time error (its window closed), the stored values bit for
    // bit, the texts of the result and power boxes (a written result showing its leading
    // digits), the windows shown, and the main window disabled while a message window is
    // shown. Dismisses the message windows at the end.
    void runClickRow(const std::function<void(const QStringList& entries)>& clickWith,
                     const std::function<QList<float>()>& storedValues, const QString& resultBox,
                     const QString& powerBox);

protected slots:
    // Invoked by name by QtTest; a test may add to them by calling them first.
    void initTestCase();
    void init();
    void cleanup();

private:
    ProgramProfile profile_;
    Program::MainWindowFactory makeMainWindow_;
    bool showMainWindow_;
    std::unique_ptr<ProgramFixture> fixture_;
    std::unique_ptr<TemporarySettings> settings_; // where this test's QSettings live
};
