/*
 * Checks read_command_line: each flag is off when not given and on when named, and any other
 * argument is refused with a sentence quoting it whole.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace lumaro::shell {
namespace {

TEST(CommandLine, AutomationIsOffUnlessAsked) {
  EXPECT_FALSE(read_command_line({}).value->automation);
  EXPECT_TRUE(read_command_line({"--automation"}).value->automation);
}

TEST(CommandLine, MeasuringIsOffUnlessAsked) {
  CommandLine plain = *read_command_line({"--automation"}).value;
  EXPECT_FALSE(plain.report_marks);
  EXPECT_FALSE(plain.empty_page);
  CommandLine measuring = *read_command_line({"--empty-page", "--report-marks"}).value;
  EXPECT_TRUE(measuring.report_marks);
  EXPECT_TRUE(measuring.empty_page);
}

TEST(CommandLine, RefusesUnknownOptions) {
  // A known option before it does not help: one unknown argument fails the whole line.
  Result<CommandLine> line = read_command_line({"--automation", "--url=http://x"});
  EXPECT_EQ(line.error, "The option --url=http://x is not known.");
}

}  // namespace
}  // namespace lumaro::shell
