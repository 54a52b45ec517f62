// A small client of Chromium's DevTools protocol, and the headless browser it
// drives. The protocol runs over the pipe Chromium opens with
// --remote-debugging-pipe: it reads commands on its file descriptor 3 and
// writes replies and events on 4, each message JSON text ended by a NUL byte.
// No port, no socket and no WebSocket client, so any Node from 18 on will do.
import { spawn } from 'node:child_process';
import { accessSync, constants } from 'node:fs';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

// Chromium from DUGOUT_CHROMIUM, else the first one on PATH.
export function findChromium() {
  if (process.env.DUGOUT_CHROMIUM) return process.env.DUGOUT_CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(delimiter))
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  throw new Error('No Chromium was found on PATH (install the chromium package or set DUGOUT_CHROMIUM).');
}

// The two ends of Chromium's pipe, seen as the little of a WebSocket that Session uses.
class Pipe {
  constructor(toBrowser, fromBrowser) {
    this.toBrowser = toBrowser;
    this.listeners = { message: [], close: [] };
    let pending = [];
    fromBrowser.on('data', (chunk) => {
      // A message may span chunks and a chunk may hold several; text is decoded whole, so a
      // character split between chunks stays intact.
      let start = 0;
      for (let end; (end = chunk.indexOf(0, start)) !== -1; start = end + 1) {
        pending.push(chunk.subarray(start, end));
        const data = Buffer.concat(pending).toString('utf8');
        pending = [];
        this.emit('message', { data });
      }
      if (start < chunk.length) pending.push(chunk.subarray(start));
    });
    fromBrowser.on('close', () => this.emit('close', {}));
    // A browser gone mid-write shows as the read end closing.
    fromBrowser.on('error', () => {});
    toBrowser.on('error', () => {});
  }

  addEventListener(type, listen) {
    this.listeners[type].push(listen);
  }

  emit(type, event) {
    for (const listen of this.listeners[type]) listen(event);
  }

  send(text) {
    this.toBrowser.write(`${text}\0`);
  }
}

export class Session {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.closed = false;
    socket.addEventListener('message', (event) => {
      const msg = JSON.parse(event.data);
      if (msg.id && this.waiting.has(msg.id)) {
        const { ok, fail, method } = this.waiting.get(msg.id);
        this.waiting.delete(msg.id);
        if (msg.error) fail(new Error(`${method}: ${msg.error.message}`));
        else ok(msg.result);
      } else if (msg.method) {
        for (const listen of this.listeners) listen(msg);
      }
    });
    socket.addEventListener('close', () => {
      this.closed = true;
      for (const { fail, method } of this.waiting.values()) fail(new Error(`${method}: the browser closed the connection`));
      this.waiting.clear();
    });
  }

  send(method, params = {}, sessionId = undefined) {
    if (this.closed) return Promise.reject(new Error(`${method}: the browser closed the connection`));
    const id = this.nextId++;
    return new Promise((ok, fail) => {
      this.waiting.set(id, { ok, fail, method });
      this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    });
  }

  on(listen) {
    this.listeners.push(listen);
  }
}

// Starts headless Chromium with a fresh profile; resolves to { browser, close }.
export async function launch({ width, height, startMs = 30000 }) {
  const profile = await mkdtemp(join(tmpdir(), 'dugout-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-extensions', '--disable-dev-shm-usage', '--mute-audio',
    `--window-size=${width},${height}`, `--user-data-dir=${profile}`, '--remote-debugging-pipe',
  ];
  // Chromium refuses to start as root with its sandbox on. A user's browser keeps it, and never
  // starts without: where user namespaces are not allowed it has the setuid one (chromium-sandbox).
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push('about:blank');
  const child = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
  let stderr = '';
  child.stderr.on('data', (chunk) => {
    stderr = (stderr + chunk).slice(-4000);
  });
  const browser = new Session(new Pipe(child.stdio[3], child.stdio[4]));
  const close = async () => {
    try {
      await Promise.race([browser.send('Browser.close'), new Promise((ok) => setTimeout(ok, 3000))]);
    } catch {}
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch {}
    await rm(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
  };
  // The first reply says the browser is up; it answers as soon as it has started.
  let timer;
  const started = Promise.race([
    browser.send('Browser.getVersion'),
    new Promise((ok, fail) => {
      timer = setTimeout(() => fail(new Error(`Chromium did not answer within ${startMs} ms`)), startMs);
      child.once('error', (e) => fail(new Error(`Chromium did not start: ${e.message}`)));
      child.once('exit', (code, signal) => fail(new Error(`Chromium exited (${code ?? signal}) as it started`)));
    }),
  ]);
  try {
    await started;
  } catch (e) {
    await close();
    throw new Error(`${e.message}:\n${stderr.slice(-2000)}`);
  } finally {
    clearTimeout(timer);
  }
  return { browser, close };
}

// A page of its own in the browser, with the protocol's calls bound to it.
export async function openPage(browser) {
  const { targetId } = await browser.send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await browser.send('Target.attachToTarget', { targetId, flatten: true });
  const page = {
    send: (method, params) => browser.send(method, params, sessionId),
    on: (listen) => browser.on((msg) => msg.sessionId === sessionId && listen(msg)),
    async evaluate(expression) {
      const r = await page.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
      if (r.exceptionDetails) throw new Error(`page script failed: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
      return r.result.value;
    },
  };
  await page.send('Page.enable');
  await page.send('Runtime.enable');
  return page;
}
