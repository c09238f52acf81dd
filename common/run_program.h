#pragma once

#include "program.h"

// The whole of a program's entry: the application, the shared look, the browser
// component, the program with its profile, and the event loop until the program ends.
int RunProgram(int argc, char* argv[], const ProgramProfile& profile,
               const Program::MainWindowFactory& makeMainWindow);
