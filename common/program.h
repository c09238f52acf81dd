#pragma once

#include "about_window.h"
#include "message_windows.h"
#include "splash_window.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class MainWindow;

// What differs between the programs outside their main windows.
struct ProgramProfile {
    QString name; // the title of the run-time error window, e.g. "Ohmiq"
    AboutProfile about;
};

// One running program: its five windows, each a single instance created on first use,
// the guard that every event handler runs under, and the end of the program.
class Program : public QObject {
    Q_OBJECT
public:
    using MainWindowFactory = std::function<std::unique_ptr<MainWindow>(Program&)>;

    Program(ProgramProfile profile, MainWindowFactory makeMainWindow);
    ~Program() override;

    // Creates the main window and runs its load handler, which puts up the splash.
    void start();

    const ProgramProfile& profile() const { return profile_; }

    // The windows; each call creates its window if it does not exist.
    MainWindow& Form1();
    SplashWindow& frmSplash();
    MessageWindow& messageWindow(MessageWindowId which);
    AboutWindow& frmAbout();

    // The window if it exists, else null: for callers that must not create it.
    forms::Form* existingWindow(const QString& objectName) const;

    // Destroys a window other than the main window; its next use creates it again.
    void unload(forms::Form& window);

    // Runs an event handler. A run-time error ends only the handler: what it did before
    // stays done, the user is told in plain Spanish, and the program goes on. Once the
    // program is ending no handler runs.
    void run(const std::function<void()>& handler);

    // Ends the program at once: no further handler runs, every window closes, the main
    // window's browser object is released, and the process is asked to exit with 0.
    void end();

    // How end() leaves the process; QCoreApplication::exit unless replaced (tests do).
    void setExit(std::function<void(int)> exit) { exit_ = std::move(exit); }

    // The window that reported the last run-time error, while it is shown.
    QMessageBox* runTimeErrorWindow() const { return errorWindow_; }

private:
    void reportRunTimeError(const QString& message, const QString& advice);

    ProgramProfile profile_;
    MainWindowFactory makeMainWindow_;
    std::function<void(int)> exit_;
    bool ending_ = false;

    std::unique_ptr<MainWindow> form1_;
    QPointer<SplashWindow> splash_;
    QPointer<MessageWindow> dialog_;
    QPointer<MessageWindow> dialog1_;
    QPointer<AboutWindow> about_;
    QPointer<QMessageBox> errorWindow_;
};
