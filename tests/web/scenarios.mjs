// Every scenario script run through the WebAssembly build of the replay
// driver under node: NAME.replay must print exactly NAME.expected, as the
// native driver does, so both builds are shown to play the same game. A
// difference is reported as the native test reports it, which the table of
// cases in SCENARIO_DIR/difference_reports.json holds this runner to first.
//
//   node tests/web/scenarios.mjs REPLAY_JS SCENARIO_DIR
//
// Closes with "scenarios (wasm): N passed, N failed", the report's cases counted in.
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const [replay, dir] = process.argv.slice(2);
if (!replay || !dir) {
  console.error('usage: node tests/web/scenarios.mjs REPLAY_JS SCENARIO_DIR');
  process.exit(2);
}

// A long dump moved by a layout change differs at many keys; the first few point the way.
const PATHS_SHOWN = 8;

// "" when the outputs are the same; otherwise the first differing line and, when
// both sides are dumps (one JSON object a line), the key paths whose values differ.
function describeDifference(expected, got) {
  const lines = Math.max(expected.length, got.length);
  const differing = [...Array(lines).keys()].filter((i) => expected[i] !== got[i]);
  if (differing.length === 0) return '';
  const at = differing[0], want = expected[at], have = got[at];
  const dump = (line) => {
    try {
      const value = JSON.parse(line);
      return value !== null && typeof value === 'object' && !Array.isArray(value) ? value : undefined;
    } catch {
      return undefined;
    }
  };
  const text = (value) => (value === undefined ? '(none)' : JSON.stringify(value));
  const paths = [];
  const walk = (path, a, b) => {
    if (JSON.stringify(a) === JSON.stringify(b)) return;
    const both = (test) => test(a) && test(b);
    if (both((v) => v !== null && typeof v === 'object' && !Array.isArray(v))) {
      const below = (key) => (path ? `${path}.${key}` : key);
      const own = (object, key) => (Object.hasOwn(object, key) ? object[key] : undefined);
      for (const key of Object.keys(a)) walk(below(key), a[key], own(b, key));
      for (const key of Object.keys(b)) if (!Object.hasOwn(a, key)) walk(below(key), undefined, b[key]);
    } else if (both(Array.isArray)) {
      for (let i = 0; i < Math.max(a.length, b.length); i++) walk(`${path}[${i}]`, a[i], b[i]);
    } else {
      paths.push(`${path}: ${text(a)} != ${text(b)}`);
    }
  };
  const [wantDump, gotDump] = [dump(want), dump(have)];
  if (wantDump && gotDump) walk('', wantDump, gotDump);
  let report = `output line ${at + 1} differs`;
  if (differing.length > 1) report += ` (${differing.length} lines differ in all)`;
  report += ', expected != got:\n';
  // Not dumps, a missing line, or dumps that differ only in how they are written.
  if (paths.length === 0) return `${report}  expected: ${want ?? '(no line)'}\n  got:      ${have ?? '(no line)'}\n`;
  for (const path of paths.slice(0, PATHS_SHOWN)) report += `  ${path}\n`;
  if (paths.length > PATHS_SHOWN) report += `  ... and ${paths.length - PATHS_SHOWN} more\n`;
  return report;
}

let passed = 0, failed = 0, scripts = 0;
const verdict = (what, why) => {
  if (why) failed++;
  else passed++;
  console.log(why ? `FAILED - ${what}: ${why}` : `ok - ${what}`);
};

for (const c of JSON.parse(readFileSync(join(dir, 'difference_reports.json'), 'utf8')).cases) {
  const want = c.report.map((line) => `${line}\n`).join('');
  const report = describeDifference(c.expected, c.got);
  verdict(`difference report: ${c.what}`, report === want ? '' : `reads\n${report}instead of\n${want}`);
}

// As the native runner reads them: a last newline ends the last line.
const linesOf = (text) => {
  const lines = text.split('\n');
  if (lines.at(-1) === '') lines.pop();
  return lines;
};
for (const file of readdirSync(dir).filter((f) => f.endsWith('.replay')).sort()) {
  const name = file.slice(0, -'.replay'.length);
  const expectedPath = join(dir, `${name}.expected`);
  if (!existsSync(expectedPath)) continue;
  scripts++;
  // That emscripten's output reads files its own way only without node's fetch.
  const run = spawnSync(process.execPath, ['--no-experimental-fetch', replay], {
    input: readFileSync(join(dir, file)), encoding: 'utf8', timeout: 60000,
  });
  const difference = describeDifference(linesOf(readFileSync(expectedPath, 'utf8')), linesOf(run.stdout ?? ''));
  verdict(name, run.error ? run.error.message : run.status !== 0 ? `status ${run.status}: ${run.stderr.trim()}` :
    difference && `${difference}(scripts/record-scenarios.sh writes every .expected anew)`);
}
console.log(`scenarios (wasm): ${passed} passed, ${failed} failed`);
process.exit(failed || scripts === 0 ? 1 : 0);
