// WebKit (Debian's WebKitGTK: its MiniBrowser, driven by WebKitWebDriver through
// selenium-webdriver) on an Xvfb of its own: the engine of Safari.
// The mouse is the X server's own (XTEST, through xdotool): WebKitWebDriver's pointer actions
// release every button as the left one, so a right button it presses never comes up.
// WebKitGTK's WebDriver has no touch input: a touch pointer arrives as the mouse.
import { execFile, spawn } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { Builder, Key } from 'selenium-webdriver';
import { desktopViewport } from '../support/browser.mjs';
import { takeDownload } from './downloads.mjs';

const miniBrowser = process.env.PRISMEL_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const run = promisify(execFile);
const pause = (ms) => new Promise((done) => setTimeout(done, ms));

// Starts a process and ends it with SIGTERM; { process, stop }.
function start(command, args, options) {
  const child = spawn(command, args, { stdio: ['ignore', 'ignore', 'pipe'], ...options });
  let said = '';
  child.stderr?.on('data', (chunk) => { said += chunk; });
  return {
    child,
    said: () => said,
    stop: () => new Promise((done) => {
      if (child.exitCode !== null || child.signalCode !== null) return done();
      child.once('exit', () => done());
      child.kill('SIGTERM');
    }),
  };
}

// An X server of our own, large enough for the window at ratio 2; resolves to { display, stop }.
async function startXvfb() {
  const xvfb = start('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '2800x2800x24'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.child.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.child.once('exit', (code) => reject(new Error(`Xvfb ended (status ${code}): ${xvfb.said()}`)));
    xvfb.child.once('error', reject);
  });
  return { display, stop: xvfb.stop };
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
    server.once('error', reject);
  });
}

