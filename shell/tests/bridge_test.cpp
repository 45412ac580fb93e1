/*
 * Checks the page-to-shell bridge in three layers. read_bridge_request parses a message, and
 * bridge_script quotes the data folder. answer_bridge_message reads the request, looks up the
 * folder through the given callback and saves the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "bridge/bridge_dispatch.h"
#include "bridge/bridge_request.h"
#include "bridge/bridge_script.h"
#include "temp_folder.h"

namespace lumaro::shell {
namespace {

using testing::TempFolder;

// Unknown arguments such as "extra" are ignored and JSON escapes are decoded, so contents holds a
// NUL. x, NUL, y, newline and the 3 bytes of the euro sign make 7. The filename keeps its
// backslash, which only saving reduces.
TEST(BridgeRequest, AcceptsSaveToDownloadsWithTwoTexts) {
  Result<SaveRequest> request = read_bridge_request(
      R"({"command":"save_to_downloads","args":{"filename":"a\\b.txt","contents":"x\u0000y\n€","extra":1}})");
  ASSERT_TRUE(request.ok()) << request.error;
  EXPECT_EQ(request.value->filename, "a\\b.txt");
  EXPECT_EQ(request.value->contents, std::string("x\0y\n€", 7));
}

// Each refusal has its own sentence. The command name must match exactly, and a missing or
// non-text command names none. args must be an object, and null counts as missing. A bare string,
// cut-off text, a lone surrogate or an empty message cannot be read.
TEST(BridgeRequest, RefusesEverythingElseWithASentence) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"command":"delete_everything","args":{}})",
       "There is no command named \"delete_everything\"."},
      {R"({"command":"SAVE_TO_DOWNLOADS","args":{"filename":"a","contents":"b"}})",
       "There is no command named \"SAVE_TO_DOWNLOADS\"."},
      {R"({"args":{"filename":"a","contents":"b"}})", "The message from the page names no command."},
      {R"({"command":7})", "The message from the page names no command."},
      {R"({"command":"save_to_downloads"})",
       "The command save_to_downloads needs the arguments filename and contents."},
      {R"({"command":"save_to_downloads","args":["a","b"]})",
       "The command save_to_downloads needs the arguments filename and contents."},
      {R"({"command":"save_to_downloads","args":{"contents":"b"}})",
       "The argument filename is missing."},
      {R"({"command":"save_to_downloads","args":{"filename":"a"}})",
       "The argument contents is missing."},
      {R"({"command":"save_to_downloads","args":{"filename":null,"contents":"b"}})",
       "The argument filename is missing."},
      {R"({"command":"save_to_downloads","args":{"filename":5,"contents":"b"}})",
       "The argument filename must be text."},
      {R"({"command":"save_to_downloads","args":{"filename":"a","contents":{"text":"b"}}})",
       "The argument contents must be text."},
      {R"({"command":"save_to_downloads","args":{"filename":"a","contents":["b"]}})",
       "The argument contents must be text."},
      {R"("save_to_downloads")", "The message from the page could not be read."},
      {R"({"command":"save_to_downloads",)", "The message from the page could not be read."},
      {R"({"command":"save_to_downloads","args":{"filename":"\ud800","contents":""}})",
       "The message from the page could not be read."},  // a lone surrogate is no text
      {"", "The message from the page could not be read."},
  };
  for (const auto& [payload, sentence] : cases) {
    Result<SaveRequest> request = read_bridge_request(payload);
    EXPECT_FALSE(request.ok()) << payload;
    EXPECT_EQ(request.error, sentence) << payload;
  }
}

TEST(BridgeScript, NamesTheDataFolderAsAScriptString) {
  // The literal is split after \xA8 so the d that follows is not read as one more hex digit of
  // that escape.
  const std::string script = bridge_script("/home/a \"b\"\\c\xE2\x80\xA8" "d/lumaro");
  EXPECT_NE(script.find(R"(dataFolder: "/home/a \"b\"\\c\u2028d/lumaro",)"), std::string::npos) << script;
  EXPECT_EQ(script.find("\xE2\x80\xA8"), std::string::npos);
}

TEST(BridgeMessage, SavesIntoTheDownloadsFolder) {
  TempFolder downloads;
  // The folder comes from a callback, so a test can point saves at a temporary folder or make the
  // lookup fail.
  auto folder = [&] { return success(downloads.path()); };
  const char* payload =
      R"({"command":"save_to_downloads","args":{"filename":"../notes.txt","contents":"hi"}})";

  Result<std::string> first = answer_bridge_message(payload, folder);
  Result<std::string> second = answer_bridge_message(payload, folder);
  EXPECT_EQ(first.value, downloads.file("notes.txt"));
  // The same name a second time leaves the first file alone and gets the number 1.
  EXPECT_EQ(second.value, downloads.file("notes (1).txt"));
  EXPECT_EQ(downloads.read("notes (1).txt"), "hi");
}

TEST(BridgeMessage, WritesNothingForARefusedCall) {
  TempFolder downloads;
  bool looked_up = false;
  auto folder = [&] {
    looked_up = true;
    return success(downloads.path());
  };
  Result<std::string> answer = answer_bridge_message(
      R"({"command":"save_to_downloads","args":{"filename":"a.txt","contents":42}})", folder);
  EXPECT_EQ(answer.error, "The argument contents must be text.");
  // looked_up staying false shows that the request is read, and refused, before the folder is
  // asked for.
  EXPECT_FALSE(looked_up);
  EXPECT_TRUE(downloads.names().empty());
}

TEST(BridgeMessage, PassesTheFolderLookupErrorOn) {
  auto folder = [] { return failure<std::string>("Permission denied"); };
  Result<std::string> answer = answer_bridge_message(
      R"({"command":"save_to_downloads","args":{"filename":"a.txt","contents":""}})", folder);
  EXPECT_EQ(answer.error, "Permission denied");
}

}  // namespace
}  // namespace lumaro::shell
