/*
 * Checks textCell, numberCell and CsvRow against the exact cell text expected for each input. Each
 * table is run entry by entry, so one failing entry does not hide the others.
 */
#include "files/csv_cells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumaro {
namespace {

// One input text and the exact cell that textCell must make from it, byte for byte.
struct TextCase {
  const char* text;
  const char* cell;
};

TEST(TextCell, GuardsFormulasAndQuotesWhatASpreadsheetWouldSplit) {
  // The CR case is both guarded and wrapped. The leading CR earns the single quote, and the CR
  // still inside the text then earns the double quotes, so the guard ends up inside them.
  const TextCase cases[] = {
      {"", ""},
      {"Walk", "Walk"},
      {"Crème brûlée 🍮", "Crème brûlée 🍮"},
      // A spreadsheet would read these as formulas.
      {"=SUM(A1)", "'=SUM(A1)"},
      {"+1 glass", "'+1 glass"},
      {"-3 kg felt good", "'-3 kg felt good"},
      {"-3", "'-3"},
      {"@home", "'@home"},
      {"\tindented", "'\tindented"},  // begins with the guard, not with white space
      {"\rcarriage", "\"'\rcarriage\""},
      // Only the first character counts.
      {"a=b", "a=b"},
      {"1+1", "1+1"},
      // Split by a spreadsheet unless quoted; inner quotes doubled.
      {"tea, no sugar", "\"tea, no sugar\""},
      {"she said \"go\"", "\"she said \"\"go\"\"\""},
      {"line one\nline two", "\"line one\nline two\""},
      {"line one\r\nline two", "\"line one\r\nline two\""},
      {" leading", "\" leading\""},
      {"trailing ", "\"trailing \""},
      {"   ", "\"   \""},
      {"non\xC2\xA0" "breaking\xC2\xA0", "\"non\xC2\xA0" "breaking\xC2\xA0\""},
      // Guarded first, then quoted: the quote goes inside.
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"- a list item ", "\"'- a list item \""},
  };
  // Streaming the input after a failure names the case that broke; otherwise only the two cells
  // would be printed.
  for (const TextCase& c : cases) EXPECT_EQ(textCell(c.text), c.cell) << c.text;
}

// Negative zero must come out as 0, and 1e21 must switch to exponent form, as JavaScript's
// number-to-text does; 7000 must stay plain.
TEST(NumberCell, WritesNumbersAsJavaScriptDoesAndNeverGuardsThem) {
  struct Case {
    std::optional<double> value;
    const char* cell;
  } const cases[] = {
      {-3, "-3"},
      {2.5, "2.5"},
      {-0.25, "-0.25"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-0.0, "0"},
      {1e21, "1e+21"},
      {7000, "7000"},
      {std::nullopt, ""},
      {std::numeric_limits<double>::infinity(), ""},
      {std::nan(""), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(numberCell(c.value), c.cell);
}

// One row exercising all three cell kinds plus a text that needs quoting.
TEST(CsvRow, SeparatesByCommasAndEndsWithCrLf) {
  std::string out;
  CsvRow row(out);
  row.text("a");
  row.empty();
  row.number(-1.5);
  row.text("x,y");
  row.end();
  // empty() leaves nothing between two commas, and the comma in x,y makes textCell wrap that cell
  // in double quotes.
  EXPECT_EQ(out, "a,,-1.5,\"x,y\"\r\n");
}

}  // namespace
}  // namespace lumaro
