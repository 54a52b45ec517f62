// The crowd sound's fade-out after a match: 50 ticks of 100 ms.
#pragma once

namespace dd {
class Game;

// Creates and starts the result screen's fade timer.
void startSoundFade(Game& g);
// Stops and drops a fade still running.
void stopSoundFade(Game& g);
// The next match's kick-off: a fade still running is cut short, and what it would have
// stopped (the last crowd and any goal or miss sound) stops now, so one crowd plays.
void cutSoundFadeShort(Game& g);
// One tick: one 1/90 step down, or once at 0, stop every sound.
void soundFadeOut(Game& g);
}  // namespace dd
