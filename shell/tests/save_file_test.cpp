/*
 * Tests save_new_file, which writes text into a downloads folder under a new name, and
 * downloads_folder, which picks or creates that folder. Each test uses fresh TempFolder instances,
 * so names() shows exactly what a call left behind. The cases fix the naming rules. Only the final
 * path component is used, and a taken name gets " (n)" before its last extension, with the lowest
 * free n up to 999. Anything already at a name, even a link or a folder, counts as taken. Failures
 * return an error text and create no file.
 */
#include "save/save_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

#include "save/downloads_folder.h"
#include "temp_folder.h"

namespace lumaro::shell {
namespace {

using testing::TempFolder;
using Names = std::vector<std::string>;

TEST(SaveNewFile, WritesIntoTheFolderWhateverPathIsAsked) {
  TempFolder parent;
  TempFolder downloads;
  // Only the final name is kept, so "../notes.txt" lands as notes.txt inside the folder.
  Result<std::string> saved = save_new_file(downloads.path(), "../notes.txt", "hi");
  ASSERT_TRUE(saved.ok()) << saved.error;
  EXPECT_EQ(*saved.value, downloads.file("notes.txt"));
  EXPECT_EQ(downloads.read("notes.txt"), "hi");
  EXPECT_EQ(downloads.names(), Names{"notes.txt"});
}

TEST(SaveNewFile, WritesTheTextAsItsUtf8Bytes) {
  TempFolder downloads;
  // Non-ASCII letters, an emoji and a CRLF ending must come back byte for byte, so no newline
  // translation or re-encoding may happen.
  std::string text = "Zieltext: «Gesundheit» 🌱\nline two\r\n";
  ASSERT_TRUE(save_new_file(downloads.path(), "plan.txt", text).ok());
  EXPECT_EQ(downloads.read("plan.txt"), text);
}

TEST(SaveNewFile, TakesTheFirstFreeNumberedName) {
  struct Case {
    Names present;
    const char* wanted;
    const char* written;
  };
  // The number goes before the last dot only: "a.tar.gz" becomes "a.tar (1).gz". A leading dot as
  // in ".profile" is not an extension, so the suffix goes at the end.
  const Case cases[] = {
      {{"lumaro-goals.csv", "lumaro-goals (1).csv"}, "lumaro-goals.csv", "lumaro-goals (2).csv"},
      {{"lumaro-plan.json"}, "lumaro-plan.json", "lumaro-plan (1).json"},
      {{".profile"}, ".profile", ".profile (1)"},
      {{"a.tar.gz"}, "a.tar.gz", "a.tar (1).gz"},
      {{"notes"}, "notes", "notes (1)"},
      {{"notes", "notes (2)"}, "notes", "notes (1)"},  // a gap is filled
  };
  for (const Case& c : cases) {
    TempFolder downloads;
    for (const std::string& name : c.present) downloads.write(name, "old");
    Result<std::string> saved = save_new_file(downloads.path(), c.wanted, "new");
    ASSERT_TRUE(saved.ok()) << c.wanted << ": " << saved.error;
    EXPECT_EQ(*saved.value, downloads.file(c.written)) << c.wanted;
    EXPECT_EQ(downloads.read(c.written), "new") << c.wanted;
    // Files already present must keep their contents, so a taken name is never opened for writing.
    for (const std::string& name : c.present) EXPECT_EQ(downloads.read(name), "old") << name;
  }
}

TEST(SaveNewFile, NeverWritesThroughWhatIsAlreadyThere) {
  TempFolder downloads;
  TempFolder elsewhere;
  // A link to a file outside, a dangling link and a folder all count as taken.
  ASSERT_EQ(symlink(elsewhere.file("target").c_str(), downloads.file("a.txt").c_str()), 0);
  // The target is written after the link is made; a save that followed the link would replace
  // "keep".
  elsewhere.write("target", "keep");
  // A check that followed links would find nothing here and reuse this dangling name.
  ASSERT_EQ(symlink(elsewhere.file("gone").c_str(), downloads.file("a (1).txt").c_str()), 0);
  std::filesystem::create_directory(downloads.file("a (2).txt"));

  Result<std::string> saved = save_new_file(downloads.path(), "a.txt", "new");
  ASSERT_TRUE(saved.ok()) << saved.error;
  // After a.txt, a (1).txt and a (2).txt are all taken, the first free name is a (3).txt.
  EXPECT_EQ(*saved.value, downloads.file("a (3).txt"));
  EXPECT_EQ(elsewhere.read("target"), "keep");
  EXPECT_EQ(elsewhere.names(), Names{"target"});
}

TEST(SaveNewFile, GivesUpAfterTheLastNumberedName) {
  TempFolder downloads;
  downloads.write("full.txt", "");
  // This takes 1,000 names: the plain one plus (1) through (999).
  for (int i = 1; i <= 999; ++i) downloads.write("full (" + std::to_string(i) + ").txt", "");

  Result<std::string> saved = save_new_file(downloads.path(), "full.txt", "new");
  // The count in the message includes the unnumbered name; no number past 999 is tried.
  EXPECT_EQ(saved.error, "There are already 1,000 files named like this in the Downloads folder.");
  EXPECT_EQ(downloads.names().size(), 1000u);
  EXPECT_EQ(downloads.read("full (999).txt"), "");
}

TEST(SaveNewFile, ReportsFailuresAndWritesNothing) {
  TempFolder downloads;
  // Names with no usable final component get a fixed message, while the later cases carry the
  // system's error text.
  EXPECT_EQ(save_new_file(downloads.path(), "..", "x").error, "The file name is not valid");
  EXPECT_EQ(save_new_file(downloads.path(), "", "x").error, "The file name is not valid");
  // A missing folder is not created here, unlike in downloads_folder.
  EXPECT_EQ(save_new_file(downloads.file("missing"), "a.txt", "x").error,
            "No such file or directory");
  // 300 characters is longer than the usual 255-byte name limit, so the system refuses the name.
  EXPECT_EQ(save_new_file(downloads.path(), std::string(300, 'n'), "x").error,
            "File name too long");
  EXPECT_TRUE(downloads.names().empty());
}

TEST(DownloadsFolder, UsesTheConfiguredFolderOrHomeDownloads) {
  TempFolder home;
  // The configured path is created along with its missing parent "Fetched".
  Result<std::string> configured = downloads_folder(home.file("Fetched/Here").c_str(), home.path());
  ASSERT_TRUE(configured.ok()) << configured.error;
  EXPECT_EQ(*configured.value, home.file("Fetched/Here"));
  EXPECT_TRUE(std::filesystem::is_directory(*configured.value));

  // With no configured value, the folder falls back to Downloads under home and is created.
  Result<std::string> fallback = downloads_folder(nullptr, home.path());
  ASSERT_TRUE(fallback.ok()) << fallback.error;
  EXPECT_EQ(*fallback.value, home.file("Downloads"));
  EXPECT_TRUE(std::filesystem::is_directory(*fallback.value));

  home.write("plain-file", "");
  // When home is a plain file, the folder cannot be made and the system's error text is returned.
  EXPECT_EQ(downloads_folder(nullptr, home.file("plain-file")).error, "Not a directory");
}

}  // namespace
}  // namespace lumaro::shell
