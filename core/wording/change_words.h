// What an undone or redone change was, in a few everyday words:
// "Undone: removed the goal Walk more." The words name the record the change
// was about when the patch lets us find it; an operation this table does not
// know is "the last change", so new operations are covered before they are
// worded.
#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

#include "plan/records.h"

namespace lumaro {

enum class HistoryWay { undo, redo };

// `plan` is the open plan before the patch is applied; `patch` is the one
// about to be applied (the inverse of the change when undoing, the change
// itself when redoing). `subject` is the id of the record the operation was
// about when the page knows it (the goal removed, the check-in made), else
// empty.
std::string changeWords(const Plan& plan, const rapidjson::Value& patch, std::string_view operation,
                        HistoryWay way, std::string_view subject = {});

}  // namespace lumaro
