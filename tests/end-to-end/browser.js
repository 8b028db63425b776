// The real page in Chromium, as a phone. SHOTS=folder keeps a screenshot of each phone.
import assert from 'node:assert/strict';
import {once} from 'node:events';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import test from 'node:test';
import zlib from 'node:zlib';

import {chromium} from 'playwright-core';

import {eventually, playtest, root} from './support.js';

const SITE = `${root}build-web/site`;
const TYPES = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
const LOADING_FRAMES = 10 * 60;
const PHONES = [
  {width: 360, height: 800},
  {width: 390, height: 844, notch: {top: 47, bottom: 34}},
  {width: 768, height: 1024},
];

let server, browser;

test.before(async () => {
  server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname) || 'index.html';
    fs.readFile(`${SITE}/${name}`, (missing, bytes) => {
      response.writeHead(missing ? 404 : 200, {'content-type': TYPES[path.extname(name)] ?? 'application/octet-stream'});
      response.end(bytes);
    });
  });
  await once(server.listen(0, '127.0.0.1'), 'listening');
  browser = await chromium.launch({executablePath: '/usr/bin/chromium', args: ['--enable-unsafe-swiftshader']});
});

test.after(async () => {
  await browser.close();
  server.close();
});

// Runs in the page. Software GL is far too slow to draw every frame, so the test takes the frame loop over.
function instrument() {
  let create;
  Object.defineProperty(window, 'createStationHouse', {
    set: original => (create = original),
    get: () => async options => {
      const game = (window.game = await create(options));
      // What the page hands the game: its last size with the insets, and how many frames it has drawn.
      const {_Resize: resize, _Draw: draw} = game;
      window.drawn = 0;
      game._Resize = (...size) => resize(...(window.lastSize = size));
      game._Draw = () => (window.drawn++, draw());
      return game;
    },
  });
  window.requestAnimationFrame = callback => (window.nextFrame = callback);
  navigator.wakeLock.request = async () => (window.keptAwake = true);
}

class Phone {
  events = [];
  errors = [];

