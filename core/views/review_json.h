/*
 * Declares how a built review view is written through a JSON writer.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/review.h"

namespace lumaro {

void writeReview(JsonWriter& out, const ReviewView& view);

}  // namespace lumaro
