/*
 * Handles every call from the page: a request string is checked to be UTF-8, parsed as a JSON
 * record, and dispatched by its "command" field to a text command or a plain command. A missing
 * "args" reads as an empty record. Every refusal, whether at the boundary or from the command
 * itself, goes out through errorAnswer. A successful command's JSON text is wrapped in
 * {"ok":true,"value":...}.
 */
#include "api/handle.h"

#include <rapidjson/document.h>

#include "api/commands.h"
#include "plan/js_text.h"
#include "plan/json_object.h"
#include "plan/json_parse.h"
#include "plan/json_writer.h"

namespace lumaro {
namespace {

// Written through JsonWriter rather than spliced, so a sentence that quotes a command name holding
// quotes or backslashes still yields valid JSON.
std::string errorAnswer(std::string_view sentence) {
  JsonWriter out;
  out.startObject();
  out.key("ok");
  out.boolean(false);
  out.key("error");
  out.string(sentence);
  out.endObject();
  return out.take();
}

}  // namespace

std::string handle(CoreState& state, std::string_view request, Time nowMs, std::optional<std::string_view> text) {
  // The page always sends UTF-8; refusing anything else keeps malformed text
  // out of the open plan, and so out of every later answer.
  if (!isUtf8(request)) return errorAnswer("The request is not UTF-8 text.");
  if (text && !isUtf8(*text)) return errorAnswer("The attached text is not UTF-8 text.");
  rapidjson::Document doc;
  if (!parseJson(doc, request) || !doc.IsObject()) return errorAnswer("The request is not a JSON record.");
  const rapidjson::Value* command = field(doc, "command");
  if (!command || !command->IsString())
    return errorAnswer("The request names no command.");
  // Built once and shared; {"command":"plans"} then runs exactly as {"command":"plans","args":{}}.
  // A present but non-record "args", such as null or a list, is still refused below.
  static const rapidjson::Value kNoArgs(rapidjson::kObjectType);
  const rapidjson::Value* args = field(doc, "args");
  const rapidjson::Value& argValue = args ? *args : kNoArgs;
  if (!argValue.IsObject()) return errorAnswer("The arguments of a command must be a record.");

  const std::string_view name(command->GetString(), command->GetStringLength());
  Args read(argValue);
  CommandResult result;
  // Text commands are looked up first, so a name in both tables would run as a text command. Only
  // text commands may receive attached text, and they are handed `text` whether or not it was
  // sent.
  if (const TextCommand* withText = findTextCommand(name)) {
    result = withText->run(state, read, text, nowMs);
  } else {
    const Command* found = findCommand(name);
    if (!found) return errorAnswer("There is no command named " + std::string(name) + ".");
    if (text) return errorAnswer("The command " + std::string(name) + " takes no attached text.");
    result = found->run(state, read, nowMs);
  }
  if (!result.ok) return errorAnswer(result.text);
  // result.text is already JSON, so it is spliced in as it stands and not parsed again.
  return "{\"ok\":true,\"value\":" + result.text + "}";
}

}  // namespace lumaro
