#include "run_window.h"

// A stand-in until the window is written: it shows nothing and ends at once.
int RunMatriqWindow(int, char*[])
{
    return 0;
}
