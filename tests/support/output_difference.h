// What a replay's output differs in from what it should print: the first differing line and,
// when both sides are dumps (one JSON object a line), the key paths whose values differ.
#pragma once

#include <string>
#include <vector>

namespace dd::testing {

// "" when the outputs are the same; otherwise a few lines such as
//   output line 3 differs, expected != got:
//     pictures.spanishBTN.x: 10 != 20
// Numbers read as a browser prints them (10, not 10.0), so the browser edition's scenario
// runner reports the same words.
std::string describeDifference(const std::vector<std::string>& expected,
                               const std::vector<std::string>& got);

}  // namespace dd::testing
