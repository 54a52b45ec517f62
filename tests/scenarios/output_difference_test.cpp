// The scenario runners' report of a differing output, against the table of cases that the
// browser edition's runner (tests/web/scenarios.mjs) is held to as well.
#include "support/output_difference.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/replay_runner.h"

namespace dd {
namespace {

TEST(OutputDifferenceTest, ReportsTheFirstDifferingLineAndTheKeysThatDiffer) {
  const auto table = nlohmann::json::parse(
      testing::readFile(std::string(DUGOUT_SCENARIOS_DIR) + "/difference_reports.json"));
  ASSERT_FALSE(table["cases"].empty());
  for (const auto& c : table["cases"]) {
    SCOPED_TRACE(c["what"].get<std::string>());
    std::string report;
    for (const auto& line : c["report"]) report += line.get<std::string>() + "\n";
    EXPECT_EQ(testing::describeDifference(c["expected"], c["got"]), report);
  }
}

}  // namespace
}  // namespace dd
