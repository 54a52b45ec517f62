/*
 * Compares two outputs line by line as text and reports on the first line that differs. If both
 * versions of that line parse as JSON objects, they are walked together and the path of each
 * differing value is collected; otherwise both lines are quoted whole. Equality is decided on the
 * raw text, so 10 against 10.0 is still a difference, but one without a path.
 */
#include "support/output_difference.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

namespace dd::testing {
namespace {

using Json = nlohmann::ordered_json;

// A long dump moved by a layout change differs at many keys; the first few point the way.
constexpr std::size_t kPathsShown = 8;

// A whole number written as 10.0 reads 10, as JSON.stringify writes it.
Json asBrowserReadsIt(Json value) {
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // 10.0 becomes 10 and 10.5 stays. The bound keeps the cast within the range where a double
    // holds whole numbers exactly.
    if (std::trunc(d) == d && std::fabs(d) < 1e15) return static_cast<std::int64_t>(d);
  }
  if (value.is_structured())
    for (Json& inner : value) inner = asBrowserReadsIt(inner);
  return value;
}

std::string text(const Json* value) {
  // A null pointer means the key or element is absent, which prints differently from a JSON null.
  return value ? asBrowserReadsIt(*value).dump() : "(none)";
}

void differingPaths(const std::string& path, const Json* want, const Json* got,
                    std::vector<std::string>& out) {
  if (want && got && *want == *got) return;
  auto below = [&](const std::string& key) { return path.empty() ? key : path + "." + key; };
  if (want && got && want->is_object() && got->is_object()) {
    for (const auto& [key, value] : want->items())
      differingPaths(below(key), &value, got->contains(key) ? &got->at(key) : nullptr, out);
    // Keys found only on the got side come last, as in "x: (none) != 5".
    for (const auto& [key, value] : got->items())
      if (!want->contains(key)) differingPaths(below(key), nullptr, &value, out);
  } else if (want && got && want->is_array() && got->is_array()) {
    for (std::size_t i = 0; i < std::max(want->size(), got->size()); ++i)
      differingPaths(path + "[" + std::to_string(i) + "]", i < want->size() ? &(*want)[i] : nullptr,
                     i < got->size() ? &(*got)[i] : nullptr, out);
  } else {
    // Reached by unequal plain values, by values of different kinds and by a value missing on one
    // side, which is printed whole.
    out.push_back(path + ": " + text(want) + " != " + text(got));
  }
}

std::string lineDifference(const std::optional<std::string>& want,
                           const std::optional<std::string>& got) {
  std::vector<std::string> paths;
  if (want && got) {
    // With exceptions off, text that is not JSON gives a discarded value, which fails the
    // is_object test below.
    const Json wantDump = Json::parse(*want, nullptr, false);
    const Json gotDump = Json::parse(*got, nullptr, false);
    if (wantDump.is_object() && gotDump.is_object()) differingPaths("", &wantDump, &gotDump, paths);
  }
  // Not dumps, a missing line, or dumps that differ only in how they are written.
  if (paths.empty())
    return "  expected: " + want.value_or("(no line)") +
           "\n  got:      " + got.value_or("(no line)") + "\n";
  std::string report;
  for (std::size_t k = 0; k < std::min(paths.size(), kPathsShown); ++k)
    report += "  " + paths[k] + "\n";
  if (paths.size() > kPathsShown)
    report += "  ... and " + std::to_string(paths.size() - kPathsShown) + " more\n";
  return report;
}

}  // namespace

std::string describeDifference(const std::vector<std::string>& expected,
                               const std::vector<std::string>& got) {
  auto lineOf = [](const std::vector<std::string>& lines, std::size_t i) {
    // Past the end there is no line at all, so a missing line differs from an empty one.
    return i < lines.size() ? std::optional(lines[i]) : std::nullopt;
  };
  std::size_t first = 0, differing = 0;
  for (std::size_t i = 0; i < std::max(expected.size(), got.size()); ++i)
    if (lineOf(expected, i) != lineOf(got, i) && differing++ == 0) first = i;
  if (differing == 0) return "";
  std::string report = "output line " + std::to_string(first + 1) + " differs";
  if (differing > 1) report += " (" + std::to_string(differing) + " lines differ in all)";
  return report + ", expected != got:\n" +
         lineDifference(lineOf(expected, first), lineOf(got, first));
}

}  // namespace dd::testing
