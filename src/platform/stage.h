// The stage model shared by both backends: one timeline of frames with set-ups,
// named instances, button wiring, per-frame ticks and clips.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/layout.h"
#include "platform/name_index.h"
#include "platform/scheduler.h"

namespace dd {

class Stage;

// A clip made from a library class: frames of its own, numbered from 1, that
// advance once per stage frame from its creation, with scripts on chosen frames.
class Clip {
 public:
  const std::string& className() const { return className_; }
  int currentFrame() const { return frame_; }
  double x() const { return x_; }
  double y() const { return y_; }
  bool onStage() const { return onStage_; }
  bool playing() const { return playing_; }
  // Tells this clip from every other the stage has made, live or gone.
  std::uint64_t serial() const { return serial_; }

  // Runs `script` when the clip reaches `frame` (2 or later).
  void onFrame(int frame, std::function<void()> script) { scripts_[frame] = std::move(script); }
  void removeFromStage();
  void stop() { playing_ = false; }

 private:
  friend class Stage;
  Clip(Stage& stage, std::uint64_t serial, std::string className, double x, double y,
       std::uint64_t bornMs)
      : stage_(&stage),
        serial_(serial),
        className_(std::move(className)),
        x_(x),
        y_(y),
        bornMs_(bornMs) {}
  Stage* stage_;
  std::uint64_t serial_;
  std::string className_;
  double x_, y_;
  std::uint64_t bornMs_;  // frame 1 stays on the stage until the first tick after this
  int frame_ = 1;
  bool onStage_ = true;
  bool playing_ = true;
  std::map<int, std::function<void()>> scripts_;
};

struct Point {
  double x = 0, y = 0;
};

class Stage {
 public:
  using Setup = std::function<void()>;
  using SubscriptionId = std::uint64_t;

  Stage(const Layout& layout, Scheduler& scheduler);

  const Layout& layout() const { return layout_; }

  // --- timeline ---------------------------------------------------------
  void registerSetup(int frame, Setup setup);
  // Go-tos are deferred: the target's set-up runs as soon as the current
  // callback returns, before the next event. The frame must be in the layout.
  void gotoFrame(int frame);
  void gotoLabel(std::string_view label);
  void stop() { playing_ = false; }
  bool playing() const { return playing_; }
  int frame() const { return frame_; }
  const std::string& label() const;
  const FrameLayout& screen() const { return *screen_; }
  // Counts arrivals; a press aimed at an earlier arrival is dropped.
  std::uint64_t entrySerial() const { return entrySerial_; }

  // --- instances --------------------------------------------------------
  // A name looked up once, for a text written on every frame tick.
  struct InstanceRef {
    std::uint32_t index;
  };
  InstanceRef resolve(std::string_view name) { return {instance(name).index}; }
  // A text is copied only when it differs from the one shown.
  void setText(std::string_view name, std::string_view text);
  void setText(InstanceRef ref, std::string_view text);
  const std::string& text(std::string_view name) const;
  void setPosition(std::string_view name, double x, double y);
  Point position(std::string_view name) const;
  // Where the layout places the instance on the current screen (or its first placement).
  Point placedPosition(std::string_view name) const;
  void setAlpha(std::string_view name, double alpha);
  double alpha(std::string_view name) const;
  bool places(std::string_view name) const;

  // --- what changed ----------------------------------------------------------
  // Every write that changes an instance, the clips or the screen takes the next
  // revision of the stage; the same value written again takes none. A renderer notes
  // revision() when it draws and later asks which of them are newer than that.
  using Revision = std::uint64_t;
  // The last change of what the current screen shows: a write to an instance it does
  // not place counts only for that instance.
  Revision revision() const { return shownRevision_; }
  // The last change of the instance's text, place, opacity or wired state (0: none).
  Revision revisionOf(InstanceRef ref) const { return instances_[ref.index].revision; }
  Revision revisionOf(std::string_view name) const;
  // The last change of the instance's place alone.
  Revision placeRevisionOf(std::string_view name) const;
  // The last arrival on a screen, and the last change of the clips on stage.
  Revision screenRevision() const { return screenRevision_; }
  Revision clipsRevision() const { return clipsRevision_; }
  // Writes to names the current screen does not place: how many, and each name once.
  std::uint64_t strayWrites() const { return strayWrites_; }
  const std::vector<std::string>& strayNames() const { return strays_; }

  // --- wiring and presses ------------------------------------------------
  // Idempotent: wiring a button again to the same handler name leaves one wiring.
  void wire(std::string_view button, std::string_view handler, std::function<void()> fn);
  void unwire(std::string_view button, std::string_view handler);
  std::vector<std::string> handlersOf(std::string_view button) const;
  bool isWired(std::string_view button) const;
  bool isWiredTo(std::string_view button, std::string_view handler) const;
  // Delivers a press to the current screen: nothing unless the screen places
  // the button and it is wired. Returns whether a handler ran.
  bool press(std::string_view button);
  // A press aimed at the screen of the given arrival; dropped if it was left.
  bool pressAimed(std::string_view button, std::uint64_t serial);
  // The wired pressable instance of the current screen that a tap at a point
  // presses: the topmost under it, or the nearer across a narrow gap (hit_areas.h).
  std::optional<std::string> hitButton(double x, double y) const;

