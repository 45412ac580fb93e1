/*
 * Checks list cards against an empty plan and a two-list plan, and the form check against blank
 * and non-blank text.
 */
#include "views/lists.h"

#include <gtest/gtest.h>

#include "views/view_fixture.h"

namespace lumaro {
namespace {

using namespace views_fixture;

TEST(Lists, CardsInStoredOrderWithTheirCounts) {
  Plan plan;
  Scored empty(plan);
  const ListsView none = buildLists(empty.plan, empty.index, "2026-12-16", {});
  EXPECT_FALSE(none.any);
  EXPECT_EQ(none.firstHeading, "Make your first list");

  // The cards follow the vector, with l2 first, not the order of the ids. Groceries has one of its
  // two lines ticked.
  plan.lists = {PlanList{"l2", "Groceries", {{"ln1", "Milk", true, {}}, {"ln2", "Eggs", false, {}}}, 2, {}},
                PlanList{"l1", "Books", {}, 1, {}}};
  Scored s(plan);
  const ListsView view = buildLists(s.plan, s.index, "2026-12-16", {});
  EXPECT_TRUE(view.any);
  ASSERT_EQ(view.lists.size(), 2u);
  EXPECT_EQ(view.lists[0].listId, "l2");
  EXPECT_EQ(view.lists[0].count, "1 of 2 done");
  EXPECT_EQ(view.lists[0].rename, "Rename Groceries");
  EXPECT_EQ(view.lists[0].addLine, "Add a line to Groceries");
  EXPECT_EQ(view.lists[0].lines[1].remove, "Remove Eggs");
  EXPECT_EQ(view.lists[1].count, "Nothing on this list yet");
}

TEST(ListsCheck, NamesAndLinesMustHoldMoreThanSpace) {
  const struct {
    const char* text;
    bool blank;
  } cases[] = {{"", true}, {"  \n\t", true}, {"\u00a0\u2003", true}, {"Milk", false}, {" a ", false}};
  for (const auto& c : cases) {
    const ListsCheck check = checkLists(c.text, c.text);
    EXPECT_EQ(check.name.has_value(), c.blank) << c.text;
    EXPECT_EQ(check.lineReady, !c.blank) << c.text;
    if (c.blank) EXPECT_EQ(check.name, "Give the list a name, then add it.");
  }
}

}  // namespace
}  // namespace lumaro
