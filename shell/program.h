#pragma once

#include "about_window.h"
#include "commercial_values/window.h"
#include "main_window.h"
#include "message_windows.h"
#include "program_services.h"
#include "splash_window.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <iterator>
#include <memory>

// What differs between the programs outside their main windows.
struct ProgramProfile {
    QString name; // the title of the run-time error window, e.g. "Ohmiq"
    AboutProfile about;
};

// One running program: its windows, each a single instance created on first use,
// the guard that every event handler runs under, and the end of the program. The windows
// reach it only through ProgramServices.
class Program : public QObject, public ProgramServices {
    Q_OBJECT
public:
    using MainWindowFactory = std::function<std::unique_ptr<MainWindow>(ProgramServices&)>;

    Program(ProgramProfile profile, MainWindowFactory makeMainWindow);
    ~Program() override;

    // Creates the main window and runs its load handler, which puts up the splash.
    void start();

    // The windows, as their own types; each call creates its window if it does not exist.
    MainWindow& Form1() override;
    SplashWindow& frmSplash() override;
    MessageWindow& messageWindow(MessageWindowId which) override;
    AboutWindow& frmAbout() override;
    CommercialValuesWindow& frmCommercialValues() override;

    // The window if it exists, else null: for callers that must not create it.
    forms::Form* existingWindow(const QString& objectName) const override;

    void unload(forms::Form& window) override;
    void run(const std::function<void()>& handler) override;
    void end() override;

    // How end() leaves the process; QCoreApplication::exit unless replaced (tests do).
    void setExit(std::function<void(int)> exit) { exit_ = std::move(exit); }

    // The window that reported the last run-time error, while it is shown.
    QMessageBox* runTimeErrorWindow() const { return errorWindow_; }

private:
    // The windows that exist, the main window first.
    QList<forms::Form*> windows() const;
    void reportRunTimeError(const QString& message, const QString& advice);

    ProgramProfile profile_;
    MainWindowFactory makeMainWindow_;
    std::function<void(int)> exit_;
    bool ending_ = false;

    std::unique_ptr<MainWindow> form1_;
    QPointer<SplashWindow> splash_;
    // Indexed by MessageWindowId.
    std::array<QPointer<MessageWindow>, std::size(kMessageWindows)> messageWindows_;
    QPointer<AboutWindow> about_;
    QPointer<CommercialValuesWindow> commercialValues_;
    QPointer<QMessageBox> errorWindow_;
};
