#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/result.h"

namespace lumaro::shell {

using FolderLookup = std::function<Result<std::string>()>;

// Answers one message from the page: the written file's full path, or the
// sentence the page's promise rejects with. Nothing is written unless the
// message is a well-formed save_to_downloads.
Result<std::string> answer_bridge_message(std::string_view payload,
                                          const FolderLookup& downloads_folder);

}  // namespace lumaro::shell
