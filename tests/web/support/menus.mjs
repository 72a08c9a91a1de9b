// The menu bar as a player uses it: titles clicked, items read off the open popup and clicked.
const itemSelector = '[role=menuitem], [role=menuitemcheckbox], [role=separator]';

export function menuTitle(page, title) {
  return page.locator('nav#menubar[role=menubar] button.menu-title[role=menuitem][aria-haspopup=true]')
    .filter({ hasText: new RegExp(`^${title}$`) });
}

export function openPopup(page) {
  return page.locator('div.menu[role=menu]:visible');
}

export async function openMenu(page, title) {
  await menuTitle(page, title).click();
  await openPopup(page).waitFor();
}

// The open popup's entries in order: { separator } or { label, shortcut, command, role,
// disabled, checked }, the label being the item's text without its shortcut.
export function readOpenMenu(page) {
  return openPopup(page).evaluate((menu, selector) => [...menu.querySelectorAll(selector)].map((item) => {
    if (item.getAttribute('role') === 'separator') return { separator: true };
    const label = item.cloneNode(true);
    label.querySelectorAll('span.shortcut').forEach((shortcut) => shortcut.remove());
    return {
      label: label.textContent.trim(),
      shortcut: item.querySelector('span.shortcut')?.textContent.trim() ?? '',
      mnemonic: item.querySelector('u')?.textContent ?? '',
      command: item.dataset.command,
      role: item.getAttribute('role'),
      disabled: item.getAttribute('aria-disabled') === 'true',
      checked: item.getAttribute('aria-checked') === 'true',
    };
  }), itemSelector);
}

// The item of the open popup whose label is exactly label.
export async function openItem(page, label) {
  const entries = await readOpenMenu(page);
  const index = entries.findIndex((entry) => entry.label === label);
  if (index < 0) throw new Error(`no item "${label}" in the open menu: ${JSON.stringify(entries)}`);
  return openPopup(page).locator(itemSelector).nth(index);
}

// Menu > Item by clicks, as the gesture scripts' "choose".
export async function choose(page, title, label) {
  await openMenu(page, title);
  await (await openItem(page, label)).click();
}

// The entries of a menu, read with it open, then closed with Escape.
export async function menuState(page, title) {
  await openMenu(page, title);
  const entries = await readOpenMenu(page);
  await page.keyboard.press('Escape');
  await openPopup(page).waitFor({ state: 'hidden' });
  return entries;
}

// { label: disabled } of a menu's items.
export async function greying(page, title) {
  return Object.fromEntries((await menuState(page, title))
    .filter((entry) => !entry.separator).map((entry) => [entry.label, entry.disabled]));
}

export function pane(page, index) {
  return page.locator('#status span.pane').nth(index);
}
