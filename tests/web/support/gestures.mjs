// Reading the script of gestures every backend plays for the same-pixels comparison:
//   seed N | choose Menu/Item | press|release left|right X Y | snapshot NAME, '#' comments.
import { readFileSync } from 'node:fs';

export function readGestureScript(path) {
  return readFileSync(path, 'utf8').split('\n').flatMap((raw, index) => {
    const line = raw.replace(/#.*/, '').trim();
    if (!line) return [];
    const where = `${path}:${index + 1}`;
    const [verb, ...rest] = line.split(/\s+/);
    if (verb === 'seed' && rest.length === 1 && /^\d+$/.test(rest[0])) {
      return [{ kind: 'seed', seed: Number(rest[0]) }];
    }
    if (verb === 'choose') {
      const [menu, ...item] = line.slice('choose'.length).trim().split('/');
      if (menu && item.length) return [{ kind: 'choose', menu, item: item.join('/') }];
    }
    if ((verb === 'press' || verb === 'release') && rest.length === 3 &&
        ['left', 'right'].includes(rest[0]) && /^\d+$/.test(rest[1]) && /^\d+$/.test(rest[2])) {
      return [{ kind: verb, button: rest[0], x: Number(rest[1]), y: Number(rest[2]) }];
    }
    if (verb === 'snapshot' && rest.length === 1) return [{ kind: 'snapshot', name: rest[0] }];
    throw new Error(`${where}: cannot read "${raw.trim()}"`);
  });
}
