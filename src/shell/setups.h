// Set-ups of the game shell's screens.
#pragma once

namespace dd {
class Game;

void startupStep(Game& g, int frame);
void initialValuesStep(Game& g, int frame);
void homeSetup(Game& g, int frame);
void importantInstructionsSetup(Game& g, int frame);
void instructionsSetup(Game& g, int frame);
void answerPageSetup(Game& g, int frame);
}  // namespace dd
