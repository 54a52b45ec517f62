// The random source of both backends: queued exact draws first, then a seeded engine.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

#include "platform/services.h"

namespace dd {

class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed = 1) : engine_(seed) {}
  void seed(std::uint64_t s) { engine_.seed(s); }
  // Exact draws, used before the engine; each must lie in [0, 1).
  void queue(double u) { queued_.push_back(u); }
  std::size_t queued() const { return queued_.size(); }
  // How many draws the game has taken so far, queued or from the engine.
  std::uint64_t drawn() const { return drawn_; }
  double next() override;

 private:
  std::mt19937_64 engine_;
  std::deque<double> queued_;
  std::uint64_t drawn_ = 0;
};

}  // namespace dd
