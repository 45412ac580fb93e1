#pragma once

#include <string>
#include <string_view>

#include "app/result.h"

namespace lumaro::shell {

// The page's one command: save_to_downloads with two text arguments.
struct SaveRequest {
  std::string filename;
  std::string contents;
};

// Reads a message from the page, the JSON text {"command": ..., "args": {...}}.
// Anything but save_to_downloads with text filename and contents is refused
// with a sentence.
Result<SaveRequest> read_bridge_request(std::string_view payload);

}  // namespace lumaro::shell
