// What follows every match: the after-match reset, and in the cup the round's outcome.
#pragma once

namespace dd {
class Game;

// The per-match offers, the stake and the camp bonus go, so their screens draw fresh ones
// at the next visit; the line totals are recomputed without the bonus.
void resetAfterMatch(Game& g);

// The cup's progression after a cup match, the result screen's last step: game over,
// a rematch, the next round or the trophy.
void advanceCup(Game& g);
}  // namespace dd
