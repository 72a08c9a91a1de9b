// Starting Debian's Chromium headless through playwright-core, and opening the game's page in it.
import { execFileSync } from 'node:child_process';
import { chromium } from 'playwright-core';
import { watchHealth } from './health.mjs';

// The machine's network is closed: nothing of the browser's own may try to reach it.
const quietFlags = ['--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--no-first-run'];

function systemChromium() {
  if (process.env.PRISMEL_CHROMIUM) return process.env.PRISMEL_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on PATH (Debian package chromium)');
  }
}

export function launchBrowser() {
  return chromium.launch({ executablePath: systemChromium(), headless: true, args: quietFlags });
}

// The round rule the board is drawn by: whole device pixels per view pixel, halves up.
export function wholeRatio(devicePixelRatio) {
  return Math.max(1, Math.round(devicePixelRatio));
}

export const desktopViewport = { width: 1280, height: 1200 };

// Opens build/<build>/index.html in a fresh context; resolves once the first board is on the
// canvas. Returns { context, page, health }.
export async function openGame(browser, site, {
  build = 'web-test', dpr = 1, viewport = desktopViewport, touch = false, initScript,
} = {}) {
  const context = await browser.newContext({
    viewport, deviceScaleFactor: dpr, hasTouch: touch, isMobile: false, acceptDownloads: true,
  });
  const page = await context.newPage();
  // Playwright takes the page's file choosers only from its first listener on, and turns that
  // on asynchronously: a picker the page opens at once after a test starts waiting for one may
  // slip past it. Listening from the start keeps every chooser the test's.
  page.on('filechooser', () => {});
  const health = watchHealth(page);
  if (initScript) await page.addInitScript(initScript);
  const response = await page.goto(`${site.base}${build}/index.html`);
  if (!response.ok()) throw new Error(`build/${build}/index.html: HTTP ${response.status()} (is the page built?)`);
  await waitForBoard(page);
  return { context, page, health };
}

// The board is up once its canvas has a backing store and opaque pixels in it.
export async function waitForBoard(page) {
  await page.waitForFunction(() => {
    const board = document.querySelector('canvas#board');
    if (!board || board.width === 0 || board.height === 0) return false;
    const probe = new OffscreenCanvas(1, 1).getContext('2d', { willReadFrequently: true });
    probe.drawImage(board, 0, 0);
    return probe.getImageData(0, 0, 1, 1).data[3] === 255;
  });
}
