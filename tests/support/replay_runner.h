// Runs a script through the replay driver and hands back what it printed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dd::testing {

struct ReplayResult {
  int status = 0;                  // the driver's exit status
  std::vector<std::string> lines;  // standard output, one entry a line
  std::string errors;              // standard error
};

ReplayResult runReplay(const std::string& script);

// The whole of a file (a script, an expected output); "" when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace dd::testing
