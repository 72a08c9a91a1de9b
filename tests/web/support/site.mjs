// The local static server the pages are loaded from: the one tools/test-web.sh started (its
// address in PRISMEL_WEB_BASE), else one of our own on a free port of 127.0.0.1 over build/.
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const buildRoot = path.join(repoRoot, 'build');

// Serves folder over HTTP on 127.0.0.1; resolves to { base, stop } once it listens.
export function serveFolder(folder) {
  return new Promise((resolve, reject) => {
    // Port 0: the system picks a free one, and the server says which on its first line.
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1'],
      { cwd: folder, stdio: ['ignore', 'pipe', 'pipe'] });
    let said = '';
    const onOutput = (chunk) => {
      said += chunk;
      const found = said.match(/port (\d+)/);
      if (found) {
        server.stdout.off('data', onOutput);
        server.stdout.resume();
        server.stderr.resume();
        resolve({
          base: `http://127.0.0.1:${found[1]}/`,
          stop: () => new Promise((done) => {
            if (server.exitCode !== null) return done();
            server.once('exit', done);
            server.kill('SIGTERM');
          }),
        });
      }
    };
    server.stdout.setEncoding('utf8');
    server.stdout.on('data', onOutput);
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`the static server ended (status ${code}): ${said}`)));
  });
}

// The base address of build/ on a server; stop() ends it if we started it.
export async function openSite() {
  if (process.env.PRISMEL_WEB_BASE) {
    return { base: process.env.PRISMEL_WEB_BASE.replace(/\/?$/, '/'), stop: async () => {} };
  }
  return serveFolder(buildRoot);
}
