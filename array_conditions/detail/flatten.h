#pragma once

// A function that works out a figure for every string length of every design: every call
// within it is inlined, so that its figures stay in registers instead of passing through the
// structs the calls return. GCC and Clang; elsewhere nothing.
#if defined(__GNUC__)
#define ARRAY_DESIGN_FLATTEN [[gnu::flatten]]
#else
#define ARRAY_DESIGN_FLATTEN
#endif
