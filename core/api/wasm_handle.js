// Gives the module a string-to-string `handle`, copying through the module's
// memory. Appended to the generated loader, so it sees the loader's names.
//
// handle(request) answers one request; handle(request, text) attaches a large
// text (the stored plan) beside it, for the commands that take one. The text
// is encoded straight into the module's memory rather than into a copy first.
function lumaroPut(text) {
  // Most plan text is ASCII: room for one byte a character, more if needed.
  var size = text.length + 1;
  var at = _malloc(size);
  var done = new TextEncoder().encodeInto(text, HEAPU8.subarray(at, at + size - 1));
  var written = done.written;
  if (done.read < text.length) {
    var rest = text.substring(done.read);
    size = written + rest.length * 3 + 1;
    at = _realloc(at, size);
    written += new TextEncoder().encodeInto(rest, HEAPU8.subarray(at + written, at + size - 1)).written;
  }
  HEAPU8[at + written] = 0;
  return { at: at, length: written };
}

function lumaroTake(output) {
  var end = HEAPU8.indexOf(0, output);
  var answer = new TextDecoder().decode(HEAPU8.subarray(output, end));
  _free(output);
  return answer;
}

Module["handle"] = function handle(request, text) {
  var input = lumaroPut(request);
  var output;
  if (text === undefined) {
    output = _lumaro_handle(input.at, input.length);
  } else {
    var attached = lumaroPut(text);
    output = _lumaro_handle_text(input.at, input.length, attached.at, attached.length);
    _free(attached.at);
  }
  _free(input.at);
  return lumaroTake(output);
};
