/*
 * Runs a small three-screen layout on the headless backend and checks how the stage changes
 * screens, delivers presses, ticks frames and clips, and numbers its changes. The fixture's
 * set-ups and handlers write to one log, so the order of its entries shows what ran before what.
 * Starting the stage enters frame 1, whose set-up goes straight on to frame 2, so each test begins
 * on frame 2 with "setup2" already logged. Tests that look only at later events clear the log
 * first.
 */
#include "platform/stage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace dd {
namespace {

// Buttons are 100 x 40, so on frame 2 "go" covers x 0-100 and "twice" x 200-300, with a gap
// between them that the hit test uses.
Item button(const std::string& name, double x = 0, double y = 0) {
  Item it;
  it.name = name;
  it.kind = ItemKind::Button;
  it.x = x;
  it.y = y;
  it.w = 100;
  it.h = 40;
  return it;
}

Item picture(const std::string& name, double x, double y, double w, double h) {
  Item it;
  it.name = name;
  it.kind = ItemKind::Picture;
  it.x = x;
  it.y = y;
  it.w = w;
  it.h = h;
  return it;
}

// Three screens: 1 start, 2 with buttons "go" and "twice", 3 with "go" and a picture.
Layout tinyLayout() {
  Layout layout;
  auto add = [&](int frame, std::string label, std::vector<Item> items) {
    FrameLayout f;
    f.frame = frame;
    f.label = std::move(label);
    for (auto& it : items) {
      // The size before the push is the index the item is about to get, so this line must come
      // before the push_back.
      f.byName.emplace(it.name, f.items.size());
      f.items.push_back(it);
    }
    layout.frames.push_back(std::move(f));
  };
  add(1, "", {});
  add(2, "two", {button("go"), button("twice", 200, 0)});
  // The bill spans x 0-50, y 100-120 and the stop x 40-50, y 110-120, so they overlap as placed.
  add(3, "three",
      {button("go"), picture("bill", 0, 100, 50, 20), picture("stop", 40, 110, 10, 10)});
  layout.clips["spark"] = ClipClass{"spark", 10, 10, 5, {}};
  return layout;
}

struct StageTest : ::testing::Test {
  // Members are built in the order declared, so the layout must stand before the backend that is
  // made from it.
  Layout layout = tinyLayout();
  headless::Backend b{layout};
  std::vector<std::string> log;
  int entries2 = 0;

