/*
 * Steps a virtual clock from one due time to the next and checks which timers fire, when and in
 * what order. The fixture writes what fires to one shared log, which the tests compare with the
 * order they expect.
 */
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace dd {
namespace {

struct SchedulerTest : ::testing::Test {
  headless::VirtualClock clock{0};
  Scheduler scheduler{clock};
  std::vector<std::string> fired;

  // Runs every timer due up to `t`, each at its own due time.
  void runTo(std::uint64_t t) {
    auto direct = [](TimerId, const std::function<void()>& fn) { fn(); };
    while (auto due = scheduler.nextDue()) {
      if (*due > t) break;
      // The clock moves before the firing, so a handler that reads it sees its own due time and
      // not the end of the run.
      clock.set(*due);
      // A timer's function logs for itself through direct; the beat is known here only by the
      // returned kind, so the loop logs it.
      if (scheduler.fireOneDue(*due, direct) == Scheduler::Fired::Beat)
        fired.push_back("beat@" + std::to_string(*due));
    }
    clock.set(t);
  }
  // With repeats 0 the timer goes on until it is stopped, with 1 it fires once. The name is
  // captured by value because the handler outlives this call.
  TimerId timer(std::uint32_t period, std::uint32_t repeats, std::string name) {
    TimerId id = scheduler.create(period, repeats, [this, name] {
      fired.push_back(name + "@" + std::to_string(clock.nowMs()));
    });
    scheduler.start(id);
    return id;
  }
};

TEST_F(SchedulerTest, FiresByDueTimeThenBySchedulingOrder) {
  timer(300, 1, "c");
  timer(100, 1, "a");
  timer(300, 1, "d");  // same due time as c, scheduled later
  timer(200, 1, "b");
  runTo(1000);
  EXPECT_EQ(fired, (std::vector<std::string>{"a@100", "b@200", "c@300", "d@300"}));
}

TEST_F(SchedulerTest, TheBeatTakesItsTurnAmongTimersAsARepeatingTimerWould) {
  timer(80, 1, "before");  // due with the second beat, scheduled before the beat re-arms
  scheduler.startBeat(40);
  timer(40, 1, "after");  // due with the first beat, scheduled after it started
  EXPECT_EQ(scheduler.runningTimers(), 3u);
  runTo(80);
  // At 40 the beat goes first, having started before "after". It then re-arms for 80, behind
  // "before", which has waited for 80 since time 0.
  EXPECT_EQ(fired, (std::vector<std::string>{"beat@40", "after@40", "before@80", "beat@80"}));
  scheduler.stopBeat();
  EXPECT_EQ(scheduler.runningTimers(), 0u);
  EXPECT_FALSE(scheduler.nextDue().has_value());
}

TEST_F(SchedulerTest, NeverFiresEarly) {
  timer(1000, 0, "clock");
  runTo(999);
  EXPECT_TRUE(fired.empty());
  runTo(1000);
  EXPECT_EQ(fired, (std::vector<std::string>{"clock@1000"}));
}

TEST_F(SchedulerTest, CountedTimerStopsAfterItsRepeatsAndCallsCompletion) {
  int completed = 0;
  TimerId id = scheduler.create(
      100, 3, [this] { fired.push_back("tick"); }, [&] { ++completed; });
  scheduler.start(id);
  runTo(10000);
  EXPECT_EQ(fired.size(), 3u);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(scheduler.running(id));
}

TEST_F(SchedulerTest, RepeatingTimerKeepsItsBeatAndStops) {
  TimerId id = timer(1000, 0, "t");
  runTo(3500);
  scheduler.stop(id);
  runTo(10000);
  EXPECT_EQ(fired, (std::vector<std::string>{"t@1000", "t@2000", "t@3000"}));
}

TEST_F(SchedulerTest, HandlerMayDestroyItsOwnTimerAndOthers) {
  TimerId other = timer(150, 1, "other");
  TimerId self = 0;
  // The handler captures self by reference because create returns the id only after the handler is
  // made. It runs at 100, so other, due at 150, never fires.
  self = scheduler.create(100, 0, [&] {
    fired.push_back("self");
    scheduler.destroy(self);
    scheduler.destroy(other);
  });
  scheduler.start(self);
  runTo(1000);
  EXPECT_EQ(fired, (std::vector<std::string>{"self"}));
  EXPECT_EQ(scheduler.liveTimers(), 0u);
}

}  // namespace
}  // namespace dd
