/*
 * Checks that canonicalJson gives what JSON.stringify gives after JSON.parse, and that a second
 * pass changes nothing. It also checks that very deep nesting is written, and that field lookup
 * and member order follow JavaScript objects. Parsing uses full precision and iterative mode, so
 * numbers reach the writer as given and deep input parses without recursion.
 */
#include "plan/canonical_json.h"

#include <gtest/gtest.h>

#include <string>

#include "plan/json_object.h"

namespace lumaro {
namespace {

std::string canonical(const std::string& text) {
  rapidjson::Document doc;
  doc.Parse<rapidjson::kParseFullPrecisionFlag | rapidjson::kParseIterativeFlag>(text.c_str(),
                                                                                 text.size());
  EXPECT_FALSE(doc.HasParseError()) << text;
  return canonicalJson(doc);
}

// Expected texts are JSON.stringify(JSON.parse(text)).
TEST(CanonicalJson, WritesWhatJsonStringifyWritesAfterJsonParse) {
  const std::pair<std::string, std::string> cases[] = {
      {R"( { "a" : [ 1 , true , null , "x" ] , "b" : { } } )", R"({"a":[1,true,null,"x"],"b":{}})"},
      {R"([])", R"([])"},
      // Repeated names keep the first place and the last value; index names
      // come first in ascending order, "01" and 2^32 - 1 are not indexes.
      {R"({"b":1,"2":2,"a":3,"10":4,"01":5,"b":6,"4294967294":7,"4294967295":8})",
       R"({"2":2,"10":4,"4294967294":7,"b":6,"a":3,"01":5,"4294967295":8})"},
      {R"(["a\u0001\u001f\b\f\n\r\t\"\\\/\u007f\u00e9\u2028"])",
       "[\"a\\u0001\\u001f\\b\\f\\n\\r\\t\\\"\\\\/\x7f\xC3\xA9\xE2\x80\xA8\"]"},
      {R"(["\ud83c\udfc3"])", "[\"\xF0\x9F\x8F\x83\"]"},
      {R"(["a\u0000b"])", R"(["a\u0000b"])"},
      {R"([12345678901234567890123,1e-400,-0,0.1,1.0,1e21,123456789012345678,-1.5E-7,9007199254740993])",
       R"([1.2345678901234568e+22,0,0,0.1,1,1e+21,123456789012345680,-1.5e-7,9007199254740992])"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(canonical(text), expected) << text;
}

TEST(CanonicalJson, IsUnchangedByASecondPass) {
  // The repeated "z", the trailing zero in 1.50 and the escaped letter all settle in the first
  // pass, so parsing the output again must give the same text.
  const std::string once = canonical(R"({"z":[{"y":1.50,"x":"\u00e9"}],"1":null,"z":{"q":[[]]}})");
  EXPECT_EQ(canonical(once), once);
}

TEST(CanonicalJson, WritesDeepNestingWithoutRecursion) {
  // Two hundred thousand levels is deep enough that a recursive writer could exhaust the call
  // stack; writeJson keeps its own stack instead.
  const int depth = 200000;
  const std::string text = std::string(depth, '[') + std::string(depth, ']');
  EXPECT_EQ(canonical(text), text);
}

TEST(JsonObject, FieldGivesTheLastValueOfARepeatedName) {
  rapidjson::Document doc;
  doc.Parse(R"({"a":1,"b":2,"a":3})");
  ASSERT_NE(field(doc, "a"), nullptr);
  EXPECT_EQ(field(doc, "a")->GetInt(), 3);
  EXPECT_EQ(field(doc, "c"), nullptr);
  EXPECT_EQ(field(doc["b"], "a"), nullptr);
}

TEST(JsonObject, ManyMembersKeepJavaScriptOrder) {
  // Past the size where names are found by hashing.
  std::string text = "{";
  // Sixty members over forty names repeat the first twenty names, so those keep their first place
  // but take values 40 to 59. The index name "7" is added last yet written first.
  for (int i = 0; i < 60; ++i)
    text += "\"k" + std::to_string(i % 40) + "\":" + std::to_string(i) + ",";
  text += "\"7\":0}";
  std::string expected = "{\"7\":0";
  for (int i = 0; i < 40; ++i)
    expected += ",\"k" + std::to_string(i) + "\":" + std::to_string(i < 20 ? i + 40 : i);
  expected += "}";
  EXPECT_EQ(canonical(text), expected);
}

}  // namespace
}  // namespace lumaro
