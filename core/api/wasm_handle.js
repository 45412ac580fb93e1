// Gives the module a string-to-string `handle`, copying through the module's
// memory. Appended to the generated loader, so it sees the loader's names.
Module["handle"] = function handle(request) {
  var bytes = new TextEncoder().encode(request);
  var input = _malloc(bytes.length + 1);
  HEAPU8.set(bytes, input);
  HEAPU8[input + bytes.length] = 0;
  var output = _lumaro_handle(input, bytes.length);
  _free(input);
  var end = HEAPU8.indexOf(0, output);
  var answer = new TextDecoder().decode(HEAPU8.subarray(output, end));
  _free(output);
  return answer;
};
