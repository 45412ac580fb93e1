/*
 * Tests how a page's performance marks become report lines and how the empty page is served.
 * mark_line takes a "name time" message and accepts only names under "lumaro:" followed by a plain
 * non-negative number. It then returns a "mark ..." line ending in a newline, or one of a fixed
 * set of error texts. empty_page_response builds a script-free HTML page with its content type and
 * the given policy header.
 */
#include "measure/paint_report.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace lumaro::shell {
namespace {

TEST(PaintReport, PrintsTheAppsMarksWithTheirTime) {
  // A valid message comes back with "mark " in front and one trailing newline, so each mark prints
  // as exactly one line.
  Result<std::string> line = mark_line("lumaro:home-painted 512.4");
  ASSERT_TRUE(line.ok()) << line.error;
  EXPECT_EQ(*line.value, "mark lumaro:home-painted 512.4\n");
  // Whole-number times pass unchanged; no decimal point is added.
  EXPECT_EQ(*mark_line("lumaro:empty-painted 80").value, "mark lumaro:empty-painted 80\n");
}

// The page could make any mark; none of it may reach the terminal as text.
TEST(PaintReport, RefusesMarksThatAreNotPlainNamesAndNumbers) {
  // Each case pairs a message with the exact error text expected. A newline after a valid time is
  // reported as a bad time, so a page cannot append a second forged mark line.
  const std::pair<const char*, const char*> cases[] = {
      {"lumaro:home-painted", "The mark has no time."},
      {"other:home-painted 5.0", "The mark is not one of the app's."},
      {"lumaro: 5.0", "The mark is not one of the app's."},
      {"lumaro:home\x1b]0;owned\x07 5.0", "The mark's name holds other characters."},
      {"lumaro:home\npainted 5.0", "The mark's name holds other characters."},
      {"lumaro:home-painted 5.0\nmark lumaro:x 1", "The mark's time is not a number."},
      {"lumaro:home-painted 1.2.3", "The mark's time is not a number."},
      {"lumaro:home-painted -4", "The mark's time is not a number."},
      {"lumaro:home-painted .", "The mark's time is not a number."},
  };
  for (const auto& [message, error] : cases) {
    Result<std::string> line = mark_line(message);
    EXPECT_FALSE(line.ok()) << message;
    EXPECT_EQ(line.error, error) << message;
  }
  // A name of 80 allowed letters is still refused, so names have a length limit below that; which
  // message it gives is not checked.
  EXPECT_FALSE(mark_line("lumaro:" + std::string(80, 'a') + " 1").ok());
}

TEST(PaintReport, TheEmptyPageIsServedLikeTheAppsPage) {
  AssetResponse page = empty_page_response("default-src 'self'");
  EXPECT_EQ(page.served_path, "index.html");
  // Exactly two headers, content type first and policy second; adding a header breaks this check.
  ASSERT_EQ(page.headers.size(), 2u);
  EXPECT_EQ(page.headers[0].second, "text/html; charset=utf-8");
  EXPECT_EQ(page.headers[1], (std::pair<std::string, std::string>{"Content-Security-Policy",
                                                                  "default-src 'self'"}));
  EXPECT_NE(page.body.find("<body></body>"), std::string::npos);
  // The body holds no script tag, so the page runs nothing whatever the policy allows.
  EXPECT_EQ(page.body.find("<script"), std::string::npos);
}

}  // namespace
}  // namespace lumaro::shell
