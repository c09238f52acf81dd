#include "ohmiq2/form1.h"
#include "run_program.h"

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, ohmiq2::Profile(), ohmiq2::MakeForm1);
}
