// The game's page as a player uses it, in any engine (engines/index.mjs): the board's view
// pixels, the menus by their visible text, the dialogs by their controls, the canvas read back.
// Everything here goes through the engine's real mouse and keys; the page is only read.
import { canvasInPage, decoded, pointInPage, surfaceInPage } from '../support/board-view.mjs';

// Polls fn(arg) in the page until it returns something truthy; resolves to that.
export async function waitFor(page, fn, arg, { timeout = 10000, what = 'the page' } = {}) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const got = await page.evaluate(fn, arg);
    if (got) return got;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await sleep(25);
  }
}

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// The board is up once its canvas has a backing store and opaque pixels in it.
export function waitForBoard(page) {
  return waitFor(page, () => {
    const board = document.querySelector('canvas#board');
    if (!board || board.width === 0 || board.height === 0) return false;
    const probe = new OffscreenCanvas(1, 1).getContext('2d', { willReadFrequently: true });
    probe.drawImage(board, 0, 0);
    return probe.getImageData(0, 0, 1, 1).data[3] === 255;
  }, null, { what: 'the first board' });
}

// A fresh page of build/<build> at device pixel ratio `ratio`, its board up.
export async function openGame(engine, site, { build = 'web-test', ratio = 1 } = {}) {
  const page = await engine.open({ ratio });
  try {
    await page.goto(`${site.base}${build}/index.html`);
    await waitForBoard(page);
  } catch (error) {
    await page.close();
    throw error;
  }
  return page;
}

// Clicks, presses and releases at a point of the viewport.
export async function clickAt(page, { x, y }, button = 'left') {
  await page.mouse.move(x, y);
  await page.mouse.down(button);
  await page.mouse.up(button);
}

// The middle of the first element matching selector whose text (shortcut left out) is `text`,
// or of the first match when text is null; null when there is none showing.
export function centreOf(page, selector, text = null) {
  return page.evaluate(([selector, text]) => {
    const label = (node) => {
      const copy = node.cloneNode(true);
      copy.querySelectorAll('span.shortcut').forEach((shortcut) => shortcut.remove());
      return copy.textContent.trim();
    };
    const node = [...document.querySelectorAll(selector)]
      .find((candidate) => candidate.getClientRects().length > 0 && (text === null || label(candidate) === text));
    if (!node) return null;
    node.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const box = node.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2 };
  }, [selector, text]);
}

export async function clickOn(page, selector, text = null, button = 'left') {
  const at = await centreOf(page, selector, text);
  if (!at) throw new Error(`nothing showing matches ${selector}${text === null ? '' : ` "${text}"`}`);
  await clickAt(page, at, button);
}

// ---- The board (support/board-view.mjs holds its places and the comparisons of its pixels).

export { cellAt, cellRect, leftPort, topPort } from '../support/board-view.mjs';

// The viewport point at the middle of view pixel (x, y).
export const boardPoint = (page, { x, y }) => page.evaluate(pointInPage, [x, y]);

export async function press(page, button, at) {
  const point = await boardPoint(page, at);
  await page.mouse.move(point.x, point.y);
  await page.mouse.down(button);
}

export async function release(page, button, at) {
  const point = await boardPoint(page, at);
  await page.mouse.move(point.x, point.y);
  await page.mouse.up(button);
}

export async function click(page, button, at) {
  await press(page, button, at);
  await release(page, button, at);
}

export const canvasPixels = async (page) => decoded(await page.evaluate(canvasInPage));
export const surfacePixels = async (page) => decoded(await page.evaluate(surfaceInPage));

// ---- The menu bar.

const titleSelector = 'nav#menubar[role=menubar] button.menu-title';
const itemSelector = 'div.menu[role=menu] [role=menuitem], div.menu[role=menu] [role=menuitemcheckbox]';

export const popupOpen = (page) => page.evaluate(() =>
  [...document.querySelectorAll('div.menu[role=menu]')].some((menu) => menu.getClientRects().length > 0));

export async function openMenu(page, title) {
  await clickOn(page, titleSelector, title);
  await waitFor(page, () => [...document.querySelectorAll('div.menu[role=menu]')].some((menu) => menu.getClientRects().length > 0),
    null, { what: `the ${title} menu` });
}

