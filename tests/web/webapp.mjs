// The browser edition as a phone app: its files arrive compressed when the
// browser asks for it and whole when not, the manifest loads with its icons,
// the service worker keeps the game playable offline with no failed request,
// a worker that cannot keep a whole build keeps none, and an upright touch
// screen is asked to turn while the game goes on.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { serve } from '../../scripts/web/serve.mjs';
import { openPage } from './cdp.mjs';
import { decodePng } from './png.mjs';
import { expect, message, reload, sleep, touch, waitFor, waitForScreen } from './harness.mjs';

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
  const wrong = [];
  for (const name of SERVED) {
    const plain = await get(url + name, undefined);
    if (plain.status !== 200) {
      wrong.push(`${name || 'the page'} answers ${plain.status}`);
      continue;
    }
    for (const { accept, encoding } of cases) {
      const r = await get(url + name, accept);
      const came = r.headers['content-encoding'];
      const body = decode[came] ? decode[came](r.body) : r.body;
      if (came !== encoding || !/accept-encoding/i.test(r.headers.vary ?? '') ||
          !body.equals(plain.body))
        wrong.push(`${name || 'the page'} asked with "${accept}" comes ${came ?? 'whole'}` +
          `, Vary ${r.headers.vary}, ${body.equals(plain.body) ? 'the same' : 'other'} bytes`);
      if (accept === 'gzip, deflate, br') sent += r.body.length;
      // A browser holding this copy asks with its tag and gets no body; another copy's tag gets the body.
      const again = await get(url + name, accept, { 'If-None-Match': r.headers.etag });
      const other = await get(url + name, accept, { 'If-None-Match': plain.headers.etag });
      if (again.status !== 304 || again.body.length || (encoding && other.status !== 200))
        wrong.push(`${name || 'the page'} asked again with "${accept}" and its tag answers ${again.status}, another copy's tag ${other.status}`);
    }
    whole += plain.body.length;
  }
  expect(wrong.length === 0, `every file comes compressed when asked for, whole when not, and not again while unchanged (${whole} bytes whole, ${sent} as brotli)`,
    wrong.join('; '));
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

// The page registers its worker once loaded; registering again joins that registration and
// waits for its install to end: "activated", "redundant" (it failed), or "none".
const INSTALL_OUTCOME = `navigator.serviceWorker.register('sw.js').then((r) => new Promise((done) => {
  const w = r.installing || r.waiting || r.active;
  if (!w || w.state === 'redundant' || w.state === 'activated') return done(w ? w.state : 'none');
  w.addEventListener('statechange', () => (w.state === 'redundant' || w.state === 'activated') && done(w.state));
  setTimeout(() => done('still ' + w.state), 15000);
}))`;

const controlled = (page) => page.evaluate('!!navigator.serviceWorker.controller');

// Every file the page asks for (its own links and scripts, its manifest's icons), named as in its folder.
const ASKED = `(async () => {
  const manifest = document.querySelector('link[rel=manifest]').href;
  const icons = (await (await fetch(manifest)).json()).icons.map((i) => new URL(i.src, manifest).href);
  const urls = [location.href, ...[...document.querySelectorAll('link[href], script[src]')].map((e) => e.href || e.src), ...icons];
  return [...new Set(urls.map((u) => new URL(u).pathname.slice(1) || 'index.html'))].sort();
})()`;
const CACHED = `caches.keys().then((keys) => Promise.all(keys.map((k) => caches.open(k).then((c) => c.keys())
  .then((r) => ({ name: k, files: r.map((q) => new URL(q.url).pathname.slice(1)).sort() })))))`;

