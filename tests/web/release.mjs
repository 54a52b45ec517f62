// A press acts when the finger is lifted on the button it went down on: a touch
// that lands on the stake's up button and slides off it before the lift steps
// nothing, and a whole touch on it steps the stake once.
import { openPage } from './cdp.mjs';
import { click, expect, pointOf, screen, sleep, touch, waitForScreen } from './harness.mjs';

const stakeOf = (s) => Number(s.texts.betMoneyDisplay);

export async function releaseCheck({ chromium, url }) {
  const page = await openPage(chromium.browser);
  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  await click(page, 'playdollar_btn');
  const stake0 = stakeOf(await waitForScreen(page, 'playdollar'));

  await touch(page, 'playDollarPilOp_btn');
  const stake1 = stakeOf(await waitForScreen(page, 'playdollar', 5000, (s) => stakeOf(s) !== stake0));
  const step = stake1 - stake0;

  // Down on the button, slid onto the stake's own figure, lifted there.
  const on = await pointOf(page, 'playDollarPilOp_btn');
  const off = await pointOf(page, 'betMoneyDisplay');
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [on] });
  await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [off] });
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  // The game takes events in order: once the whole touch after it has acted, so had the slid one.
  await touch(page, 'playDollarPilOp_btn');
  const stake2 = stakeOf(await waitForScreen(page, 'playdollar', 5000, (s) => stakeOf(s) !== stake1));
  await sleep(200);
  const settled = stakeOf(await screen(page));
  expect(step > 0 && stake2 === stake1 + step && settled === stake2,
    `a touch slid off the stake's up button steps nothing, a whole touch steps it once: ${stake0}, ${stake1}, ${stake2}`,
    `settled at ${settled}`);
}
