// The page's modal windows: dialogs built from the templates, and message boxes.
export const IDOK = 1;
export const IDCANCEL = 2;

export function dialog(page) {
  return page.locator('div.dialog[role=dialog]');
}

export function control(page, id) {
  return dialog(page).locator(`[data-id="${id}"]`);
}

export function arrow(page, scrollBarId, which) {
  return dialog(page).locator(`div.scrollbar[data-id="${scrollBarId}"] button.arrow-${which}`);
}

// Clicks an arrow of a scroll bar `times` times, each a full press and release.
export async function clickArrow(page, scrollBarId, which, times = 1) {
  for (let i = 0; i < times; ++i) await arrow(page, scrollBarId, which).click();
}

// Holds the mouse on an arrow until check() holds; returns a function that lets it go.
export async function holdArrow(page, scrollBarId, which) {
  const box = await arrow(page, scrollBarId, which).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  return () => page.mouse.up();
}

export async function dialogCaption(page) {
  return (await dialog(page).locator('.dialog-caption').textContent()).trim();
}

export function messageBox(page) {
  return page.locator('div.message-box[role=alertdialog]');
}

// Waits for a message box, reads it, and closes it with its OK button: { caption, text }.
export async function readMessageBox(page) {
  const box = messageBox(page);
  await box.waitFor();
  const said = {
    caption: (await box.locator('.message-caption').textContent()).trim(),
    text: await box.locator('.message-text').evaluate((node) => node.innerText),
  };
  await box.getByRole('button', { name: 'OK', exact: true }).click();
  await box.waitFor({ state: 'detached' }).catch(() => box.waitFor({ state: 'hidden' }));
  return said;
}