async function startDriver(env) {
  const port = await freePort();
  const driver = start('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { env });
  driver.child.once('error', () => {});
  for (let i = 0; i < 100; ++i) {
    try {
      const response = await fetch(`http://127.0.0.1:${port}/status`);
      if (response.ok) return { url: `http://127.0.0.1:${port}`, stop: driver.stop };
    } catch { /* not listening yet */ }
    if (driver.child.exitCode !== null) break;
    await pause(50);
  }
  await driver.stop();
  throw new Error(`WebKitWebDriver did not start: ${driver.said()}`);
}

const keyNames = { Control: Key.CONTROL, Alt: Key.ALT, Shift: Key.SHIFT, Escape: Key.ESCAPE, Enter: Key.ENTER,
  ArrowDown: Key.ARROW_DOWN, ArrowUp: Key.ARROW_UP, ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, F10: Key.F10 };
const keyOf = (name) => keyNames[name] ?? name;

export async function launch() {
  const xvfb = await startXvfb();
  const xdotool = (...args) => run('xdotool', args, { env: { ...process.env, DISPLAY: xvfb.display } });
  let version = '';
  const engine = {
    name: 'webkit',
    get version() { return `WebKitGTK ${version}`; },
    // Each page is a MiniBrowser of its own: its ratio is the window's scale, and its home
    // folder, where its downloads land, is a fresh one.
    async open({ ratio = 1 } = {}) {
      const home = await mkdtemp(path.join(tmpdir(), 'prismel-webkit-'));
      const service = await startDriver({ ...process.env, DISPLAY: xvfb.display, HOME: home, GDK_SCALE: String(ratio),
        XDG_DOWNLOAD_DIR: home, XDG_CONFIG_HOME: path.join(home, '.config'), XDG_CACHE_HOME: path.join(home, '.cache') });
      let driver;
      try {
        driver = await new Builder().usingServer(service.url).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        }).build();
      } catch (error) {
        await service.stop();
        throw error;
      }
      version = (await driver.getCapabilities()).get('browserVersion');
      await driver.manage().window().setRect({ x: 0, y: 0, ...desktopViewport });
      // Where the page's CSS pixels are on the X screen: device = (client + offset) * scale.
      let place = null;
      const locate = async () => {
        await driver.executeScript(() => {
          if (!window.prismelPointerSeen) {
            window.addEventListener('mousemove', (event) => window.prismelPointerSeen.push([event.clientX, event.clientY]), true);
          }
          window.prismelPointerSeen = [];
        });
        // Two points well down the window, below the bars that downloads put above the page.
        const seen = [];
        for (const [index, at] of [700, 900].entries()) {
          await xdotool('mousemove', String(at), String(at));
          for (let i = 0; i < 100 && seen.length <= index; ++i) {
            const got = await driver.executeScript(() => window.prismelPointerSeen.at(-1) ?? null);
            if (got && (seen.length === 0 || got[0] !== seen[0][0])) seen.push(got);
            else await pause(20);
          }
        }
        if (seen.length < 2) throw new Error('the X pointer does not reach the page');
        const scale = 200 / (seen[1][0] - seen[0][0]);
        place = { scale, left: 700 / scale - seen[0][0], top: 700 / scale - seen[0][1] };
      };
      const screen = (x, y) => [Math.round((x + place.left) * place.scale), Math.round((y + place.top) * place.scale)];
      const buttons = { left: '1', right: '3' };
      // The page's own console is out of WebDriver's reach here: a watcher put in after each load
      // notes errors and warnings, thrown exceptions and rejections left unhandled.
      const watch = () => driver.executeScript(() => {
        window.prismelProblems = [];
        for (const kind of ['error', 'warn']) {
          const original = console[kind];
          console[kind] = (...args) => {
            window.prismelProblems.push(`console ${kind}: ${args.join(' ')}`);
            original.apply(console, args);
          };
        }
        window.addEventListener('error', (event) => window.prismelProblems.push(`uncaught: ${event.message}`));
        window.addEventListener('unhandledrejection', (event) => window.prismelProblems.push(`unhandled: ${event.reason}`));
        // The X server's input reaches the page in its own time: these say when it has.
        window.prismelInputSeen = { down: 0, up: 0, dblclick: 0 };
        const seen = { pointerdown: 'down', mousedown: 'down', pointerup: 'up', mouseup: 'up', dblclick: 'dblclick' };
        for (const [kind, what] of Object.entries(seen)) {
          window.addEventListener(kind, () => { ++window.prismelInputSeen[what]; }, true);
        }
      });
      // Runs an X input action, then waits until the page has seen the event of `kind` it makes:
      // at most half a second, since a modal window of the page may stop the event before any
      // listener of ours.
      const xInput = async (kind, ...args) => {
        const before = await driver.executeScript((k) => window.prismelInputSeen[k], kind);
        await xdotool(...args);
        for (let i = 0; i < 50; ++i) {
          if (await driver.executeScript((k) => window.prismelInputSeen[k], kind) > before) return;
          await pause(10);
        }
      };
      // The X server's presses are real ones: two of them on one spot within GTK's double-click
      // time (400 ms) make a double click, whose second press the game ignores. Presses the tests
      // mean as separate clicks are spaced beyond it.
      let lastDown = 0;
      const separateClick = async () => {
        const wait = lastDown + 450 - Date.now();
        if (wait > 0) await pause(wait);
        lastDown = Date.now();
      };
      const problems = [];
      const collect = async () => {
        problems.push(...(await driver.executeScript(() => window.prismelProblems?.splice(0) ?? [])));
      };
      return {
        async goto(url) {
          if (place) await collect();
          await driver.get(url);
          await watch();
          await locate();
        },
        evaluate: (fn, arg) => driver.executeScript(fn, arg),
        mouse: {
          move: (x, y) => xdotool('mousemove', ...screen(x, y).map(String)),
          async down(button) {
            await separateClick();
            await xInput('down', 'mousedown', buttons[button]);
          },
          up: (button) => xInput('up', 'mouseup', buttons[button]),
          async doubleClick(x, y) {
            await separateClick();
            await xInput('dblclick', 'mousemove', ...screen(x, y).map(String), 'click', '--repeat', '2', '--delay', '60', '1');
            lastDown = Date.now();
          },
        },
        async press(keys) {
          const parts = keys.split('+').map(keyOf);
          const key = parts.pop();
          let actions = driver.actions();
          for (const modifier of parts) actions = actions.keyDown(modifier);
          actions = actions.sendKeys(key);
          for (const modifier of parts.reverse()) actions = actions.keyUp(modifier);
          await actions.perform();
        },
        touch: null,
        touchMissing: 'WebKitGTK\'s WebDriver has no touch input: a touch pointer arrives as the mouse',
        // The automation closes every file picker as it opens (a cancel). The driver holds that
        // cancel back from the page, standing for a picker still open, and then chooses the file
        // on the input, as a picker does.
        async pickFile(trigger, { name, bytes }) {
          await driver.executeScript(() => {
            window.prismelPickerCancels = 0;
            window.addEventListener('cancel', function holdBack(event) {
              if (event.target.type !== 'file') return;
              event.stopImmediatePropagation();
              ++window.prismelPickerCancels;
              window.removeEventListener('cancel', holdBack, true);
            }, true);
          });
          await trigger();
          for (let i = 0; i < 200 && !(await driver.executeScript(() => window.prismelPickerCancels)); ++i) await pause(20);
          const file = path.join(home, name);
          await writeFile(file, bytes);
          await driver.findElement({ css: 'input[type=file]' }).sendKeys(file);
        },
        // MiniBrowser shows each download in a bar above the page, which moves the page down.
        async download(trigger) {
          const got = await takeDownload(home, trigger);
          await pause(200);
          await locate();
          return got;
        },
        async problems() {
          await collect();
          return problems;
        },
        async close() {
          await driver.quit().catch(() => {});
          await service.stop();
          // The browser's own processes may still be writing their caches as they end.
          await rm(home, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
        },
      };
    },
    close: () => xvfb.stop(),
  };
  return engine;
}
