// Where the page puts the game: in the middle under the page's title with how to play below it,
// the game first on a phone; a board too large for the window scrolls in its view while the
// caption, the menu bar and the status bar keep their height; and dialogs and message boxes
// placed and scaled again whenever the window changes size.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gamePages, newGame } from './support/fixture.mjs';
import { repoRoot } from './support/site.mjs';
import { choose } from './support/menus.mjs';
import { control, dialog, holdArrow, IDOK, messageBox } from './support/dialogs.mjs';

const pages = gamePages();
const phone = { viewport: { width: 360, height: 740 }, dpr: 3, touch: true };
const desktop = (width, height) => ({ viewport: { width, height } });

async function largestBoard(page) {
  await choose(page, 'Options', 'Board size');
  await dialog(page).waitFor();
  for (const [spinner, text] of [[1018, 1020], [1019, 1021]]) {
    const letGo = await holdArrow(page, spinner, 'up');
    await page.waitForFunction((id) => document.querySelector(`div.dialog [data-id="${id}"]`)?.textContent.trim() === '32',
      text, { timeout: 15000 });
    await letGo();
  }
  await control(page, IDOK).click();
  await dialog(page).waitFor({ state: 'hidden' });
}

// The page boxes of the game's parts, in CSS pixels from the page's top-left corner.
const layout = (page) => page.evaluate(() => {
  const box = (selector) => {
    const element = document.querySelector(selector), rect = element.getBoundingClientRect();
    return { left: rect.left + scrollX, top: rect.top + scrollY, right: rect.right + scrollX, bottom: rect.bottom + scrollY,
      height: rect.height, cut: element.scrollHeight > element.clientHeight + 0.5 };
  };
  const view = document.querySelector('#view');
  return {
    window: { width: innerWidth, height: innerHeight, pageWidth: document.documentElement.scrollWidth },
    header: box('#title'), title: box('#title h1'), frame: box('#frame'), guide: box('#guide'),
    bars: Object.fromEntries(['#caption', '#menubar', '#status', '#status .pane:nth-child(2)'].map((s) => [s, box(s)])),
    viewScrolls: view.scrollHeight > view.clientHeight || view.scrollWidth > view.clientWidth,
  };
});

for (const [name, screen] of [['a 1024 x 768 window', desktop(1024, 768)], ['a 1366 x 768 window', desktop(1366, 768)],
  ['a 1920 x 1080 window', desktop(1920, 1080)]]) {
  test(`in ${name} the game stands in the middle, the page's title above it and how to play below`, async (t) => {
    const { page } = await pages.open(t, screen);
    const { window, title, frame, guide } = await layout(page);
    // The frame's width may carry up to one device pixel for the canvas to land on a whole one.
    assert.ok(Math.abs(frame.left - (window.width - frame.right)) <= 1.5, `the frame spans ${frame.left}..${frame.right} of ${window.width}`);
    assert.ok(Math.abs(title.left + title.right - window.width) <= 1.5, `the title spans ${title.left}..${title.right}`);
    assert.ok(title.height > 10 && title.bottom <= frame.top, `the title ${JSON.stringify(title)} is not above the frame`);
    assert.ok(guide.top >= frame.bottom, 'how to play does not follow the game');
    assert.ok(frame.bottom <= window.height, 'the game does not fit the window');
    assert.equal(await page.locator('#title h1').textContent(), 'Prismel');
  });
}

test('on a 360 x 740 phone the game comes first and how to play follows it', async (t) => {
  const { page } = await pages.open(t, phone);
  const { window, header, frame, guide } = await layout(page);
  assert.ok(frame.top <= 1, `the frame starts at ${frame.top}`);
  assert.ok(header.height <= 1, 'the page\'s title takes room above the game');
  assert.ok(guide.top >= frame.bottom, 'how to play does not follow the game');
  assert.ok(window.pageWidth <= window.width, `the page scrolls sideways: ${window.pageWidth}`);
});

