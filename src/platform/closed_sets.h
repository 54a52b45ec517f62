// Tables over a closed set of values (an enum class): the words a file or a script
// writes its values in, and rows kept in the order of its values so that a value is
// its row's index.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace dd {

template <class Value, std::size_t N>
using WordTable = std::array<std::pair<std::string_view, Value>, N>;

// The value a word stands for; none for a word of no value.
template <class Value, std::size_t N>
constexpr std::optional<Value> valueOfWord(const WordTable<Value, N>& words,
                                           std::string_view word) {
  for (const auto& [name, value] : words)
    if (name == word) return value;
  return std::nullopt;
}

// Whether row i of `rows` is the row of the value i (checked where a table is written).
template <class Row, std::size_t N, class Value>
constexpr bool rowsInValueOrder(const std::array<Row, N>& rows, Value Row::*value) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::size_t>(rows[i].*value) != i) return false;
  return true;
}

}  // namespace dd
