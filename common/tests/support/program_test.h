#pragma once

#include "program_fixture.h"

#include <QObject>

class QTemporaryDir;

// Base of the window tests: a fresh program for every test function, its main window
// shown; at the end of each test, any window left shown that the test did not close
// fails the test, and every window is destroyed.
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
    std::unique_ptr<QTemporaryDir> settings_; // where this test's QSettings live
};
