// Plan text read a bounded amount at a time, so that reading a plan of years
// of check-ins need not be one long task: each call parses the plan's next
// members, and the big arrays among them a run of elements at a time, into
// one document kept between calls; the check follows in a call of its own.
// The result is what checkPlanText gives for the same text. Any text this
// reader does not take cleanly (not an object, a syntax error, anything
// unexpected) is read once more by checkPlanText itself, so its error and
// its document are exactly the one-shot reader's.
#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "plan/plan_json.h"

namespace lumaro {

class PlanTextSlices {
 public:
  // Keeps its own copy of the text; nothing is read yet.
  explicit PlanTextSlices(std::string_view text);

  // Reads about `budget` bytes more of the text (at least one value), or,
  // once it is all read, checks the plan. True when the result is ready.
  bool next(std::size_t budget);
  bool done() const { return result_.has_value(); }
  // Reads what is left in one go.
  void finish();
  // The checked text, as checkPlanText gives it. Only once done().
  CheckedPlanText take();

 private:
  enum class Stage { opening, members, elements, checking };

  void readValue();
  void member();
  void element();
  void fallBack();
  bool skipSpace();

  std::string text_;
  std::size_t at_ = 0;
  Stage stage_ = Stage::opening;
  std::unique_ptr<rapidjson::Document> doc_;
  std::unique_ptr<rapidjson::Document> part_;  // one value at a time, in doc_'s allocator
  rapidjson::SizeType array_ = 0;              // the member whose elements are being read
  std::optional<CheckedPlanText> result_;
};

}  // namespace lumaro
