/*
 * Starts matriq: sets the allocator to keep freed memory, lets the command line answer when it is
 * given options of its own, and otherwise builds the graphical application and returns the
 * window's exit status.
 */
#include "array_window/run_window.h"
#include "matriq/command_line.h"
#include "matriq/freed_memory.h"
#include "shell/graphical_application.h"

int main(int argc, char* argv[])
{
    // First of all, since the allocator's settings must be made before any thread starts.
    matriq::KeepFreedMemoryForDesigns();
    // Name and version come from this program's CMakeLists.txt.
    const ProgramIdentity identity{
        OHMIQ_PROGRAM_NAME, OHMIQ_PROGRAM_VERSION,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Diseña la conexión de N LEDs a una fuente: cadenas de LEDs en serie, "
                          "cada una con su resistencia o su regulador de corriente, seguras en "
                          "todo el margen de la fuente, con la dispersión de los LEDs y la "
                          "tolerancia de sus piezas.")};
    // A status means the command line has answered, whether with help, a design or a mistake; an
    // empty optional means the window opens.
    if (const std::optional<int> status = matriq::RunCommandLine(argc, argv, identity))
        return *status;
    // Without a display: one line and status 1, never Qt's abort.
    const std::unique_ptr<QApplication> application =
        MakeGraphicalApplication(argc, argv, identity);
    QCoreApplication::setApplicationVersion(QString::fromUtf8(identity.version));
    return RunMatriqWindow(*application);
}
