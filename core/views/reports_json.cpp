/*
 * Writes a ReportsView as one JSON object, with one helper per section, called in a fixed order by
 * writeReports. Enums become names through small switch helpers, readings go through writeReading,
 * and optional parts either get an explicit null or go through the optional member helpers. Keys
 * follow the view's field names, except the tile's long flag.
 */
#include "views/reports_json.h"

#include "plan/names.h"
#include "views/reading_json.h"

namespace lumaro {
namespace {

// Maps each review state to its name; a value outside the enum falls back to notYet.
std::string_view reviewName(ReviewState state) {
  switch (state) {
    case ReviewState::done: return "done";
    case ReviewState::notYet: return "notYet";
    case ReviewState::ready: return "ready";
  }
  return "notYet";
}

// Maps each trend to its name; a value outside the enum falls back to level.
std::string_view trendText(Trend trend) {
  switch (trend) {
    case Trend::up: return "up";
    case Trend::down: return "down";
    case Trend::level: return "level";
  }
  return "level";
}

// Writes the tiles in the order fillTiles pushed them.
void writeTiles(JsonWriter& out, const ReportsView& view) {
  out.key("tiles");
  out.startArray();
  for (const ReportsTile& tile : view.tiles) {
    out.startObject();
    member(out, "label", tile.label);
    member(out, "value", tile.value);
    flagMember(out, "long", tile.longValue);
    // The face key is always written, as null for every tile that has no face.
    out.key("face");
    if (tile.face) out.string(faceName(*tile.face));
    else out.null();
    member(out, "note", tile.note);
    out.endObject();
  }
  out.endArray();
}

void writeBalance(JsonWriter& out, const ReportsBalance& balance) {
  out.key("balance");
  out.startObject();
  member(out, "week", balance.week);
  member(out, "answer", balance.answer);
  optionalMember(out, "line", balance.line);
  flagMember(out, "tilting", balance.tilting);
  out.key("items");
  out.startArray();
  for (const ReportsBalanceItem& item : balance.items) {
    out.startObject();
    // Scorecard ids are written by name through nameOf.
    member(out, "id", nameOf(item.id));
    member(out, "name", item.name);
    member(out, "hue", item.hue);
    optionalNumberMember(out, "score", item.score);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

void writeOverall(JsonWriter& out, const ReportsOverall& overall) {
  out.key("overall");
  out.startObject();
  out.key("reading");
  writeReading(out, overall.reading);
  optionalMember(out, "empty", overall.empty);
  textsMember(out, "labels", overall.labels);
  numbersMember(out, "series", overall.series);
  numberMember(out, "floor", overall.floor);
  out.endObject();
}

// Each group nests its rows. goalName goes through optionalMember because only a goal's first row
// has one.
void writeGrid(JsonWriter& out, const std::vector<GridGroup>& grid) {
  out.key("grid");
  out.startArray();
  for (const GridGroup& group : grid) {
    out.startObject();
    member(out, "id", nameOf(group.id));
    member(out, "name", group.name);
    member(out, "hue", group.hue);
    out.key("rows");
    out.startArray();
    for (const GridRow& row : group.rows) {
      out.startObject();
      member(out, "goalId", row.goalId);
      optionalMember(out, "goalName", row.goalName);
      member(out, "measureId", row.measureId);
      member(out, "measure", row.measure);
      member(out, "role", row.role);
      member(out, "target", row.target);
      member(out, "lastWeek", row.lastWeek);
      member(out, "face", faceName(row.face));
      member(out, "status", row.status);
      member(out, "scoreText", row.scoreText);
      // The change is null while the measure has fewer than two scored weeks, and otherwise an
      // object with points and direction.
      out.key("change");
      if (row.change.isNew) {
        out.null();
      } else {
        out.startObject();
        numberMember(out, "points", row.change.points);
        member(out, "direction", trendText(row.change.direction));
        out.endObject();
      }
      out.endObject();
    }
    out.endArray();
    out.endObject();
  }
  out.endArray();
}

void writeCards(JsonWriter& out, const std::vector<ReportsCard>& cards) {
  out.key("cards");
  out.startArray();
  for (const ReportsCard& card : cards) {
    out.startObject();
    member(out, "id", nameOf(card.id));
    member(out, "name", card.name);
    member(out, "hue", card.hue);
    out.key("reading");
    writeReading(out, card.reading);
    member(out, "spoken", card.spoken);
    numbersMember(out, "series", card.series);
    out.endObject();
  }
  out.endArray();
}

void writeMovers(JsonWriter& out, const std::vector<ReportsMover>& movers) {
  out.key("movers");
  out.startArray();
  for (const ReportsMover& mover : movers) {
    out.startObject();
    member(out, "goalId", mover.goalId);
    member(out, "name", mover.name);
    member(out, "line", mover.line);
    out.key("reading");
    writeReading(out, mover.reading);
    numberMember(out, "move", mover.move);
    out.endObject();
  }
  out.endArray();
}

void writeCheckIns(JsonWriter& out, const ReportsCheckIns& checkIns) {
  out.key("checkIns");
  out.startObject();
  numberMember(out, "lastWeek", checkIns.lastWeek);
  // The change is null when there was no earlier week to compare with.
  out.key("change");
  if (checkIns.change) out.number(*checkIns.change);
  else out.null();
  optionalMember(out, "changeText", checkIns.changeText);
  out.key("columns");
  out.startArray();
  for (const CheckInColumn& column : checkIns.columns) {
    out.startObject();
    member(out, "label", column.label);
    numberMember(out, "count", column.count);
    numberMember(out, "bar", column.bar);
    flagMember(out, "marked", column.marked);
    member(out, "tip", column.tip);
    member(out, "spoken", column.spoken);
    out.endObject();
  }
  out.endArray();
  out.endObject();
}

}  // namespace

// Writes the head fields, then each section. Every section helper writes its own key, so each only
// needs to sit inside this object.
void writeReports(JsonWriter& out, const ReportsView& view) {
  out.startObject();
  flagMember(out, "hasActiveGoal", view.hasActiveGoal);
  member(out, "review", reviewName(view.review));
  member(out, "reviewLine", view.reviewLine);
  writeTiles(out, view);
  writeBalance(out, view.balance);
  writeOverall(out, view.overall);
  writeGrid(out, view.grid);
  textsMember(out, "weekLabels", view.weekLabels);
  member(out, "firstDate", view.firstDate);
  member(out, "lastDate", view.lastDate);
  writeCards(out, view.cards);
  writeMovers(out, view.movers);
  writeCheckIns(out, view.checkIns);
  out.endObject();
}

}  // namespace lumaro
