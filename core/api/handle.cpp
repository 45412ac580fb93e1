#include "api/handle.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "api/commands.h"

namespace lumaro {
namespace {

std::string errorAnswer(std::string_view sentence) {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  writer.StartObject();
  writer.Key("ok");
  writer.Bool(false);
  writer.Key("error");
  writer.String(sentence.data(), static_cast<rapidjson::SizeType>(sentence.size()));
  writer.EndObject();
  return buffer.GetString();
}

}  // namespace

std::string handle(CoreState& state, std::string_view request, Time nowMs) {
  rapidjson::Document doc;
  // Iterative, so deeply nested text cannot exhaust the stack.
  doc.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(request.data(), request.size());
  if (doc.HasParseError() || !doc.IsObject()) return errorAnswer("The request is not a JSON record.");
  auto command = doc.FindMember("command");
  if (command == doc.MemberEnd() || !command->value.IsString())
    return errorAnswer("The request names no command.");
  static const rapidjson::Value kNoArgs(rapidjson::kObjectType);
  auto args = doc.FindMember("args");
  const rapidjson::Value& argValue = args != doc.MemberEnd() ? args->value : kNoArgs;
  if (!argValue.IsObject()) return errorAnswer("The arguments of a command must be a record.");

  const Command* found = findCommand(command->value.GetString());
  if (!found) return errorAnswer("There is no command named " + std::string(command->value.GetString()) + ".");
  CommandResult result = found->run(state, argValue, nowMs);
  if (!result.ok) return errorAnswer(result.text);
  return "{\"ok\":true,\"value\":" + result.text + "}";
}

}  // namespace lumaro
