#include "plan/canonical_json.h"

#include <vector>

#include "plan/json_object.h"

namespace lumaro {
namespace {

// One open list or record on the way down. Kept on the heap rather than the
// call stack, so that a deeply nested unknown field cannot exhaust it.
struct Open {
  const rapidjson::Value* value;
  std::vector<const JsonMember*> members;  // for a record
  std::size_t next = 0;
};

void writeScalar(JsonWriter& out, const rapidjson::Value& value) {
  if (value.IsString()) out.string(textOf(value));
  else if (value.IsNumber()) out.number(value.GetDouble());
  else if (value.IsBool()) out.boolean(value.GetBool());
  else out.null();
}

}  // namespace

void writeJson(JsonWriter& out, const rapidjson::Value& value) {
  std::vector<Open> stack;
  auto enter = [&](const rapidjson::Value& v) {
    if (v.IsObject()) {
      out.startObject();
      stack.push_back({&v, jsMembers(v)});
    } else if (v.IsArray()) {
      out.startArray();
      stack.push_back({&v, {}});
    } else {
      writeScalar(out, v);
    }
  };

  enter(value);
  while (!stack.empty()) {
    Open& top = stack.back();
    if (top.value->IsObject()) {
      if (top.next == top.members.size()) {
        out.endObject();
        stack.pop_back();
        continue;
      }
      const JsonMember* m = top.members[top.next++];
      out.key(textOf(m->name));
      enter(m->value);  // may grow the stack: `top` is not used after this
    } else {
      if (top.next == top.value->Size()) {
        out.endArray();
        stack.pop_back();
        continue;
      }
      const rapidjson::Value& item = (*top.value)[static_cast<rapidjson::SizeType>(top.next++)];
      enter(item);
    }
  }
}

std::string canonicalJson(const rapidjson::Value& value) {
  JsonWriter out;
  writeJson(out, value);
  return out.take();
}

}  // namespace lumaro
