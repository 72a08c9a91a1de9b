// Chromium (Debian's package) through playwright-core: the engine of Chrome and Edge.
import { readFile } from 'node:fs/promises';
import { launchBrowser, desktopViewport } from '../support/browser.mjs';
import { watchHealth } from '../support/health.mjs';

export async function launch() {
  const browser = await launchBrowser();
  return {
    name: 'chromium',
    version: `Chromium ${browser.version()}`,
    async open({ ratio = 1 } = {}) {
      const context = await browser.newContext({ viewport: desktopViewport, deviceScaleFactor: ratio, acceptDownloads: true });
      const page = await context.newPage();
      page.on('filechooser', () => {});  // every chooser the test's from the start (support/browser.mjs)
      const health = watchHealth(page);
      const cdp = await context.newCDPSession(page);
      const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
      return {
        async goto(url) {
          const response = await page.goto(url);
          if (!response.ok()) throw new Error(`${url}: HTTP ${response.status()}`);
        },
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        mouse: {
          move: (x, y) => page.mouse.move(x, y),
          down: (button) => page.mouse.down({ button }),
          up: (button) => page.mouse.up({ button }),
          doubleClick: (x, y) => page.mouse.dblclick(x, y),
        },
        press: (keys) => page.keyboard.press(keys),
        touch: {
          async down(x, y) {
            await touch('touchStart', [{ x, y, id: 1 }]);
            return () => touch('touchEnd', []);
          },
        },
        async pickFile(trigger, { name, bytes }) {
          const picker = page.waitForEvent('filechooser');
          await trigger();
          await (await picker).setFiles({ name, mimeType: 'application/octet-stream', buffer: Buffer.from(bytes) });
        },
        async download(trigger) {
          const offered = page.waitForEvent('download');
          await trigger();
          const download = await offered;
          return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
        },
        problems: async () => health.problems,
        close: () => context.close(),
      };
    },
    close: () => browser.close(),
  };
}
