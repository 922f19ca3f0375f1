#include "platform/core/freed_memory.h"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace cb {

void ReturnLargeFreedBlocks() {
#if defined(__GLIBC__)
  static const bool done = [] {
    // Setting the limit turns glibc's moving limit off (and with it the moving trim threshold).
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kOwnMappingFrom)) == 1;
  }();
  (void)done;
#endif
}

}  // namespace cb
