// The scoring engine: calendar days and weeks, measure, goal, scorecard and
// plan scores with their faces, views and streaks. Pure functions of the plan
// and a reference day; nothing here changes the plan or keeps state.
#pragma once

#include "scoring/calendar.h"
#include "scoring/faces.h"
#include "scoring/measure_score.h"
#include "scoring/rounding.h"
#include "scoring/score_index.h"
#include "scoring/streaks.h"
#include "scoring/trends.h"
#include "scoring/views.h"
#include "scoring/week_result.h"
#include "scoring/week_scores.h"
