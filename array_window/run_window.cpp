#include "run_window.h"

#include "forms/look.h"
#include "translations/translations.h"
#include "window.h"

#include <QApplication>

int RunMatriqWindow(QApplication& application)
{
    // Where QSettings keeps the last inputs: organisation "Brivana", application "matriq".
    QCoreApplication::setOrganizationName(QStringLiteral("Brivana"));
    QCoreApplication::setApplicationName(QStringLiteral("matriq"));
    // The window in English under an English locale, as the other programs.
    const Translations translations(PreferredUiLanguages());
    // Lets the desktop match the window to the program's menu entry and icon (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(MATRIQ_DESKTOP_ID));
    ApplyLook(application);
    MatriqWindow window(nullptr, MatriqWindow::Build::WhenShown);
    window.show();
    return application.exec();
}
