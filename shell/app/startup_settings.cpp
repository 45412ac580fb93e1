/*
 * Bundles the app and window settings, the embedded policy and the asset table into the one value
 * the shell reads before opening its window.
 */
#include "app/startup_settings.h"

namespace lumaro::shell {

StartupSettings build_startup_settings() {
  return {app_settings(), window_settings(), std::string(embedded_policy()), embedded_assets()};
}

}  // namespace lumaro::shell
