#pragma once

#include "array_design/design.h"
#include "array_drivers/driver.h"
#include "array_report/terminal.h"
#include "array_supplies/low_side_switch.h"
#include "flicker/pwm.h"
#include "shell/command_line.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

// matriq's command line: N LEDs on one supply, answered as a table of the ranked
// arrangements, as CSV, or as the drawing of the best one in an SVG or PNG file or its SPICE
// netlist. Without an
// option of its own (Qt's standard options aside) the program opens its window instead.
// Numbers are read by numeric::ConvertNumber ('.' or ',', an exponent), a range as MIN:MAX.
namespace matriq {

enum class Output { Table, Csv, Svg, Png, Spice, Compare };

// A request read from the command line, ready to be designed.
struct Job {
    array_design::Request request;
    Output output = Output::Table;
    QString file; // for Svg, Png and Spice, as given
    // Around the regulators and the low-side switch, in degrees Celsius, for their heat.
    double ambientCelsius = array_design::kDefaultAmbientCelsius;
    array_design::Driver driver = array_design::DriverPresets().front(); // --driver or --ccr
    // The low-side switch a pin drives: the part asked for with --switch ("auto", "npn",
    // "mosfet" or a part's name; "auto" by default, array_design::kAutomaticSwitch), and the
    // LEDs' supply through it (the pin's board rail, or --switch-supply); no rail, no switch.
    // Proposed when the best arrangement is over the supply's limit, or always when --switch is
    // given.
    QString switchName = QString::fromLatin1(array_design::kAutomaticSwitch.data(),
                                             qsizetype(array_design::kAutomaticSwitch.size()));
    std::optional<array_design::Request> switchRail;
    QMap<QString, QString> typed; // each option given ("leds", ...), its value as typed
    // Dimming by PWM (--pwm), its duty in the request too; empty: always on.
    std::optional<flicker::Pwm> pwm;
};

// The answer to give without designing: help, version or a mistake.
struct Answer {
    int exitStatus = 0; // 0: done; 1: no arrangement, or the file not written; 2: a mistake
    QString output;     // for standard output
    QString errors;     // for standard error: one line for a mistake
};

struct OpenWindow {};

using Reading = std::variant<OpenWindow, Answer, Job>;

// Reads the arguments (the program's name first). Messages are in the language of the
// translators installed at the time of the call; needs no application object.
Reading ReadCommandLine(const QStringList& arguments, const ProgramIdentity& identity);

// The rows of the table shown before the rest is left to --csv.
inline constexpr int kRowsShown = array_report::kTerminalRows;

// Designs the job's arrangements and gives them as it asks, writing the file for Svg, Png
// (which needs a QGuiApplication, for the fonts) and Spice; for Compare, every driver's best
// arrangement side by side and the one recommended. A malformed request (a status that
// array_design::IsMalformed calls so) is a mistake named by its option, exit status 2; no
// arrangement or an unwritable file, exit status 1.
Answer Carry(const Job& job, const ProgramIdentity& identity);

// The program's whole command line: reads the arguments, and unless the window is to open,
// answers in the user's language on standard output and standard error and returns the exit
// status. Needs no display: the PNG is painted on the offscreen platform.
std::optional<int> RunCommandLine(int argc, char* argv[], const ProgramIdentity& identity);

} // namespace matriq
