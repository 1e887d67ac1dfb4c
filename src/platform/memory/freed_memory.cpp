#include "platform/memory/freed_memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace bluegray {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    // Every arena, and the whole free pages inside them, not only the top of the main heap.
    ::malloc_trim(0);
#endif
}

}  // namespace bluegray
