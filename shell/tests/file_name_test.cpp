/*
 * Checks the name rules used when saving. download_file_name reduces a wanted name to its last
 * component or refuses it, and numbered_file_name places the collision number.
 */
#include "save/file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace lumaro::shell {
namespace {

// Both slash kinds count as separators, and a non-ASCII name passes unchanged when it is valid
// UTF-8.
TEST(DownloadFileName, KeepsOnlyTheLastComponent) {
  const std::pair<std::string, std::string> cases[] = {
      {"lumaro-plan.json", "lumaro-plan.json"},
      {"../notes.txt", "notes.txt"},
      {"/etc/passwd", "passwd"},
      {"..\\..\\notes.txt", "notes.txt"},
      {"a/b\\c.csv", "c.csv"},
      {"reports/", "reports"},  // a trailing separator is ignored
      {"reports\\\\", "reports"},
      {".profile", ".profile"},
      {"Plan für 2025.json", "Plan für 2025.json"},
      {"C:\\Users\\me\\plan.json", "plan.json"},
  };
  for (const auto& [wanted, name] : cases) {
    Result<std::string> result = download_file_name(wanted);
    ASSERT_TRUE(result.ok()) << wanted;
    EXPECT_EQ(*result.value, name) << wanted;
  }
}

// Trailing separators are dropped before the checks, so "C:\" becomes the bare drive "C:" and
// "a/.." becomes "..", and both are refused; every refusal gives the same sentence.
TEST(DownloadFileName, RefusesNamesWithoutAUsableComponent) {
  const std::string cases[] = {
      "", ".", "..", "...", "/", "\\", "///", "../..", "a/..", "C:", "C:\\",
      "bad\xff.txt",                 // not UTF-8
      std::string("a\0b.txt", 7),    // a NUL would cut the name short
  };
  for (const std::string& wanted : cases) {
    Result<std::string> result = download_file_name(wanted);
    EXPECT_FALSE(result.ok()) << wanted;
    EXPECT_EQ(result.error, "The file name is not valid") << wanted;
  }
}

// The number goes before the last dot, so "a.tar.gz" becomes "a.tar (1).gz"; 999 is the highest
// number save_new_file asks for.
TEST(NumberedFileName, NumbersTheStemBeforeTheLastExtension) {
  struct Case {
    const char* name;
    int n;
    const char* numbered;
  };
  const Case cases[] = {
      {"lumaro-plan.json", 0, "lumaro-plan.json"},
      {"lumaro-plan.json", 1, "lumaro-plan (1).json"},
      {"lumaro-goals.csv", 2, "lumaro-goals (2).csv"},
      {"notes", 1, "notes (1)"},
      {".profile", 1, ".profile (1)"},  // a leading dot starts no extension
      {"a.tar.gz", 1, "a.tar (1).gz"},
      {".config.json", 3, ".config (3).json"},
      {"x.txt", 999, "x (999).txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(numbered_file_name(c.name, c.n), c.numbered) << c.name;
}

}  // namespace
}  // namespace lumaro::shell
