#include "ampiq1/form1.h"
#include "shell/run_program.h"

int main(int argc, char* argv[])
{
    // Name and version come from this program's CMakeLists.txt.
    const ProgramIdentity identity{
        OHMIQ_PROGRAM_NAME, OHMIQ_PROGRAM_VERSION,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Calcula la corriente que pasa por un LED con una resistencia dada, y "
                          "la potencia que toma de la fuente.")};
    return RunProgram(argc, argv, identity, ampiq1::Profile(), ampiq1::MakeForm1);
}
