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

void waitForEvent(std::optional<std::uint64_t> ms) {
  const int wait = sleepMs(ms, 0);
  if (wait < 0)
    SDL_WaitEvent(nullptr);
  else if (wait > 0)
    SDL_WaitEventTimeout(nullptr, wait);
}

Uint32 touchCancelledEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

EventLoop::EventLoop(Stage& stage, const Clock& clock, Window& window, StageRenderer& renderer,
                     MixerSound& sound)
    : stage_(stage),
      clock_(clock),
      window_(window),
      renderer_(renderer),
      sound_(sound),
      pointers_(stage, [this](const PointerInput::Aim& aim) {
        pending_.push_back([this, aim] { stage_.pressAimed(aim.button, aim.serial); });
      }) {}

EventLoop::FrameEnd EventLoop::frame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) take(e);
  // Every tap was aimed while draining: a tap that a screen before it left
  // behind is dropped by the stage, never pressed on the new screen.
  auto actions = std::move(pending_);
  pending_.clear();
  for (auto& act : actions) act();
  stage_.runDue(clock_.nowMs());
  if (quit_) return {false, std::nullopt};

  if (pace_) {
    const auto after = pace_->afterStep(clock_.nowMs(), wantsPresent(), stage_.nextWake());
    if (after.present) present();
    return {true, after.pause ? after.wakeInMs : std::optional<std::uint64_t>(0)};
  }
  if (wantsPresent()) present();
  const auto due = stage_.nextWake();
  const std::uint64_t now = clock_.nowMs();
  if (!due) return {true, std::nullopt};
  return {true, *due > now ? *due - now : 0};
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
constexpr PointerInput::Pointer kMouse{SDL_MOUSE_TOUCHID, 0};
}  // namespace

void EventLoop::pointerAt(PointerPhase phase, PointerInput::Pointer who, float x, float y) {
  switch (phase) {
    case PointerPhase::Down:
      // Browsers start sound only within a gesture: the touch down is the earliest one.
      sound_.tapped();
      pointers_.down(who, x, y);
      return;
    case PointerPhase::Moved:
      pointers_.move(who, x, y);
      return;
    case PointerPhase::Up:
      pointers_.up(who, x, y);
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
      // The lift of a press held while the window lost the input, or was hidden, may go
      // elsewhere.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_HIDDEN)
        pointers_.dropAll();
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
      if (e.type == touchCancelledEvent()) {
        pointers_.cancel({e.tfinger.touchId, e.tfinger.fingerId});
        return;
      }
      if (e.type == sound_.endEventType() && e.type != 0)
        for (auto& onEnd : sound_.ended(e))
          pending_.push_back([this, fn = std::move(onEnd)] { stage_.deliver(fn); });
      return;
  }
}

}  // namespace dd::sdl
