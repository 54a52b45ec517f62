#include "platform/sdl/freed_memory.h"

#include <cstdlib>  // names the C library: __GLIBC__
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace dd::sdl {

void returnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace dd::sdl
