// A numbered family of records (the 16 squad slots, the five $$$ offers ...), indexed from 1,
// as the screens number their fields and buttons.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace dd {

template <class T, std::size_t N>
struct Family {
  std::array<T, N> items{};

  static constexpr int first() { return 1; }
  static constexpr int last() { return static_cast<int>(N); }
  T& operator[](int k) {
    assert(k >= 1 && k <= last());
    return items[static_cast<std::size_t>(k - 1)];
  }
  const T& operator[](int k) const {
    assert(k >= 1 && k <= last());
    return items[static_cast<std::size_t>(k - 1)];
  }
  auto begin() { return items.begin(); }
  auto end() { return items.end(); }
  auto begin() const { return items.begin(); }
  auto end() const { return items.end(); }
};

}  // namespace dd
