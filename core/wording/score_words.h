// How a score is said.
#pragma once

#include <optional>
#include <string>

namespace lumaro {

// "No score yet" for no score, otherwise the rounded score and a percent sign.
std::string scoreText(std::optional<double> score);

}  // namespace lumaro
