#include "ampiq1/form1.h"
#include "run_program.h"

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, ampiq1::Profile(), ampiq1::MakeForm1);
}
