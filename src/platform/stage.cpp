#include "platform/stage.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace dd {

namespace {
const std::string kNoText;

[[noreturn]] void programmingError(const std::string& what) {
  std::fprintf(stderr, "stage: %s\n", what.c_str());
  std::abort();
}
}  // namespace

Stage::Stage(const Layout& layout, Scheduler& scheduler) : layout_(layout), scheduler_(scheduler) {
  // Every named instance starts with the text and opacity of its first placement.
  for (const auto& f : layout_.frames)
    for (const auto& item : f.items)
      if (!item.name.empty() && !instances_.count(item.name))
        instances_.emplace(item.name,
                           Instance{item.kind == ItemKind::Text ? item.text : "", {}, item.alpha});
}

// --- timeline -------------------------------------------------------------

void Stage::registerSetup(int frame, Setup setup) {
  if (!layout_.frame(frame))
    programmingError("set-up for frame " + std::to_string(frame) + " outside the layout");
  setups_[frame] = std::move(setup);
}

void Stage::gotoFrame(int frame) {
  if (!layout_.frame(frame))
    programmingError("go-to frame " + std::to_string(frame) + " outside the timeline");
  pending_ = frame;
  if (depth_ == 0) settle();
}

void Stage::gotoLabel(std::string_view label) {
  int frame = layout_.frameOfLabel(std::string(label));
  if (frame == 0) programmingError("go-to unknown label " + std::string(label));
  gotoFrame(frame);
}

const FrameLayout& Stage::screen() const {
  static const FrameLayout kNone;
  const FrameLayout* f = layout_.frame(frame_);
  return f ? *f : kNone;
}

const std::string& Stage::label() const {
  return screen().label;
}

void Stage::settle() {
  while (pending_) {
    frame_ = *pending_;
    pending_.reset();
    playing_ = true;
    ++entrySerial_;
    auto it = setups_.find(frame_);
    if (it == setups_.end()) continue;
    ++depth_;
    it->second();
    --depth_;
  }
}

void Stage::deliver(const std::function<void()>& fn) {
  ++depth_;
  fn();
  --depth_;
  if (depth_ == 0) settle();
}

void Stage::start() {
  gotoFrame(1);
}

void Stage::runDue(std::uint64_t now) {
  // The frame ticker delivers each of its callbacks as an event of its own.
  auto through = [this](TimerId id, const std::function<void()>& fn) {
    if (ticker_ && id == *ticker_)
      fn();
    else
      deliver(fn);
  };
  while (scheduler_.fireOneDue(now, through)) {
  }
}

// --- instances --------------------------------------------------------------

Stage::Instance& Stage::instance(std::string_view name) {
  auto it = instances_.find(name);
  if (it == instances_.end()) it = instances_.emplace(std::string(name), Instance{}).first;
  return it->second;
}

const Stage::Instance* Stage::findInstance(std::string_view name) const {
  auto it = instances_.find(name);
  return it == instances_.end() ? nullptr : &it->second;
}

bool Stage::places(std::string_view name) const {
  return screen().find(std::string(name)) != nullptr;
}

void Stage::noteWrite(std::string_view name) {
  if (!places(name)) strays_.emplace_back(name);
}

void Stage::setText(std::string_view name, std::string text) {
  noteWrite(name);
  instance(name).text = std::move(text);
}

const std::string& Stage::text(std::string_view name) const {
  const Instance* i = findInstance(name);
  return i ? i->text : kNoText;
}

const Item* Stage::placement(std::string_view name) const {
  std::string key(name);
  if (const Item* item = screen().find(key)) return item;
  for (const auto& f : layout_.frames)
    if (const Item* item = f.find(key)) return item;
  return nullptr;
}

Point Stage::placedPosition(std::string_view name) const {
  const Item* item = placement(name);
  return item ? Point{item->x, item->y} : Point{};
}

void Stage::setPosition(std::string_view name, double x, double y) {
  noteWrite(name);
  instance(name).pos = Point{x, y};
}

Point Stage::position(std::string_view name) const {
  const Instance* i = findInstance(name);
  if (i && i->pos) return *i->pos;
  return placedPosition(name);
}

void Stage::setAlpha(std::string_view name, double alpha) {
  noteWrite(name);
  instance(name).alpha = alpha;
}

double Stage::alpha(std::string_view name) const {
  const Instance* i = findInstance(name);
  return i ? i->alpha : 1.0;
}

// --- wiring and presses --------------------------------------------------------

void Stage::wire(std::string_view button, std::string_view handler, std::function<void()> fn) {
  auto& list = wiring_[std::string(button)];
  for (const auto& [name, _] : list)
    if (name == handler) return;
  list.emplace_back(std::string(handler), std::move(fn));
}

void Stage::unwire(std::string_view button, std::string_view handler) {
  auto it = wiring_.find(button);
  if (it == wiring_.end()) return;
  std::erase_if(it->second, [&](const auto& w) { return w.first == handler; });
}

