// The test program's entry: the tests, or the writer's part in a copy that
// a test started.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/wine/settings_share/shared_writer_process.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], zel::test::kWriterSwitch) == 0) {
    return zel::test::run_writer_process(argc - 2, argv + 2);
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
