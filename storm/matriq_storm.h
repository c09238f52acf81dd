#pragma once

#include "storm.h"

#include <memory>

// The storm over matriq's window (MatriqWindow): typing and pasting into its boxes, presets
// and series chosen with the mouse and the keys, rows and keys in the table, Copiar, the
// drawing saved, the window resized and closed, with the window's rules checked after every
// event against the designer's own functions.
std::unique_ptr<storm::WindowStorm> MakeMatriqStorm(int index, unsigned seed, int events);
