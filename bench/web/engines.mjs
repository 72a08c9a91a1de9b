// The first board and the worst press in every browser engine (tests/web/engines), measured as
// first-paint.mjs and worst-press.mjs measure them in Chromium. Since WebKit's driver can put no
// script into a page before the page's own, the first board is timed on a copy of the release
// page served with first-board.mjs's watcher as its first script, in every engine alike.
//   node engines.mjs [LOADS [PRESSES [ENGINE...]]]
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { engineNames, launchEngine } from '../../tests/web/engines/index.mjs';
import { buildRoot } from '../../tests/web/support/site.mjs';
import { boardPoint, openGame, sleep, waitFor } from '../../tests/web/cross-engine/page.mjs';
import { watchFirstBoard } from './first-board.mjs';
import { longLight } from './long-light.mjs';
import { median } from './statistics.mjs';

const loads = Number(process.argv[2] ?? 20);
const presses = Number(process.argv[3] ?? 40);
const engines = process.argv.length > 4 ? process.argv.slice(4) : engineNames;
const warmUps = 3;

// build/ on a free port of 127.0.0.1, web/index.html with the watcher first in its head.
function serveWatched() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css', '.png': 'image/png' };
  const server = createServer(async (request, response) => {
    const file = path.join(buildRoot, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    try {
      let body = await readFile(file);
      if (file.endsWith(path.join('web', 'index.html'))) {
        body = body.toString().replace('<head>', `<head>\n<script>(${watchFirstBoard})();</script>`);
      }
      response.writeHead(200, { 'content-type': types[path.extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-store' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    base: `http://127.0.0.1:${server.address().port}/`, stop: () => new Promise((done) => server.close(done)),
  })));
}

async function firstBoard(engine, site) {
  const painted = [];
  for (let i = 0; i < warmUps + loads; ++i) {
    const page = await engine.open();
    try {
      await page.goto(`${site.base}web/index.html`);
      const first = await waitFor(page, () => window.firstBoard?.painted && window.firstBoard, null, { what: 'the first board' });
      if (i >= warmUps) painted.push(first.painted);
    } finally {
      await page.close();
    }
  }
  return median(painted);
}

// worst-press.mjs's press: the right button on the fired left port of row 0 of the long-light
// board, to the end of the last putImageData onto the board it caused.
async function worstPress(engine, site) {
  const page = await openGame(engine, site);
  try {
    await page.evaluate(() => {
      window.pressTimes = [];
      window.lastPut = 0;
      window.addEventListener('pointerdown', (event) => window.pressTimes.push([event.timeStamp, performance.now()]), true);
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function putAndNote(...args) {
        put.apply(this, args);
        if (this.canvas.id === 'board') window.lastPut = performance.now();
      };
    });
    await page.evaluate((rows) => window.prismelTest.loadBoard(rows), longLight);
    const port = await boardPoint(page, { x: 21, y: 57 });
    await page.mouse.move(port.x, port.y);
    const times = [];
    for (let i = 0; i < warmUps + presses; ++i) {
      const before = await page.evaluate(() => window.lastPut);
      await page.mouse.down('right');
      await waitFor(page, (was) => window.lastPut > was, before, { what: 'the light' });
      await sleep(30);
      const took = await page.evaluate(() => window.pressTimes.at(-1).map((at) => window.lastPut - at));
      await page.mouse.up('right');
      await sleep(30);
      if (i >= warmUps) times.push(took);
    }
    // WebKitGTK stamps an event with the X server's clock, not the page's: where a stamp lies
    // after its own first listener, only the time from that listener counts.
    const stamped = times.every(([fromEvent, fromListener]) => fromEvent >= fromListener);
    return { stamped, took: median(times.map(([fromEvent, fromListener]) => (stamped ? fromEvent : fromListener))) };
  } finally {
    await page.close();
  }
}

const watched = await serveWatched();
let status = 0;
try {
  for (const name of engines) {
    const engine = await launchEngine(name);
    try {
      const board = await firstBoard(engine, watched);
      const press = await worstPress(engine, watched);
      console.log(`${engine.version}: first painted board ${board.toFixed(1)} ms median over ${loads} cold loads; ` +
        `worst press ${press.took.toFixed(2)} ms median over ${presses} right presses, from the ` +
        `${press.stamped ? 'event' : 'page\'s first listener (the event\'s stamp is on another clock)'} to the light`);
    } catch (error) {
      console.log(`${name}: not measured: ${error.message}`);
      status = 1;
    } finally {
      await engine.close();
    }
  }
} finally {
  await watched.stop();
}
process.exitCode = status;
