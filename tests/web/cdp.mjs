// A small client of Chromium's DevTools protocol over Node's own WebSocket
// (node --experimental-websocket on Node 20), and the headless browser it drives.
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

export class Session {
  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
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
      for (const { fail, method } of this.waiting.values()) fail(new Error(`${method}: the browser closed the connection`));
      this.waiting.clear();
    });
  }

  send(method, params = {}, sessionId = undefined) {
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

function connect(url) {
  return new Promise((ok, fail) => {
    const socket = new WebSocket(url);
    socket.addEventListener('open', () => ok(new Session(socket)), { once: true });
    socket.addEventListener('error', () => fail(new Error(`cannot reach DevTools at ${url}`)), { once: true });
  });
}

// Starts headless Chromium with a fresh profile; resolves to { browser, close }.
export async function launch({ width, height, startMs = 30000 }) {
  const profile = await mkdtemp(join(tmpdir(), 'dugout-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--no-default-browser-check',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--disable-extensions', '--disable-dev-shm-usage', '--mute-audio',
    `--window-size=${width},${height}`, `--user-data-dir=${profile}`, '--remote-debugging-port=0',
  ];
  // Chromium refuses to start as root with its sandbox on; a player's browser keeps it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  args.push('about:blank');
  const child = spawn(findChromium(), args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
  let stderr = '';
  const url = await new Promise((ok, fail) => {
    const timer = setTimeout(() => fail(new Error(`Chromium did not open DevTools within ${startMs} ms:\n${stderr.slice(-2000)}`)), startMs);
    child.stderr.on('data', (chunk) => {
      stderr += chunk;
      const found = /DevTools listening on (ws:\/\/\S+)/.exec(stderr);
      if (found) {
        clearTimeout(timer);
        ok(found[1]);
      }
    });
    child.once('exit', (code) => {
      clearTimeout(timer);
      fail(new Error(`Chromium exited (${code}) before DevTools opened:\n${stderr.slice(-2000)}`));
    });
  });
  child.stderr.resume();
  const browser = await connect(url);
  const close = async () => {
    try {
      await Promise.race([browser.send('Browser.close'), new Promise((ok) => setTimeout(ok, 3000))]);
    } catch {}
    try {
      process.kill(-child.pid, 'SIGKILL');
    } catch {}
    await rm(profile, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });
  };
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