// What goes wrong in a page from now on: failed requests, console errors, exceptions.
function watchFailures(page) {
  const urls = new Map(), failures = [];
  page.on(({ method, params }) => {
    if (method === 'Network.requestWillBeSent') urls.set(params.requestId, params.request.url);
    else if (method === 'Network.loadingFailed') failures.push(`${urls.get(params.requestId) ?? params.requestId} failed (${params.errorText})`);
    else if (method === 'Runtime.consoleAPICalled' && params.type === 'error')
      failures.push(`console error: ${params.args.map((a) => a.value ?? a.description).join(' ')}`);
    else if (method === 'Runtime.exceptionThrown') failures.push(`thrown: ${params.exceptionDetails.exception?.description ?? params.exceptionDetails.text}`);
    else if (method === 'Log.entryAdded' && params.entry.level === 'error') failures.push(`logged: ${params.entry.text} ${params.entry.url ?? ''}`);
  });
  return failures;
}

async function offline(chromium, url) {
  const page = await openPage(chromium.browser);
  await page.send('Network.enable');
  await page.send('Log.enable');
  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  await page.evaluate(`Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(r, 15000))])`);
  await reload(page);
  await waitForScreen(page, 'home', 30000);
  const asked = await page.evaluate(ASKED);
  const caches = await page.evaluate(CACHED);
  expect((await controlled(page)) && caches.length === 1 && /^dugout-[0-9a-f]{64}$/.test(caches[0].name) &&
    caches[0].files.join() === asked.join(),
    `after a reload the service worker serves the page from one cache holding every file the page asks for (${asked.join(', ')})`,
    JSON.stringify(caches));
  // Manifest, icons and worker together make an app that a phone can put on its home screen.
  const { installabilityErrors } = await page.send('Page.getInstallabilityErrors');
  expect(installabilityErrors.length === 0, 'the browser finds the page installable as an app',
    JSON.stringify(installabilityErrors));
  await page.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  try {
    const failures = watchFailures(page);
    await reload(page);
    const home = await waitForScreen(page, 'home', 30000);
    // What an installed app asks for too, whether or not this headless browser would on its own.
    const manifest = await page.send('Page.getAppManifest');
    const reached = await page.evaluate(`Promise.all(${JSON.stringify(asked)}.map((f) =>
      fetch(f, { cache: 'no-store' }).then((r) => r.ok, () => false)))`);
    await sleep(500);
    const seen = [...failures];
    // The worker's own script is no file of the page's: it goes to the network, which is cut off.
    const server = await page.evaluate(`fetch('sw.js', { cache: 'no-store' }).then(() => 'reached', () => 'unreachable')`);
    expect(server === 'unreachable' && home.texts.clubNameDisplay === 'FC Boca' && manifest.errors.length === 0 &&
      reached.every(Boolean) && seen.length === 0,
      `with the network cut off (the server ${server}) a reload reaches the home screen, and every file the page asks for comes with no failed request and no error`,
      [...seen, ...asked.filter((f, i) => !reached[i]).map((f) => `${f} unreachable`)].join('; '));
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
  const later = await waitForScreen(page, 'home', 5000, (s) => s.texts.time_txt !== first.texts.time_txt).catch(() => null);
  expect(/turn your phone/i.test(sentence), `upright on a touch screen the page asks "${sentence}"`);
  expect(later && (await asked()) === sentence,
    `and the game goes on underneath (its clock ${first.texts.time_txt} then ${later?.texts.time_txt ?? 'stopped'})`);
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
    // A copy of the page on an origin of its own, without a worker's past: every file the worker keeps.
    const { icons } = JSON.parse((await get(`${url}manifest.webmanifest`, undefined)).body);
    for (const name of [...SERVED, ...icons.map((icon) => icon.src)]) {
      const { body } = await get(url + name, undefined);
      await writeFile(join(root, name || 'index.html'), name === 'sw.js' ? sw(body.toString()) : body);
    }
    server = await serve(root, { port: 0 });
    const origin = `http://127.0.0.1:${server.address().port}`;
    page = await openPage(chromium.browser);
    if (quota) await page.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: quota });
    await page.send('Page.navigate', { url: `${origin}/` });
    await waitForScreen(page, 'home', 30000);
    const outcome = await page.evaluate(INSTALL_OUTCOME);
    await reload(page);
    await waitForScreen(page, 'home', 30000);
    // Every load tries the install again, and a try holds its cache until it fails: read the
    // caches once this load's try is over.
    await page.evaluate(INSTALL_OUTCOME);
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
