// The page sleeps while nothing changes: a second with no input on the team
// sheet presents no frame and asks for next to no animation frames, and the
// home screen's play-time clock presents about once a second.
import { openPage } from './cdp.mjs';
import { click, expect, hook, sleep, waitForScreen } from './harness.mjs';

// Counts the page's animation-frame requests from before the game loads.
const COUNT_ANIMATION_FRAMES = `(() => {
  window.dugoutAnimationFrames = 0;
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (fn) => { window.dugoutAnimationFrames++; return ask(fn); };
})()`;

async function over(page, ms) {
  const count = async () => ({
    presented: await hook(page, 'frames'),
    asked: await page.evaluate('window.dugoutAnimationFrames'),
  });
  const before = await count();
  await sleep(ms);
  const after = await count();
  return { presented: after.presented - before.presented, asked: after.asked - before.asked };
}

export async function idle({ chromium, url }) {
  const page = await openPage(chromium.browser);
  await page.send('Page.addScriptToEvaluateOnNewDocument', { source: COUNT_ANIMATION_FRAMES });
  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  await sleep(500);  // the first frames drawn

  const home = await over(page, 3000);
  expect(home.presented >= 2 && home.presented <= 5,
    'the home screen presents about once a second, for its clock', `${home.presented} frames in 3 s`);

  await click(page, 'teamandtactic_btn');
  await waitForScreen(page, 'teamandtactic', 5000);
  await sleep(300);  // the tap's frame presented
  const sheet = await over(page, 1000);
  expect(sheet.presented === 0, 'a second with no input on the team sheet presents no frame',
    `${sheet.presented} frames`);
  // Only the clock's timer wakes the loop, for a frame or two.
  expect(sheet.asked <= 4, 'and asks for next to no animation frames', `${sheet.asked} asked for`);
  await page.send('Page.navigate', { url: 'about:blank' });
}
