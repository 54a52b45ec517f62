// A phone takes the WebGL context away from a tab put in the background and
// gives it back later: the game must draw the same screen again, and taps must
// still land. The context is lost and restored here through WEBGL_lose_context.
import { openPage } from './cdp.mjs';
import { decodePng } from './png.mjs';
import { click, expect, hook, ok, sleep, touch, waitFor, waitForScreen } from './harness.mjs';

// The extension is kept on the page: a lost context hands out no extensions.
const keepContext = `(() => { const c = document.getElementById('canvas');
  const gl = c.getContext('webgl') || c.getContext('webgl2');
  window.dugoutGl = gl;
  window.dugoutLoseContext = gl.getExtension('WEBGL_lose_context');
  return !!window.dugoutLoseContext; })()`;

async function shot(page) {
  // Two animation frames: what the last turn of the loop drew is on the page.
  await page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  return decodePng(Buffer.from(data, 'base64'));
}

function differing(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Infinity;
  let n = 0;
  for (let y = 0; y < a.height; y++) for (let x = 0; x < a.width; x++) if (a.rgb(x, y) !== b.rgb(x, y)) n++;
  return n;
}

export async function contextLoss({ chromium, url }) {
  const page = await openPage(chromium.browser);
  const thrown = [];
  page.on((msg) => {
    if (msg.method === 'Runtime.exceptionThrown')
      thrown.push(msg.params.exceptionDetails.exception?.description ?? msg.params.exceptionDetails.text);
  });
  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  // The team sheet shows no clock: nothing on it changes by itself.
  await click(page, 'teamandtactic_btn');
  const sheet = await waitForScreen(page, 'teamandtactic');
  const homeButton = sheet.wired.find((name) => name.startsWith('home_btn'));
  await sleep(300);
  // Another formation redraws only where the sheet changed, into the buffer the page
  // keeps: the whole frame drawn after the context's return must show the same.
  const framesWhole = await hook(page, 'frames');
  await click(page, 'tactic433');
  await waitFor('the new formation to be drawn', 5000, async () => {
    const frames = await hook(page, 'frames');
    return { done: frames > framesWhole, seen: `${frames} frames` };
  });
  await sleep(300);
  const before = await shot(page);

  expect(await page.evaluate(keepContext), 'the canvas draws with WebGL, which can lose its context');
  const lost = await page.evaluate('dugoutLoseContext.loseContext(), dugoutGl.isContextLost()');
  expect(lost, 'WEBGL_lose_context takes the canvas`s context away');
  await sleep(200);
  // The team sheet draws nothing by itself: a frame after this one is the loop's answer to the return.
  const framesLost = await hook(page, 'frames');
  await page.evaluate('dugoutLoseContext.restoreContext()');
  await waitFor('the context to come back and the loop to draw', 5000, async () => {
    const back = await page.evaluate('!dugoutGl.isContextLost()');
    const frames = await hook(page, 'frames');
    return { done: back && frames > framesLost, seen: back ? `${frames} frames` : 'context still lost' };
  });
  const after = await shot(page);
  const n = differing(before, after);
  expect(n === 0, 'after the context came back the screen is drawn as before, also where a change was drawn alone',
    `${n} pixels differ`);

  await touch(page, homeButton);
  await waitForScreen(page, 'home', 5000);
  await click(page, 'teamandtactic_btn');
  await waitForScreen(page, 'teamandtactic', 5000);
  ok('a touch and a click still go through to the game');
  expect(thrown.length === 0, 'the page threw nothing while its context was lost and found', thrown.join('; '));
}