  static async open(context, {width, height, notch}, prepare = () => {}) {
    const phone = new Phone();
    const device = await browser.newContext({viewport: {width, height}, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    context.after(() => device.close());
    const page = (phone.page = await device.newPage());
    page.setDefaultTimeout(120_000);
    page.on('pageerror', error => phone.errors.push(error.message));
    page.on('console', line => {
      if (line.type() === 'error') phone.errors.push(line.text());
      if (line.text().startsWith('{"event"')) phone.events.push(JSON.parse(line.text()));
    });
    phone.devtools = await device.newCDPSession(page);
    if (notch) await phone.devtools.send('Emulation.setSafeAreaInsetsOverride', {insets: notch});
    await page.addInitScript(instrument);
    await page.addInitScript(prepare);
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    return phone;
  }

  started() {
    return this.page.waitForFunction(() => window.nextFrame, null, {polling: 100});
  }

  step(frames) {
    return this.page.evaluate(count => { while (count-- > 0) game._Step(1 / 60); }, frames);
  }

  /** Runs the page's next frame, `later` milliseconds from now. */
  draw(later = 0) {
    return this.page.evaluate(delay => nextFrame(performance.now() + delay), later);
  }

  stored(key) {
    return this.page.evaluate(name => localStorage.getItem(`station-house/${name}`), key);
  }

  setHidden(hidden) {
    return this.page.evaluate(value => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  /** Repeats the bot's gestures as real touches, each in its own frame. */
  async replay({frames, gestures}) {
    const TOUCHES = {Down: 'touchStart', Move: 'touchMove', Up: 'touchEnd', Cancel: 'touchCancel'};
    let frame = 0;
    for (const {frame: at, phase, x, y} of gestures) {
      await this.step(at - frame);
      frame = at;
      const isDown = phase === 'Down' || phase === 'Move';
      await this.devtools.send('Input.dispatchTouchEvent', {type: TOUCHES[phase], touchPoints: isDown ? [{x, y}] : []});
    }
    await this.step(frames - frame);
  }
}

const tutorialSteps = phone => phone.events.filter(({event}) => event === 'tutorial').length;
const savedPoints = async phone => JSON.parse(await phone.stored('snapshot')).Snapshots[0].PointsData;

test('the page is at most 3 MB compressed', () => {
  const sizes = fs.readdirSync(SITE).map(name => zlib.gzipSync(fs.readFileSync(`${SITE}/${name}`)).length);
  const total = sizes.reduce((sum, size) => sum + size);
  assert.ok(total <= 3_000_000, `${total} bytes`);
});

for (const size of PHONES) {
  test(`${size.width} x ${size.height}: the first tutorial steps by touch, and on from the save`, async context => {
    const recording = playtest(['--size', `${size.width}x${size.height}`], ['play 200 until TutorialSaveStep1', 'wait 4', 'gestures']);
    const phone = await Phone.open(context, size);
    await phone.started();
    await phone.draw();
    await phone.replay(recording);
    await phone.draw();
    if (process.env.SHOTS) await phone.page.screenshot({path: `${process.env.SHOTS}/${size.width}x${size.height}.png`});
    assert.ok(tutorialSteps(phone) >= 8, `${tutorialSteps(phone)} tutorial steps`);
    assert.deepEqual(
      await phone.page.evaluate(() => [canvas.clientWidth, canvas.clientHeight, scrollX, scrollY, visualViewport.scale, keptAwake, notice.hidden]),
      [size.width, size.height, 0, 0, 1, true, true]);
    // The page draws no sharper than twice the CSS pixels, and the game keeps clear of the notch and the home bar.
    const {top = 0, bottom = 0} = size.notch ?? {};
    assert.deepEqual(await phone.page.evaluate(() => lastSize), [2 * size.width, 2 * size.height, 0, 2 * top, 0, 2 * bottom]);

    const points = await savedPoints(phone);
    phone.events = [];
    await phone.page.reload();
    await phone.started();
    await phone.step(LOADING_FRAMES + 4 * 60);
    await phone.draw();
    assert.deepEqual(await savedPoints(phone), points);
    assert.equal(tutorialSteps(phone), 0, 'the tutorial did not begin again');
    assert.deepEqual(phone.errors, []);
  });
}

test('the page follows a resize, pauses when hidden, and reloads after a lost context', async context => {
  const phone = await Phone.open(context, PHONES[0]);
  await phone.started();
  await phone.step(LOADING_FRAMES);

  await phone.page.setViewportSize({width: 400, height: 300});
  await eventually('the resize', () => phone.page.evaluate(() => canvas.width === 800 && canvas.height === 600));

  await phone.setHidden(true);
  await phone.draw();
  assert.ok(await phone.page.isVisible('#notice'), 'no frame runs while the page is hidden');
  assert.ok(await phone.stored('LastPlayedTime'));
  await phone.setHidden(false);
  assert.ok(!(await phone.stored('LastPlayedTime')));
  await phone.draw();
  const drawn = await phone.page.evaluate(() => drawn);
  assert.ok(drawn > 0);
  await phone.setHidden(true);
  await phone.draw(1000);
  assert.equal(await phone.page.evaluate(() => drawn), drawn, 'a frame was drawn while the page was hidden');
  await phone.setHidden(false);

  const reloaded = phone.page.waitForEvent('load');
  await phone.page.evaluate(() => canvas.getContext('webgl2').getExtension('WEBGL_lose_context').loseContext());
  await reloaded;
  await phone.started();
  assert.deepEqual(phone.errors, []);
});

test('a pinch, a double tap or a swipe neither zooms nor scrolls the page', async context => {
  const phone = await Phone.open(context, PHONES[0]);
  await phone.started();
  await phone.step(LOADING_FRAMES);
  const touch = (type, ...touchPoints) => phone.devtools.send('Input.dispatchTouchEvent', {type, touchPoints});
  await touch('touchStart', {x: 170, y: 400, id: 0}, {x: 190, y: 400, id: 1});
  for (let step = 1; step <= 10; step++) await touch('touchMove', {x: 170 - 12 * step, y: 400, id: 0}, {x: 190 + 12 * step, y: 400, id: 1});
  await touch('touchEnd');
  for (let tap = 0; tap < 2; tap++) {
    await touch('touchStart', {x: 180, y: 300});
    await touch('touchEnd');
  }
  await touch('touchStart', {x: 180, y: 700});
  for (let step = 1; step <= 10; step++) await touch('touchMove', {x: 180 - 10 * step, y: 700 - 50 * step});
  await touch('touchEnd');
  await phone.step(30);
  assert.deepEqual(
    await phone.page.evaluate(() => [scrollX, scrollY, visualViewport.scale, visualViewport.offsetLeft, visualViewport.offsetTop]),
    [0, 0, 1, 0, 0]);
  assert.deepEqual(phone.errors, []);
});

test('the page says what the browser lacks', async context => {
  const withoutGl = await Phone.open(context, PHONES[0], () => (HTMLCanvasElement.prototype.getContext = () => null));
  assert.match(await withoutGl.page.textContent('#notice'), /needs WebGL 2/);

  const withoutStorage = await Phone.open(context, PHONES[0], () => (Storage.prototype.setItem = () => { throw new Error('denied'); }));
  assert.match(await withoutStorage.page.textContent('#notice'), /cannot be saved/);
  await withoutStorage.page.evaluate(() => notice.querySelector('button').click());
  await withoutStorage.started();
});
