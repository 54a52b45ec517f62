// Writes a gzip (FILE.gz) and a brotli (FILE.br) copy beside every file of a
// folder, at their best settings, for a server to send as they are; copies
// whose file is gone are removed, so that none is served in a file's place.
import { readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const COPY = /\.(gz|br)$/;
// Already compressed: a copy would only be larger.
const STORED_AS_IS = /\.png$/;

export function precompress(dir) {
  for (const name of readdirSync(dir)) {
    const file = join(dir, name);
    if (COPY.test(name)) {
      if (!statSync(file.replace(COPY, ''), { throwIfNoEntry: false })) rmSync(file);
      continue;
    }
    if (STORED_AS_IS.test(name) || !statSync(file).isFile()) continue;
    const body = readFileSync(file);
    writeFileSync(`${file}.gz`, gzipSync(body, { level: 9 }));
    writeFileSync(`${file}.br`, brotliCompressSync(body, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length },
    }));
  }
}
