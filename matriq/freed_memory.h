#pragma once

// What matriq asks of the C library's allocator. No Qt.
namespace matriq {

// Keeps the memory a design frees for the next one. Every driver's design of 100000 LEDs takes
// tens of MB, freed at the next keystroke; handed back to the system, each of its pages would be
// faulted in and zeroed again for the next design. Call once, at the start of the program,
// before any threads start.
void KeepFreedMemoryForDesigns();

} // namespace matriq
