// Cells and rows of the CSV files a spreadsheet opens: UTF-8 with a
// byte-order mark (so spreadsheets read it as UTF-8), commas between cells,
// CR LF after every row.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumaro {

// The byte-order mark every CSV file begins with.
inline constexpr std::string_view kCsvByteOrderMark = "\xEF\xBB\xBF";

// Text as a cell. A text a spreadsheet would take for a formula (it begins
// with =, +, -, @, a tab or a CR) gets a single quote in front; then a text
// holding a double quote, a comma, a CR or an LF, or beginning or ending with
// white space, is wrapped in double quotes with inner quotes doubled.
std::string textCell(std::string_view text);

// A number as a cell: its shortest decimal form, as JavaScript writes it, and
// never guarded (a negative number stays a number); empty when there is no
// number or it is not finite.
std::string numberCell(std::optional<double> value);

// Builds one row, cell by cell.
class CsvRow {
 public:
  explicit CsvRow(std::string& out) : out_(out) {}
  void text(std::string_view value) { put(textCell(value)); }
  void number(std::optional<double> value) { put(numberCell(value)); }
  void empty() { put({}); }
  // Ends the row with CR LF.
  void end() { out_.append("\r\n"); }

 private:
  void put(std::string_view cell) {
    if (!first_) out_.push_back(',');
    first_ = false;
    out_.append(cell);
  }
  std::string& out_;
  bool first_ = true;
};

}  // namespace lumaro
