// Any parsed JSON value written back as JSON.stringify would write what
// JSON.parse made of it. Unknown fields and the changes a proposal offers
// are kept in this form.
#pragma once

#include <rapidjson/document.h>

#include <string>

#include "plan/json_writer.h"

namespace lumaro {

void writeJson(JsonWriter& out, const rapidjson::Value& value);
std::string canonicalJson(const rapidjson::Value& value);

}  // namespace lumaro
