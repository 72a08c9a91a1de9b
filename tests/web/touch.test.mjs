// A finger on the board: a tap is the left button, a long press the right button held until the
// finger lifts, and no press opens the browser's context menu. Each is checked against the same
// gesture made with the mouse on a second page of the same game.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gamePages, newGame } from './support/fixture.mjs';
import { canvasPixels, cellAt, click, leftPort, press, release } from './support/board.mjs';
import { describeDifference } from './support/pixels.mjs';
import { contextMenus, recordContextMenus } from './support/context-menu.mjs';
import { touchInput } from './support/touch.mjs';

const pages = gamePages();
const seed = 7;

async function twoGames(t) {
  const touched = (await pages.open(t, { touch: true, initScript: recordContextMenus })).page;
  const clicked = (await pages.open(t)).page;
  await newGame(touched, seed);
  await newGame(clicked, seed);
  return { touched, clicked, finger: await touchInput(touched) };
}

async function assertSame(touched, clicked, what) {
  assert.equal(describeDifference(await canvasPixels(clicked), await canvasPixels(touched)), null, what);
}

test('a tap on a cell marks it, and a tap on a port fires it, as left clicks do', async (t) => {
  const { touched, clicked, finger } = await twoGames(t);
  const untouched = await canvasPixels(touched);
  await finger.tap(cellAt(2, 5));
  await click(clicked, 'left', cellAt(2, 5));
  assert.notEqual(describeDifference(untouched, await canvasPixels(touched)), null, 'the tap marked nothing');
  await assertSame(touched, clicked, 'a tap on a cell');
  await finger.tap(leftPort(4));
  await click(clicked, 'left', leftPort(4));
  await assertSame(touched, clicked, 'a tap on a port');
});

test('a long press on a port shows the preview until the finger lifts', async (t) => {
  const { touched, clicked, finger } = await twoGames(t);
  // Fired first, so the preview shows the real exits over it too.
  await click(clicked, 'left', leftPort(1));
  await finger.tap(leftPort(1));
  const before = await canvasPixels(touched);
  const lift = await finger.down(leftPort(1));
  await touched.waitForTimeout(900);
  await press(clicked, 'right', leftPort(1));
  await assertSame(touched, clicked, 'held past the long press');
  await touched.waitForTimeout(500);
  await assertSame(touched, clicked, 'held on');
  await lift();
  await release(clicked, 'right', leftPort(1));
  await assertSame(touched, clicked, 'after the finger lifted');
  assert.equal(describeDifference(before, await canvasPixels(touched)), null, 'the preview stayed');
  assert.equal((await contextMenus(touched)).uncancelled, 0, 'the long press would open the context menu');
});

test('a long press on a cell steps it back, as the right button does', async (t) => {
  const { touched, clicked, finger } = await twoGames(t);
  const lift = await finger.down(cellAt(6, 0));
  await touched.waitForTimeout(900);
  await lift();
  await click(clicked, 'right', cellAt(6, 0));
  await assertSame(touched, clicked, 'a long press on a cell');
  assert.equal((await contextMenus(touched)).uncancelled, 0, 'the long press would open the context menu');
});
