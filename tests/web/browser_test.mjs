// The browser edition played in headless Chromium, the way a player would:
// the page loads from a local server, the home screen is read, taps go
// through the bar to the $$$ screen, the stake steps up, a club is picked and
// the match runs to its result; then the home screen's money must be what the
// result said. On the way: a link opens a new tab, the sound device waits for
// the first tap, and the canvas follows the page when a phone turns upright. Also: the page draws (a screenshot that is not blank), a failed
// data download and a browser without WebAssembly each end in one sentence.
// Each check is one entry of `checks`; the helpers they share are in harness.mjs.
//
//   node tests/web/browser_test.mjs DIST SCREENSHOT
//
// Prints one line per step and closes with "browser: N passed, N failed".
import { writeFile } from 'node:fs/promises';
import { serve } from '../../scripts/web/serve.mjs';
import { launch, openPage } from './cdp.mjs';
import { decodePng } from './png.mjs';
import { contextLoss } from './context_loss.mjs';
import { releaseCheck } from './release.mjs';
import { touchCheck } from './touch.mjs';
import { idle } from './idle.mjs';
import {
  audioState, click, expect, message, ok, screen, sleep, tally, touch, waitFor, waitForScreen,
} from './harness.mjs';
import { webapp } from './webapp.mjs';

const [dist = 'build-web/dist', screenshotPath = 'build-web/home.png'] = process.argv.slice(2);
// Wider than the stage's aspect, so the stage is letterboxed at the sides.
const WINDOW = { width: 1000, height: 480 };
const WHOLE_RUN_MS = 240000;

async function play(page, url, thrown) {
  const opened = Date.now();
  await page.send('Page.navigate', { url });
  let home = await waitForScreen(page, 'home', 30000);
  await page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
  const firstHomeMs = Date.now() - opened;
  ok(`home screen drawn ${firstHomeMs} ms after the page was opened`);
  expect((await message(page)) === '', 'no message covers the game once it runs');

  const shot = Buffer.from((await page.send('Page.captureScreenshot', { format: 'png' })).data, 'base64');
  await writeFile(screenshotPath, shot);
  const png = decodePng(shot);
  const colours = new Set();
  for (let y = 0; y < png.height; y += 4) for (let x = 0; x < png.width; x += 4) colours.add(png.rgb(x, y));
  expect(colours.size > 50, `the screenshot (${screenshotPath}) shows the drawn home screen`, `${colours.size} colours`);
  // The page's background is the pitch's gradient, #185434 at the top to #0a2619 at the bottom.
  const y = png.height >> 1, bar = png.rgb(2, y);
  const pitch = [[0x18, 0x0a], [0x54, 0x26], [0x34, 0x19]].map(([top, bottom]) => top + ((bottom - top) * (y + 0.5)) / png.height);
  const near = [bar >> 16, (bar >> 8) & 0xff, bar & 0xff].every((c, i) => Math.abs(c - pitch[i]) <= 3);
  expect(near && png.rgb(png.width >> 1, 4) !== bar,
    'the stage keeps its aspect: bars of the pitch`s colour beside it, drawing inside it', `bar ${bar.toString(16)}`);

  const t = home.texts;
  const money = Number(t.gameMoneyDisplay);
  const lines = ['defenseTotalDisplay', 'midfieldTotalDisplay', 'attackTotalDisplay'].map((k) => Number(t[k]));
  expect(t.clubNameDisplay && Number.isInteger(money) && lines.every(Number.isInteger) &&
    lines.reduce((a, b) => a + b) === Number(t.teamTotalDisplay),
    `home screen reads ${t.clubNameDisplay}, ${money} $, lines ${lines.join(' + ')} = ${t.teamTotalDisplay}`);

  // The link opens a new tab; the page's window.open is watched instead, so nothing leaves this machine.
  await page.evaluate(`window.open = (url, target) => { window.dugoutOpened = { url, target }; return null; }`);
  expect((await audioState(page)) === 'none', 'no sound device is opened before the first tap');
  await click(page, 'spanishBTN');
  const link = await waitFor('the Spanish edition`s page to open', 5000, async () => {
    const o = await page.evaluate('window.dugoutOpened ?? null');
    return { done: o !== null, value: o };
  });
  expect(link.target === '_blank' && link.url.startsWith('https://'),
    `a click on the Spanish edition opens ${link.url} in a new tab`);
  const audio = await audioState(page);
  expect(audio !== 'none', `the first tap opened the sound device (its audio context is ${audio})`);

  await click(page, 'playdollar_btn');
  let offers = await waitForScreen(page, 'playdollar');
  ok('a click on the bar`s $$$ opens the $$$ screen');

  const stake0 = Number(offers.texts.betMoneyDisplay);
  await touch(page, 'playDollarPilOp_btn');
  offers = await waitForScreen(page, 'playdollar', 5000, (s) => Number(s.texts.betMoneyDisplay) !== stake0);
  const stake1 = Number(offers.texts.betMoneyDisplay);
  await click(page, 'playDollarPilOp_btn');
  offers = await waitForScreen(page, 'playdollar', 5000, (s) => Number(s.texts.betMoneyDisplay) !== stake1);
  const stake = Number(offers.texts.betMoneyDisplay);
  await sleep(200);
  const settled = Number((await screen(page)).texts.betMoneyDisplay);
  expect(stake1 > stake0 && stake - stake1 === stake1 - stake0 && settled === stake,
    `a touch and a click each step the stake up once: ${stake0}, ${stake1}, ${stake}`);

  const club = offers.texts.PlayDollar1TXTDisplay, odds = Number(offers.texts.odds1TXTDisplay);
  await click(page, 'playDollarTxt1_btn');
  const result = await waitForScreen(page, 'result', 120000);
  const a = Number(result.texts.scorecounterAdisplay), b = Number(result.texts.scorecounterBdisplay);
  const said = result.texts.dyntxterrorDisplay;
  const expected = a > b ? money + stake * odds : a < b ? money - stake : money;
  expect(said.includes(a === b ? 'didn`t win or lose' : String(expected)),
    `the match against ${club} ends ${a}-${b}: "${said}"`);

  await click(page, 'home_btn13');
  home = await waitForScreen(page, 'home');
  expect(Number(home.texts.gameMoneyDisplay) === expected,
    `back home the money is ${expected} (stake ${stake} at odds ${odds})`, `home shows ${home.texts.gameMoneyDisplay}`);

  // A phone turned upright: the canvas follows the page as the stage's own box, sharp at the
  // device's pixels, and taps still land.
  await page.send('Emulation.setDeviceMetricsOverride', { width: 400, height: 700, deviceScaleFactor: 2, mobile: true });
  const size = await waitFor('the canvas to follow the new page size', 10000, async () => {
    const c = await page.evaluate(`(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, pageW: innerWidth, pageH: innerHeight }; })()`);
    return { done: c.cssW === c.pageW && Math.abs(c.cssH - (c.pageW * 480) / 800) < 1 &&
      Math.abs(c.w - 2 * c.cssW) <= 1 && Math.abs(c.h - 2 * c.cssH) <= 1, value: c, seen: JSON.stringify(c) };
  });
  await click(page, 'playdollar_btn');
  await waitForScreen(page, 'playdollar');
  ok(`turned upright (${size.pageW}x${size.pageH} at 2 device pixels a pixel) the canvas is the stage's box across the page (${size.w}x${size.h} pixels) and a click on $$$ still opens the $$$ screen`);
  expect(thrown.length === 0, 'the page threw nothing', thrown.join('; '));
}