  void SetUp() override {
    b.stage.registerSetup(1, [this] { b.stage.gotoFrame(2); });
    b.stage.registerSetup(2, [this] {
      ++entries2;
      log.push_back("setup2");
      // Runs again at each entry to the frame, so wiring the same handler name twice must not add
      // a second handler.
      b.stage.wire("twice", "twiceHandler", [this] { log.push_back("twice"); });
      b.stage.wire("go", "goTo3", [this] {
        // The go-to comes before the log line on purpose: "after go-to" ahead of "setup3" shows
        // that the change waited for the handler to end.
        b.stage.gotoLabel("three");
        log.push_back("after go-to");
      });
    });
    b.stage.registerSetup(3, [this] { log.push_back("setup3"); });
    // Comes last because starting runs the set-ups of frames 1 and 2 at once, so they must be
    // registered by then.
    b.stage.start();
  }
};

TEST_F(StageTest, StartChainsThroughSetUpsInOneEvent) {
  EXPECT_EQ(b.stage.frame(), 2);
  EXPECT_EQ(entries2, 1);
}

TEST_F(StageTest, GoToIsDeferredUntilTheHandlerReturns) {
  b.stage.press("go");
  EXPECT_EQ(log, (std::vector<std::string>{"setup2", "after go-to", "setup3"}));
  EXPECT_EQ(b.stage.label(), "three");
}

TEST_F(StageTest, WiringIsIdempotentAcrossEntries) {
  for (int i = 0; i < 5; ++i) b.stage.gotoFrame(2);
  // One entry from the start and five from the loop: a go-to to the frame already shown enters it
  // again and runs its set-up.
  EXPECT_EQ(entries2, 6);
  log.clear();
  b.stage.press("twice");
  EXPECT_EQ(log, (std::vector<std::string>{"twice"}));
  EXPECT_EQ(b.stage.handlersOf("twice"), (std::vector<std::string>{"twiceHandler"}));
}

// A button keeps a set of handlers keyed by name: a press runs each once, in the order wired
// (not by name), until one leaves the screen.
TEST_F(StageTest, APressRunsEachHandlerOfItsButtonOnceInWiringOrder) {
  b.stage.wire("twice", "alsoTwice", [this] { log.push_back("also twice"); });
  b.stage.wire("twice", "twiceHandler", [this] { log.push_back("rewired"); });  // already there
  log.clear();
  EXPECT_TRUE(b.stage.press("twice"));
  // The handler first wired under "twiceHandler" stays, so "twice" is logged and "rewired" is not.
  EXPECT_EQ(log, (std::vector<std::string>{"twice", "also twice"}));

  b.stage.wire("go", "afterGoTo3", [this] { log.push_back("ran on the next screen"); });
  log.clear();
  EXPECT_TRUE(b.stage.press("go"));
  // The first handler asks for frame 3, so "afterGoTo3" is skipped although it is wired to the
  // same button.
  EXPECT_EQ(log, (std::vector<std::string>{"after go-to", "setup3"}));
}

TEST_F(StageTest, PressesReachOnlyWiredButtonsOfTheCurrentScreen) {
  b.stage.gotoFrame(3);
  log.clear();
  EXPECT_FALSE(b.stage.press("twice"));  // wired, but not placed on frame 3
  EXPECT_FALSE(b.stage.press("nothing"));
  EXPECT_TRUE(log.empty());
}

TEST_F(StageTest, PressAimedAtAScreenSinceLeftIsDropped) {
  // The serial stands for this one entry to the screen, not for its frame number or its buttons.
  std::uint64_t aimedAt = b.stage.entrySerial();
  EXPECT_TRUE(b.stage.pressAimed("go", aimedAt));  // leaves for frame 3
  // A second tap queued before the screen changed: "go" is placed on frame 3 too.
  b.stage.wire("go", "again", [this] { log.push_back("acted twice"); });
  // The button is both placed and wired on frame 3, so only the outdated serial can turn this
  // press away.
  EXPECT_FALSE(b.stage.pressAimed("go", aimedAt));
  EXPECT_EQ(std::count(log.begin(), log.end(), "acted twice"), 0);
}

TEST_F(StageTest, HitButtonFindsTheWiredButtonUnderAPoint) {
  EXPECT_EQ(b.stage.hitButton(250, 20).value_or(""), "twice");
  EXPECT_FALSE(b.stage.hitButton(150, 20).has_value());
  EXPECT_FALSE(b.stage.hitButton(50, 300).has_value());
}

TEST_F(StageTest, InstancesKeepTheirStateAcrossScreensAndCountStrayWrites) {
  b.stage.gotoFrame(3);
  b.stage.setPosition("bill", 1000, 100);
  b.stage.setAlpha("bill", 0.0);
  b.stage.gotoFrame(2);
  // The bill is not on frame 2, but a write to it is no stray, as the layout places it on frame 3.
  // The name "typoDisplay" is placed nowhere and counts.
  EXPECT_EQ(b.stage.strayWrites(), 0u);
  b.stage.setText("typoDisplay", "x");
  EXPECT_EQ(b.stage.strayWrites(), 1u);
  b.stage.gotoFrame(3);
  EXPECT_EQ(b.stage.position("bill").x, 1000);
  EXPECT_EQ(b.stage.alpha("bill"), 0.0);
  // The placed position stays the layout's 0, whatever the instance has been moved to.
  EXPECT_EQ(b.stage.placedPosition("bill").x, 0);
}

TEST_F(StageTest, ManyStrayWritesOfOneNameKeepOneRecord) {
  for (int k = 0; k < 100000; ++k) b.stage.setText("typoDisplay", std::to_string(k));
  b.stage.setAlpha("typoDisplay", 0.5);
  // The 100000 texts and the one opacity are all counted, but the name is kept once, so repeated
  // stray writes do not grow the list.
  EXPECT_EQ(b.stage.strayWrites(), 100001u);
  EXPECT_EQ(b.stage.strayNames(), std::vector<std::string>{"typoDisplay"});
}

TEST_F(StageTest, HitTestUsesCurrentPositions) {
  b.stage.gotoFrame(3);
  EXPECT_TRUE(b.stage.hitTest("bill", "stop"));
  // From x 100 the bill spans 100-150, clear of the stop at 40-50.
  b.stage.setPosition("bill", 100, 100);
  EXPECT_FALSE(b.stage.hitTest("bill", "stop"));
}

TEST_F(StageTest, FrameTicksRunOnlyWhileSomethingSubscribes) {
  EXPECT_FALSE(b.stage.nextWake().has_value());
  int ticks = 0;
  Stage::SubscriptionId id = 0;
  // The handler captures id by reference because it needs the value that subscribeFrame returns
  // only after taking the handler.
  id = b.stage.subscribeFrame([&] {
    if (++ticks == 3) b.stage.unsubscribe(id);  // unsubscribing during a tick is safe
  });
  b.advance(1000);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(b.stage.nextWake().has_value());
  // The ticker's own timer must be gone as well, or an idle stage would go on waking.
  EXPECT_EQ(b.scheduler.liveTimers(), 0u);
}

TEST_F(StageTest, ClipRunsItsFrameScriptsAndItsGoToSettlesAfterTheScript) {
  auto clip = b.stage.addClip("spark", 10, 10);
  std::vector<int> seen;
  clip->onFrame(3, [&] { seen.push_back(clip->currentFrame()); });
  clip->onFrame(5, [&] {
    // The screen change waits for the end of the script, so the clip can still be removed, stopped
    // even after its removal, and logged before "setup3".
    b.stage.gotoFrame(3);
    clip->removeFromStage();
    clip->stop();
    log.push_back("clip done");
  });
  b.advance(1000);
  EXPECT_EQ(seen, (std::vector<int>{3}));
  // Without this check a shorter log would make the unsigned size() - 2 wrap round to a huge
  // index.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "clip done");
  EXPECT_EQ(log.back(), "setup3");
  EXPECT_EQ(b.stage.clipsOnStage(), 0u);
  EXPECT_TRUE(b.stage.clips().empty());
  EXPECT_FALSE(b.stage.nextWake().has_value());
}

// A timer that falls due in the millisecond of a frame tick fires first; what it makes
// belongs to the next tick.
TEST_F(StageTest, AClipMadeInTheMillisecondOfATickShowsFrameOneUntilTheNextTick) {
  int ticks = 0;
  b.stage.subscribeFrame([&] { ++ticks; });  // the ticker beats at 40, 80, ...
  std::shared_ptr<Clip> clip;
  // Scheduled at time 0 for 80, while the ticker re-arms for 80 only at its beat at 40. The timer
  // is therefore first in line when both fall due.
  TimerId timer = b.scheduler.create(80, 1, [&] { clip = b.stage.addClip("spark", 0, 0); });
  b.scheduler.start(timer);
  b.advance(80);
  ASSERT_TRUE(clip);
  EXPECT_EQ(ticks, 2);  // the tick at 80 ran, after the timer
  EXPECT_EQ(clip->currentFrame(), 1);
  b.advance(39);
  EXPECT_EQ(clip->currentFrame(), 1);
  b.advance(1);
  EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(StageTest, AHandlerAttachedDuringATickFirstRunsOnTheNextTick) {
  std::vector<std::string> runs;
  auto clip = b.stage.addClip("spark", 0, 0);
  // A clip's script attaches a handler, as a screen's set-up run from a clip does.
  clip->onFrame(2, [&] {
    b.stage.subscribeFrame([&] { runs.push_back("late at " + std::to_string(b.clock.nowMs())); });
  });
  // One attached by an earlier handler of the same tick waits too.
  b.stage.subscribeFrame([&] {
    // Keeps the handler from attaching another inner one at the tick at 80, when the log is no
    // longer empty.
    if (runs.empty()) {
      runs.push_back("first");
      b.stage.subscribeFrame(
          [&] { runs.push_back("inner at " + std::to_string(b.clock.nowMs())); });
    }
  });
  b.advance(40);
  // At 40 the clip reaches frame 2 and attaches one handler, and the handler above attaches
  // another; neither may run before 80.
  EXPECT_EQ(runs, (std::vector<std::string>{"first"}));
  b.advance(40);
  EXPECT_EQ(runs, (std::vector<std::string>{"first", "late at 80", "inner at 80"}));
}

// A renderer asks the stage what changed: a write that changes what an instance shows
// raises its revision, the same value again raises nothing.
TEST_F(StageTest, WritesThatChangeAnInstanceRaiseItsRevisionAndOnlyThose) {
  Stage& st = b.stage;
  st.gotoFrame(3);
  struct Step {
    const char* what;
    std::function<void()> write;
    // The steps build on each other and must keep their order: "the same text" is the same only
    // because the step before wrote it. A first handler and the loss of the last one count as
    // changes, those in between do not.
    bool raises, moves;
  } steps[] = {
      {"a new text", [&] { st.setText("bill", "A"); }, true, false},
      {"the same text", [&] { st.setText("bill", "A"); }, false, false},
      {"its placement as its place", [&] { st.setPosition("bill", 0, 100); }, false, false},
      {"a new place", [&] { st.setPosition("bill", 5, 100); }, true, true},
      {"the same place", [&] { st.setPosition("bill", 5, 100); }, false, false},
      {"its opacity as it is", [&] { st.setAlpha("bill", 1.0); }, false, false},
      {"a new opacity", [&] { st.setAlpha("bill", 0.5); }, true, false},
      {"wired", [&] { st.wire("bill", "first", [] {}); }, true, false},
      {"a second handler", [&] { st.wire("bill", "second", [] {}); }, false, false},
      {"one of two unwired", [&] { st.unwire("bill", "first"); }, false, false},
      {"the last unwired", [&] { st.unwire("bill", "second"); }, true, false},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    const Stage::Revision before = st.revision(), bill = st.revisionOf("bill"),
                          placed = st.placeRevisionOf("bill");
    step.write();
    EXPECT_EQ(st.revision() > before, step.raises);
    // A change gives the instance the stage's newest revision; without one it keeps the number it
    // had.
    EXPECT_EQ(st.revisionOf("bill"), step.raises ? st.revision() : bill);
    EXPECT_EQ(st.placeRevisionOf("bill") > placed, step.moves);
  }
}

TEST_F(StageTest, AWriteToAnInstanceOffTheScreenChangesNothingShown) {
  const Stage::Revision shown = b.stage.revision();
  b.stage.setPosition("bill", 7, 7);  // placed on frame 3 only
  EXPECT_EQ(b.stage.revision(), shown);
  const Stage::Revision bill = b.stage.revisionOf("bill");
  // The instance still gets a newer revision of its own, though the stage's revision for what is
  // shown stays put.
  EXPECT_GT(bill, shown);
  b.stage.gotoFrame(3);
  EXPECT_GT(b.stage.screenRevision(), bill) << "an arrival is newer than every earlier write";
  EXPECT_EQ(b.stage.revision(), b.stage.screenRevision());
}

TEST_F(StageTest, ClipsRaiseTheirRevisionWhenMadeMovedOnOrTakenOff) {
  Stage& st = b.stage;
  auto rev = [&] { return st.clipsRevision(); };
  Stage::Revision was = rev();
  auto clip = st.addClip("spark", 0, 0);
  EXPECT_GT(rev(), was);
  was = rev();
  b.advance(40);
  EXPECT_GT(rev(), was) << "on to frame 2";
  // The clip's step is the latest change, so the stage's overall revision is the clips' revision.
  EXPECT_EQ(st.revision(), rev());
  clip->stop();
  was = rev();
  // Two more ticks' worth of time, in which a running clip would have moved on twice.
  b.advance(80);
  EXPECT_EQ(rev(), was) << "a stopped clip stays as it is";
  clip->removeFromStage();
  EXPECT_GT(rev(), was);
  was = rev();
  clip->removeFromStage();
  // Taking off a clip that is already off changes nothing shown, so it must not raise the
  // revision.
  EXPECT_EQ(rev(), was);
  // A new clip of the same class gets another serial, so it can be told from the one removed.
  EXPECT_NE(st.addClip("spark", 0, 0)->serial(), clip->serial());
}

}  // namespace
}  // namespace dd
