#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

// Who a program is, for its command line.
struct ProgramIdentity {
    const char* command; // the executable's name, "ohmiq2"
    const char* version; // "2.0.0"; set in the program's CMakeLists.txt
    const char* summary; // one sentence, Spanish, marked with QT_TRANSLATE_NOOP("CommandLine", ...)
};

// What the program answers on the command line instead of opening its windows.
struct CommandLineAnswer {
    int exitStatus; // 0 for --help and --version, 2 for a usage error
    QString output; // for standard output
    QString errors; // for standard error
};

// The programs take no arguments of their own beyond -h/--help and -v/--version. Qt's
// standard options (-platform, -display, -style, -reverse, ... with one or two dashes)
// are known, so they are not taken for mistakes, and are left for the application.
// Returns nothing when the program should start; otherwise the answer, in the language of
// the translators installed at the time of the call. Needs no application object.
std::optional<CommandLineAnswer> AnswerCommandLine(const QStringList& arguments,
                                                   const ProgramIdentity& identity);

// Qt's standard options, as QGuiApplication, QApplication and the X11 platform read them
// from the command line, for programs that parse options of their own beside them: whether
// `name` (without its dashes) is one, and whether it takes a value.
enum class QtOption { None, Flag, WithValue };
QtOption QtStandardOption(const QString& name);

// The exit status of a usage error (an unknown option, an argument that takes no place).
inline constexpr int kUsageErrorStatus = 2;
