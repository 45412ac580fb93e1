// Comparing scores: points apart, which way they moved, how far apart a set is.
#pragma once

#include <optional>
#include <vector>

namespace lumaro {

enum class Trend { up, down, level };

// round(a) - round(b), halves up. Meant for scores (0 to 100).
int pointsApart(double a, double b);

// Up or down at 5 points apart or more, else level; none when either is missing.
std::optional<Trend> trendOf(std::optional<double> a, std::optional<double> b);

// The gap between the highest and the lowest of the rounded scores; none with
// fewer than two scores.
std::optional<int> spreadOf(const std::vector<std::optional<double>>& scores);

// The spread below which the scorecards are in balance.
inline constexpr int kBalanceSpread = 25;

}  // namespace lumaro
