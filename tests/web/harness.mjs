// What every check of the browser edition shares: the tally of steps, bounded
// waits, the game's test hook (the replay driver's dump and an item's place), and
// taps and clicks aimed at named items through the stage's letterbox.

export const STAGE = { w: 800, h: 480 };

// What the checks counted: each passed step and each failed check.
export const tally = { passed: 0, failed: 0 };

export function ok(what) {
  tally.passed++;
  console.log(`ok - ${what}`);
}

export function expect(cond, what, detail = '') {
  if (!cond) throw new Error(`${what}${detail ? `: ${detail}` : ''}`);
  ok(what);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export async function waitFor(what, limitMs, probe) {
  const until = Date.now() + limitMs;
  let last;
  for (;;) {
    // While a page loads, its scripts and elements come and go: a failed probe is tried again.
    last = await probe().catch((e) => ({ done: false, seen: e.message }));
    if (last.done) return last.value;
    if (Date.now() > until) throw new Error(`timed out after ${limitMs} ms waiting for ${what}${last.seen ? ` (${last.seen})` : ''}`);
    await sleep(25);
  }
}

// The game's test hook: null until the game runs.
export async function hook(page, request) {
  const text = await page.evaluate(`(() => {
    try {
      return typeof Module === 'object' && Module.calledRun
        ? Module.ccall('dugout_test_hook', 'string', ['string'], [${JSON.stringify(request)}])
        : 'null';
    } catch (e) { return 'null'; }
  })()`);
  return JSON.parse(text);
}

export const screen = (page) => hook(page, 'dump');

export async function waitForScreen(page, label, limitMs = 20000, also = () => true) {
  return waitFor(`the ${label} screen`, limitMs, async () => {
    const s = await screen(page);
    return { done: s?.label === label && also(s), value: s, seen: s ? `on ${s.label || s.frame}` : 'game not running' };
  });
}

// Reloads the page and waits for the new document's load, so that what follows never reads
// the old one: its screen may still show, and the page it belongs to is going away.
export async function reload(page, limitMs = 30000) {
  let loaded;
  const load = new Promise((ok) => (loaded = ok));
  page.on(({ method }) => method === 'Page.loadEventFired' && loaded());
  await page.send('Page.reload');
  let timer;
  const late = new Promise((_, fail) => {
    timer = setTimeout(() => fail(new Error(`the page did not load again within ${limitMs} ms`)), limitMs);
  });
  try {
    await Promise.race([load, late]);
  } finally {
    clearTimeout(timer);
  }
}

// Page coordinates of the middle of a named item, through the stage's letterbox.
export async function pointOf(page, name) {
  const where = await hook(page, `where ${name}`);
  if (!where) throw new Error(`the current screen does not place ${name}`);
  const box = await page.evaluate(`(() => { const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height }; })()`);
  const scale = Math.min(box.w / STAGE.w, box.h / STAGE.h);
  return {
    x: box.x + (box.w - STAGE.w * scale) / 2 + (where.x + where.w / 2) * scale,
    y: box.y + (box.h - STAGE.h * scale) / 2 + (where.y + where.h / 2) * scale,
  };
}

// A mouse click; the pointer moves there first, since SDL presses where the last move left it.
export async function click(page, name) {
  const { x, y } = await pointOf(page, name);
  await page.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
  await page.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1 });
  await page.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1 });
}

export async function touch(page, name) {
  const { x, y } = await pointOf(page, name);
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// SDL's audio context in the page, or 'none' while no sound device is open.
export const audioState = (page) => page.evaluate(`Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'`);

export async function message(page) {
  return page.evaluate(`(() => { const m = document.getElementById('message'); return !m || m.hidden ? '' : m.textContent; })()`);
}
