#include "run_program.h"

#include "links.h"
#include "look.h"

#include <QApplication>

int RunProgram(int argc, char* argv[], const ProgramProfile& profile,
               const Program::MainWindowFactory& makeMainWindow)
{
    QApplication application(argc, argv);
    ApplyLook(application);
    RegisterDesktopBrowser();
    Program program(profile, makeMainWindow);
    program.start();
    return application.exec();
}
