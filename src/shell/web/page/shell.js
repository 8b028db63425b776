// Starts the game, runs its frame loop, and passes the browser's events to it (see ../main.cpp).
'use strict';

// Sharper than this cannot be seen on a phone, but costs a great deal of battery.
const MAX_PIXEL_RATIO = 2;

const canvas = document.getElementById('game');
const notice = document.getElementById('notice');

function say(text) {
  notice.querySelector('p').textContent = text;
  notice.hidden = false;
}

function hasWebGl2() {
  const context = document.createElement('canvas').getContext('webgl2');
  context?.getExtension('WEBGL_lose_context')?.loseContext();
  return Boolean(context);
}

function hasStorage() {
  try {
    localStorage.setItem('station-house/probe', '');
    localStorage.removeItem('station-house/probe');
    return true;
  } catch {
    return false;
  }
}

async function warnOfMissingStorage() {
  say('This browser gives the game no storage, so your progress cannot be saved.');
  const button = notice.querySelector('button');
  button.hidden = false;
  await new Promise(resolve => button.addEventListener('click', resolve));
  button.hidden = true;
  say('Loading…');
}

function fitScreen(game) {
  const ratio = Math.min(devicePixelRatio, MAX_PIXEL_RATIO);
  const width = Math.round(canvas.clientWidth * ratio);
  const height = Math.round(canvas.clientHeight * ratio);
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
  const style = getComputedStyle(document.getElementById('insets'));
  game._Resize(width, height, ...['Left', 'Top', 'Right', 'Bottom'].map(side => parseFloat(style['padding' + side]) * ratio));
}

function forwardPointer(game) {
  const pixel = event => [event.clientX, event.clientY].map(part => part * canvas.width / canvas.clientWidth);
  const on = (type, handle) => canvas.addEventListener(type, event => event.isPrimary && handle(event));
  on('pointerdown', event => {
    if (event.button !== 0) return;
    canvas.setPointerCapture(event.pointerId);
    game._Press(...pixel(event));
  });
  on('pointermove', event => game._Drag(...pixel(event)));
  on('pointerup', () => game._Release());
  on('pointercancel', () => game._Cancel());
  // Some phones zoom on a pinch or a double tap whatever the style sheet says.
  for (const type of ['contextmenu', 'gesturestart', 'dblclick', 'touchmove'])
    document.addEventListener(type, event => event.preventDefault(), {passive: false});
}

function forwardKeys(game) {
  addEventListener('keydown', event => {
    if (event.repeat || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    game.ccall('PressKey', null, ['string'], [event.code.replace(/^(Key|Digit)/, '')]);
  });
}

function followVisibility(game) {
  const follow = hidden => {
    if (hidden) game._Cancel();
    game._SetPaused(hidden);
    // The lock is lost whenever the page is hidden, and may be refused to save the battery.
    if (!hidden && game._KeepsScreenAwake()) navigator.wakeLock?.request('screen').catch(() => {});
  };
  document.addEventListener('visibilitychange', () => follow(document.hidden));
  addEventListener('pagehide', () => follow(true));
  addEventListener('pageshow', () => follow(document.hidden));
  follow(document.hidden);
}

// Phones drop the context of a page in the background; the save is at most a few seconds old.
function reloadAfterLostContext() {
  canvas.addEventListener('webglcontextlost', () => {
    if (document.hidden) document.addEventListener('visibilitychange', () => location.reload());
    else location.reload();
  });
}

function runFrames(game) {
  const JITTER_MS = 2;
  const period = 1000 / game._TargetFrameRate();
  let last = null;
  let due = 0;
  requestAnimationFrame(function frame(now) {
    requestAnimationFrame(frame);
    if (document.hidden || now < due - JITTER_MS) return;
    due = Math.max(due + period, now);
    game._Step((now - (last ?? now)) / 1000);
    game._Draw();
    last = now;
    notice.hidden = true;
  });
}

async function start() {
  if (!hasWebGl2()) return say('This game needs WebGL 2, which this browser does not have or has switched off.');
  if (!hasStorage()) await warnOfMissingStorage();

  const game = await createStationHouse({printErr: line => (line.startsWith('[Error]') ? console.error : console.info)(line)});
  const failure = game.ccall('Start', 'string');
  if (failure) throw new Error(failure);

  fitScreen(game);
  new ResizeObserver(() => fitScreen(game)).observe(canvas);
  forwardPointer(game);
  if (new URLSearchParams(location.search).has('debug-keys')) forwardKeys(game);
  followVisibility(game);
  reloadAfterLostContext();
  runFrames(game);
}

start().catch(error => {
  console.error(error);
  say(`The game could not start: ${error.message}`);
});
