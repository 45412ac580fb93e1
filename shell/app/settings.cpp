#include "app/settings.h"

namespace lumaro::shell {

AppSettings app_settings() {
  return {"Lumaro", "app.lumaro.Lumaro", "0.1.0"};
}

WindowSettings window_settings() {
  WindowSettings w;
  w.label = "main";
  w.title = "Lumaro";
  w.width = 1280;
  w.height = 860;
  // Below 900 pixels the page switches to its phone layout; 380 x 600 is the
  // smallest it is drawn for.
  w.min_width = 380;
  w.min_height = 600;
  w.start_path = "index.html";
  w.icon_path = "icons/icon-192.png";
  // GTK 3 reports no preferred icon size.
  w.icon_size = 32;
  return w;
}

}  // namespace lumaro::shell
