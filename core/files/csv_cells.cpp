/*
 * Turns values into CSV cell text. Text is guarded against being read as a formula and quoted when
 * needed, and numbers are written with numberText.
 */
#include "files/csv_cells.h"

#include <cmath>

#include "plan/js_text.h"
#include "plan/json_number.h"

namespace lumaro {
namespace {

bool looksLikeFormula(std::string_view text) {
  if (text.empty()) return false;
  switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

bool needsQuotes(std::string_view text) {
  if (text.find_first_of("\",\r\n") != std::string_view::npos) return true;
  return trimText(text).size() != text.size();
}

}  // namespace

std::string textCell(std::string_view text) {
  std::string guarded;
  // A leading =, +, -, @, tab or return gets an apostrophe, so the text -5 becomes '-5.
  if (looksLikeFormula(text)) guarded.push_back('\'');
  guarded.append(text);
  if (!needsQuotes(guarded)) return guarded;
  std::string quoted = "\"";
  for (char c : guarded) {
    // Quotes are doubled inside the quoted cell, so a"b becomes "a""b".
    if (c == '"') quoted.push_back('"');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return quoted;
}

std::string numberCell(std::optional<double> value) {
  // None and non-finite values give an empty cell.
  if (!value || !std::isfinite(*value)) return {};
  return numberText(*value);
}

}  // namespace lumaro
