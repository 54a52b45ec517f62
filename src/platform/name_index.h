// Names to small numbers: an open-addressed table for the stage's instance names, looked
// up on every write, so a lookup is one short hash and, mostly, one comparison.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace dd {

class NameIndex {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  std::uint32_t find(std::string_view name) const {
    if (names_.empty()) return kNone;
    std::uint64_t h = hash(name);
    for (std::size_t k = h & mask_;; k = (k + 1) & mask_) {
      const Slot& s = slots_[k];
      if (s.index == kNone) return kNone;
      if (s.hash == h && names_[s.index] == name) return s.index;
    }
  }

  // Adds a name not yet in the table; its number is the count of names before it.
  std::uint32_t add(std::string_view name) {
    if ((names_.size() + 1) * 2 > slots_.size()) grow();
    auto index = static_cast<std::uint32_t>(names_.size());
    names_.emplace_back(name);
    place(hash(name), index);
    return index;
  }

  const std::string& name(std::uint32_t index) const { return names_[index]; }
  std::size_t size() const { return names_.size(); }

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t index = kNone;
  };

  // Eight bytes a step: instance names are short, and looked up on every write.
  static std::uint64_t hash(std::string_view name) {
    std::uint64_t h = name.size() * 0x9E3779B97F4A7C15ull;
    std::size_t k = 0;
    for (; k + 8 <= name.size(); k += 8) {
      std::uint64_t word;
      std::memcpy(&word, name.data() + k, 8);
      h = (h ^ word) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
    std::uint64_t tail = 0;
    std::memcpy(&tail, name.data() + k, name.size() - k);
    h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 29);
  }

  void place(std::uint64_t h, std::uint32_t index) {
    std::size_t k = h & mask_;
    while (slots_[k].index != kNone) k = (k + 1) & mask_;
    slots_[k] = Slot{h, index};
  }

  void grow() {
    slots_.assign(slots_.empty() ? 64 : slots_.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    for (std::uint32_t i = 0; i < names_.size(); ++i) place(hash(names_[i]), i);
  }

  std::vector<std::string> names_;
  std::vector<Slot> slots_;
  std::size_t mask_ = 0;
};

}  // namespace dd
