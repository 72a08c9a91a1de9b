// The rows of bench/LongLightBoard.h's board, the one whose light runs longest: the string
// literals of the header.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const longLight = [...readFileSync(path.join(here, '../LongLightBoard.h'), 'utf8').matchAll(/^\s*"([^"]+)",/gm)]
  .map((row) => row[1]);
