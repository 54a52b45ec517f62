// The names in a numbered family of instances and handlers: stem, number, ending
// ("PlayDollar3TXTDisplay", "ud_btn7", "as3udbtn7").
#pragma once

#include <string>
#include <string_view>

namespace dd {

inline std::string numbered(std::string_view stem, int number, std::string_view ending = {}) {
  std::string name(stem);
  name += std::to_string(number);
  name += ending;
  return name;
}

}  // namespace dd
