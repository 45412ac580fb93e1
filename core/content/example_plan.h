// Jordan's example plan: a lived-in plan with twelve goals, three months of
// check-ins, Me Dos, notes, lists and keepsakes, shown until the user starts
// a plan of their own.
#pragma once

#include "plan/records.h"

namespace lumaro {

// The example plan dated around `today`, with `isSample` true and
// `updatedAt` 0. Its draws come from one fixed seed, so two builds on the same
// day differ only in their times in milliseconds, which are taken from `now`.
Plan buildSamplePlan(const DateKey& today, Time now);

}  // namespace lumaro
