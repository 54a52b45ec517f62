// Serves a folder of static files (the browser edition's build-web/dist) over
// HTTP. Used by `./play web` and by the browser test. Like a static host, it
// sends a file's precompressed copy (FILE.br, FILE.gz beside it) to a browser
// that accepts that encoding, and the file as it is to any other; an ETag lets
// a browser (and the game's service worker) check a file it holds without
// fetching it again.
//
//   node scripts/web/serve.mjs DIR [--port N] [--all-interfaces]
//
// Localhost only unless --all-interfaces is given; port 0 takes a free one.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json',
};

// The encodings the page is precompressed in, the better first.
const ENCODINGS = [
  { name: 'br', suffix: '.br' },
  { name: 'gzip', suffix: '.gz' },
];

// The encodings a request's Accept-Encoding allows (a q of 0 refuses one).
function accepted(header = '') {
  const allowed = new Set();
  for (const part of header.split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => /^\s*q=([\d.]+)/.exec(p)).find(Boolean);
    if (name && (!q || Number(q[1]) > 0)) allowed.add(name);
  }
  return allowed;
}

// The file to send and its encoding: the best precompressed copy the request
// accepts, else the file itself; null when there is no such file.
async function pick(file, acceptEncoding) {
  const allowed = accepted(acceptEncoding);
  const choices = ENCODINGS.filter(({ name }) => allowed.has(name) || allowed.has('*'));
  for (const { name, suffix } of [...choices, { name: null, suffix: '' }]) {
    const info = await stat(file + suffix).catch(() => null);
    if (info?.isFile()) {
      const tag = `"${name ?? 'identity'}-${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}"`;
      return { path: file + suffix, encoding: name, tag };
    }
  }
  return null;
}

// Starts serving `dir` on host:port; resolves to the server once it listens.
export function serve(dir, { host = '127.0.0.1', port = 8080 } = {}) {
  const root = resolve(dir);
  const server = createServer(async (req, res) => {
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    const chosen = await pick(file, req.headers['accept-encoding']);
    const unchanged = chosen && req.headers['if-none-match']?.split(/\s*,\s*/).includes(chosen.tag);
    const body = chosen && !unchanged ? await readFile(chosen.path).catch(() => null) : Buffer.alloc(0);
    if (!chosen || !body) {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('Not found\n');
      return;
    }
    res.writeHead(unchanged ? 304 : 200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      ...(!unchanged && { 'Content-Length': body.length }),
      'Cache-Control': 'no-cache',
      ETag: chosen.tag,
      Vary: 'Accept-Encoding',
      ...(chosen.encoding && { 'Content-Encoding': chosen.encoding }),
    });
    res.end(req.method === 'HEAD' || unchanged ? undefined : body);
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const args = process.argv.slice(2);
  let dir, port = 8080, everywhere = false, wrong = false;
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--port') port = Number(args[++i]);
    else if (args[i] === '--all-interfaces') everywhere = true;
    else if (!args[i].startsWith('--') && dir === undefined) dir = args[i];
    else wrong = true;
  }
  if (wrong || !dir || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node scripts/web/serve.mjs DIR [--port N] [--all-interfaces]');
    process.exit(2);
  }
  try {
    const server = await serve(dir, { host: everywhere ? '0.0.0.0' : '127.0.0.1', port });
    const actual = server.address().port;
    console.log(`Dugout Dollars is served at http://127.0.0.1:${actual}/`);
    if (everywhere)
      console.log(`Serving on all network interfaces: a phone on this network opens http://<this machine's address>:${actual}/`);
    console.log('Press Ctrl+C to stop.');
  } catch (e) {
    console.error(`Cannot serve on port ${port}: ${e.message}`);
    process.exit(1);
  }
}
