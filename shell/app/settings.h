#pragma once

#include <string>

namespace lumaro::shell {

struct AppSettings {
  std::string name;
  std::string id;
  std::string version;
};

struct WindowSettings {
  std::string label;
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  std::string start_path;   // the page, relative to the app origin
  std::string icon_path;    // an embedded asset; the window has no icon without it
  int icon_size = 0;
};

AppSettings app_settings();
WindowSettings window_settings();

}  // namespace lumaro::shell
