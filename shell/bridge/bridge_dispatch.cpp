/*
 * Handles one message from the page. It parses the message as a save request, looks up the
 * downloads folder, and writes the new file there, stopping at the first failure and passing its
 * sentence on unchanged.
 */
#include "bridge/bridge_dispatch.h"

#include "bridge/bridge_request.h"
#include "save/save_file.h"

namespace lumaro::shell {

Result<std::string> answer_bridge_message(std::string_view payload,
                                          const FolderLookup& downloads_folder) {
  Result<SaveRequest> request = read_bridge_request(payload);
  if (!request.ok()) return failure<std::string>(request.error);
  // The folder is looked up only after the message parses, so a malformed message never triggers
  // the lookup.
  Result<std::string> folder = downloads_folder();
  if (!folder.ok()) return folder;
  return save_new_file(*folder.value, request.value->filename, request.value->contents);
}

}  // namespace lumaro::shell
