/*
 * Shows and closes message windows, keeping the main window disabled while one is shown, and opens
 * the about window; every window is looked up through the program services.
 */
#include "program_services.h"

#include "form.h"

void ShowMessageWindow(ProgramServices& program, MessageWindowId which)
{
    program.messageWindow(which).setEnabled(true);
    program.messageWindow(which).setVisible(true);
    program.Form1().setEnabled(false);
}

void CloseMessageWindow(ProgramServices& program, MessageWindowId which)
{
    program.Form1().setEnabled(true);
    program.messageWindow(which).setVisible(false);
    program.messageWindow(which).setEnabled(false);
}

void ShowAboutWindow(ProgramServices& program)
{
    program.frmAbout().setVisible(true);
}
