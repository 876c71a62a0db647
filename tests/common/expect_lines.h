#pragma once
// Compares recorded lines (seam calls, role calls, copies) with the expected
// ones; on a difference the failure shows a line diff at the caller's line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/platform/sim/call_diff.h"

namespace zel::testing {

inline void expect_lines(const char* file, int line, const std::vector<std::string>& actual,
                         const std::vector<std::string>& expected) {
  const std::string diff = platform::sim::diff_calls(expected, actual);
  if (!diff.empty()) {
    ADD_FAILURE_AT(file, line) << "recorded lines differ (- expected, + recorded):\n" << diff;
  }
}

}  // namespace zel::testing

#define EXPECT_LINES(actual, ...) \
  ::zel::testing::expect_lines(__FILE__, __LINE__, (actual), std::vector<std::string>{__VA_ARGS__})
