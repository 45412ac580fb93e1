/*
 * Declares the JSON writers for the Me Dos page, the Me Do form and the form's check.
 */
#pragma once

#include "plan/json_writer.h"
#include "views/me_do_form.h"
#include "views/me_dos.h"

namespace lumaro {

void writeMeDos(JsonWriter& out, const MeDosView& view);
void writeMeDoForm(JsonWriter& out, const MeDoFormView& view);
void writeMeDoFormCheck(JsonWriter& out, const MeDoFormCheck& check);

}  // namespace lumaro
