// Shell screens whose own work is still to come.
#include "shell/setups.h"

namespace dd {
void homeSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void importantInstructionsSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void instructionsSetup(Game& g, int frame) { placeholderSetup(g, frame); }
void answerPageSetup(Game& g, int frame) { placeholderSetup(g, frame); }
}  // namespace dd
