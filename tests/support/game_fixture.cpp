/*
 * Reads stage.json on the first call and keeps it for later ones.
 */
#include "support/game_fixture.h"

namespace dd::testing {

const Layout& stageLayout() {
  static const Layout layout = loadLayout(std::string(DUGOUT_ASSETS_DIR) + "/stage.json");
  return layout;
}

}  // namespace dd::testing
