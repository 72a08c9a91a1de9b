// Pictures of the test page to look at by eye, at phone and desktop sizes: the board in a game
// with light held, an open menu, the dialogs and the verdict; and at the desktop size, the
// README's picture of the page (readme.png, for doc/screenshot-web.png). Not a test: it writes PNG files.
//   node tests/web/screenshots.mjs [OUTDIR]     (default build/web-screenshots)
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { launchBrowser, openGame } from './support/browser.mjs';
import { buildRoot, openSite } from './support/site.mjs';
import { leftPort, press, release, cellAt, click } from './support/board.mjs';
import { choose, openMenu } from './support/menus.mjs';
import { dialog, messageBox } from './support/dialogs.mjs';
import { newGame } from './support/fixture.mjs';

const out = process.argv[2] ?? path.join(buildRoot, 'web-screenshots');
mkdirSync(out, { recursive: true });

const screens = [
  { name: 'phone', viewport: { width: 360, height: 740 }, dpr: 3, touch: true },
  { name: 'desktop', viewport: { width: 1280, height: 900 }, dpr: 1 },
  { name: 'desktop-2x', viewport: { width: 1280, height: 900 }, dpr: 2 },
];

const site = await openSite();
const browser = await launchBrowser();
try {
  for (const screen of screens) {
    const { page, context } = await openGame(browser, site, screen);
    const shoot = (what) => page.screenshot({ path: path.join(out, `${screen.name}-${what}.png`), fullPage: true });
    await shoot('start');
    await newGame(page, 7);
    await click(page, 'left', cellAt(2, 2));
    await press(page, 'left', leftPort(1));
    await shoot('light-held');
    if (screen.name === 'desktop') {
      // The page's title, the game and the start of how to play.
      const clip = await page.evaluate(() => {
        const text = document.querySelector('#guide');
        const left = text.offsetLeft + parseFloat(getComputedStyle(text).paddingLeft) - 16;
        const first = document.querySelector('#guide p').getBoundingClientRect();
        return { x: left, y: 0, width: text.offsetLeft + text.offsetWidth - left - 8, height: first.bottom + 12 };
      });
      await page.screenshot({ path: path.join(out, 'readme.png'), clip });
    }
    await release(page, 'left', leftPort(1));
    await openMenu(page, 'Options');
    await shoot('menu');
    await page.keyboard.press('Escape');
    await choose(page, 'Help', 'About Prismel...');
    await dialog(page).waitFor();
    await shoot('about');
    await page.keyboard.press('Escape');
    await choose(page, 'File', 'Done');
    await messageBox(page).waitFor();
    await shoot('verdict');
    await messageBox(page).getByRole('button', { name: 'OK' }).click();
    for (const item of ['Board size', 'Marble number']) {
      await choose(page, 'Options', item);
      await dialog(page).waitFor();
      await shoot(item.toLowerCase().replace(' ', '-'));
      await page.keyboard.press('Escape');
      await dialog(page).waitFor({ state: 'hidden' });
    }
    await context.close();
  }
  console.log(`screenshots in ${out}`);
} finally {
  await browser.close();
  await site.stop();
}
