#include "platform/scheduler.h"

#include <algorithm>

namespace dd {

namespace {
// std::push_heap keeps the greatest on top: the later entry is the greater.
struct Later {
  template <class E>
  bool operator()(const E& a, const E& b) const {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
  }
};
}  // namespace

TimerId Scheduler::create(std::uint32_t periodMs, std::uint32_t repeats,
                          std::function<void()> onTick, std::function<void()> onComplete) {
  TimerId id = nextId_++;
  timers_.emplace(id, Timer{periodMs, repeats, 0, std::move(onTick), std::move(onComplete), {}});
  return id;
}

void Scheduler::enqueue(TimerId id, Timer& t, std::uint64_t due) {
  std::uint64_t seq = nextSeq_++;
  t.seq = seq;
  queue_.push_back(Entry{due, seq, id, &t});
  std::push_heap(queue_.begin(), queue_.end(), Later{});
}

Scheduler::Timer* Scheduler::find(TimerId id) {
  auto it = timers_.find(id);
  return it == timers_.end() || it->second.destroyed ? nullptr : &it->second;
}

const Scheduler::Timer* Scheduler::find(TimerId id) const {
  auto it = timers_.find(id);
  return it == timers_.end() || it->second.destroyed ? nullptr : &it->second;
}

bool Scheduler::isStale(const Entry& e) const {
  const Timer* t = find(e.id);
  return !t || t->seq != e.seq;
}

void Scheduler::dropStaleTop() {
  if (stale_ == 0) return;
  while (!queue_.empty() && isStale(queue_.front())) {
    std::pop_heap(queue_.begin(), queue_.end(), Later{});
    queue_.pop_back();
    --stale_;
  }
  // Timers stopped long before they were due would otherwise pile up in the heap.
  if (stale_ > 16 && stale_ > queue_.size() / 2) {
    std::erase_if(queue_, [this](const Entry& e) { return isStale(e); });
    std::make_heap(queue_.begin(), queue_.end(), Later{});
    stale_ = 0;
  }
}

void Scheduler::siftDown() {
  Later later;
  const std::size_t n = queue_.size();
  for (std::size_t k = 0;;) {
    std::size_t c = 2 * k + 1;
    if (c >= n) break;
    if (c + 1 < n && later(queue_[c], queue_[c + 1])) ++c;
    if (!later(queue_[k], queue_[c])) break;
    std::swap(queue_[k], queue_[c]);
    k = c;
  }
}

void Scheduler::dequeue(Timer& t) {
  if (!t.seq) return;
  t.seq.reset();
  ++stale_;
}

void Scheduler::start(TimerId id) {
  Timer* found = find(id);
  if (!found || found->seq) return;
  Timer& t = *found;
  if (t.repeats != 0 && t.done >= t.repeats) t.done = 0;  // a finished timer starts over
  enqueue(id, t, clock_.nowMs() + t.period);
}

void Scheduler::stop(TimerId id) {
  Timer* t = find(id);
  if (!t) return;
  dequeue(*t);
  dropStaleTop();
}

void Scheduler::destroy(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end() || it->second.destroyed) return;
  dequeue(it->second);
  // A handler that destroys its own timer is still running from it.
  if (&it->second == firing_)
    it->second.destroyed = true;
  else
    timers_.erase(it);
  dropStaleTop();
}

bool Scheduler::running(TimerId id) const {
  const Timer* t = find(id);
  return t && t->seq.has_value();
}

void Scheduler::startBeat(std::uint32_t periodMs) {
  beat_ = Beat{clock_.nowMs() + periodMs, nextSeq_++, periodMs};
}

Scheduler::Fired Scheduler::fireTimer(
    const std::function<void(TimerId, const std::function<void()>&)>& deliver) {
  // The top entry is never stale, so its timer is alive (std::map keeps it in place).
  const Entry top = queue_.front();
  Timer& t = *top.timer;
  ++t.done;
  bool finished = t.repeats != 0 && t.done >= t.repeats;
  if (finished) {
    t.seq.reset();
    std::pop_heap(queue_.begin(), queue_.end(), Later{});
    queue_.pop_back();
    dropStaleTop();
  } else {
    // The next tick is due one period after this one was due, so a late wake-up
    // never shifts the timer's beat. The entry goes back down the heap in place.
    t.seq = nextSeq_++;
    queue_.front() = Entry{top.due + t.period, *t.seq, top.id, &t};
    siftDown();
    dropStaleTop();
  }
  // The handlers run from the timer itself; one that destroys it only marks it.
  Timer* outer = firing_;
  firing_ = &t;
  if (t.onTick) deliver(top.id, t.onTick);
  if (finished && t.onComplete) deliver(top.id, t.onComplete);
  firing_ = outer;
  if (t.destroyed) timers_.erase(top.id);
  return Fired::Timer;
}

}  // namespace dd
