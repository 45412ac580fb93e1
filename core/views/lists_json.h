/*
 * Declares the JSON writers for the lists view and its form check.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/lists.h"

namespace lumaro {

void writeLists(JsonWriter& out, const ListsView& view);
void writeListsCheck(JsonWriter& out, const ListsCheck& check);

}  // namespace lumaro
