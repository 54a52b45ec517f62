/*
 * Builds a small two-screen stage with a red picture and a moving clip, and runs it on the SDL
 * backend for tests to press and look at. The constructor writes the art, fills the layout, then
 * creates the backend from both and starts it once both set-ups are registered. The handlers count
 * presses through the captured this, so the object must stay where it was built.
 */
#include "mini_stage.h"

#include <fstream>
#include <random>

#include "sdl_fixture.h"

namespace dd::sdl::testing {

namespace {
Item button(const std::string& name, double x) {
  Item it;
  it.name = name;
  it.kind = ItemKind::Button;
  it.x = x;
  it.y = 100;
  it.w = 200;
  it.h = 80;
  it.text = name;
  return it;
}

void place(FrameLayout& f, Item item) {
  // The index is taken before the push, while the size is still the new item's place.
  f.byName.emplace(item.name, f.items.size());
  f.items.push_back(std::move(item));
}
}  // namespace

MiniStage::MiniStage() {
  // Comes before the backend, since SDL picks its drivers when it is initialised.
  useHeadlessDrivers();
  dir = std::filesystem::temp_directory_path() /
        ("dd-mini-" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(dir / "art");
  std::ofstream(dir / "art" / "dot.svg")
      << "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10' viewBox='0 0 10 10'>"
         "<rect width='10' height='10' fill='#dc141e'/></svg>";

  for (int n : {1, 2}) {
    FrameLayout f;
    f.frame = n;
    f.title = "Screen " + std::to_string(n);
    place(f, button("go", 100));
    place(f, button("count", 400));
    Item msg;
    msg.name = "msgDisplay";
    msg.kind = ItemKind::Text;
    msg.x = 100;
    msg.y = 220;
    msg.w = 600;
    msg.h = 30;
    place(f, msg);
    Item pic;
    pic.name = "dot_mc";
    pic.kind = ItemKind::Picture;
    pic.art = "dot";
    pic.x = 100;
    pic.y = 300;
    pic.w = pic.h = 40;
    place(f, pic);
    layout.frames.push_back(std::move(f));
  }
  ClipClass clip{"aniTest", 200, 100, 20, {}};
  // Moves 10 units a frame, so x is 60 at frame 6; after frame 11 the track is hidden.
  clip.tracks.push_back({"dot", 30, 30, {{1, 10, 10, 1.0}, {11, 110, 10, 1.0}}});
  layout.clips.emplace(clip.name, clip);

  backend = std::make_unique<Backend>(layout, dir);
  Stage& s = backend->stage;
  s.registerSetup(1, [this, &s] {
    s.stop();
    s.wire("go", "toTwo", [&s] { s.gotoFrame(2); });
    s.wire("count", "count1", [this] { ++counted; });
  });
  s.registerSetup(2, [this, &s] {
    s.stop();
    s.unwire("go", "toTwo");  // one name on both screens: screen 2 gives it its own handler
    s.wire("go", "onTwo", [this] { ++pressedOnTwo; });
  });
  s.start();
}

MiniStage::~MiniStage() {
  // The backend goes before the directory it was given; the error code keeps a failed removal from
  // throwing out of the destructor.
  backend.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

SDL_FPoint MiniStage::centre(const std::string& name) const {
  return centreOf(layout, backend->stage.frame(), name);
}

SDL_Color MiniStage::pixelAt(SDL_FPoint p) {
  backend->renderer.render();
  Pixels px = backend->window.readPixels();
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(backend->window.renderer(), p.x, p.y, &wx, &wy);
  // Window to output pixels (they differ on a high-density display).
  int ww = 0, wh = 0;
  SDL_GetWindowSize(backend->window.window(), &ww, &wh);
  // With a window 800 wide and an output of 1600, window x 120 becomes 240.
  int ox = ww > 0 ? wx * px.w / ww : wx, oy = wh > 0 ? wy * px.h / wh : wy;
  std::uint32_t v = px.argb.at(static_cast<std::size_t>(oy) * px.w + ox);
  return SDL_Color{static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v),
                   static_cast<Uint8>(v >> 24)};
}

}  // namespace dd::sdl::testing
