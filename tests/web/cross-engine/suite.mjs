// The page's behaviour in one browser engine, the same tests in each: real presses, holds and
// double clicks of both mouse buttons, keys, touch where the engine's driver has it, the menus
// and their greying, the dialogs and their held arrows, the verdict box, Open and Save through
// the engine's own file input and download, the Qt program's pixels at ratios 1 and 2, a whole
// game without a console error, and play offline where the page installs a service worker.
// tests/web/*.test.mjs hold the whole set in Chromium; this is the part every engine must pass.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchEngine } from '../engines/index.mjs';
import { openSite, serveFolder, buildRoot } from '../support/site.mjs';
import { describeDifference } from '../support/pixels.mjs';
import { regionDiffers } from '../support/board-view.mjs';
import { playSameGame } from '../support/same-game.mjs';
import { playWholeGame } from '../support/whole-game.mjs';
import {
  boardPoint, canvasPixels, cellAt, cellRect, centreOf, choose, click, clickArrow, clickAt, clickControl,
  clickOn, closeMenu, controlText, dialogShowing, greying, holdArrow, IDCANCEL, IDOK, leftPort, messageBoxShowing,
  newGame, openGame, openMenu, paneText, popupOpen, press, readMessageBox, readOpenMenu, release,
  sleep, surfacePixels, topPort, waitFor, waitForBoard, waitForDialog,
} from './page.mjs';

const recordContextMenus = (page) => page.evaluate(() => {
  window.contextMenus = [];
  window.addEventListener('contextmenu', (event) => window.contextMenus.push(event), true);
});
const contextMenus = (page) => page.evaluate(() => ({
  seen: window.contextMenus.length, uncancelled: window.contextMenus.filter((event) => !event.defaultPrevented).length,
}));

const same = (a, b, what) => assert.equal(describeDifference(a, b), null, what);
const differ = (a, b, what) => assert.notEqual(describeDifference(a, b), null, what);

