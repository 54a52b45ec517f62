#include "platform/scheduler.h"

#include <cassert>

namespace dd {

TimerId Scheduler::create(std::uint32_t periodMs, std::uint32_t repeats,
                          std::function<void()> onTick, std::function<void()> onComplete) {
  TimerId id = nextId_++;
  timers_.emplace(id, Timer{periodMs, repeats, 0, std::move(onTick), std::move(onComplete), {}});
  return id;
}

void Scheduler::enqueue(TimerId id, Timer& t, std::uint64_t due) {
  std::uint64_t seq = nextSeq_++;
  t.slot = std::make_pair(due, seq);
  queue_.emplace(due, seq, id);
}

void Scheduler::dequeue(TimerId id, Timer& t) {
  if (!t.slot) return;
  queue_.erase({t.slot->first, t.slot->second, id});
  t.slot.reset();
}

void Scheduler::start(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end() || it->second.slot) return;
  Timer& t = it->second;
  if (t.repeats != 0 && t.done >= t.repeats) t.done = 0;  // a finished timer starts over
  enqueue(id, t, clock_.nowMs() + t.period);
}

void Scheduler::stop(TimerId id) {
  auto it = timers_.find(id);
  if (it != timers_.end()) dequeue(id, it->second);
}

void Scheduler::destroy(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  dequeue(id, it->second);
  timers_.erase(it);
}

bool Scheduler::running(TimerId id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second.slot.has_value();
}

std::optional<std::uint64_t> Scheduler::nextDue() const {
  if (queue_.empty()) return std::nullopt;
  return std::get<0>(*queue_.begin());
}

bool Scheduler::fireOneDue(
    std::uint64_t now, const std::function<void(TimerId, const std::function<void()>&)>& deliver) {
  if (queue_.empty()) return false;
  auto [due, seq, id] = *queue_.begin();
  if (due > now) return false;
  queue_.erase(queue_.begin());
  Timer& t = timers_.at(id);
  t.slot.reset();
  ++t.done;
  bool finished = t.repeats != 0 && t.done >= t.repeats;
  // The next tick is due one period after this one was due, so a late wake-up
  // never shifts the timer's beat.
  if (!finished) enqueue(id, t, due + t.period);
  // Copy the handlers: a handler may destroy its own timer.
  auto onTick = t.onTick;
  auto onComplete = finished ? t.onComplete : std::function<void()>{};
  if (onTick) deliver(id, onTick);
  if (onComplete) deliver(id, onComplete);
  return true;
}

}  // namespace dd
