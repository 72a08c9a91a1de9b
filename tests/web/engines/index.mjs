// The browser engines the page is tested in, each behind one interface:
//   launch() -> { name, version, open({ ratio }) -> page, close() }
//   page: goto(url), evaluate(fn, arg), mouse.{move(x, y), down(button), up(button),
//         doubleClick(x, y)}, press('Control+s'), touch: null | { down(x, y) -> lift() }
//         (touchMissing says why null), pickFile(trigger, { name, bytes }),
//         download(trigger) -> { name, bytes }, problems() -> [text], close()
// Points are CSS pixels of the viewport; buttons 'left' and 'right'.
export const engineNames = ['chromium', 'firefox', 'webkit'];

export async function launchEngine(name) {
  if (!engineNames.includes(name)) throw new Error(`no engine "${name}"; there are ${engineNames.join(', ')}`);
  const { launch } = await import(`./${name}.mjs`);
  return launch();
}
