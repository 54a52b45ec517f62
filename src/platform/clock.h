// Milliseconds since start-up, from a real or a virtual clock.
#pragma once

#include <cstdint>

namespace dd {

class Clock {
 public:
  virtual ~Clock() = default;
  // Monotonic milliseconds since start-up, never wrapping in a run.
  virtual std::uint64_t nowMs() const = 0;
  // The 32-bit millisecond clock the game keeps: wraps after ~49.7 days, so
  // elapsed times are always taken by unsigned subtraction (see elapsedMs).
  std::uint32_t millis() const { return static_cast<std::uint32_t>(nowMs()); }
};

// Elapsed milliseconds between two 32-bit clock readings, across a wrap.
inline std::uint32_t elapsedMs(std::uint32_t now, std::uint32_t since) {
  return now - since;
}

}  // namespace dd
