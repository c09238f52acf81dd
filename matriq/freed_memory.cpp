#include "freed_memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace matriq {

void KeepFreedMemoryForDesigns()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB, the most this allocator takes from its heaps, come from a heap
    // instead of a mapping of their own that freeing unmaps; up to 128 MB freed at a heap's top
    // stays there.
    constexpr int kHeapBlockBytes = 32 << 20;
    constexpr int kKeptBytes = 128 << 20;
    mallopt(M_MMAP_THRESHOLD, kHeapBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
#endif
}

} // namespace matriq
