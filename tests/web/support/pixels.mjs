// Comparing two RGBA pictures byte for byte, and saying where they differ.

// null when they are the same, else what differs: the size, or how many pixels and where.
export function describeDifference(expected, actual) {
  if (expected.width !== actual.width || expected.height !== actual.height) {
    return `size ${actual.width}x${actual.height}, expected ${expected.width}x${expected.height}`;
  }
  let differing = 0;
  let first = -1;
  let left = Infinity; let top = Infinity; let right = -1; let bottom = -1;
  for (let i = 0; i < expected.pixels.length; i += 4) {
    if (expected.pixels[i] !== actual.pixels[i] || expected.pixels[i + 1] !== actual.pixels[i + 1] ||
        expected.pixels[i + 2] !== actual.pixels[i + 2] || expected.pixels[i + 3] !== actual.pixels[i + 3]) {
      const x = (i / 4) % expected.width;
      const y = Math.floor(i / 4 / expected.width);
      if (differing++ === 0) first = i;
      left = Math.min(left, x); right = Math.max(right, x);
      top = Math.min(top, y); bottom = Math.max(bottom, y);
    }
  }
  if (differing === 0) return null;
  const colour = (p, i) => Array.from(p.subarray(i, i + 4), (b) => b.toString(16).padStart(2, '0')).join('');
  const x = (first / 4) % expected.width;
  const y = Math.floor(first / 4 / expected.width);
  return `${differing} pixels differ, within (${left}, ${top})..(${right}, ${bottom}); the first at ` +
    `(${x}, ${y}) is ${colour(actual.pixels, first)}, expected ${colour(expected.pixels, first)} (RGBA)`;
}

// How many pixels of a differ from b (same size).
export function countDiffering(a, b) {
  let differing = 0;
  for (let i = 0; i < a.pixels.length; i += 4) {
    if (a.pixels[i] !== b.pixels[i] || a.pixels[i + 1] !== b.pixels[i + 1] || a.pixels[i + 2] !== b.pixels[i + 2]) {
      ++differing;
    }
  }
  return differing;
}
