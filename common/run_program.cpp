#include "run_program.h"

#include "link_settings.h"
#include "links.h"
#include "look.h"

#include <QApplication>

int RunProgram(int argc, char* argv[], const ProgramProfile& profile,
               const Program::MainWindowFactory& makeMainWindow)
{
    QApplication application(argc, argv);
    // Where QSettings keeps what the programs remember (the commercial-values series).
    if (QCoreApplication::organizationName().isEmpty())
        QCoreApplication::setOrganizationName(QStringLiteral("Brivana"));
    // Lets the desktop match the windows to the program's menu entry and icon (Wayland).
    QGuiApplication::setDesktopFileName(QString::fromUtf8(kDesktopIdPrefix) + QLatin1Char('.') +
                                        QCoreApplication::applicationName());
    ApplyLook(application);
    RegisterDesktopBrowser();
    Program program(profile, makeMainWindow);
    program.start();
    return application.exec();
}
