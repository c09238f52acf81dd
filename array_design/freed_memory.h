#pragma once

// What a program that designs asks of the C library's allocator. No Qt.
namespace array_design {

// Keeps the memory a design frees for the next one. Every driver's design of 100000 LEDs takes
// about 40 MB, freed at the next keystroke; handed back to the system, each of its pages would
// be faulted in and zeroed again on the next keystroke, which cost as much as working the
// designs out. Call once, at the start of a program that designs, before any threads start.
void KeepFreedMemoryForDesigns();

} // namespace array_design
