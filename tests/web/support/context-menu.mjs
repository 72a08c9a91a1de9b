// Records every contextmenu event the page sees, first of all listeners, so that afterwards a
// test can tell whether the browser's own menu would have opened (an event not cancelled).
export const recordContextMenus = () => {
  window.contextMenus = [];
  window.addEventListener('contextmenu', (event) => window.contextMenus.push(event), true);
};

// { seen, uncancelled } of the contextmenu events so far.
export function contextMenus(page) {
  return page.evaluate(() => ({
    seen: window.contextMenus.length,
    uncancelled: window.contextMenus.filter((event) => !event.defaultPrevented).length,
  }));
}
