// Which sandbox the browser test's Chromium keeps its pages in, as its own
// chrome://sandbox page says. Run as a user, whose browser keeps its sandbox;
// the fresh-machine check runs it where the kernel allows user namespaces
// (Chromium's namespace sandbox) and where it does not (its setuid sandbox,
// from Debian's chromium-sandbox).
//
//   node tests/web/sandbox.mjs [LAYER]
//
// Prints the page's status; exits 0 only if the page says the browser is
// sandboxed, and, given LAYER (Namespace or SUID), with that as its first layer.
import { launch, openPage } from './cdp.mjs';
import { waitFor } from './harness.mjs';

const [want] = process.argv.slice(2);
const chromium = await launch({ width: 800, height: 600 });
let status;
try {
  const page = await openPage(chromium.browser);
  await page.send('Page.navigate', { url: 'chrome://sandbox' });
  status = await waitFor('the sandbox page', 10000, async () => {
    const text = await page.evaluate('document.body.innerText');
    return { done: /sandboxed/.test(text), value: text, seen: text };
  });
} finally {
  await chromium.close();
}
const layer = /Layer 1 Sandbox\s+(\S+)/.exec(status)?.[1] ?? 'none';
const sandboxed = /You are adequately sandboxed/.test(status);
console.log(`Chromium's first sandbox layer: ${layer}; ${sandboxed ? 'adequately sandboxed' : 'NOT sandboxed'}`);
console.log(status.trim().replace(/^/gm, '  '));
process.exit(sandboxed && (!want || layer === want) ? 0 : 1);
