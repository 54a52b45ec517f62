// A number as the game's clocks show it: a leading zero below ten ("05", "12", "123").
#pragma once

#include <cstdint>
#include <string>

namespace dd {

// The same text as printf's "%02d", without a formatter on every frame tick.
inline std::string twoDigits(std::int64_t n) {
  if (n < 0 || n > 99) return std::to_string(n);
  return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

}  // namespace dd
