/*
 * Runs the one-panel program: its profile and window factory go to RunProgram.
 */
#include "ohmiq1/form1.h"
#include "run_program.h"

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, ohmiq1::Profile(), ohmiq1::MakeForm1);
}
