// The home screen: club summary, mood and money pictures, the first-start hint.
#pragma once

namespace dd {
class Game;

inline constexpr const char* kFirstStartHint =
    "If this is your first time playing, I recommend you read the 'Instructions'. The button "
    "leading to 'instructions' is on your left.";

// Shows the club's four line totals as they stand (home, cup, camp and team screens).
void showLineTotals(Game& g);

// The important-instructions button: to the important-instructions page.
void importantInstructions(Game& g);
}  // namespace dd
