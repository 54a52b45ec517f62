// Gives the pages of freed memory back to the system. The allocator keeps them
// for later use, but after start-up (the parsed layout, the first screen's
// scratch) and after the sounds are made nothing asks for them again.
#pragma once

namespace dd::sdl {

void returnFreedMemory();

}  // namespace dd::sdl