test('how to play on the page is the README\'s', async (t) => {
  const { page } = await pages.open(t, { build: 'web' });
  const readme = readFileSync(path.join(repoRoot, 'README.md'), 'utf8');
  const section = readme.split(/^## How to play$/m)[1].split(/^## /m)[0];
  const words = (text) => text.replace(/\*\*/g, '').replace(/\s+/g, ' ').trim();
  const shown = words(await page.locator('#guide').innerText());
  for (const block of section.split(/\n\s*\n|\n(?=- )/).map((b) => words(b.replace(/^#+ |^- /, ''))).filter(Boolean)) {
    assert.ok(shown.includes(block), `the page lacks "${block}"`);
  }
});

for (const [name, screen] of [['a 1366 x 768 window', desktop(1366, 768)], ['a 360 x 740 phone', phone]]) {
  test(`in ${name} a 32 x 32 board scrolls in its view, and the bars keep their height and their text`, async (t) => {
    const { page } = await pages.open(t, screen);
    const before = await layout(page);
    await largestBoard(page);
    await newGame(page, 3);
    const after = await layout(page);
    for (const [bar, box] of Object.entries(after.bars)) {
      assert.equal(box.height, before.bars[bar].height, `${bar} changed its height`);
      assert.equal(box.cut, false, `${bar} cuts its text`);
    }
    assert.ok(after.viewScrolls, 'the board does not scroll in its view');
    assert.ok(after.frame.bottom <= after.window.height + 0.5, `the frame ends at ${after.frame.bottom}, below the window`);
    assert.ok(after.window.pageWidth <= after.window.width, 'the page scrolls sideways');
  });
}

// Whether a modal window lies whole in the window, at its own size or smaller, and the page does
// not scroll sideways for it: { inside, scale, centred }.
const placement = (page, selector) => page.evaluate((s) => {
  const element = document.querySelector(s), box = element.getBoundingClientRect();
  const frame = document.querySelector('#frame').getBoundingClientRect();
  const room = { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight };
  return {
    inside: box.left >= 0 && box.top >= 0 && box.right <= room.width + 0.5 && box.bottom <= room.height + 0.5 &&
      document.documentElement.scrollWidth <= innerWidth,
    scale: new DOMMatrixReadOnly(getComputedStyle(element).transform).a,
    centred: Math.abs((box.left + box.right) - (frame.left + frame.right)) <= 2,
  };
}, selector);

const modals = {
  'the Board size dialog': { selector: 'div.dialog[role=dialog]', open: (page) => choose(page, 'Options', 'Board size') },
  'the Marble number dialog': { selector: 'div.dialog[role=dialog]', open: (page) => choose(page, 'Options', 'Marble number') },
  'the verdict box': { selector: 'div.message-box', open: async (page) => { await newGame(page, 3); await choose(page, 'File', 'Done'); } },
};

for (const [name, { selector, open }] of Object.entries(modals)) {
  test(`${name} is placed and scaled again as the window shrinks and grows`, async (t) => {
    const { page } = await pages.open(t, desktop(1366, 768));
    await largestBoard(page);
    await open(page);
    await page.locator(selector).waitFor();
    for (const [width, height, scaled] of [[500, 400, null], [200, 90, true], [1366, 768, false]]) {
      await page.setViewportSize({ width, height });
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      const at = await placement(page, selector);
      assert.ok(at.inside, `at ${width} x ${height} it is not whole in the window`);
      if (scaled === true) assert.ok(at.scale < 1, `at ${width} x ${height} it is not made smaller`);
      if (scaled === false) assert.equal(at.scale, 1, `at ${width} x ${height} it keeps a smaller size`);
      if (width > 1000) assert.ok(at.centred, 'it is not over the middle of the frame again');
    }
    const ok = page.locator(selector).getByRole('button', { name: 'OK', exact: true });
    await ok.click();
    await page.locator(selector).waitFor({ state: 'hidden' });
  });
}
