// The game's two web pages, opened in the system browser.
#pragma once

namespace dd {
class Game;

// The store page of the Spanish edition (home screen's spanishBTN).
void spanishVersion(Game& g);
// The instruction video (important-instructions page's instructionVideo_btn).
void instructionVideo(Game& g);
}  // namespace dd
