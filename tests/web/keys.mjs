// A user plays the page in headless Chromium with the keyboard: Space,
// Return and the keypad's Enter each start one game, pressed or held, on
// the window as it has the page's focus, and on Start's element in Qt's
// accessibility layer, where Tab or a screen reader puts the focus. A key
// clicks as it does on the desktop: Return and Enter as they go down, Space
// as it comes up; a game that a key started is followed by no other.
//   node keys.mjs SITE
import { fail, inBrowser, open, sleep, spread } from './page.mjs';

const Beat = 500;
const WordsOfAGame = 32;
// After a game's last word, a second game that the same key started would
// go on within a beat and a wait.
const Quiet = 2000;
// How late the first word may come, with four games at once on a shared
// machine: well under the half second by which a held key's press and
// release are apart. The page sees the word a little after it was said, and
// the key a little before Qt does.
const Late = 250;
const Early = 10;
const AtOnce = 4;
const overs = [];
// The browser's repeats of a held key: as many as a held key sends in half
// a second.
const Repeats = 15;
const RepeatEvery = 33;

async function hold(keyboard, key) {
  await keyboard.down(key);
  for (let i = 0; i < Repeats; ++i) {
    await sleep(RepeatEvery);
    await keyboard.down(key);
  }
  await keyboard.up(key);
}

const keys = [
  { name: 'Space', key: 'Space', clicksAs: 'keyup' },
  { name: 'Return', key: 'Enter', clicksAs: 'keydown' },
  { name: "the keypad's Enter", key: 'NumpadEnter', clicksAs: 'keydown' },
];
const cases = [];
for (const { name, key, clicksAs } of keys)
  for (const held of [false, true])
    for (const onLayer of [false, true])
      cases.push({ what: `${name}${held ? ' held' : ''}${onLayer ? " on Start's element in the layer" : ''}`,
                   key, clicksAs, held, onLayer });

async function play(browser, address, { what, key, clicksAs, held, onLayer }) {
  const { page } = await open(browser, address, { type: 'window' });
  try {
    if (onLayer)
      await page.evaluate(() => window.tormelsangWatch.focusOn('Button1'));
    if (held)
      await hold(page.keyboard, key);
    else
      await page.keyboard.press(key);
    await page.waitForFunction(count => window.tormelsangWatch.changes.filter((c, i, all) => i > 0 &&
                                        c.label !== all[i - 1].label).length >= count,
                               { timeout: 40000, polling: 100 }, WordsOfAGame).catch(() => {});
    await sleep(Quiet);
    const { changes, keys } = await page.evaluate(() => window.tormelsangWatch);
    const words = changes.filter((c, i) => i > 0 && c.label !== changes[i - 1].label);
    if (words.length !== WordsOfAGame)
      return fail(`${what}: ${words.length} words said, not the ${WordsOfAGame} of one game`);
    const click = keys.find(k => k.type === clicksAs && !k.repeat);
    const over = words[0].time - click.time - Beat;
    overs.push(over);
    if (over < -Early || over > Late)
      fail(`${what}: the first word came ${Math.round(words[0].time - click.time)} ms after the key's ${clicksAs}, ` +
           `not ${Beat}`);
    if (held && keys.filter(k => k.repeat).length !== Repeats)
      fail(`${what}: the page saw ${keys.filter(k => k.repeat).length} repeats, not ${Repeats}`);
  } finally {
    await page.close();
  }
}

const [site] = process.argv.slice(2);
await inBrowser(site, async (browser, address) => {
  // The games take their time: they play side by side, a few at once, each
  // in a page of its own, as many as keep the beats on time on a shared
  // machine.
  for (let i = 0; i < cases.length; i += AtOnce)
    await Promise.all(cases.slice(i, i + AtOnce).map(c => play(browser, address, c)));
  console.log(`first words over by ${spread(overs)}`);
});
