// The renderer for the machine: the software one without a GPU, unless the player asks.
#include "platform/sdl/renderer_choice.h"

#include <gtest/gtest.h>

namespace dd::sdl {
namespace {

TEST(RendererChoice, TheMachineDecidesUnlessThePlayerAsks) {
  struct Case {
    const char* asked;
    bool gpu;
    RendererKind kind;
  } cases[] = {
      {"", false, RendererKind::Software},
      {"", true, RendererKind::Accelerated},
      {"software", true, RendererKind::Software},
      {"opengl", false, RendererKind::Accelerated},
      {"opengles2", true, RendererKind::Accelerated},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chooseRenderer(c.asked, c.gpu), c.kind) << "'" << c.asked << "' gpu " << c.gpu;
}

}  // namespace
}  // namespace dd::sdl
