// Every scenario script run through the WebAssembly build of the replay
// driver under node: NAME.replay must print exactly NAME.expected, as the
// native driver does, so both builds are shown to play the same game.
//
//   node tests/web/scenarios.mjs REPLAY_JS SCENARIO_DIR
//
// Closes with "scenarios (wasm): N passed, N failed".
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const [replay, dir] = process.argv.slice(2);
if (!replay || !dir) {
  console.error('usage: node tests/web/scenarios.mjs REPLAY_JS SCENARIO_DIR');
  process.exit(2);
}

let passed = 0, failed = 0;
for (const file of readdirSync(dir).filter((f) => f.endsWith('.replay')).sort()) {
  const name = file.slice(0, -'.replay'.length);
  const expectedPath = join(dir, `${name}.expected`);
  if (!existsSync(expectedPath)) continue;
  // That emscripten's output reads files its own way only without node's fetch.
  const run = spawnSync(process.execPath, ['--no-experimental-fetch', replay], {
    input: readFileSync(join(dir, file)), encoding: 'utf8', timeout: 60000,
  });
  const want = readFileSync(expectedPath, 'utf8').split('\n');
  const got = (run.stdout ?? '').split('\n');
  const line = want.findIndex((w, i) => w !== got[i]);
  const differs = line >= 0 || got.length !== want.length;
  if (run.status === 0 && !differs) {
    passed++;
    console.log(`ok - ${name}`);
  } else {
    failed++;
    const at = line >= 0 ? line : Math.min(want.length, got.length);
    const why = run.error ? run.error.message : run.status !== 0 ? `status ${run.status}: ${run.stderr.trim()}` :
      `output line ${at + 1}:\n  want ${want[at] ?? '(no line)'}\n  got  ${got[at] ?? '(no line)'}`;
    console.log(`FAILED - ${name}: ${why}`);
  }
}
console.log(`scenarios (wasm): ${passed} passed, ${failed} failed`);
process.exit(failed || passed === 0 ? 1 : 0);