// The sentence that replaces the loading one when the game cannot start.
const stopSentence = (page) => waitFor('a sentence in place of the game', 20000, async () => {
  const m = await message(page);
  return { done: m !== '' && !m.startsWith('Loading'), value: m, seen: m };
});
const gameShown = (page) => page.evaluate(`document.getElementById('canvas').style.visibility !== 'hidden'`);

async function failedData(page, url) {
  // The network's failure, not the service worker's copy of the data.
  await page.send('Network.enable');
  await page.send('Network.setBypassServiceWorker', { bypass: true });
  await page.send('Fetch.enable', { patterns: [{ urlPattern: '*index.data*' }] });
  const refuse = page.on((msg) => {
    if (msg.method === 'Fetch.requestPaused')
      page.send('Fetch.failRequest', { requestId: msg.params.requestId, errorReason: 'ConnectionRefused' }).catch(() => {});
  });
  await page.send('Page.navigate', { url });
  const text = await stopSentence(page);
  await page.send('Fetch.disable');
  expect(text === 'The game`s data (index.data) could not be loaded: check the connection and reload the page.' &&
    !(await gameShown(page)), `a failed data download says so in one sentence, over no game: "${text}"`);
}

async function noWebAssembly(page, url) {
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete globalThis.WebAssembly;' });
  await page.send('Page.navigate', { url });
  const text = await stopSentence(page);
  expect(text === 'Dugout Dollars needs a browser that runs WebAssembly, and this one does not.' && !(await gameShown(page)),
    `a browser without WebAssembly says so in one sentence, over no game: "${text}"`);
}

// Each check takes the running browser and the game's address, and opens the pages it needs.
// A check that throws counts one failure; the checks after it still run.
const checks = [
  async ({ chromium, url }) => {
    const page = await openPage(chromium.browser);
    const thrown = [];
    page.on((msg) => {
      if (msg.method === 'Runtime.exceptionThrown')
        thrown.push(msg.params.exceptionDetails.exception?.description ?? msg.params.exceptionDetails.text);
    });
    await play(page, url, thrown);
  },
  async ({ chromium, url }) => failedData(await openPage(chromium.browser), url),
  async ({ chromium, url }) => noWebAssembly(await openPage(chromium.browser), url),
  contextLoss,
  releaseCheck,
  touchCheck,
  webapp,
  idle,
];

function failure(e) {
  tally.failed++;
  console.log(`FAILED - ${e.message}`);
}

async function main() {
  const server = await serve(dist, { port: 0 });
  const url = `http://127.0.0.1:${server.address().port}/`;
  let chromium;
  try {
    chromium = await launch(WINDOW);
    for (const check of checks) await check({ chromium, url }).catch(failure);
  } catch (e) {
    failure(e);
  } finally {
    if (chromium) await chromium.close();
    server.close();
  }
}

const watchdog = setTimeout(() => {
  console.log(`FAILED - the browser test did not finish within ${WHOLE_RUN_MS} ms`);
  console.log(`browser: ${tally.passed} passed, ${tally.failed + 1} failed`);
  process.exit(1);
}, WHOLE_RUN_MS);
await main();
clearTimeout(watchdog);
console.log(`browser: ${tally.passed} passed, ${tally.failed} failed`);
process.exit(tally.failed ? 1 : 0);
