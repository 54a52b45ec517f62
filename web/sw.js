// Keeps every file the page asks for (the page, its script, WebAssembly and
// data, the web app manifest and its icons) in a cache named after their build
// and serves them from it, so that a reloaded or installed game starts without
// a network and without a failed request. FILES and BUILD, the SHA-256 of those
// files in that order, are written in when the page is built: a new build is a
// new worker with a cache of its own, filled whole or not at all, and the old
// cache goes when the new worker takes over. Pages are never served files of
// two builds: all come from one cache, or all from the network.
const BUILD = '{{BUILD}}';
const FILES = '{{FILES}}'.split(' ');
const CACHE = `dugout-${BUILD}`;

async function sha256(buffers) {
  const all = new Uint8Array(buffers.reduce((n, b) => n + b.byteLength, 0));
  let at = 0;
  for (const b of buffers) {
    all.set(new Uint8Array(b), at);
    at += b.byteLength;
  }
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', all));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
}

// Fills the cache from the server only if the server holds exactly this build;
// anything else (another build half uploaded, a full disk) fails the install,
// and the game goes on from the network.
async function fill() {
  // Checked with the server rather than fetched again: the page has just loaded them.
  const responses = await Promise.all(FILES.map((f) => fetch(f, { cache: 'no-cache' })));
  if (!responses.every((r) => r.ok)) throw new Error('a file of the game is missing on the server');
  const bodies = await Promise.all(responses.map((r) => r.clone().arrayBuffer()));
  if ((await sha256(bodies)) !== BUILD) throw new Error('the server holds another build of the game');
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map((f, i) => cache.put(f, responses[i])));
}

self.addEventListener('install', (event) => {
  event.waitUntil(fill().catch(async (e) => {
    await caches.delete(CACHE);
    throw e;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((keys) =>
    Promise.all(keys.filter((k) => k.startsWith('dugout-') && k !== CACHE).map((k) => caches.delete(k)))));
});

// The files of this build, or nothing when any is gone (the browser may
// evict a cache when storage runs short).
async function wholeBuild() {
  if (!(await caches.has(CACHE))) return null;
  const cache = await caches.open(CACHE);
  const hits = await Promise.all(FILES.map((f) => cache.match(f)));
  return hits.every(Boolean) ? hits : null;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  const name = url.pathname.slice(scope.pathname.length) || 'index.html';
  const which = FILES.indexOf(name);
  if (which < 0) return;
  event.respondWith(wholeBuild().then((hits) => (hits ? hits[which] : fetch(request))));
});
