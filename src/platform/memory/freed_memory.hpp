// Handing memory that the program has freed back to the system. The allocator keeps freed memory
// for later allocations (the receive thread's arena, holes in the main one); after a burst that
// freed much at once, such as a login whose configuration was decoded, copied and dropped, that
// memory would stay resident for the whole run.
//
// Any thread; it takes the allocator's locks, so call it once after such a burst, not per frame.
#pragma once

namespace bluegray {

void ReturnFreedMemory();

}  // namespace bluegray
