#pragma once

#include "command_line.h"

#include <QApplication>

#include <memory>

// The application of a program with windows, made from its command line. Where there is no
// graphical display to show the windows on (none is set, or the one set cannot be reached),
// the program does not end in Qt's messages and abort: it says so in one line on standard
// error, in the user's language, with how to get a display, and exits with
// kNoDisplayStatus. Qt's messages while the application is being made are held back until
// it stands, then passed on as they came.
std::unique_ptr<QApplication> MakeGraphicalApplication(int& argc, char* argv[],
                                                       const ProgramIdentity& identity);

// The exit status of a program started where it has no display to open its windows on.
inline constexpr int kNoDisplayStatus = 1;
