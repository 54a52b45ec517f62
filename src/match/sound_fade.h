// The crowd sound's fade-out after a match: 50 ticks of 100 ms.
#pragma once

namespace dd {
class Game;

// Creates and starts the result screen's fade timer.
void startSoundFade(Game& g);
// Stops and drops a fade still running (the kick-off of the next match).
void stopSoundFade(Game& g);
// One tick: one 1/90 step down, or once at 0, stop every sound.
void soundFadeOut(Game& g);
}  // namespace dd
