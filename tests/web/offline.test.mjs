// The page installs as an app and plays offline: its manifest names it and its icons; its service
// worker keeps every file of one build, so that with the network cut a reload plays a whole game;
// a new build at the same address replaces every kept file on the next visit; and still no
// cookie is set and nothing of a game is kept. Each test serves a copy of the build of its own,
// so that it can change the copy or stop its server.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, utimesSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchBrowser, waitForBoard } from './support/browser.mjs';
import { watchHealth } from './support/health.mjs';
import { buildRoot, repoRoot, serveFolder } from './support/site.mjs';
import { playWholeGame } from './support/whole-game.mjs';

// A copy of build/<build> on a server of its own: { folder, site, stop }.
async function servedCopy(t, build) {
  const folder = mkdtempSync(path.join(tmpdir(), 'prismel-offline-'));
  cpSync(path.join(buildRoot, build), folder, { recursive: true });
  const site = await serveFolder(folder);
  let stopped = false;
  const stop = async () => { if (!stopped) { stopped = true; await site.stop(); } };
  t.after(async () => { await stop(); rmSync(folder, { recursive: true, force: true }); });
  return { folder, site, stop };
}

async function openPage(t, browser, site) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  t.after(() => context.close());
  const page = await context.newPage();
  const health = watchHealth(page);
  await page.goto(`${site.base}index.html`);
  await waitForBoard(page);
  return { context, page, health };
}

// Waits until the page's worker of the build keyed `key` controls it and the page's caches
// hold that build alone; resolves to { name: the cached bytes, base64 } of that one cache.
async function keptFiles(page, key) {
  const kept = () => page.evaluate(async (want) => {
    const names = await caches.keys();
    return !!navigator.serviceWorker.controller && names.length === 1 && names[0].endsWith(` ${want}`);
  }, key);
  for (const start = Date.now(); !await kept();) {
    if (Date.now() - start > 20000) throw new Error(`the page's caches never came to hold build ${key} alone`);
    await page.waitForTimeout(100);
  }
  return page.evaluate(async () => {
    const cache = await caches.open((await caches.keys())[0]);
    const kept = {};
    for (const request of await cache.keys()) {
      const bytes = new Uint8Array(await (await cache.match(request)).arrayBuffer());
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      kept[new URL(request.url).pathname.slice(1)] = btoa(text);
    }
    return kept;
  });
}

const workerOf = (folder) => readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
const buildKey = (folder) => JSON.parse(workerOf(folder).match(/^var build = (".*");$/m)[1]);
const filesOf = (folder) => JSON.parse(workerOf(folder).match(/^var files = (\[.*\]);$/m)[1]);

// Every file of the build in folder is kept, as it is there, and nothing else is.
function assertKeepsBuild(kept, folder) {
  assert.deepEqual(Object.keys(kept).sort(), filesOf(folder).sort(), 'the kept files are not the build\'s');
  for (const [name, bytes] of Object.entries(kept)) {
    assert.ok(Buffer.from(bytes, 'base64').equals(readFileSync(path.join(folder, name))), `${name} is not the build's`);
  }
}

let browser;
test.before(async () => { browser = await launchBrowser(); });
test.after(() => browser?.close());

test('the manifest names the app and its icons, at the sizes they say, and the page links it', async (t) => {
  const { folder, site } = await servedCopy(t, 'web');
  const { page, health } = await openPage(t, browser, site);
  const href = await page.locator('link[rel=manifest]').getAttribute('href');
  const manifest = JSON.parse(readFileSync(path.join(folder, href), 'utf8'));
  assert.equal(manifest.name, 'Prismel');
  assert.equal(manifest.short_name, 'Prismel');
  assert.equal(manifest.display, 'standalone');
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  const icons = [...manifest.icons, { src: await page.locator('link[rel=apple-touch-icon]').getAttribute('href'), sizes: '180x180' }];
  for (const icon of icons) {
    const png = readFileSync(path.join(folder, icon.src));
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
  }
  const wanted = (size, purpose) => manifest.icons.some((icon) => icon.sizes === size && (icon.purpose ?? 'any').split(' ').includes(purpose));
  assert.ok(wanted('192x192', 'any') && wanted('512x512', 'any') && wanted('512x512', 'maskable'), JSON.stringify(manifest.icons));
  assert.deepEqual(health.problems, []);
});

for (const build of ['web', 'web-test']) {
  test(`build/${build} with the network cut: a reload plays a whole game from the kept files, and keeps no game`, async (t) => {
    const { folder, site, stop } = await servedCopy(t, build);
    const { context, page, health } = await openPage(t, browser, site);
    assertKeepsBuild(await keptFiles(page, buildKey(folder)), folder);
    await stop();
    await context.setOffline(true);
    const fromNetwork = [];
    page.on('response', (response) => { if (!response.fromServiceWorker()) fromNetwork.push(response.url()); });
    await page.reload();
    await waitForBoard(page);
    await playWholeGame(page);
    assert.deepEqual(fromNetwork, [], 'offline, the page still asked the network');
    assert.deepEqual(health.problems, []);
    // What the page keeps is its build's files and nothing else: no cookie, no storage, no game.
    assert.deepEqual(await context.cookies(), []);
    assert.deepEqual(await page.evaluate(async () => ({
      cookie: document.cookie, local: localStorage.length, session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
    })), { cookie: '', local: 0, session: 0, databases: 0 });
    assertKeepsBuild(await keptFiles(page, buildKey(folder)), folder);
  });
}

test('a new build at the same address replaces every kept file of the old one on the next visit', async (t) => {
  const { folder, site } = await servedCopy(t, 'web');
  const { page, health } = await openPage(t, browser, site);
  const oldKey = buildKey(folder);
  await keptFiles(page, oldKey);
  // A new build: one file changed, and the worker written for it as the build writes it.
  appendFileSync(path.join(folder, 'prismel.css'), '\n#guide { outline: 0 solid #abcdef; }\n');
  execFileSync('python3', [path.join(repoRoot, 'platform/web/write_service_worker.py'),
    path.join(repoRoot, 'platform/web/service-worker.js'), folder, ...filesOf(folder)]);
  // Dated later than the first build, as a later build is: the server dates files in whole seconds.
  const later = Date.now() / 1000 + 10;
  for (const name of ['prismel.css', 'service-worker.js']) utimesSync(path.join(folder, name), later, later);
  const newKey = buildKey(folder);
  assert.notEqual(newKey, oldKey, 'the new build has the old key');
  await page.goto(`${site.base}index.html`);
  await waitForBoard(page);
  assertKeepsBuild(await keptFiles(page, newKey), folder);
  // And the visit after plays the new build.
  await page.reload();
  await waitForBoard(page);
  assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('#guide')).outlineColor), 'rgb(171, 205, 239)');
  assert.deepEqual(health.problems, []);
});
