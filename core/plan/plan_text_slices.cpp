#include "plan/plan_text_slices.h"

#include <utility>

#include "plan/json_parse.h"

namespace lumaro {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

PlanTextSlices::PlanTextSlices(std::string_view text) : text_(text) {}

bool PlanTextSlices::skipSpace() {
  while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
  return at_ < text_.size();
}

// Whatever this reader does not take, the one-shot reader reads from the
// start, so that a text's error (or, for an oddity read there, its document)
// is the same whichever way it was read.
void PlanTextSlices::fallBack() {
  part_.reset();
  doc_.reset();
  result_ = checkPlanText(text_);
}

bool PlanTextSlices::next(std::size_t budget) {
  if (result_) return true;
  if (stage_ == Stage::checking) {
    part_.reset();
    if (std::optional<std::string> problem = checkPlan(*doc_)) {
      doc_.reset();
      result_ = CheckedPlanText{nullptr, std::move(*problem)};
    } else {
      result_ = CheckedPlanText{std::move(doc_), {}};
    }
    return true;
  }
  if (stage_ == Stage::opening) {
    // The same mending as the one-shot reader's, once over the whole text.
    if (text_.find("\\u") != std::string::npos)
      if (std::optional<std::string> mended = withLoneSurrogatesReplaced(text_)) text_ = std::move(*mended);
    if (!skipSpace() || text_[at_] != '{') {
      fallBack();
      return true;
    }
    ++at_;
    doc_ = std::make_unique<rapidjson::Document>();
    doc_->SetObject();
    part_ = std::make_unique<rapidjson::Document>(&doc_->GetAllocator());
    stage_ = Stage::members;
  }
  const std::size_t until = budget >= text_.size() - at_ ? text_.size() : at_ + budget;
  do {
    if (stage_ == Stage::members) member();
    else element();
  } while (!result_ && stage_ != Stage::checking && at_ < until);
  return result_.has_value();
}

void PlanTextSlices::finish() {
  while (!next(text_.size())) {
  }
}

CheckedPlanText PlanTextSlices::take() {
  CheckedPlanText out = std::move(*result_);
  result_.reset();
  return out;
}

// One member of the plan's object, or its end. An array's elements are read
// by the calls that follow, so that no one array is read in one call.
void PlanTextSlices::member() {
  if (!skipSpace()) return fallBack();
  if (text_[at_] == '}') {
    ++at_;
    if (skipSpace()) return fallBack();  // more after the plan
    stage_ = Stage::checking;
    return;
  }
  if (doc_->MemberCount() > 0) {
    if (text_[at_] != ',') return fallBack();
    ++at_;
    if (!skipSpace()) return fallBack();
  }
  if (text_[at_] != '"') return fallBack();
  std::optional<std::size_t> end = parseJsonValueAt(*part_, text_, at_);
  if (!end || !part_->IsString()) return fallBack();
  rapidjson::Value key;
  key.Swap(*part_);
  at_ = *end;
  if (!skipSpace() || text_[at_] != ':') return fallBack();
  ++at_;
  if (!skipSpace()) return fallBack();
  rapidjson::Document::AllocatorType& allocator = doc_->GetAllocator();
  if (text_[at_] == '[') {
    ++at_;
    rapidjson::Value elements(rapidjson::kArrayType);
    doc_->AddMember(key, elements, allocator);
    array_ = doc_->MemberCount() - 1;
    stage_ = Stage::elements;
    return;
  }
  end = parseJsonValueAt(*part_, text_, at_);
  if (!end) return fallBack();
  at_ = *end;
  doc_->AddMember(key, part_->Move(), allocator);
}

// One element of the array being read, or its end.
void PlanTextSlices::element() {
  rapidjson::Value& elements = (doc_->MemberBegin() + array_)->value;
  if (!skipSpace()) return fallBack();
  if (text_[at_] == ']') {
    ++at_;
    stage_ = Stage::members;
    return;
  }
  if (!elements.Empty()) {
    if (text_[at_] != ',') return fallBack();
    ++at_;
  }
  std::optional<std::size_t> end = parseJsonValueAt(*part_, text_, at_);
  if (!end) return fallBack();
  at_ = *end;
  elements.PushBack(part_->Move(), doc_->GetAllocator());
}

}  // namespace lumaro
