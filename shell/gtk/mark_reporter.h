#pragma once

#include <webkit2/webkit2.h>

namespace lumaro::shell {

// Adds the start-up mark script and its handler to a view's content manager;
// each of the app's marks is printed on standard output as it happens. On
// the empty page the script also makes that page's one paint mark.
void add_mark_reporter(WebKitUserContentManager* manager, bool empty_page);

}  // namespace lumaro::shell