export async function closeMenu(page) {
  await page.press('Escape');
  await waitFor(page, () => ![...document.querySelectorAll('div.menu[role=menu]')].some((menu) => menu.getClientRects().length > 0),
    null, { what: 'the menu to close' });
}

// Menu > Item by clicks.
export async function choose(page, title, label) {
  await openMenu(page, title);
  await clickOn(page, itemSelector, label);
}

// { label: { disabled, checked } } of the open menu's items.
export function readOpenMenu(page) {
  return page.evaluate(() => {
    const menu = [...document.querySelectorAll('div.menu[role=menu]')].find((node) => node.getClientRects().length > 0);
    return Object.fromEntries([...menu.querySelectorAll('[role=menuitem], [role=menuitemcheckbox]')].map((item) => {
      const label = item.cloneNode(true);
      label.querySelectorAll('span.shortcut').forEach((shortcut) => shortcut.remove());
      return [label.textContent.trim(), { disabled: item.getAttribute('aria-disabled') === 'true',
        checked: item.getAttribute('aria-checked') === 'true' }];
    }));
  });
}

// { label: disabled } of a menu, read with it open, then closed with Escape.
export async function greying(page, title) {
  await openMenu(page, title);
  const items = await readOpenMenu(page);
  await closeMenu(page);
  return Object.fromEntries(Object.entries(items).map(([label, { disabled }]) => [label, disabled]));
}

export const paneText = (page, index) => page.evaluate((i) => document.querySelectorAll('#status span.pane')[i].textContent, index);

// ---- Dialogs and message boxes.

export const IDOK = 1;
export const IDCANCEL = 2;

export const dialogShowing = (page) => page.evaluate(() =>
  [...document.querySelectorAll('div.dialog[role=dialog]')].some((box) => box.getClientRects().length > 0));

export const waitForDialog = (page, showing = true) => waitFor(page, (want) =>
  [...document.querySelectorAll('div.dialog[role=dialog]')].some((box) => box.getClientRects().length > 0) === want,
  showing, { what: showing ? 'a dialog' : 'the dialog to close' });

export const controlText = (page, id) => page.evaluate((id) =>
  document.querySelector(`div.dialog[role=dialog] [data-id="${id}"]`).textContent.trim(), id);

export const clickControl = (page, id) => clickOn(page, `div.dialog[role=dialog] [data-id="${id}"]`);

const arrowSelector = (bar, which) => `div.dialog[role=dialog] div.scrollbar[data-id="${bar}"] button.arrow-${which}`;

export async function clickArrow(page, bar, which, times = 1) {
  const at = await centreOf(page, arrowSelector(bar, which));
  for (let i = 0; i < times; ++i) await clickAt(page, at);
}

// Holds the mouse on an arrow; resolves to a function that lets it go.
export async function holdArrow(page, bar, which) {
  const at = await centreOf(page, arrowSelector(bar, which));
  await page.mouse.move(at.x, at.y);
  await page.mouse.down('left');
  return () => page.mouse.up('left');
}

export const messageBoxShowing = (page) => page.evaluate(() =>
  [...document.querySelectorAll('div.message-box[role=alertdialog]')].some((box) => box.getClientRects().length > 0));

// Waits for a message box, reads it and closes it with OK: { caption, text }.
export async function readMessageBox(page) {
  const said = await waitFor(page, () => {
    const box = [...document.querySelectorAll('div.message-box[role=alertdialog]')].find((node) => node.getClientRects().length > 0);
    return box && { caption: box.querySelector('.message-caption').textContent.trim(), text: box.querySelector('.message-text').innerText };
  }, null, { what: 'a message box' });
  await clickOn(page, 'div.message-box[role=alertdialog] button', 'OK');
  await waitFor(page, () => ![...document.querySelectorAll('div.message-box[role=alertdialog]')].some((box) => box.getClientRects().length > 0),
    null, { what: 'the message box to close' });
  return said;
}

// Starts a game drawn from std::mt19937(seed), through File > New.
export async function newGame(page, seed) {
  await page.evaluate((n) => window.prismelTest.seed(n), seed);
  await choose(page, 'File', 'New');
}
