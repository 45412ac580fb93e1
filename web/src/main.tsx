import { render } from 'preact';
import './styles/fonts.css';
import './styles/tokens.css';
import './styles/page.css';
import './controls/controls.css';
import './frame/frame.css';
import { call, callWithText, loadCore } from './core/core';
import { beginLoadingCore } from './core/wasm-module';
import { markNow } from './platform/timing';
import { App } from './app/App';
import { readStartOptions } from './app/start-options';

// The module compiles while the first screen is drawn, not after it.
markNow('lumaro:script-run');
const compiled = beginLoadingCore();
const core = { load: () => loadCore(compiled), call, callWithText };
const options = readStartOptions(window.__LUMARO__);
const root = document.getElementById('root');
if (root) render(<App core={core} options={options} />, root);
