/*
 * Runs noticesFor over table cases and compares the space-joined names of the notices it returns.
 * This checks both which notices show and their order.
 */
#include "keeping/notices.h"

#include <gtest/gtest.h>

namespace lumaro {
namespace {

std::string shown(const NoticeFacts& facts) {
  std::string names;
  for (NoticeKind kind : noticesFor(facts)) {
    if (!names.empty()) names += ' ';
    names += nameOf(kind);
  }
  return names;
}

struct NoticeCase {
  const char* what;
  NoticeFacts facts;
  const char* shown;
};

TEST(NoticesFor, ShowWhatNeedsTheUsersAttentionInOrder) {
  // Fields follow NoticeFacts order: localOk, setAside, hasSavedPlan, isSample, routeName. In the
  // last case a saved plan gives backToMine instead of example.
  const NoticeCase cases[] = {
      {"a saved plan of the user", {true, false, false, false, "home"}, ""},
      {"a failed write", {false, false, false, false, "home"}, "notKept"},
      {"a set-aside plan on the example", {true, true, false, true, "home"}, "setAside example"},
      {"the example with a plan saved", {true, false, true, true, "home"}, "backToMine"},
      {"the example on the start page", {true, false, false, true, "start"}, ""},
      {"everything at once", {false, true, true, true, "start"}, "notKept setAside backToMine"},
  };
  for (const NoticeCase& c : cases) EXPECT_EQ(shown(c.facts), c.shown) << c.what;
}

}  // namespace
}  // namespace lumaro
