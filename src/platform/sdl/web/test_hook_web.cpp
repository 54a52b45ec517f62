// The browser test's one way into the running game (the player never calls it):
//   "dump"       the current screen, the same JSON as the replay driver's `dump`
//   "where NAME" where the current screen places NAME, in stage pixels
//   "frames"     how many frames the loop has presented since it started
// Anything else, or a call before the game runs, answers null.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/screen_dump.h"
#include "platform/sdl/web/running_loop.h"

namespace {

nlohmann::ordered_json answer(const dd::sdl::EventLoop& loop, std::string_view request) {
  const dd::Stage& stage = loop.stage();
  if (request == "dump") return dd::dumpScreen(stage, loop.clock().nowMs());
  if (request == "frames") return loop.framesDrawn();
  constexpr std::string_view kWhere = "where ";
  if (request.substr(0, kWhere.size()) == kWhere) {
    const dd::Item* item = stage.screen().find(std::string(request.substr(kWhere.size())));
    if (item) return {{"x", item->x}, {"y", item->y}, {"w", item->w}, {"h", item->h}};
  }
  return nullptr;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* dugout_test_hook(const char* request) {
  static std::string reply;
  const dd::sdl::EventLoop* loop = dd::sdl::runningLoop();
  reply = loop && request ? answer(*loop, request).dump() : "null";
  return reply.c_str();
}
