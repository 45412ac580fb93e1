/*
 * Hands the fuzz targets the core's own UTF-8 test.
 */
#include "fuzz_check.h"

#include "plan/js_text.h"

namespace lumaro::fuzz {

bool isUtf8(std::string_view bytes) { return lumaro::isUtf8(bytes); }

}  // namespace lumaro::fuzz
