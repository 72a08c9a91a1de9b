// A download folder of an engine that saves files straight into one: a download is the first
// finished file to appear there after the trigger, taken out again so that the next one of the
// same name keeps that name.
import { readdir, readFile, rm } from 'node:fs/promises';
import path from 'node:path';

// Files still being written carry these endings.
const partial = /\.(part|download|wkdownload)$/;

export async function takeDownload(folder, trigger, timeout = 10000) {
  const before = new Set(await readdir(folder));
  await trigger();
  for (const deadline = Date.now() + timeout; Date.now() < deadline;) {
    const name = (await readdir(folder)).find((file) => !before.has(file) && !partial.test(file));
    if (name) {
      // A finished file can still be renamed into place; give it a moment to settle.
      await new Promise((done) => setTimeout(done, 100));
      const bytes = await readFile(path.join(folder, name));
      await rm(path.join(folder, name));
      return { name, bytes };
    }
    await new Promise((done) => setTimeout(done, 50));
  }
  throw new Error(`no download appeared in ${folder} within ${timeout} ms`);
}
