// Open through the browser's file picker (Ctrl+O) and Save as a download (Ctrl+S): the texts,
// what changes and what not, and that a file the program only opened is never offered back
// under its own name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { gamePages, newGame } from './support/fixture.mjs';
import { canvasPixels, cellAt, click, leftPort } from './support/board.mjs';
import { messageBox, readMessageBox } from './support/dialogs.mjs';
import { describeDifference } from './support/pixels.mjs';

const pages = gamePages();

async function playALittle(page) {
  await newGame(page, 4);
  await click(page, 'left', leftPort(3));
  await click(page, 'left', cellAt(5, 1));
}

// Ctrl+S; resolves to { name, bytes } of the download it offers.
async function save(page) {
  const offered = page.waitForEvent('download');
  await page.keyboard.press('Control+s');
  const download = await offered;
  return { name: download.suggestedFilename(), bytes: await readFile(await download.path()) };
}

// Ctrl+O, choosing files (each { name, buffer }) in the picker.
async function open(page, files) {
  const picker = page.waitForEvent('filechooser');
  await page.keyboard.press('Control+o');
  const chooser = await picker;
  assert.equal(chooser.isMultiple(), false);
  await chooser.setFiles(files.map(({ name, buffer }) => ({ name, mimeType: 'application/octet-stream', buffer })));
}

test('Save offers the game as a download named Untitled, and every Save again offers it again', async (t) => {
  const { page } = await pages.open(t);
  await playALittle(page);
  const before = await canvasPixels(page);
  const first = await save(page);
  // The game's documents have no stored form: a saved game is an empty file.
  assert.deepEqual(first, { name: 'Untitled', bytes: Buffer.alloc(0) });
  // Two more at once: each is a write of the file, and each write is offered.
  const offered = [];
  page.on('download', (download) => offered.push(download));
  await page.keyboard.press('Control+s');
  await page.keyboard.press('Control+s');
  await page.waitForFunction(() => new Promise((done) => setTimeout(done, 1500)));
  assert.deepEqual(offered.map((download) => download.suggestedFilename()), ['Untitled', 'Untitled'],
    'a Save soon after another offered no download');
  assert.equal(await messageBox(page).count(), 0);
  assert.equal(describeDifference(before, await canvasPixels(page)), null, 'saving changed the game');
  assert.equal(await page.locator('#caption').textContent(), 'Prismel');
});

test('opening a saved game, or any other file, neither reads nor changes the game in play', async (t) => {
  const { page } = await pages.open(t);
  await playALittle(page);
  const saved = await save(page);
  const before = await canvasPixels(page);
  for (const file of [{ name: 'saved-game', buffer: saved.bytes }, { name: 'notes.txt', buffer: Buffer.from('some text') }]) {
    await open(page, [file]);
    await page.waitForTimeout(300);
    assert.equal(await messageBox(page).filter({ visible: true }).count(), 0, `opening ${file.name} said something`);
    assert.equal(describeDifference(before, await canvasPixels(page)), null, `opening ${file.name} changed the board`);
  }
  // The game goes on after it: the cell takes its next mark.
  await click(page, 'left', cellAt(5, 1));
  assert.notEqual(describeDifference(before, await canvasPixels(page)), null, 'the game stopped after Open');
});

test('Save after Open never offers the opened file\'s name back', async (t) => {
  const { page } = await pages.open(t);
  await open(page, [{ name: 'precious', buffer: Buffer.from('precious contents') }]);
  await page.waitForTimeout(300);
  const offered = await save(page);
  assert.equal(offered.name, 'Untitled', 'Save would write over the file it only opened');
});

// What the page holds after a garbage collection: its script's heap and the memory behind its
// typed arrays, where the page's file system keeps a file's bytes.
async function heldBytes(page, cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  const usage = await cdp.send('Runtime.getHeapUsage');
  assert.equal(typeof usage.backingStorageSize, 'number', 'the browser does not report typed arrays\' memory');
  return usage.usedSize + usage.backingStorageSize;
}

const MiB = 1024 * 1024;

test('Open keeps nothing of a file once it has opened it, however large', async (t) => {
  const { page } = await pages.open(t);
  const cdp = await page.context().newCDPSession(page);
  const before = await heldBytes(page, cdp);
  for (const n of [1, 2, 3]) {
    await open(page, [{ name: `large-${n}`, buffer: Buffer.alloc(30 * MiB, n) }]);
    await page.waitForFunction(() => PrismelModal.top() === null);
  }
  assert.deepEqual(await page.evaluate(() => FS.readdir('/picked').filter((name) => name[0] !== '.')), [],
    'opened files stay in the page\'s file system');
  const kept = (await heldBytes(page, cdp)) - before;
  assert.ok(kept < 20 * MiB, `three 30 MiB files opened left ${(kept / MiB).toFixed(1)} MiB behind`);
});

// The page's file system refuses the picked file (here: no room for it). The prompt ends, the
// framework's box says why, and the page goes on: the board takes marks, and Open works again.
test('a file the page cannot store ends the prompt with a box that says why, and the page goes on', async (t) => {
  const { page } = await pages.open(t);
  await playALittle(page);
  await page.evaluate(() => {
    const write = FS.writeFile;
    FS.writeFile = function () {
      FS.writeFile = write;
      throw new FS.ErrnoError(51);  // ENOSPC
    };
  });
  await open(page, [{ name: 'no-room', buffer: Buffer.from('a game') }]);
  assert.deepEqual(await readMessageBox(page),
    { caption: 'Prismel', text: 'Cannot open "no-room".\nNo space left on device.' });
  await page.waitForFunction(() => PrismelModal.top() === null && !document.getElementById('frame').inert);
  const before = await canvasPixels(page);
  await click(page, 'left', cellAt(2, 2));
  assert.notEqual(describeDifference(before, await canvasPixels(page)), null, 'the board took no mark after the failure');
  await open(page, [{ name: 'fits', buffer: Buffer.from('a game') }]);
  await page.waitForFunction(() => PrismelModal.top() === null);
  assert.equal(await messageBox(page).count(), 0, 'the second Open said something');
});