export function crossEngineSuite(engineName) {
  let engine;
  let site;
  before(async () => {
    site = await openSite();
    engine = await launchEngine(engineName);
  });
  after(async () => {
    await engine?.close();
    await site?.stop();
  });

  // A fresh page of the game, closed when t ends; t fails if the page logged an error or a
  // warning or threw.
  async function open(t, options) {
    const page = await openGame(engine, site, options);
    t.after(async () => {
      const problems = await page.problems();
      await page.close();
      assert.deepEqual(problems, [], 'the page was not clean');
    });
    return page;
  }

  test(`${engineName}: left clicks step a cell on, right clicks step it back, a double click steps it once`, async (t) => {
    const page = await open(t);
    await recordContextMenus(page);
    await newGame(page, 7);
    const cell = cellAt(4, 5);
    const start = await canvasPixels(page);
    const seen = [start];
    for (let step = 1; step <= 3; ++step) {
      await click(page, 'left', cell);
      const now = await canvasPixels(page);
      assert.ok(seen.every((earlier) => regionDiffers(earlier, now, 1, cellRect(4, 5))), `mark ${step} looks like an earlier one`);
      seen.push(now);
    }
    for (let step = 2; step >= 0; --step) {
      await click(page, 'right', cell);
      same(seen[step], await canvasPixels(page), `the right button did not step back to mark ${step}`);
    }
    const point = await boardPoint(page, cell);
    await page.mouse.doubleClick(point.x, point.y);
    await waitFor(page, () => new Promise((done) => setTimeout(() => done(true), 100)));
    // The second press of a double click is the double click's own, and the game ignores it.
    same(seen[1], await canvasPixels(page), 'a double click did not step the cell once');
    assert.deepEqual(await contextMenus(page), { seen: 3, uncancelled: 0 }, 'the right clicks on a cell');
  });

  test(`${engineName}: a held left button on a port shows the light until it comes up, a held right button previews it`, async (t) => {
    const page = await open(t);
    await recordContextMenus(page);
    await newGame(page, 7);
    const before = await canvasPixels(page);
    await press(page, 'left', leftPort(1));
    const held = await canvasPixels(page);
    differ(before, held, 'no light while held');
    await sleep(300);
    same(held, await canvasPixels(page), 'the light changed while held');
    await release(page, 'left', leftPort(1));
    const fired = await canvasPixels(page);
    differ(held, fired, 'the light stayed after the release');
    differ(before, fired, 'the fired port has no mark');
    assert.deepEqual([await paneText(page, 1), await paneText(page, 2)], ['46', '56'], 'a first shot costs 2');

    await press(page, 'right', topPort(3));
    differ(fired, await canvasPixels(page), 'no preview while held');
    await release(page, 'right', topPort(3));
    same(fired, await canvasPixels(page), 'the preview stayed, or the port was fired');
    const menus = await contextMenus(page);
    assert.ok(menus.seen > 0, 'the right button raised no contextmenu event to cancel');
    assert.equal(menus.uncancelled, 0, 'the engine\'s context menu would have opened');
  });

  test(`${engineName}: a tap marks a cell, and a long press previews a port until the finger lifts`, async (t) => {
    const page = await open(t);
    if (!page.touch) {
      t.skip(`${engineName} cannot send touch: ${page.touchMissing}`);
      return;
    }
    await recordContextMenus(page);
    await newGame(page, 7);
    const start = await canvasPixels(page);
    const cell = await boardPoint(page, cellAt(2, 5));
    const lift = await page.touch.down(cell.x, cell.y);
    await sleep(60);
    await lift();
    const tapped = await canvasPixels(page);
    differ(start, tapped, 'the tap marked nothing');
    await click(page, 'right', cellAt(2, 5));
    same(start, await canvasPixels(page), 'the tap was not one step on');

    const port = await boardPoint(page, leftPort(4));
    const release = await page.touch.down(port.x, port.y);
    await sleep(900);
    differ(start, await canvasPixels(page), 'no preview under a long press');
    await release();
    await sleep(100);
    same(start, await canvasPixels(page), 'the preview stayed, or the port was fired');
    assert.equal((await contextMenus(page)).uncancelled, 0, 'the long press would open the context menu');
  });

  test(`${engineName}: New and Done grey each other and the settings, and a greyed item does nothing`, async (t) => {
    const page = await open(t);
    const between = { File: { New: false, Done: true, Exit: false },
      Options: { 'Board size': false, 'Marble number': false, 'Show actual board': false } };
    const during = { File: { New: true, Done: false, Exit: false },
      Options: { 'Board size': true, 'Marble number': true, 'Show actual board': false } };
    const state = async () => ({ File: await greying(page, 'File'), Options: await greying(page, 'Options') });
    assert.deepEqual(await state(), between);
    await choose(page, 'File', 'Done');
    await sleep(300);
    assert.equal(await messageBoxShowing(page), false, 'a greyed Done ran');
    if (await popupOpen(page)) await closeMenu(page);

    await newGame(page, 7);
    assert.deepEqual(await state(), during);
    await choose(page, 'Options', 'Board size');
    await sleep(300);
    assert.equal(await dialogShowing(page), false, 'a greyed Board size opened');
    if (await popupOpen(page)) await closeMenu(page);

    // Show actual board is checked while shown.
    await choose(page, 'Options', 'Show actual board');
    await openMenu(page, 'Options');
    assert.equal((await readOpenMenu(page))['Show actual board'].checked, true);
    await closeMenu(page);
    await choose(page, 'Options', 'Show actual board');
    await choose(page, 'File', 'Done');
    await waitFor(page, () => !!document.querySelector('div.message-box[role=alertdialog]'));
    assert.deepEqual(await readMessageBox(page),
      { caption: 'Prismel', text: 'You failed to solve the puzzle with 8 wrong positions.' });
    assert.deepEqual(await state(), between);
  });

  test(`${engineName}: the verdict box is modal: the game behind it takes no click and no key`, async (t) => {
    const page = await open(t);
    await newGame(page, 5);
    const before = await canvasPixels(page);
    await choose(page, 'File', 'Done');
    await waitFor(page, () => !!document.querySelector('div.message-box[role=alertdialog]'));
    await click(page, 'left', cellAt(2, 3));
    await click(page, 'right', cellAt(2, 3));
    await clickOn(page, 'nav#menubar button.menu-title', 'File');
    await page.press('Alt+f');
    await page.press('F10');
    await sleep(300);
    assert.equal(await popupOpen(page), false, 'a menu opened behind the box');
    assert.deepEqual(await readMessageBox(page),
      { caption: 'Prismel', text: 'You failed to solve the puzzle with 8 wrong positions.' });
    same(before, await canvasPixels(page), 'a cell was marked behind the box');
  });

  test(`${engineName}: the keys open and walk the menus, and the status bar follows the highlight`, async (t) => {
    const page = await open(t);
    assert.equal(await paneText(page, 0), 'Ready');
    await page.press('Alt+f');
    await waitFor(page, () => [...document.querySelectorAll('div.menu[role=menu]')].some((m) => m.getClientRects().length > 0));
    const prompts = [await paneText(page, 0)];
    for (let i = 0; i < 3; ++i) {
      await page.press('ArrowDown');
      prompts.push(await paneText(page, 0));
    }
    assert.deepEqual(prompts, ['Create a new document', 'Finish Game', 'Quit game', 'Create a new document']);
    await page.press('ArrowRight');
    assert.equal(await paneText(page, 0), 'Set board size', 'the next menu opens on its first item');
    await closeMenu(page);
    assert.equal(await paneText(page, 0), 'Ready');
    await page.press('F10');
    await waitFor(page, () => [...document.querySelectorAll('div.menu[role=menu]')].some((m) => m.getClientRects().length > 0));
    await page.press('Enter');
    await waitFor(page, () => ![...document.querySelectorAll('div.menu[role=menu]')].some((m) => m.getClientRects().length > 0));
    assert.equal((await greying(page, 'File')).Done, false, 'Enter did not choose New');
  });

  test(`${engineName}: the dialogs' arrows step by a click and count on while held, and OK, Cancel, Enter and Escape close them`, async (t) => {
    const page = await open(t);
    const [ColumnsSpin, RowsSpin, ColumnsText, RowsText] = [1018, 1019, 1020, 1021];
    const sizes = async () => [await controlText(page, ColumnsText), await controlText(page, RowsText)];
    await choose(page, 'Options', 'Board size');
    await waitForDialog(page);
    assert.deepEqual(await sizes(), ['8', '8']);
    await clickArrow(page, ColumnsSpin, 'up', 3);
    await clickArrow(page, RowsSpin, 'down', 2);
    assert.deepEqual(await sizes(), ['11', '6']);
    // Held, the arrow counts to the end of the range and stays there.
    const letGo = await holdArrow(page, ColumnsSpin, 'down');
    await waitFor(page, (id) => document.querySelector(`div.dialog [data-id="${id}"]`)?.textContent.trim() === '4', ColumnsText,
      { timeout: 15000, what: 'the held arrow to reach 4' });
    await sleep(600);
    assert.equal(await controlText(page, ColumnsText), '4', 'held past 4');
    await letGo();
    await clickControl(page, IDOK);
    await waitForDialog(page, false);
    assert.deepEqual(await page.evaluate(() => [document.querySelector('canvas#board').width, document.querySelector('canvas#board').height]),
      [4 * 30 + 84, 6 * 30 + 84]);

    const red = async () => controlText(page, 1001);
    for (const [close, want] of [['Escape', '1'], ['Enter', '3'], [IDCANCEL, '3'], [IDOK, '5']]) {
      await choose(page, 'Options', 'Marble number');
      await waitForDialog(page);
      await clickArrow(page, 1030, 'up', 2);
      if (typeof close === 'string') await page.press(close);
      else await clickControl(page, close);
      await waitForDialog(page, false);
      await choose(page, 'Options', 'Marble number');
      await waitForDialog(page);
      assert.equal(await red(), want, `after ${close}`);
      await page.press('Escape');
      await waitForDialog(page, false);
    }
  });

  // Open comes first: Firefox under automation cancels a file picker that opens after a download.
  test(`${engineName}: Open reads a file through the picker, and Save then offers the game as a download`, async (t) => {
    const page = await open(t);
    await newGame(page, 4);
    await click(page, 'left', leftPort(3));
    await click(page, 'left', cellAt(5, 1));
    const before = await canvasPixels(page);
    await page.pickFile(() => page.press('Control+o'), { name: 'precious', bytes: Buffer.from('precious contents') });
    await sleep(300);
    // The page lets the picked file go once Open has it: where it put it says that it came.
    assert.equal(await page.evaluate(() => PrismelFiles.pickedPath), '/picked/precious',
      'the picker gave the page no file');
    assert.equal(await messageBoxShowing(page), false, 'opening a file said something');
    same(before, await canvasPixels(page), 'opening a file changed the board');
    // The game's documents have no stored form: a saved game is an empty file, and never under
    // the name of the file the page only opened.
    const saved = await page.download(() => page.press('Control+s'));
    assert.deepEqual({ name: saved.name, bytes: Buffer.from(saved.bytes) }, { name: 'Untitled', bytes: Buffer.alloc(0) },
      'Save would write over the file it only opened');
    await click(page, 'left', cellAt(5, 1));
    differ(before, await canvasPixels(page), 'the game stopped after Open');
  });

  for (const ratio of [1, 2]) {
    test(`${engineName}: the canvas equals the Qt program's surface at every snapshot, ratio ${ratio}`, async (t) => {
      const page = await open(t, { ratio });
      assert.equal(await page.evaluate(() => devicePixelRatio), ratio, 'the engine did not take the ratio');
      await playSameGame(page, ratio, { choose, press, release, canvasPixels, surfacePixels });
    });
  }

  test(`${engineName}: a whole game on the page people play logs no error or warning`, async (t) => {
    const page = await open(t, { build: 'web' });
    await playWholeGame(page, {
      choose, click, press, release, clickArrow, clickControl, readMessageBox, waitForDialog,
    });
    assert.equal(await page.evaluate(() => document.cookie), '');
  });

  test(`${engineName}: where the page installs a service worker it plays offline; without one it plays online`, async (t) => {
    // A server of this test's own, so that it can go away.
    const own = await serveFolder(buildRoot);
    let stopped = false;
    t.after(() => (stopped ? undefined : own.stop()));
    const page = await openGame(engine, own, { build: 'web' });
    t.after(async () => {
      const problems = await page.problems();
      await page.close();
      assert.deepEqual(problems, [], 'the page was not clean');
    });
    const worker = await page.evaluate(() => (!('serviceWorker' in navigator) ? 'unsupported'
      : new Promise((done) => setTimeout(() => navigator.serviceWorker.getRegistrations()
        .then((found) => done(found.length ? 'registered' : 'none'), () => done('none')), 1500))));
    const plays = async () => {
      const before = await canvasPixels(page);
      await choose(page, 'File', 'New');
      await click(page, 'left', cellAt(3, 3));
      differ(before, await canvasPixels(page), 'the board took no mark');
    };
    if (worker !== 'registered') {
      t.diagnostic(worker === 'unsupported' ? `${engineName} has no service workers here: checked online play only`
        : 'the page registers no service worker: checked online play only');
      await plays();
      return;
    }
    // Installed once the worker controls the page; then the server goes and the page loads again.
    await waitFor(page, () => navigator.serviceWorker.ready.then(() => true), null, { what: 'the service worker' });
    await page.goto(`${own.base}web/index.html`);
    await waitFor(page, () => !!navigator.serviceWorker.controller, null, { what: 'the service worker to control the page' });
    await own.stop();
    stopped = true;
    await page.goto(`${own.base}web/index.html`);
    await waitForBoard(page);
    await plays();
  });
}
