// Start-up measuring: with --report-marks the shell prints the page's
// "lumaro:" performance marks on standard output as they happen, so a
// benchmark can time process start to first paint; with --empty-page it
// serves an empty page from the same scheme instead of the app, the floor
// that start-up is compared against.
#pragma once

#include <string>
#include <string_view>

#include "app/result.h"
#include "assets/asset_response.h"

namespace lumaro::shell {

// The script message handler the mark script posts to.
extern const char* const kMarkHandlerName;

// Injected at document start: passes every performance mark whose name
// begins "lumaro:" to the handler as "<name> <page time in ms>".
extern const char* const kMarkScript;

// Injected on the empty page only: marks "lumaro:empty-painted" after the
// first frame, as the app marks its first painted screen.
extern const char* const kEmptyPaintScript;

// The line to print for a message of the mark script, or why it is not one.
// The page is outside text: only a plain mark name and a number get through,
// so nothing the page says can write other text to the terminal.
Result<std::string> mark_line(std::string_view message);

// The empty page, with the same headers as the app's own page.
AssetResponse empty_page_response(std::string_view policy);

}  // namespace lumaro::shell
