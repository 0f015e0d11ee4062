// The main of the test programs whose servers serve the rules, as
// plaparam-server's do.
#include <gtest/gtest.h>

#include "server/rules/rules.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  pp::server::rules::install();
  return RUN_ALL_TESTS();
}
