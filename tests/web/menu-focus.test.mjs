// A closed menu leaves no focus ring on the menu bar, however the player opened and closed it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages } from './support/fixture.mjs';
import { menuTitle, openPopup } from './support/menus.mjs';

const pages = gamePages();

const ways = {
  'a click on File, then Escape': async (page) => { await menuTitle(page, 'File').click(); await page.keyboard.press('Escape'); },
  'a click on File, the arrows to Help, then Escape': async (page) => {
    await menuTitle(page, 'File').click();
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Escape');
  },
  'a click on Options, then a click on it again': async (page) => {
    await menuTitle(page, 'Options').click();
    await page.keyboard.press('ArrowDown');
    await menuTitle(page, 'Options').click();
  },
  'Alt+F, then F10': async (page) => { await page.keyboard.press('Alt+f'); await page.keyboard.press('F10'); },
};

for (const [way, openAndClose] of Object.entries(ways)) {
  test(`after ${way} no menu title keeps a focus ring`, async (t) => {
    const { page } = await pages.open(t);
    await openAndClose(page);
    await openPopup(page).waitFor({ state: 'hidden' });
    const ringed = await page.evaluate(() => [...document.querySelectorAll(':focus-visible')].map((e) => e.textContent));
    assert.deepEqual(ringed, []);
  });
}