  // --- per-frame ticks and clips -------------------------------------------
  // Runs `fn` on every frame tick, from the first tick after this, until unsubscribed.
  SubscriptionId subscribeFrame(std::function<void()> fn);
  void unsubscribe(SubscriptionId id);
  std::size_t liveSubscriptions() const { return liveSubs_; }
  std::shared_ptr<Clip> addClip(std::string_view className, double x, double y);
  std::size_t clipsOnStage() const;
  const std::vector<std::shared_ptr<Clip>>& clips() const { return clips_; }
  // Bounding-box overlap of two placed instances, by their layout sizes and current
  // positions; false when the layout places either nowhere.
  bool hitTest(std::string_view a, std::string_view b) const;

  // --- driving --------------------------------------------------------------
  // Runs `fn` as one event, then the set-ups of the go-tos it issued.
  void deliver(const std::function<void()>& fn);
  // Starts the run at frame 1.
  void start();
  // Runs every timer and frame tick due up to and including `now`.
  void runDue(std::uint64_t now);
  std::optional<std::uint64_t> nextWake() const { return scheduler_.nextDue(); }

 private:
  friend class Clip;
  using Wiring = std::vector<std::pair<std::string, std::function<void()>>>;
  // Every name the stage has heard of: the layout's named items first, then any other
  // name written or wired. `itemOn` holds, per frame of the layout (by its place in
  // the layout), the index of the item that places the instance there, or -1.
  struct Instance {
    std::uint32_t index;  // its place in instances_ and in byName_
    std::string text;
    std::optional<Point> pos;
    double alpha = 1.0;
    Revision revision = 0, placeRevision = 0;
    std::vector<std::int32_t> itemOn;
    const Item* first = nullptr;  // its first placement in the layout
    bool strayNoted = false;
    Wiring wiring;
  };
  struct Subscription {
    SubscriptionId id;
    std::function<void()> fn;
    std::uint64_t bornMs;  // first runs on the first tick after this
    bool live = true;
  };

  Instance& instance(std::string_view name);
  const Instance* findInstance(std::string_view name) const;
  Instance& addInstance(std::string_view name);
  // The item that places the instance on the current screen, else its first placement.
  const Item* placement(const Instance& i) const;
  Point positionOf(const Instance& i) const;
  bool placesHere(const Instance& i) const;
  // Finds or makes the instance and counts the write if the screen does not place it.
  Instance& written(std::string_view name) { return written(instance(name)); }
  Instance& written(Instance& i);
  void writeText(Instance& i, std::string_view text);
  int slotOf(int frame) const;
  Revision nextRevision() { return ++revision_; }
  Revision shownChange() { return shownRevision_ = nextRevision(); }
  void changed(Instance& i) { i.revision = placesHere(i) ? shownChange() : nextRevision(); }
  void clipsChanged() { clipsRevision_ = shownChange(); }
  void settle();
  // The frame tick that stands for the time `at`.
  void frameTick(std::uint64_t at);
  void updateTicker();

  const Layout& layout_;
  Scheduler& scheduler_;
  const std::function<void(TimerId, const std::function<void()>&)> asEvent_;
  const std::uint32_t framePeriod_;
  std::vector<int> slotOfFrame_;  // frame number -> its place in layout_.frames, or -1
  std::unordered_map<std::string, int> frameOfLabel_;
  std::vector<Setup> setups_;  // by the frame's place in the layout
  std::vector<Instance> instances_;
  NameIndex byName_;                                 // name -> its place in instances_
  std::vector<std::unique_ptr<Subscription>> subs_;  // in order of subscription
  std::size_t liveSubs_ = 0;
  bool ticking_ = false;
  SubscriptionId nextSub_ = 1;
  std::vector<std::shared_ptr<Clip>> clips_;  // playing clips, in order of creation
  std::vector<std::string> strays_;
  std::uint64_t strayWrites_ = 0;
  std::optional<int> pending_;
  int frame_ = 0;
  int slot_ = -1;  // the current frame's place in the layout
  const FrameLayout* screen_;
  bool playing_ = false;
  int depth_ = 0;
  std::uint64_t entrySerial_ = 0;
  Revision revision_ = 0, shownRevision_ = 0, screenRevision_ = 0, clipsRevision_ = 0;
};

inline void Clip::removeFromStage() {
  if (onStage_) stage_->clipsChanged();
  onStage_ = false;
}

}  // namespace dd
