// Stands in for the built page: fills the root and compiles a WebAssembly
// module the way the real page loads the core.
const root = document.getElementById('root');
root.textContent = 'Fixture page';
WebAssembly.instantiateStreaming(fetch('/assets/empty.wasm'))
  .then(() => { root.dataset.wasm = 'compiled'; })
  .catch((error) => { root.dataset.wasm = String(error); });
