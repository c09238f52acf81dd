#pragma once

#include "command_line.h"
#include "program.h"

// The whole of a program's entry: the answer to --help, --version or a mistaken option,
// a one-line message where there is no display for the windows, or else the application
// in the user's language, the shared look, the browser component, the program with its
// profile, and the event loop until the program ends.
int RunProgram(int argc, char* argv[], const ProgramIdentity& identity,
               const ProgramProfile& profile, const Program::MainWindowFactory& makeMainWindow);

// The name the desktop knows the program by, that of its menu entry and icon
// ("example.brivana.ohmiq2"), whatever name the program was started under.
QString DesktopFileName(const ProgramIdentity& identity);
