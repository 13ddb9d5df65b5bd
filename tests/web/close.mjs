// A user closes the page's window with the close button of its frame, in
// headless Chromium: at rest, the program ends at once; during a game, the
// game plays to its end first, as on the desktop, and the program ends then.
//   node close.mjs SITE
import { clickStart, fail, inBrowser, open, sleep } from './page.mjs';

const WordsOfAGame = 32;
const Wait = 800;
// How soon after a close, or after a game's end, the program has ended on a
// shared machine.
const Soon = 1000;
// Where in a game the close comes: within its first round.
const CloseAfter = 1200;

async function closeWindow(page) {
  const r = await page.evaluate(() => window.tormelsangWatch.rectOfClose());
  if (!r)
    throw new Error("the window's frame has no close button");
  await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
  return page.evaluate(() => window.tormelsangWatch.clicks.at(-1));
}

const words = changes => changes.filter((c, i) => i > 0 && c.label !== changes[i - 1].label);

const [site] = process.argv.slice(2);
await inBrowser(site, async (browser, address) => {
  {
    const { page } = await open(browser, address);
    const closed = await closeWindow(page);
    await page.waitForFunction(() => window.tormelsangWatch.ended !== null, { timeout: 5000 })
      .catch(() => fail('at rest: the program did not end when its window was closed'));
    const { ended } = await page.evaluate(() => window.tormelsangWatch);
    if (ended !== null && ended - closed > Soon)
      fail(`at rest: the program ended ${Math.round(ended - closed)} ms after the close`);
    await page.close();
  }
  {
    const { page } = await open(browser, address);
    await clickStart(page);
    await sleep(CloseAfter);
    await closeWindow(page);
    await page.waitForFunction(() => window.tormelsangWatch.ended !== null, { timeout: 40000, polling: 100 })
      .catch(() => fail('during a game: the program did not end after the game'));
    const { changes, ended } = await page.evaluate(() => window.tormelsangWatch);
    const said = words(changes);
    if (said.length !== WordsOfAGame)
      fail(`during a game: ${said.length} words said before the end, not ${WordsOfAGame}`);
    else if (ended !== null && (ended < said.at(-1).time + Wait || ended > said.at(-1).time + Wait + Soon))
      fail(`during a game: the program ended ${Math.round(ended - said.at(-1).time)} ms after the last word, ` +
           `not once the game's last wait of ${Wait} ms was over`);
    await page.close();
  }
});
