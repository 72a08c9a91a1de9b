// What the release page loads, in bytes: every response Chromium fetched for one load, raw and
// each compressed with gzip at level 9, summed. Prints one line, and the files with -v.
import { gzipSync } from 'node:zlib';
import { launchBrowser, waitForBoard } from '../../tests/web/support/browser.mjs';
import { openSite } from '../../tests/web/support/site.mjs';

const site = await openSite();
const browser = await launchBrowser();
try {
  const context = await browser.newContext();
  const page = await context.newPage();
  const bodies = [];
  page.on('response', (response) => bodies.push(response.body().then((body) => ({ url: response.url(), body }),
    () => ({ url: response.url(), body: Buffer.alloc(0) }))));
  await page.goto(`${site.base}web/index.html`, { waitUntil: 'networkidle' });
  await waitForBoard(page);
  const files = (await Promise.all(bodies)).map(({ url, body }) => ({
    url: url.replace(site.base, ''), raw: body.length, gzip: gzipSync(body, { level: 9 }).length,
  }));
  await context.close();
  const sum = (key) => files.reduce((total, file) => total + file[key], 0);
  if (process.argv.includes('-v')) {
    for (const file of files) console.log(`  ${file.url}: ${file.raw} bytes, ${file.gzip} gzipped`);
  }
  console.log(`page size: ${(sum('gzip') / 1024).toFixed(1)} KiB gzipped (level 9, each response), ` +
    `${(sum('raw') / 1024).toFixed(1)} KiB raw, ${files.length} responses (goal: at most 250 KB gzipped)`);
} finally {
  await browser.close();
  await site.stop();
}
