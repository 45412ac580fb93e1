#include "wording/score_words.h"

#include <cmath>

namespace lumaro {

std::string scoreText(std::optional<double> score) {
  if (!score) return "No score yet";
  return std::to_string(static_cast<long long>(std::floor(*score + 0.5))) + "%";
}

}  // namespace lumaro
