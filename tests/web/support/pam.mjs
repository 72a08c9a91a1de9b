// Reading netpbm PAM files (RGB_ALPHA, 8 bits), the form the Qt program's surfaces are dumped in.
import { readFileSync } from 'node:fs';

// { width, height, pixels: Uint8Array RGBA } of the file at path.
export function readPam(path) {
  const bytes = readFileSync(path);
  const end = bytes.indexOf('ENDHDR\n');
  if (end < 0 || bytes.subarray(0, 3).toString() !== 'P7\n') throw new Error(`${path}: not a PAM file`);
  const header = Object.fromEntries(bytes.subarray(3, end).toString().trim().split('\n')
    .map((line) => line.trim().split(/\s+/)));
  const width = Number(header.WIDTH);
  const height = Number(header.HEIGHT);
  if (header.DEPTH !== '4' || header.MAXVAL !== '255' || header.TUPLTYPE !== 'RGB_ALPHA') {
    throw new Error(`${path}: not 8-bit RGB_ALPHA`);
  }
  const pixels = bytes.subarray(end + 7);
  if (pixels.length !== width * height * 4) throw new Error(`${path}: ${pixels.length} bytes of pixels for ${width}x${height}`);
  return { width, height, pixels: new Uint8Array(pixels) };
}
