#pragma once

#include <string>
#include <vector>

namespace lumaro::shell {

// "sha256-<base64>" for one inline script, as script-src expects it.
std::string script_hash_source(const std::string& script_text);

// The Content-Security-Policy of the page. Only the given inline scripts may
// run; 'wasm-unsafe-eval' lets the core's WebAssembly module compile without
// reopening eval. The bridge is a script message handler, not a network
// channel, so connect-src needs nothing beyond the app's origin.
std::string content_policy(const std::vector<std::string>& inline_script_texts);

}  // namespace lumaro::shell
