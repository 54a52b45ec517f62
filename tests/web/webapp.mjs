// The browser edition as a phone app: its files arrive compressed when the
// browser asks for it and whole when not, the manifest loads with its icons,
// the service worker keeps the game playable offline, and an upright touch
// screen is asked to turn while the game goes on.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { serve } from '../../scripts/web/serve.mjs';
import { openPage } from './cdp.mjs';
import { decodePng } from './png.mjs';
import { expect, message, touch, waitFor, waitForScreen } from './harness.mjs';

const SERVED = ['', 'index.js', 'index.wasm', 'index.data', 'sw.js', 'manifest.webmanifest'];

// One raw response, undecoded.
function get(url, acceptEncoding, also = {}) {
  return new Promise((ok, fail) => {
    const headers = { ...(acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding }), ...also };
    request(url, { headers }, (res) => {
      const parts = [];
      res.on('data', (p) => parts.push(p));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
      res.on('error', fail);
    }).on('error', fail).end();
  });
}

async function compression(url) {
  const cases = [
    { accept: undefined, encoding: undefined },
    { accept: 'identity', encoding: undefined },
    { accept: 'gzip, deflate', encoding: 'gzip' },
    { accept: 'gzip, deflate, br', encoding: 'br' },
    { accept: 'br;q=0, gzip', encoding: 'gzip' },
  ];
  const decode = { gzip: gunzipSync, br: brotliDecompressSync };
  let sent = 0, whole = 0;
  for (const name of SERVED) {
    const plain = await get(url + name, undefined);
    if (plain.status !== 200) throw new Error(`${name || 'the page'} answers ${plain.status}`);
    for (const { accept, encoding } of cases) {
      const r = await get(url + name, accept);
      const body = encoding ? decode[encoding](r.body) : r.body;
      if (r.headers['content-encoding'] !== encoding || !/accept-encoding/i.test(r.headers.vary ?? '') ||
          !body.equals(plain.body))
        throw new Error(`${name || 'the page'} asked with "${accept}" comes ${r.headers['content-encoding'] ?? 'whole'}` +
          `, Vary ${r.headers.vary}, ${body.equals(plain.body) ? 'the same' : 'other'} bytes`);
      if (accept === 'gzip, deflate, br') sent += r.body.length;
      // A browser holding this copy asks with its tag and gets no body; another copy's tag gets the body.
      const again = await get(url + name, accept, { 'If-None-Match': r.headers.etag });
      const other = await get(url + name, accept, { 'If-None-Match': plain.headers.etag });
      if (again.status !== 304 || again.body.length || (encoding && other.status !== 200))
        throw new Error(`${name || 'the page'} asked again with "${accept}" and its tag answers ${again.status}, another copy's tag ${other.status}`);
    }
    whole += plain.body.length;
  }
  expect(true, `every file comes compressed when asked for, whole when not, and not again while unchanged (${whole} bytes whole, ${sent} as brotli)`);
}

async function manifest(chromium, url) {
  const page = await openPage(chromium.browser);
  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  const m = await page.send('Page.getAppManifest');
  const parsed = JSON.parse(m.data || '{}');
  expect(m.url.endsWith('/manifest.webmanifest') && m.errors.length === 0 && parsed.display === 'fullscreen' &&
    parsed.orientation === 'landscape', `the manifest loads with no errors (${parsed.name}, ${parsed.display}, ${parsed.orientation})`,
    JSON.stringify(m.errors));
  for (const icon of parsed.icons) {
    const r = await get(new URL(icon.src, m.url).href, undefined);
    const png = r.status === 200 ? decodePng(r.body) : null;
    expect(png && `${png.width}x${png.height}` === icon.sizes && r.headers['content-type'] === icon.type,
      `its icon ${icon.src} is a ${icon.sizes} picture`, `status ${r.status}`);
  }
  await page.send('Page.close');
}

const controlled = (page) => page.evaluate('!!navigator.serviceWorker.controller');

async function offline(chromium, url) {
  const page = await openPage(chromium.browser);
  await page.send('Network.enable');
  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  await page.evaluate(`Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(r, 15000))])`);
  await page.send('Page.reload');
  await waitForScreen(page, 'home', 30000);
  const caches = await page.evaluate(`caches.keys().then((keys) => Promise.all(keys.map((k) =>
    caches.open(k).then((c) => c.keys()).then((r) => k + ':' + r.length))))`);
  expect((await controlled(page)) && caches.length === 1 && /^dugout-[0-9a-f]{64}:4$/.test(caches[0]),
    `after a reload the service worker serves the page from one cache of four files (${caches})`);
  // Manifest, icons and worker together make an app that a phone can put on its home screen.
  const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
  expect(installabilityErrors.length === 0, 'the browser finds the page installable as an app',
    JSON.stringify(installabilityErrors));
  await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  try {
    await page.send('Page.reload');
    const home = await waitForScreen(page, 'home', 30000);
    // The manifest is not one of the four files: it comes from the network or not at all.
    const r = await page.evaluate(`fetch('manifest.webmanifest', { cache: 'no-store' }).then(() => 'reached', () => 'unreachable')`);
    expect(r === 'unreachable' && home.texts.clubNameDisplay === 'FC Boca',
      `with the network cut off (the server ${r}) a reload still reaches the home screen`);
  } finally {
    await page.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
    await page.send('Page.close');
  }
}

