/*
 * Starts the three-panel LED resistor program by passing RunProgram its name, version and
 * command-line description, its profile and the factory for its main window; RunProgram's result
 * becomes the exit code.
 */
#include "ohmiq2/form1.h"
#include "shell/run_program.h"

int main(int argc, char* argv[])
{
    // Name and version come from this program's CMakeLists.txt.
    const ProgramIdentity identity{
        OHMIQ_PROGRAM_NAME, OHMIQ_PROGRAM_VERSION,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Calcula la resistencia en serie para un LED, para varios LEDs en serie "
                          "y para varios LEDs en paralelo, y la potencia que disipa.")};
    return RunProgram(argc, argv, identity, ohmiq2::Profile(), ohmiq2::MakeForm1);
}
