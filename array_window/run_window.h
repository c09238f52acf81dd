#pragma once

// The LED array designer's window, from the application to the end of its event loop: what
// matriq runs when no option of its own is given. Returns the exit status.
int RunMatriqWindow(int argc, char* argv[]);
