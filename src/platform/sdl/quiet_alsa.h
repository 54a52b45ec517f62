// ALSA's own complaints on a machine without a sound card.
#pragma once

namespace dd::sdl {

// Without a sound card ALSA prints a screenful of lines while SDL looks for a
// device; the game says "runs silent" in one line instead. Call before opening
// audio. Does nothing where ALSA is not installed.
void quietAlsaMessages();

}  // namespace dd::sdl
