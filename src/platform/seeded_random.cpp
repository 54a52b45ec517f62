#include "platform/seeded_random.h"

namespace dd {

double SeededRandom::next() {
  ++drawn_;
  if (!queued_.empty()) {
    double u = queued_.front();
    queued_.pop_front();
    return u;
  }
  // 53 random bits give every double in [0, 1) on a 2^-53 grid.
  return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace dd
