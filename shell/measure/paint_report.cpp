/*
 * Turns messages from the page's mark script into lines for standard output, and builds the empty
 * page served in measuring runs. The two injected scripts work as a pair: kEmptyPaintScript sets a
 * "lumaro:" mark, kMarkScript posts it as "<name> <time>" to the handler, and mark_line checks
 * that text before anything is printed.
 */
#include "measure/paint_report.h"

namespace lumaro::shell {
namespace {

constexpr std::string_view kMarkPrefix = "lumaro:";
// Longest mark name accepted, prefix included; a longer name is refused, not cut.
constexpr std::size_t kLongestName = 64;

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ':' ||
         c == '-' || c == '_' || c == '.';
}

// Accepts at most 16 characters of digits with at most one point and at least one digit, the form
// toFixed(1) produces: "1234.5" passes, while ".", "-3" and "1e3" do not.
bool is_time(std::string_view text) {
  if (text.empty() || text.size() > 16) return false;
  bool digit = false;
  int points = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9') digit = true;
    else if (c == '.') ++points;
    else return false;
  }
  return digit && points <= 1;
}

}  // namespace

const char* const kMarkHandlerName = "lumaroMarks";

const char* const kMarkScript = R"JS((() => {
  const handler = window.webkit.messageHandlers.lumaroMarks;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.name.startsWith('lumaro:')) handler.postMessage(entry.name + ' ' + entry.startTime.toFixed(1));
    }
  }).observe({ entryTypes: ['mark'] });
})();
)JS";

const char* const kEmptyPaintScript = R"JS(document.addEventListener('DOMContentLoaded', () => {
  requestAnimationFrame(() => setTimeout(() => performance.mark('lumaro:empty-painted'), 0));
});
)JS";

// Splits at the first space, so a name can hold no space, and a second space lands in the time and
// fails it; "lumaro:empty-painted 812.4" gives "mark lumaro:empty-painted 812.4\n".
Result<std::string> mark_line(std::string_view message) {
  std::size_t space = message.find(' ');
  if (space == std::string_view::npos) return failure<std::string>("The mark has no time.");
  std::string_view name = message.substr(0, space);
  std::string_view time = message.substr(space + 1);
  if (name.size() <= kMarkPrefix.size() || name.size() > kLongestName ||
      name.substr(0, kMarkPrefix.size()) != kMarkPrefix) {
    return failure<std::string>("The mark is not one of the app's.");
  }
  for (char c : name) {
    if (!is_name_char(c)) return failure<std::string>("The mark's name holds other characters.");
  }
  if (!is_time(time)) return failure<std::string>("The mark's time is not a number.");
  return success("mark " + std::string(name) + " " + std::string(time) + "\n");
}

AssetResponse empty_page_response(std::string_view policy) {
  AssetResponse response;
  response.served_path = "index.html";
  response.headers = {{"Content-Type", "text/html; charset=utf-8"},
                      {"Content-Security-Policy", std::string(policy)}};
  response.body =
      "<!doctype html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Lumaro</title>"
      "</head><body></body></html>\n";
  return response;
}

}  // namespace lumaro::shell
