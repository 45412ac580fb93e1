// Examples offered where a person writes a mission or a vision: a start to
// borrow and make their own.
#pragma once

#include <span>
#include <string_view>

namespace lumaro {

struct VisionExample {
  std::string_view title;  // shown on a chip
  std::string_view text;   // put into the vision
};

// Twelve missions, in the order they are offered.
std::span<const std::string_view> missionExamples();

// Four visions, in the order they are offered.
std::span<const VisionExample> visionExamples();

}  // namespace lumaro
