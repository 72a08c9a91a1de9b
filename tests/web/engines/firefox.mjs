// Firefox (Debian's firefox-esr) through puppeteer-core over WebDriver BiDi: the engine of Firefox.
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { desktopViewport } from '../support/browser.mjs';
import { takeDownload } from './downloads.mjs';

const executablePath = process.env.PRISMEL_FIREFOX ?? '/usr/bin/firefox-esr';

export async function launch() {
  const downloads = await mkdtemp(path.join(tmpdir(), 'prismel-firefox-downloads-'));
  const browser = await puppeteer.launch({
    browser: 'firefox', executablePath, protocol: 'webDriverBiDi', headless: true,
    extraPrefsFirefox: {
      // Downloads go straight into a folder of our own, without asking.
      'browser.download.dir': downloads,
      'browser.download.folderList': 2,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      // Let the page's file picker open, for the driver to choose in it, rather than have it
      // cancelled at once.
      'remote.bidi.dismiss_file_pickers.enabled': false,
    },
  });
  return {
    name: 'firefox',
    version: `Firefox ${(await browser.version()).replace(/^firefox\//, '')}`,
    async open({ ratio = 1 } = {}) {
      // A context of its own: no cache, storage or worker shared with another page.
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      await page.setViewport({ ...desktopViewport, deviceScaleFactor: ratio });
      const problems = [];
      page.on('console', (message) => {
        if (['error', 'warn', 'warning'].includes(message.type())) problems.push(`console ${message.type()}: ${message.text()}`);
      });
      page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
      return {
        async goto(url) {
          const response = await page.goto(url);
          if (response && !response.ok()) throw new Error(`${url}: HTTP ${response.status()}`);
        },
        evaluate: (fn, arg) => page.evaluate(fn, arg),
        mouse: {
          move: (x, y) => page.mouse.move(x, y),
          down: (button) => page.mouse.down({ button }),
          up: (button) => page.mouse.up({ button }),
          // Two clicks in quick succession: Firefox makes them a double click by their timing.
          // Two clicks whose second counts as the double click's, as the system would count it.
          doubleClick: (x, y) => page.mouse.click(x, y, { count: 2 }),
        },
        async press(keys) {
          const parts = keys.split('+');
          const key = parts.pop();
          for (const modifier of parts) await page.keyboard.down(modifier);
          await page.keyboard.press(key);
          for (const modifier of parts.reverse()) await page.keyboard.up(modifier);
        },
        touch: {
          async down(x, y) {
            const finger = await page.touchscreen.touchStart(x, y);
            return () => finger.end();
          },
        },
        async pickFile(trigger, { name, bytes }) {
          const folder = await mkdtemp(path.join(tmpdir(), 'prismel-pick-'));
          try {
            const file = path.join(folder, name);
            await writeFile(file, bytes);
            const picker = page.waitForFileChooser({ timeout: 10000 });
            await trigger();
            await (await picker).accept([file]);
          } finally {
            // The page reads the file as soon as it is chosen; it is gone only after that.
            setTimeout(() => rm(folder, { recursive: true, force: true }), 5000).unref();
          }
        },
        download: (trigger) => takeDownload(downloads, trigger),
        problems: async () => problems,
        close: () => context.close(),
      };
    },
    async close() {
      await browser.close();
      await rm(downloads, { recursive: true, force: true });
    },
  };
}
