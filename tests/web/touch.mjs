// Touches as a phone's system treats them: a touch the browser cancels (taken for a
// scroll, a notification shade, a call) does nothing, on the stake's up button or on a
// club's; and a finger whose lift never comes locks nothing: while it is held a tap by
// another finger and a mouse click each act once, and its lift at last does nothing. A
// touch held while the page is hidden or loses the focus is dropped.
//
// Each gesture is followed by a whole tap on the stake's up button: the game takes events
// in order, so once that tap has stepped the stake, the gesture before it was taken too.
import { openPage } from './cdp.mjs';
import { click, expect, pointOf, screen, sleep, waitForScreen } from './harness.mjs';

const UP = 'playDollarPilOp_btn';
const stakeOf = (s) => Number(s.texts.betMoneyDisplay);

export async function touchCheck({ chromium, url }) {
  const page = await openPage(chromium.browser);
  // A touchStart lists every finger on the glass; a touchEnd or touchCancel without points
  // ends them all, and Chromium's touchEnd with points lifts those alone.
  let held = [];
  const touches = (type, points = []) => page.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  const tap = async (at, id) => {
    await touches('touchStart', [...held, { ...at, id }]);
    await touches('touchEnd', held.length ? [{ ...at, id }] : []);
  };

  await page.send('Page.navigate', { url });
  await waitForScreen(page, 'home', 30000);
  await click(page, 'playdollar_btn');
  let shown = await waitForScreen(page, 'playdollar');
  const up = await pointOf(page, UP), club = await pointOf(page, 'playDollarTxt1_btn');
  const money = shown.texts.gameMoneyDisplay;

  // How far the gesture and the whole tap after it stepped the stake, once it settled.
  const steppedBy = async (gesture) => {
    const before = stakeOf(shown);
    await gesture();
    await tap(up, 9);
    await waitForScreen(page, 'playdollar', 5000, (s) => stakeOf(s) !== before);
    await sleep(200);
    shown = await screen(page);
    return stakeOf(shown) - before;
  };

  const step = await steppedBy(async () => {});
  expect(step > 0, `an ordinary tap on the stake's up button steps it once (by ${step})`);

  const cancelledOn = async (at) => {
    await touches('touchStart', [{ ...at, id: 1 }]);
    await touches('touchCancel');
  };
  let by = await steppedBy(() => cancelledOn(up));
  expect(by === step, `a cancelled touch on the stake's up button steps nothing`, `the two stepped it by ${by}`);
  by = await steppedBy(() => cancelledOn(club));
  expect(shown.label === 'playdollar' && by === step && shown.texts.gameMoneyDisplay === money,
    `a cancelled touch on ${shown.texts.PlayDollar1TXTDisplay}'s button starts no match and stakes nothing`,
    `on ${shown.label}, stepped by ${by}, money ${shown.texts.gameMoneyDisplay}`);

  // Finger 1 goes down on the up button, and its lift never comes.
  held = [{ ...up, id: 1 }];
  await touches('touchStart', held);
  by = await steppedBy(() => tap(up, 2));
  expect(by === 2 * step, `while a finger is held, another finger's tap steps the stake once`, `the two taps stepped it by ${by}`);
  by = await steppedBy(() => click(page, UP));
  expect(by === 2 * step, `and so does a mouse click`, `the click and the tap stepped it by ${by}`);
  held = [];
  by = await steppedBy(() => touches('touchEnd'));
  expect(by === step, `the held finger's lift at last steps nothing`, `the lift and the tap stepped it by ${by}`);

  // A touch held while the page is put away, or loses the focus, is dropped: its lift
  // after the page is back does nothing.
  const hidden = (yes) => page.evaluate(`(() => {
    for (const [key, value] of [['hidden', ${yes}], ['visibilityState', ${yes} ? 'hidden' : 'visible']])
      Object.defineProperty(document, key, { value, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  })()`);
  const interruptions = {
    'the page is hidden': async () => { await hidden(true); await hidden(false); },
    'the page loses the focus': () => page.evaluate(`window.dispatchEvent(new Event('blur')); window.dispatchEvent(new Event('focus'))`),
  };
  for (const [what, interrupt] of Object.entries(interruptions)) {
    by = await steppedBy(async () => {
      await touches('touchStart', [{ ...up, id: 1 }]);
      await interrupt();
      await touches('touchEnd');
    });
    expect(by === step, `a touch held while ${what} does nothing when lifted`, `the lift and the tap stepped it by ${by}`);
  }
}