async function turnThePhone(chromium, url) {
  const page = await openPage(chromium.browser);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const hold = (width, height) => page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 3, mobile: true });
  const asked = () => page.evaluate(`(() => { const t = document.getElementById('turn');
    return getComputedStyle(t).display !== 'none' && t.getBoundingClientRect().width > 0 ? t.innerText.trim() : ''; })()`);
  await hold(390, 844);
  await page.send('Page.navigate', { url });
  const first = await waitForScreen(page, 'home', 30000);
  const sentence = await asked();
  // The home screen's clock ticks once a second: the game runs under the sentence.
  const later = await waitForScreen(page, 'home', 5000, (s) => s.texts.time_txt !== first.texts.time_txt);
  expect(/turn your phone/i.test(sentence), `upright on a touch screen the page asks "${sentence}"`);
  expect(true, `and the game goes on underneath (its clock ${first.texts.time_txt} then ${later.texts.time_txt})`);
  await hold(844, 390);
  const gone = await waitFor('the sentence to go in landscape', 5000, async () => {
    const s = await asked();
    return { done: s === '', value: true, seen: s };
  });
  const box = await page.evaluate(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
    return { w: r.width, h: r.height, pageW: innerWidth, pageH: innerHeight }; })()`);
  expect(gone && Math.abs(box.w / box.h - 800 / 480) < 0.01 && box.h === box.pageH,
    `held in landscape the sentence is gone and the stage fills the height (${Math.round(box.w)}x${box.h} of ${box.pageW}x${box.pageH})`);
  await page.send('Page.close');
}

// A worker that cannot install leaves the game on the network, with nothing
// cached: one made for another build than the server holds (an upload half
// done), or one whose origin has no room for the cache.
const CANNOT_INSTALL = [
  {
    what: 'of another build than the server`s',
    sw: (text) => text.replace(/const BUILD = '[0-9a-f]{64}'/, `const BUILD = '${'0'.repeat(64)}'`),
  },
  { what: 'with no room for its cache', quota: 64 * 1024 },
];

async function cannotInstall(chromium, url, { what, sw = (text) => text, quota }) {
  const root = await mkdtemp(join(tmpdir(), 'dugout-cannot-install-'));
  let server, page;
  try {
    // A copy of the page on an origin of its own, without a worker's past.
    for (const name of SERVED) {
      const { body } = await get(url + name, undefined);
      await writeFile(join(root, name || 'index.html'), name === 'sw.js' ? sw(body.toString()) : body);
    }
    server = await serve(root, { port: 0 });
    const origin = `http://127.0.0.1:${server.address().port}`;
    page = await openPage(chromium.browser);
    if (quota) await page.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: quota });
    await page.send('Page.navigate', { url: `${origin}/` });
    await waitForScreen(page, 'home', 30000);
    // The page registers its worker once loaded; registering again is the same registration, now.
    const outcome = await page.evaluate(`navigator.serviceWorker.register('sw.js').then((r) => new Promise((done) => {
      const w = r.installing || r.waiting || r.active;
      if (!w || w.state === 'redundant' || w.state === 'activated') return done(w ? w.state : 'none');
      w.addEventListener('statechange', () => (w.state === 'redundant' || w.state === 'activated') && done(w.state));
      setTimeout(() => done('still ' + w.state), 15000);
    }))`);
    await page.send('Page.reload');
    await waitForScreen(page, 'home', 30000);
    const kept = await page.evaluate('caches.keys()');
    expect(outcome === 'redundant' && kept.length === 0 && !(await controlled(page)),
      `a worker ${what} does not install (${outcome}), caches nothing, and the game plays from the network`,
      `${kept.length} caches`);
  } finally {
    await page?.send('Page.close');
    server?.close();
    await rm(root, { recursive: true, force: true });
  }
}

// On a phone the first tap asks for the whole screen, and acts as a tap all the same.
async function firstTap(chromium, url) {
  const page = await openPage(chromium.browser);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 3, mobile: true });
  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  const before = await page.evaluate('!!document.fullscreenElement');
  await touch(page, 'playdollar_btn');
  await waitForScreen(page, 'playdollar', 10000);
  await waitFor('the page to go full screen', 5000, async () => ({ done: await page.evaluate('!!document.fullscreenElement') }));
  expect(!before, 'on a phone the first tap opens the $$$ screen and takes the whole screen');
  await page.send('Page.close');
}

// A phone's browser without service workers, full screen or an orientation lock plays as ever.
async function plainBrowser(chromium, url) {
  const page = await openPage(chromium.browser);
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  await page.send('Emulation.setDeviceMetricsOverride', { width: 844, height: 390, deviceScaleFactor: 3, mobile: true });
  await page.send('Page.addScriptToEvaluateOnNewDocument', {
    source: `delete Navigator.prototype.serviceWorker; delete Element.prototype.requestFullscreen;
      if (globalThis.ScreenOrientation) delete ScreenOrientation.prototype.lock;`,
  });
  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  await touch(page, 'playdollar_btn');
  await waitForScreen(page, 'playdollar', 10000);
  expect((await message(page)) === '' && (await page.evaluate(`!('serviceWorker' in navigator)`)),
    'a browser without service workers, full screen or orientation lock plays: a tap opens the $$$ screen');
  await page.send('Page.close');
}

export async function webapp({ chromium, url }) {
  await compression(url);
  await manifest(chromium, url);
  await turnThePhone(chromium, url);
  await offline(chromium, url);
  for (const kind of CANNOT_INSTALL) await cannotInstall(chromium, url, kind);
  await firstTap(chromium, url);
  await plainBrowser(chromium, url);
}
