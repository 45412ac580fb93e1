/*
 * Declares the JSON writers for the check-in dialog's list and rows.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/check_in.h"

namespace lumaro {

void writeCheckInList(JsonWriter& out, const CheckInList& list);
void writeCheckInRows(JsonWriter& out, const CheckInRows& rows);

}  // namespace lumaro
