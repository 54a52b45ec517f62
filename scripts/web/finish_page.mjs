// Finishes the page in DIST once the game is linked: the web app manifest and
// its icons, the service worker stamped with its files and the build's version, and a gzip
// and a brotli copy beside every file, for servers that send them as they are.
//
//   node scripts/web/finish_page.mjs DIST WEB_DIR ICON_TOOL.js ART.svg
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { precompress } from './precompress.mjs';
import { encodePng } from './png_write.mjs';

const [dist, webDir, iconTool, art] = process.argv.slice(2);
if (!art) {
  console.error('usage: node scripts/web/finish_page.mjs DIST WEB_DIR ICON_TOOL.js ART.svg');
  process.exit(2);
}

const manifest = readFileSync(join(webDir, 'manifest.webmanifest'), 'utf8');
const { icons, background_color: background } = JSON.parse(manifest);
// Every file the page asks for, the service worker's list: their hash, in this
// order, names the build.
const BUILD_FILES = ['index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.webmanifest',
  ...icons.map((icon) => icon.src)];

writeFileSync(join(dist, 'manifest.webmanifest'), manifest);
const scratch = mkdtempSync(join(tmpdir(), 'dugout-icon-'));
try {
  for (const icon of icons) {
    const size = Number.parseInt(icon.sizes, 10);
    const raw = join(scratch, `${size}.rgba`);
    // That emscripten's output reads its .wasm its own way only without node's fetch.
    execFileSync(process.execPath, ['--no-experimental-fetch', iconTool, art, String(size), background.replace('#', ''), raw],
      { stdio: 'inherit' });
    writeFileSync(join(dist, icon.src), encodePng(readFileSync(raw), size, size));
  }
} finally {
  rmSync(scratch, { recursive: true, force: true });
}

const hash = createHash('sha256');
for (const f of BUILD_FILES) hash.update(readFileSync(join(dist, f)));
const build = hash.digest('hex');
writeFileSync(join(dist, 'sw.js'), readFileSync(join(webDir, 'sw.js'), 'utf8')
  .replace('{{BUILD}}', build).replace('{{FILES}}', BUILD_FILES.join(' ')));

precompress(dist);
console.log(`The page is finished in ${dist}: build ${build.slice(0, 12)}`);
