#pragma once

#include "shell/links.h"
#include "shell/main_window.h"
#include "shell/program.h"

#include <QStringList>

#include <memory>

class QLineEdit;

// What the links must open, built from the maker's host and mail address as the build was
// configured (OHMIQ_WEB_HOST, OHMIQ_CONTACT_MAIL), independently of the code under test.
inline const QString kConfiguredWebPage =
    QStringLiteral("http://") + QString::fromUtf8(OHMIQ_WEB_HOST) + QStringLiteral("/espanol");
inline const QString kConfiguredMailLink =
    QStringLiteral("mailto:") + QString::fromUtf8(OHMIQ_CONTACT_MAIL);

// A browser component that only records what is done to it, registered under the browser
// class for as long as it lives. No test ever opens a real browser or mail program.
// Events: "create 1", "Navigate 1 <address>", "Visible 1 true", "release 1".
class RecordingBrowser {
public:
    RecordingBrowser();
    ~RecordingBrowser();

    QStringList events() const { return log_->events; }
    void clear() { log_->events.clear(); }
    int alive() const { return log_->alive; }
    void refuseCreation(bool refuse) { log_->refuseCreation = refuse; }

    struct Log {
        QStringList events;
        int created = 0;
        int alive = 0;
        bool refuseCreation = false;
    };

private:
    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    AutomationFactory previous_;
};

// One program for one test: started, shown, driven with real input, and taken down
// after. Tests fail fast on a window they did not expect instead of waiting on it.
class ProgramFixture {
public:
    ProgramFixture(const ProgramProfile& profile, const Program::MainWindowFactory& makeMainWindow);
    ~ProgramFixture();

    Program& program() { return *program_; }
    MainWindow& mainWindow() { return program_->Form1(); }

    // Starts the program and runs the splash timer's handler at once, so the main window
    // is up without waiting a second. The timer itself is tested on its own.
    void startAndShowMainWindow();

    // The window with that object name if it exists and is visible, else null.
    QWidget* shownWindow(const QString& objectName) const;
    // Object names of every visible top-level window, sorted.
    static QStringList shownWindows();

    // The text of the run-time error window, closing it; empty if none is shown.
    QString takeRunTimeError();
    // How the run-time error window shows its text; Qt::AutoText if none is shown.
    Qt::TextFormat runTimeErrorFormat() const;
    // Rows "typed" and "quoted" of texts that are not numbers, and what the run-time error
    // window quotes of each between « and »: markup as typed, a long text cut short.
    static void addTypedTextRows();
    // The status the program asked to exit with; -1 while it runs.
    int exitStatus() const { return exitStatus_; }

    // Real input. A key goes to the widget that has the focus in the window.
    static void click(QWidget* widget);
    static void typeInto(QLineEdit* box, const QString& text);
    static void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});

    // The controls of a window whose caption does not fit its box in the current font:
    // a label whose wrapped text is wider or taller than the label (one pixel of descent
    // may be cut) or whose wrap leaves a number or unit alone on a line or separates a
    // number from the word after it, or a button whose caption is wider than the button.
    // Only the controls named in `only`, when it names any.
    static QStringList captionsThatDoNotFit(const QWidget& window, const QStringList& only = {});

    // The object names of a window's controls in the order Tab visits them, starting at
    // the control that has the focus.
    static QStringList tabOrder(QWidget& window, int steps, bool backwards = false);

    // The controls of a window that take input or a click but have no accessible name,
    // as assistive technologies see them.
    static QStringList controlsWithoutAccessibleName(const QWidget& window);

    // The pictures of a window that do not load, as "<control>: <resource>".
    static QStringList picturesThatDoNotLoad(const QWidget& window);

    // Presses the button of every message window that is shown.
    void dismissMessageWindows();

    // Single-precision values spelled out with their bits, for exact comparisons.
    static QStringList exactly(const QList<float>& values);

    // Names of windows still shown that the test did not look at; cleanup fails on them.
    QStringList leftovers() const;

private:
    std::unique_ptr<Program> program_;
    int exitStatus_ = -1;
};
