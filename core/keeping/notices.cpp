#include "keeping/notices.h"

namespace lumaro {

std::vector<NoticeKind> noticesFor(const NoticeFacts& facts) {
  std::vector<NoticeKind> shown;
  if (!facts.localOk) shown.push_back(NoticeKind::notKept);
  if (facts.setAside) shown.push_back(NoticeKind::setAside);
  if (facts.isSample && facts.hasSavedPlan) shown.push_back(NoticeKind::backToMine);
  // The start page is where the example notice would lead: it says nothing there.
  if (facts.isSample && !facts.hasSavedPlan && facts.routeName != "start") shown.push_back(NoticeKind::example);
  return shown;
}

std::string_view nameOf(NoticeKind kind) {
  switch (kind) {
    case NoticeKind::notKept: return "notKept";
    case NoticeKind::setAside: return "setAside";
    case NoticeKind::backToMine: return "backToMine";
    case NoticeKind::example: return "example";
  }
  return "example";
}

}  // namespace lumaro
