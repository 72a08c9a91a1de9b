// The Qt program's surfaces at every snapshot of a gesture script, as the comparison's reference:
// the folder tools/test-web.sh filled (PRISMEL_QT_PIXELS/r<ratio>), else made here by running
// the Qt reference tool of build/default.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { repoRoot } from './site.mjs';

export const sameGameScript = path.join(repoRoot, 'tests/pixels/same-game.gestures');
const tool = path.join(repoRoot, 'build/default/tests/pixels/qt_same_pixels');

export function qtReference(ratio) {
  if (process.env.PRISMEL_QT_PIXELS) return path.join(process.env.PRISMEL_QT_PIXELS, `r${ratio}`);
  if (!existsSync(tool)) throw new Error(`${tool} is not built (tools/setup.sh default builds it)`);
  const out = mkdtempSync(path.join(tmpdir(), `qt-pixels-r${ratio}-`));
  execFileSync(tool, ['--script', sameGameScript, '--ratio', String(ratio), '--out', out],
    { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, stdio: ['ignore', 'inherit', 'inherit'] });
  return out;
}
