// The notices above the page about keeping the plan, in the order they show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumaro {

enum class NoticeKind { notKept, setAside, backToMine, example };

struct NoticeFacts {
  bool localOk = true;
  bool setAside = false;
  bool hasSavedPlan = false;
  bool isSample = false;
  std::string routeName;
};

std::vector<NoticeKind> noticesFor(const NoticeFacts& facts);

std::string_view nameOf(NoticeKind kind);

}  // namespace lumaro
