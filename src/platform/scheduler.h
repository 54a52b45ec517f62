// Timers on a Clock: repeating, counted and one-shot, fired in (due, sequence) order.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/clock.h"

namespace dd {

using TimerId = std::uint64_t;

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}

  // A timer is created stopped. repeats == 0 runs until stopped; repeats == n
  // fires n times and then stops by itself, then runs `onComplete`.
  TimerId create(std::uint32_t periodMs, std::uint32_t repeats, std::function<void()> onTick,
                 std::function<void()> onComplete = {});
  void start(TimerId id);
  void stop(TimerId id);
  // Stops and forgets the timer; its id is never reused.
  void destroy(TimerId id);
  bool running(TimerId id) const;
  std::uint64_t nowMs() const { return clock_.nowMs(); }

  // The frame beat: one repeating tick that the stage runs itself. It is kept beside
  // the heap, not in it, but takes its turn among the timers by (due, sequence) as a
  // repeating timer would; starting it again restarts its beat from now.
  void startBeat(std::uint32_t periodMs);
  void stopBeat() { beat_.reset(); }
  bool beatRunning() const { return beat_.has_value(); }
  // The time the beat that fireOneDue last reported was due: the time its tick stands for.
  std::uint64_t firedBeatDue() const { return beat_->due - beat_->period; }

  // Due time of the earliest running timer or beat.
  std::optional<std::uint64_t> nextDue() const {
    if (queue_.empty()) {
      if (beat_) return beat_->due;
      return std::nullopt;
    }
    if (beat_ && beat_->due < queue_.front().due) return beat_->due;
    return queue_.front().due;
  }
  enum class Fired { Nothing, Timer, Beat };
  // Fires the earliest timer if it is due at `now`, or says that the beat is due
  // (moved on by one period already; the caller runs the tick). Each timer's firing
  // goes through `deliver` so the stage can settle go-tos after it.
  Fired fireOneDue(std::uint64_t now,
                   const std::function<void(TimerId, const std::function<void()>&)>& deliver) {
    if (beat_ && beat_->due <= now && beatBeforeTimers()) {
      // As a repeating timer's, the next beat is due one period after this one was.
      beat_->due += beat_->period;
      beat_->seq = nextSeq_++;
      return Fired::Beat;
    }
    if (queue_.empty() || queue_.front().due > now) return Fired::Nothing;
    return fireTimer(deliver);
  }

  std::size_t liveTimers() const {
    return timers_.size() - (firing_ && firing_->destroyed) + beatRunning();
  }
  std::size_t runningTimers() const { return queue_.size() - stale_ + beatRunning(); }

 private:
  struct Timer {
    std::uint32_t period;
    std::uint32_t repeats;
    std::uint32_t done = 0;
    std::function<void()> onTick;
    std::function<void()> onComplete;
    std::optional<std::uint64_t> seq;  // the sequence number of its entry while queued
    bool destroyed = false;            // destroyed by its own handler, forgotten once that returns
  };
  // A queue entry; one whose timer was stopped since stays in the heap, marked only by
  // its sequence number no longer being the timer's, until it reaches the top.
  struct Entry {
    std::uint64_t due;
    std::uint64_t seq;
    TimerId id;
    Timer* timer;  // read only while the entry is not stale
  };
  bool beatBeforeTimers() const {
    const Entry* top = queue_.empty() ? nullptr : &queue_.front();
    return !top || beat_->due < top->due || (beat_->due == top->due && beat_->seq < top->seq);
  }
  // Fires the top entry, which is due.
  Fired fireTimer(const std::function<void(TimerId, const std::function<void()>&)>& deliver);
  Timer* find(TimerId id);
  const Timer* find(TimerId id) const;
  void enqueue(TimerId id, Timer& t, std::uint64_t due);
  void dequeue(Timer& t);
  bool isStale(const Entry& e) const;
  void siftDown();  // the top entry, moved later, to its place
  void dropStaleTop();

  const Clock& clock_;
  TimerId nextId_ = 1;
  std::uint64_t nextSeq_ = 1;
  std::map<TimerId, Timer> timers_;
  std::vector<Entry> queue_;  // a binary min-heap on (due, seq)
  std::size_t stale_ = 0;
  Timer* firing_ = nullptr;  // the timer whose handler runs now
  struct Beat {
    std::uint64_t due;
    std::uint64_t seq;
    std::uint32_t period;
  };
  std::optional<Beat> beat_;
};

}  // namespace dd
