// The play-time clock: a 1000 ms repeating timer showing the time since the game's start.
#pragma once

#include <cstdint>
#include <string>

namespace dd {
class Game;

void showPlayTime(Game& g);
// hh:mm:ss of the elapsed milliseconds.
std::string formatPlayTime(std::uint32_t elapsedMs);
// Stops and removes the running play-time clock, if any.
void stopPlayTimeClock(Game& g);
}  // namespace dd
