// Every scenario script beside this file, run through the replay driver: a script NAME.replay
// must print exactly the lines of NAME.expected and end with status 0. A script without an
// .expected file is still being written and is skipped. A difference is reported by its first
// line and, in a dump, the keys that differ (tests/scenarios/difference_reports.json).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/output_difference.h"
#include "support/replay_runner.h"

namespace dd {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> scenarioNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(DUGOUT_SCENARIOS_DIR))
    if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct ScenarioScript : ::testing::TestWithParam<std::string> {};

TEST_P(ScenarioScript, PrintsExactlyTheExpectedLines) {
  const fs::path dir(DUGOUT_SCENARIOS_DIR);
  const fs::path expectedPath = dir / (GetParam() + ".expected");
  if (!fs::exists(expectedPath)) GTEST_SKIP() << "no " << expectedPath.filename();

  testing::ReplayResult run = testing::runReplay(testing::readFile(dir / (GetParam() + ".replay")));
  EXPECT_EQ(run.status, 0) << run.errors;
  const std::string difference =
      testing::describeDifference(linesOf(testing::readFile(expectedPath)), run.lines);
  if (!difference.empty())
    ADD_FAILURE() << difference << "(scripts/record-scenarios.sh writes every .expected anew)";
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioScript, ::testing::ValuesIn(scenarioNames()),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace dd
