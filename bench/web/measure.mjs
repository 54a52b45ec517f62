// What the browser edition costs a phone, against a blank page from the same
// server in the same run: the first drawn home screen on a phone's network
// (10 Mbit/s, 40 ms, cache off, median of 5), the bytes that crossed it, and the
// CPU of all the browser's processes over 10 s on the home screen, the team sheet
// and during a match, with the frames the game's loop presented meanwhile.
//
//   node bench/web/measure.mjs [DIST]
//
// A benchmark, not a test: the machine is shared, so read the ratios to the
// blank page rather than the absolute figures.
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../../scripts/web/serve.mjs';
import { launch, openPage } from '../../tests/web/cdp.mjs';
import { click, hook, sleep, waitFor, waitForScreen } from '../../tests/web/harness.mjs';

const dist = process.argv[2] ?? 'build-web/dist';
const RUNS = 5;
const WINDOW_MS = 10000;
const SETTLE_MS = 6000;
const PHONE = { width: 844, height: 390, deviceScaleFactor: 3, mobile: true };
const NETWORK = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };

// Marks in the page the moment it first shows what it is for: the game's home
// screen once drawn, or a blank page once loaded.
const MARK_DRAWN = `(() => {
  const drawn = () => requestAnimationFrame(() => requestAnimationFrame(() => { window.dugoutDrawnMs = performance.now(); }));
  const home = () => {
    try {
      if (typeof Module === 'object' && Module.calledRun &&
          JSON.parse(Module.ccall('dugout_test_hook', 'string', ['string'], ['dump']))?.label === 'home') return drawn();
    } catch (e) {}
    requestAnimationFrame(home);
  };
  addEventListener('load', () => (typeof Module === 'object' ? home() : drawn()));
})();`;

const median = (xs) => [...xs].sort((a, b) => a - b)[xs.length >> 1];

// Milliseconds from navigation to drawn, and the bytes received, for one cold load.
async function coldLoad(chromium, url) {
  const page = await openPage(chromium.browser);
  let bytes = 0;
  page.on((msg) => {
    if (msg.method === 'Network.loadingFinished') bytes += msg.params.encodedDataLength;
  });
  await page.send('Network.enable');
  await page.send('Network.setCacheDisabled', { cacheDisabled: true });
  await page.send('Network.setBypassServiceWorker', { bypass: true });
  await page.send('Network.emulateNetworkConditions', NETWORK);
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: MARK_DRAWN });
  await page.send('Page.navigate', { url });
  const until = Date.now() + 60000;
  let ms;
  while ((ms = await page.evaluate('window.dugoutDrawnMs ?? null').catch(() => null)) === null) {
    if (Date.now() > until) throw new Error(`${url} was not drawn within 60 s`);
    await sleep(20);
  }
  await sleep(300);  // the last responses' loadingFinished
  await page.send('Page.close');
  return { ms, bytes };
}

// Seconds of CPU used by all of the browser's processes so far, by process id.
async function cpuTimes(chromium) {
  const { processInfo } = await chromium.browser.send('SystemInfo.getProcessInfo');
  return new Map(processInfo.map((p) => [p.id, p.cpuTime]));
}

// Per cent of one core over WINDOW_MS, and the frames the game presented.
async function cpuWindow(chromium, page) {
  const frames0 = await hook(page, 'frames');
  const before = await cpuTimes(chromium);
  await sleep(WINDOW_MS);
  const after = await cpuTimes(chromium);
  const frames1 = await hook(page, 'frames');
  let used = 0;
  for (const [id, t] of after) used += t - (before.get(id) ?? 0);
  return { cpu: (100 * used) / (WINDOW_MS / 1000), frames: frames0 === null ? null : frames1 - frames0 };
}

async function phonePage(chromium, url) {
  const page = await openPage(chromium.browser);
  await page.send('Emulation.setDeviceMetricsOverride', PHONE);
  await page.send('Page.navigate', { url });
  return page;
}

