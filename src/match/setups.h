// Set-ups of the match screens and steps, and of the cup's screens.
#pragma once

namespace dd {
class Game;

void betScreenSetup(Game& g, int frame);
void resultSetup(Game& g, int frame);
void kickOffSetup(Game& g, int frame);
void chanceSetup(Game& g, int frame);
void whoseChanceSetup(Game& g, int frame);
void attackSetup(Game& g, int frame);   // "spillerA" and "spillerB"
void outcomeSetup(Game& g, int frame);  // "Ascorer", "Bscorer", "Amisses", "Bmisses"

void cupScreenSetup(Game& g, int frame);
void cupTrophySetup(Game& g, int frame);
void restartRelaySetup(Game& g, int frame);
void gameOverSetup(Game& g, int frame);
}  // namespace dd
