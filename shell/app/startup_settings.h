#pragma once

#include <string>

#include "app/settings.h"
#include "assets/embedded_asset.h"

namespace lumaro::shell {

// Everything the shell needs before it opens the window.
struct StartupSettings {
  AppSettings app;
  WindowSettings window;
  std::string policy;
  AssetTable assets;
};

StartupSettings build_startup_settings();

}  // namespace lumaro::shell