async function main() {
  // The blank page beside a copy of the game, so that both come from one server.
  const root = await mkdtemp(join(tmpdir(), 'dugout-measure-'));
  await cp(dist, root, { recursive: true });
  await writeFile(join(root, 'blank.html'), '<!doctype html><html><head><meta charset="utf-8"><title>blank</title></head><body></body></html>\n');
  const server = await serve(root, { port: 0 });
  const base = `http://127.0.0.1:${server.address().port}/`;
  const chromium = await launch({ width: PHONE.width, height: PHONE.height });
  const rows = [];
  const row = (what, blank, game, unit) =>
    rows.push(`${what.padEnd(34)} ${String(game).padStart(9)} ${unit.padEnd(4)} blank ${String(blank).padStart(7)} ${unit.padEnd(4)} ratio ${(game / blank).toFixed(2)}`);
  try {
    const loads = { blank: [], game: [] };
    for (let i = 0; i < RUNS; i++) {
      loads.blank.push(await coldLoad(chromium, `${base}blank.html`));
      loads.game.push(await coldLoad(chromium, base));
    }
    const ms = (k) => Math.round(median(loads[k].map((l) => l.ms)));
    const bytes = (k) => median(loads[k].map((l) => l.bytes));
    row('first drawn, 10 Mbit/s 40 ms', ms('blank'), ms('game'), 'ms');
    rows.push(`  (runs, ms: game ${loads.game.map((l) => Math.round(l.ms)).join(' ')}; blank ${loads.blank.map((l) => Math.round(l.ms)).join(' ')})`);
    row('bytes received', bytes('blank'), bytes('game'), 'B');

    const blankPage = await phonePage(chromium, `${base}blank.html`);
    await sleep(1000);
    const blank = await cpuWindow(chromium, blankPage);
    await blankPage.send('Page.close');

    const page = await phonePage(chromium, base);
    await waitForScreen(page, 'home', 30000);
    // Start-up work goes on for a few seconds after the first frame (the browser compiles
    // the game's code again, optimised, and the service worker fills its cache): idle
    // is measured after it.
    await sleep(SETTLE_MS);
    const cpuRow = (what, m) => {
      row(what, blank.cpu.toFixed(1), m.cpu.toFixed(1), '%');
      rows.push(`  frames presented in ${WINDOW_MS / 1000} s: ${m.frames}`);
    };
    cpuRow('CPU, home screen', await cpuWindow(chromium, page));
    await click(page, 'teamandtactic_btn');
    await waitForScreen(page, 'teamandtactic');
    await sleep(500);
    cpuRow('CPU, team sheet', await cpuWindow(chromium, page));
    await click(page, 'home_btn1');
    await waitForScreen(page, 'home');
    await click(page, 'playdollar_btn');
    const offers = await waitForScreen(page, 'playdollar');
    await click(page, 'playDollarPilOp_btn');  // the stake starts at nothing
    await waitForScreen(page, 'playdollar', 5000, (s) => Number(s.texts.betMoneyDisplay) > 0);
    await click(page, 'playDollarTxt1_btn');
    await waitFor('the match to start', 10000, async () => {
      const s = await hook(page, 'dump');
      return { done: s && s.frame !== offers.frame, seen: `frame ${s?.frame}` };
    });
    cpuRow('CPU, match', await cpuWindow(chromium, page));
    const end = await hook(page, 'dump');
    rows.push(`  (at the end of the window: frame ${end?.frame} ${end?.label ?? ''})`);
  } finally {
    await chromium.close();
    server.close();
    await rm(root, { recursive: true, force: true });
  }
  console.log(`Dugout Dollars in the browser, ${dist}, phone ${PHONE.width}x${PHONE.height} at ${PHONE.deviceScaleFactor}x:`);
  for (const r of rows) console.log(r);
}

await main();
process.exit(0);
