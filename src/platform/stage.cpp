/*
 * Plays a timeline of laid-out screens: a named instance keeps one text, opacity, position and set
 * of handlers across frames, while the layout says where each frame places it. Timers, ticks and
 * presses run through deliver(), and a go-to made inside one waits in pending_ until the outermost
 * has returned; settle() then enters the frame and runs its set-up. runDue() drives time, and a
 * beat from the scheduler advances clips first, then frame subscribers. A set-up has to be
 * registered before its frame is entered, so frame 1's comes before start().
 */
#include "platform/stage.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "platform/hit_areas.h"

namespace dd {

namespace {
// Static because text() returns a reference, which must outlive the call even for an unknown name.
const std::string kNoText;
// What screen_ points at until a frame is entered, so the pointer is not null before start().
const FrameLayout kNoScreen;

// Does not return, so callers go on to use the slot or label they checked without an error path.
[[noreturn]] void programmingError(const std::string& what) {
  std::fprintf(stderr, "stage: %s\n", what.c_str());
  std::abort();
}
}  // namespace

// Indexes the layout once, so later lookups go by number. screen_ and each instance's `first`
// point into layout_, whose frames must therefore stay put while the stage lives. The frame period
// is cut to whole milliseconds: 12 frames a second give 83.
Stage::Stage(const Layout& layout, Scheduler& scheduler)
    : layout_(layout),
      scheduler_(scheduler),
      asEvent_([this](TimerId, const std::function<void()>& fn) { deliver(fn); }),
      framePeriod_(static_cast<std::uint32_t>(1000 / layout.fps)),
      screen_(&kNoScreen) {
  const auto& frames = layout_.frames;
  setups_.resize(frames.size());
  for (std::size_t slot = 0; slot < frames.size(); ++slot) {
    const FrameLayout& f = frames[slot];
    // A negative frame number cannot be reached by a go-to, and its items create no instances.
    if (f.frame < 0) continue;
    auto n = static_cast<std::size_t>(f.frame);
    // Numbers the layout skips stay -1: frames 1 and 5 alone give -1, 0, -1, -1, -1, 1.
    if (n >= slotOfFrame_.size()) slotOfFrame_.resize(n + 1, -1);
    // When two slots carry the same frame number, the first one is kept.
    if (slotOfFrame_[n] < 0) slotOfFrame_[n] = static_cast<int>(slot);
    if (!f.label.empty()) frameOfLabel_.emplace(f.label, f.frame);
    for (std::size_t k = 0; k < f.items.size(); ++k) {
      const Item& item = f.items[k];
      if (item.name.empty()) continue;
      // Every named instance starts with the text and opacity of its first placement.
      Instance& i = instance(item.name);
      if (!i.first) {
        i.first = &item;
        i.text = item.kind == ItemKind::Text ? item.text : "";
        i.alpha = item.alpha;
      }
      // A name placed twice on one frame is represented by its earliest item there.
      if (i.itemOn[slot] < 0) i.itemOn[slot] = static_cast<std::int32_t>(k);
    }
  }
}

// The caller has checked that the name is new. The index from byName_ must equal the position in
// instances_, because lookups use it as such, so entries are added to both together.
Stage::Instance& Stage::addInstance(std::string_view name) {
  Instance& i = instances_.emplace_back();
  i.index = byName_.add(name);
  i.itemOn.assign(layout_.frames.size(), -1);
  return i;
}

// Gives -1 for a negative number, one past the last frame, or a gap in the numbering.
int Stage::slotOf(int frame) const {
  if (frame < 0 || static_cast<std::size_t>(frame) >= slotOfFrame_.size()) return -1;
  return slotOfFrame_[static_cast<std::size_t>(frame)];
}

// --- timeline -------------------------------------------------------------

void Stage::registerSetup(int frame, Setup setup) {
  int slot = slotOf(frame);
  if (slot < 0)
    programmingError("set-up for frame " + std::to_string(frame) + " outside the layout");
  // Registering again for the same frame replaces the earlier set-up.
  setups_[static_cast<std::size_t>(slot)] = std::move(setup);
}

// Inside a running event this only notes the wish, so the rest of the handler still sees the old
// screen, and a later go-to in the same event overrides an earlier one.
void Stage::gotoFrame(int frame) {
  // Checked before it is stored, since settle() indexes with the slot unchecked.
  if (slotOf(frame) < 0)
    programmingError("go-to frame " + std::to_string(frame) + " outside the timeline");
  pending_ = frame;
  if (depth_ == 0) settle();
}

void Stage::gotoLabel(std::string_view label) {
  auto it = frameOfLabel_.find(std::string(label));
  if (it == frameOfLabel_.end()) programmingError("go-to unknown label " + std::string(label));
  gotoFrame(it->second);
}

const std::string& Stage::label() const {
  return screen().label;
}

// A loop rather than recursion: if the set-up of frame 1 asks for 2 and then 3, frame 3 is entered
// next and 2 is skipped.
void Stage::settle() {
  while (pending_) {
    frame_ = *pending_;
    // Cleared before the set-up runs, so that a go-to found afterwards is the set-up's own.
    pending_.reset();
    slot_ = slotOf(frame_);
    screen_ = &layout_.frames[static_cast<std::size_t>(slot_)];
    playing_ = true;
    // Grows even when the same frame is entered again, so a press aimed before the re-entry no
    // longer counts.
    ++entrySerial_;
    screenRevision_ = shownChange();
    const Setup& setup = setups_[static_cast<std::size_t>(slot_)];
    if (!setup) continue;
    // Keeps a go-to in the set-up from calling settle() inside this one.
    ++depth_;
    setup();
    --depth_;
  }
}

// Nested calls leave the frame change to the outermost one. Between two callbacks of a tick run by
// runDue() the depth is back to 0, so a go-to from one clip's script takes effect before the next
// clip moves.
void Stage::deliver(const std::function<void()>& fn) {
  ++depth_;
  fn();
  --depth_;
  if (depth_ == 0 && pending_) settle();
}

void Stage::start() {
  gotoFrame(1);
}

void Stage::runDue(std::uint64_t now) {
  // The frame tick delivers each of its callbacks as an event of its own.
  for (;;) {
    switch (scheduler_.fireOneDue(now, asEvent_)) {
      case Scheduler::Fired::Nothing:
        return;
      case Scheduler::Fired::Beat:
        // The tick gets the beat's due time, not `now`, as births are compared with it.
        frameTick(scheduler_.firedBeatDue());
        break;
      case Scheduler::Fired::Timer:
        break;
    }
  }
}

// --- instances --------------------------------------------------------------

Stage::Instance& Stage::instance(std::string_view name) {
  // A name the layout lacks gets an instance here on first use, with no placement; findInstance()
  // adds nothing.
  std::uint32_t k = byName_.find(name);
  return k == NameIndex::kNone ? addInstance(name) : instances_[k];
}

const Stage::Instance* Stage::findInstance(std::string_view name) const {
  std::uint32_t k = byName_.find(name);
  return k == NameIndex::kNone ? nullptr : &instances_[k];
}

bool Stage::placesHere(const Instance& i) const {
  return slot_ >= 0 && i.itemOn[static_cast<std::size_t>(slot_)] >= 0;
}

bool Stage::places(std::string_view name) const {
  const Instance* i = findInstance(name);
  return i && placesHere(*i);
}

// A write to something the current screen does not place is still carried out, and the value is
// there when a later screen places it.
Stage::Instance& Stage::written(Instance& i) {
  if (!placesHere(i)) {
    // The check needs each stray name once, not a record of every write.
    ++strayWrites_;
    if (!i.strayNoted) strays_.push_back(byName_.name(i.index));
    i.strayNoted = true;
  }
  return i;
}

inline void Stage::writeText(Instance& i, std::string_view text) {
  if (i.text == text) return;
  i.text.assign(text);
  changed(i);
}

void Stage::setText(std::string_view name, std::string_view text) {
  writeText(written(name), text);
}

// Skips the name lookup; the index is not checked, so the ref must come from this stage.
void Stage::setText(InstanceRef ref, std::string_view text) {
  writeText(written(instances_[ref.index]), text);
}

const std::string& Stage::text(std::string_view name) const {
  const Instance* i = findInstance(name);
  return i ? i->text : kNoText;
}

// Off the current screen the first placement in the layout stands in; null for a name the layout
// never places.
const Item* Stage::placement(const Instance& i) const {
  if (placesHere(i))
    return &screen_->items[static_cast<std::size_t>(i.itemOn[static_cast<std::size_t>(slot_)])];
  return i.first;
}

// The layout's own place, ignoring any setPosition(); position() takes that into account.
Point Stage::placedPosition(std::string_view name) const {
  const Instance* i = findInstance(name);
  const Item* item = i ? placement(*i) : nullptr;
  return item ? Point{item->x, item->y} : Point{};
}

void Stage::setPosition(std::string_view name, double x, double y) {
  Instance& i = written(name);
  // Where the instance already shows (its own place, else its placement) is no change.
  const Point was = positionOf(i);
  // Stored even if nothing moves, because a set position overrides the layout on other frames too.
  // Set to (10, 20) where it already lies there, an instance stays at (10, 20) on a frame that
  // places it at (30, 20).
  i.pos = Point{x, y};
  if (was.x == x && was.y == y) return;
  changed(i);
  i.placeRevision = i.revision;
}

Point Stage::positionOf(const Instance& i) const {
  if (i.pos) return *i.pos;
  const Item* item = placement(i);
  return item ? Point{item->x, item->y} : Point{};
}

Point Stage::position(std::string_view name) const {
  const Instance* i = findInstance(name);
  return i ? positionOf(*i) : Point{};
}

void Stage::setAlpha(std::string_view name, double alpha) {
  Instance& i = written(name);
  if (i.alpha == alpha) return;
  i.alpha = alpha;
  changed(i);
}

Stage::Revision Stage::revisionOf(std::string_view name) const {
  const Instance* i = findInstance(name);
  return i ? i->revision : 0;
}

Stage::Revision Stage::placeRevisionOf(std::string_view name) const {
  const Instance* i = findInstance(name);
  return i ? i->placeRevision : 0;
}

double Stage::alpha(std::string_view name) const {
  const Instance* i = findInstance(name);
  return i ? i->alpha : 1.0;
}

// --- wiring and presses --------------------------------------------------------

void Stage::wire(std::string_view button, std::string_view handler, std::function<void()> fn) {
  Instance& i = instance(button);
  Wiring& wiring = i.wiring;
  // A handler name already wired keeps its old function and the new one is dropped; unwire it
  // first to replace it.
  if (std::any_of(wiring.begin(), wiring.end(), [&](const auto& w) { return w.first == handler; }))
    return;
  wiring.emplace_back(std::string(handler), std::move(fn));
  // A button shows whether it is wired, not to how many handlers.
  if (wiring.size() == 1) changed(i);
}

void Stage::unwire(std::string_view button, std::string_view handler) {
  std::uint32_t k = byName_.find(button);
  if (k == NameIndex::kNone) return;
  Instance& i = instances_[k];
  if (std::erase_if(i.wiring, [&](const auto& w) { return w.first == handler; }) &&
      i.wiring.empty())
    changed(i);
}

std::vector<std::string> Stage::handlersOf(std::string_view button) const {
  std::vector<std::string> names;
  if (const Instance* i = findInstance(button))
    for (const auto& w : i->wiring) names.push_back(w.first);
  return names;
}

bool Stage::isWired(std::string_view button) const {
  const Instance* i = findInstance(button);
  return i && !i->wiring.empty();
}

bool Stage::isWiredTo(std::string_view button, std::string_view handler) const {
  const Instance* i = findInstance(button);
  return i && std::any_of(i->wiring.begin(), i->wiring.end(),
                          [&](const auto& w) { return w.first == handler; });
}

bool Stage::press(std::string_view button) {
  return pressAimed(button, entrySerial_);
}

// The serial is the entrySerial_ at the time of aiming. True means that at least one handler ran.
bool Stage::pressAimed(std::string_view button, std::uint64_t serial) {
  if (serial != entrySerial_) return false;
  const Instance* found = findInstance(button);
  if (!found) return false;
  const Instance& i = *found;
  if (!placesHere(i) || i.wiring.empty()) return false;
  // Copy: a handler may rewire its own button. Most buttons have one handler.
  if (i.wiring.size() == 1) {
    const std::function<void()> fn = i.wiring.front().second;
    deliver(fn);
    return true;
  }
  Wiring handlers = i.wiring;
  bool ran = false;
  for (const auto& [name, fn] : handlers) {
    // If the first of two handlers goes to another frame, its deliver() raises the serial from,
    // say, 7 to 8 and the second is skipped. Within an outer event the go-to is still pending, so
    // both run.
    if (serial != entrySerial_) break;  // an earlier handler left the screen
    deliver(fn);
    ran = true;
  }
  return ran;
}

std::optional<std::string> Stage::hitButton(double x, double y) const {
  std::vector<const Item*> pressables;
  std::vector<Box> boxes;
  for (const Item& item : screen().items) {
    bool pressable = item.kind == ItemKind::Button || item.pressable;
    if (!pressable || !isWired(item.name)) continue;
    // Tested where the button shows now; the two lists grow in step, so the index of the hit box
    // also finds its item.
    Point p = position(item.name);
    pressables.push_back(&item);
    boxes.push_back({p.x, p.y, item.w, item.h});
  }
  auto hit = boxAt(boxes, x, y);
  if (!hit) return std::nullopt;
  return pressables[*hit]->name;
}

// --- per-frame ticks and clips ----------------------------------------------------

Stage::SubscriptionId Stage::subscribeFrame(std::function<void()> fn) {
  SubscriptionId id = nextSub_++;
  // Held by pointer so that a subscription stays in place while its own handler adds others and
  // the list grows.
  subs_.push_back(
      std::unique_ptr<Subscription>(new Subscription{id, std::move(fn), scheduler_.nowMs()}));
  ++liveSubs_;
  updateTicker();
  return id;
}

void Stage::unsubscribe(SubscriptionId id) {
  // Ids grow with each subscription, so the list is in id order.
  auto it = std::lower_bound(subs_.begin(), subs_.end(), id,
                             [](const auto& sub, SubscriptionId key) { return sub->id < key; });
  // An unknown or already ended id is ignored, so the live count drops once per subscription.
  if (it == subs_.end() || (*it)->id != id || !(*it)->live) return;
  (*it)->live = false;
  --liveSubs_;
  // During a tick the handler may be running; the tick clears it away afterwards.
  if (!ticking_) subs_.erase(it);
  updateTicker();
}

std::shared_ptr<Clip> Stage::addClip(std::string_view className, double x, double y) {
  if (!layout_.clips.count(std::string(className)))
    programmingError("clip class " + std::string(className) + " is not in the library");
  // Comes before the clip is built, which is handed clipsRevision_ as it stands after this call.
  clipsChanged();
  auto clip = std::shared_ptr<Clip>(
      new Clip(*this, clipsRevision_, std::string(className), x, y, scheduler_.nowMs()));
  clips_.push_back(clip);
  updateTicker();
  return clip;
}

std::size_t Stage::clipsOnStage() const {
  return static_cast<std::size_t>(
      std::count_if(clips_.begin(), clips_.end(), [](const auto& c) { return c->onStage(); }));
}

// Boxes that merely touch do not hit: one from 0 to 10 and one from 10 to 20 fail the strict 10 <
// 10. An instance without a placement has no size and hits nothing.
bool Stage::hitTest(std::string_view a, std::string_view b) const {
  auto box = [this](std::string_view name) -> std::optional<std::array<double, 4>> {
    const Instance* i = findInstance(name);
    const Item* item = i ? placement(*i) : nullptr;
    if (!item) return std::nullopt;
    Point p = i->pos ? *i->pos : Point{item->x, item->y};
    return std::array<double, 4>{p.x, p.y, p.x + item->w, p.y + item->h};
  };
  auto ba = box(a), bb = box(b);
  if (!ba || !bb) return false;
  return (*ba)[0] < (*bb)[2] && (*bb)[0] < (*ba)[2] && (*ba)[1] < (*bb)[3] && (*bb)[1] < (*ba)[3];
}

void Stage::frameTick(std::uint64_t at) {
  // A tick stands for its due time: whatever was made in that millisecond or
  // later (by an earlier timer of the same millisecond, or during this very
  // tick) waits for the next tick, so a new clip shows its frame 1 for a frame.
  ticking_ = true;
  // Clips first: each playing clip moves to its next frame and runs its script.
  // Clips made meanwhile are appended and wait anyway; none leaves the list here.
  for (std::size_t k = 0, n = clips_.size(); k < n; ++k) {
    Clip& clip = *clips_[k];
    // With a tick due at 1000, a clip born at 999 moves and one born at 1000 waits.
    if (!clip.playing_ || clip.bornMs_ >= at) continue;
    ++clip.frame_;
    if (clip.onStage_) clipsChanged();
    auto script = clip.scripts_.find(clip.frame_);
    if (script != clip.scripts_.end()) deliver(script->second);
  }
  // Both must hold: a stopped clip still on stage is kept, as is a playing one off it.
  std::erase_if(clips_, [](const auto& c) { return !c->playing_ && !c->onStage_; });
  // Then the subscribers of this frame; those added meanwhile start next frame.
  for (std::size_t k = 0, n = subs_.size(); k < n; ++k) {
    Subscription& sub = *subs_[k];
    // An earlier callback of this tick may have ended this subscription, which then stays in the
    // list, not live, until the sweep below.
    if (!sub.live || sub.bornMs >= at) continue;
    deliver(sub.fn);
  }
  ticking_ = false;
  if (subs_.size() != liveSubs_) std::erase_if(subs_, [](const auto& sub) { return !sub->live; });
  updateTicker();
}

// Runs the beat just while a subscriber or playing clip needs it. A beat already running is left
// alone, so a new subscriber does not shift its rhythm.
void Stage::updateTicker() {
  bool needed = liveSubs_ != 0 || std::any_of(clips_.begin(), clips_.end(),
                                              [](const auto& c) { return c->playing_; });
  if (needed && !scheduler_.beatRunning()) {
    scheduler_.startBeat(framePeriod_);
  } else if (!needed && scheduler_.beatRunning()) {
    scheduler_.stopBeat();
  }
}

}  // namespace dd
