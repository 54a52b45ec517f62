#include "platform/sdl/event_loop.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace dd::sdl {

int sleepMs(std::optional<std::uint64_t> due, std::uint64_t now) {
  if (!due) return -1;
  if (*due <= now) return 0;
  std::uint64_t wait = *due - now;
  return wait > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
             ? std::numeric_limits<int>::max()
             : static_cast<int>(wait);
}

bool EventLoop::turn(int timeoutMs) {
  SDL_Event e;
  bool got = timeoutMs < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, timeoutMs);
  if (got) take(e);
  step();
  if (wantsPresent()) present();
  return !quit_;
}

bool EventLoop::step() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) take(e);
  // Every tap was aimed while draining: a tap that a screen before it left
  // behind is dropped by the stage, never pressed on the new screen.
  auto actions = std::move(pending_);
  pending_.clear();
  for (auto& act : actions) act();
  stage_.runDue(clock_.nowMs());
  return !quit_;
}

void EventLoop::present() {
  if (exposed_) renderer_.redrawWhole();
  renderer_.render();
  renderer_.present();
  exposed_ = false;
  ++framesDrawn_;
}

namespace {
// The mouse never shares a device number with a finger: SDL's own number for it.
constexpr PressTracker::Pointer kMouse{SDL_MOUSE_TOUCHID, 0};
}  // namespace

void EventLoop::pointerAt(PointerPhase phase, PressTracker::Pointer who, float x, float y) {
  // Browsers start sound only within a gesture: the touch down is the earliest one.
  if (phase == PointerPhase::Down)
    sound_.tapped();
  else if (!presses_.holds(who))
    return;  // a pointer moving or lifted with no press of its own
  auto button = stage_.hitButton(x, y);
  switch (phase) {
    case PointerPhase::Down:
      presses_.down(who, std::move(button), stage_.entrySerial());
      return;
    case PointerPhase::Moved:
      presses_.moved(who, button);
      return;
    case PointerPhase::Up:
      if (auto aim = presses_.up(who, button))
        pending_.push_back(
            [this, aim = std::move(*aim)] { stage_.pressAimed(aim.button, aim.serial); });
      return;
  }
}

void EventLoop::take(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        exposed_ = true;
      // The lift of a press held while the window lost the input may go elsewhere.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) presses_.forget();
      return;
    case SDL_RENDER_TARGETS_RESET:
      // Some drivers lose what was drawn into target textures: the static layer is drawn anew.
      renderer_.layer().forget();
      exposed_ = true;
      return;
    case SDL_RENDER_DEVICE_RESET: {
      // Every texture went with the device, and a browser's renderer too: a new
      // renderer, and each texture made again as a frame needs it.
      const bool remade = window_.remakeRenderer();
      renderer_.forgetTextures();
      if (!remade)
        throw std::runtime_error(std::string("The game window lost its renderer and could not "
                                             "make another (") +
                                 SDL_GetError() + ").");
      exposed_ = true;
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A finger also arrives as a mouse press from the touch device: count it once, as a finger.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      pointerAt(e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, kMouse,
                static_cast<float>(e.button.x),
                static_cast<float>(e.button.y));  // already stage pixels
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      pointerAt(PointerPhase::Moved, kMouse, static_cast<float>(e.motion.x),
                static_cast<float>(e.motion.y));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
        return;  // a mouse press SDL also reports as a finger
      SDL_FPoint p = window_.fingerToStage(e.tfinger.x, e.tfinger.y);
      pointerAt(e.type == SDL_FINGERDOWN ? PointerPhase::Down
                : e.type == SDL_FINGERUP ? PointerPhase::Up
                                         : PointerPhase::Moved,
                {e.tfinger.touchId, e.tfinger.fingerId}, p.x, p.y);
      return;
    }
    default:
      if (e.type == sound_.endEventType() && e.type != 0)
        for (auto& onEnd : sound_.ended(e))
          pending_.push_back([this, fn = std::move(onEnd)] { stage_.deliver(fn); });
      return;
  }
}

}  // namespace dd::sdl