std::vector<std::string> Stage::handlersOf(std::string_view button) const {
  std::vector<std::string> names;
  auto it = wiring_.find(button);
  if (it != wiring_.end())
    for (const auto& w : it->second) names.push_back(w.first);
  return names;
}

bool Stage::press(std::string_view button) {
  return pressAimed(button, entrySerial_);
}

bool Stage::pressAimed(std::string_view button, std::uint64_t serial) {
  if (serial != entrySerial_ || !places(button)) return false;
  auto it = wiring_.find(button);
  if (it == wiring_.end() || it->second.empty()) return false;
  // Copy: a handler may rewire its own button.
  auto handlers = it->second;
  bool ran = false;
  for (const auto& [name, fn] : handlers) {
    if (serial != entrySerial_) break;  // an earlier handler left the screen
    deliver(fn);
    ran = true;
  }
  return ran;
}

std::optional<std::string> Stage::hitButton(double x, double y) const {
  const auto& items = screen().items;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    bool pressable = it->kind == ItemKind::Button || it->pressable;
    if (!pressable || !isWired(it->name)) continue;
    Point p = position(it->name);
    if (x >= p.x && x < p.x + it->w && y >= p.y && y < p.y + it->h) return it->name;
  }
  return std::nullopt;
}

// --- per-frame ticks and clips ----------------------------------------------------

Stage::SubscriptionId Stage::subscribeFrame(std::string_view target, std::function<void()> fn) {
  SubscriptionId id = nextSub_++;
  subs_.emplace(id, Subscription{std::string(target), std::move(fn), scheduler_.nowMs()});
  updateTicker();
  return id;
}

void Stage::unsubscribe(SubscriptionId id) {
  subs_.erase(id);
  updateTicker();
}

std::shared_ptr<Clip> Stage::addClip(std::string_view className, double x, double y) {
  if (!layout_.clips.count(std::string(className)))
    programmingError("clip class " + std::string(className) + " is not in the library");
  auto clip = std::shared_ptr<Clip>(new Clip(std::string(className), x, y, scheduler_.nowMs()));
  clips_.push_back(clip);
  updateTicker();
  return clip;
}

std::size_t Stage::clipsOnStage() const {
  return static_cast<std::size_t>(
      std::count_if(clips_.begin(), clips_.end(), [](const auto& c) { return c->onStage(); }));
}

bool Stage::hitTest(std::string_view a, std::string_view b) const {
  auto box = [this](std::string_view name) -> std::optional<std::array<double, 4>> {
    const Item* item = placement(name);
    if (!item) return std::nullopt;
    Point p = position(name);
    return std::array<double, 4>{p.x, p.y, p.x + item->w, p.y + item->h};
  };
  auto ba = box(a), bb = box(b);
  if (!ba || !bb) return false;
  return (*ba)[0] < (*bb)[2] && (*bb)[0] < (*ba)[2] && (*ba)[1] < (*bb)[3] && (*bb)[1] < (*ba)[3];
}

void Stage::frameTick() {
  // A tick stands for its due time: whatever was made in that millisecond or
  // later (by an earlier timer of the same millisecond, or during this very
  // tick) waits for the next tick, so a new clip shows its frame 1 for a frame.
  const std::uint64_t at = tickDue_;
  tickDue_ += static_cast<std::uint64_t>(1000 / layout_.fps);
  // Clips first: each playing clip moves to its next frame and runs its script.
  auto clips = clips_;
  for (const auto& clip : clips) {
    if (!clip->playing_ || clip->bornMs_ >= at) continue;
    ++clip->frame_;
    auto script = clip->scripts_.find(clip->frame_);
    if (script != clip->scripts_.end()) deliver(script->second);
  }
  std::erase_if(clips_, [](const auto& c) { return !c->playing_ && !c->onStage_; });
  // Then the subscribers of this frame; those added meanwhile start next frame.
  std::vector<SubscriptionId> ids;
  for (const auto& [id, _] : subs_) ids.push_back(id);
  for (SubscriptionId id : ids) {
    auto it = subs_.find(id);
    if (it == subs_.end() || it->second.bornMs >= at) continue;
    auto fn = it->second.fn;
    deliver(fn);
  }
  updateTicker();
}

void Stage::updateTicker() {
  bool needed = !subs_.empty() || std::any_of(clips_.begin(), clips_.end(),
                                              [](const auto& c) { return c->playing_; });
  if (needed && !ticker_) {
    std::uint32_t period = static_cast<std::uint32_t>(1000 / layout_.fps);
    ticker_ = scheduler_.create(period, 0, [this] { frameTick(); });
    scheduler_.start(*ticker_);
    tickDue_ = scheduler_.nowMs() + period;
  } else if (!needed && ticker_) {
    scheduler_.destroy(*ticker_);
    ticker_.reset();
  }
}

}  // namespace dd
