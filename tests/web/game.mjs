// A user opens the page in headless Chromium, or with --firefox in headless
// Firefox, and plays: a whole game, whose
// places vanish in the rhyme's order on beats of 500 ms and waits of 800 ms
// by the page's own clock; and, on a fresh page, a click on Start 2.5 s into
// a game, whose game plays inside the first, which then goes on.
// With PICTURE, keeps a picture of the page after the whole game.
//   node game.mjs SITE [--firefox] [PICTURE]
import { clickStart, fail, inBrowser, open, sleep, spread } from './page.mjs';

const Beat = 500;
const Wait = 800;
const Words = ['ein', 'Blatt', 'fällt', 'ab'];
const VanishOrder = [5, 1, 6, 3, 2, 4, 8, 7];
// How late a beat may end on a shared machine; its overshoot is reported.
const Late = 150;
// The page sees a word once the program next gives it its turn, a few ms
// after the word was said: a beat between two sightings can look shorter.
const Early = 10;

// Waits until the label has said COUNT words after the design's text and a
// game's last wait has passed; resolves to what the page saw.
async function playedOut(page, count, within) {
  await page.waitForFunction(count => window.tormelsangWatch.changes.filter((c, i, all) => i > 0 &&
                                      c.label !== all[i - 1].label).length >= count,
                             { timeout: within, polling: 100 }, count);
  await sleep(Wait + 200);
  const { changes, clicks } = await page.evaluate(() => window.tormelsangWatch);
  const words = [];
  const vanished = [];
  let shown = changes[0].places;
  let label = changes[0].label;
  for (const change of changes) {
    if (change.label !== label)
      words.push({ time: change.time, word: change.label });
    label = change.label;
    for (const n of shown)
      if (!change.places.includes(n))
        vanished.push({ time: change.time, n, after: words.length });
    shown = change.places;
  }
  return { words, vanished, clicks };
}

// The words a game says from its K-th on, each with the time it waits for
// before it: a beat, and at a round's start the wait after a vanish too.
function rhyme(from, to) {
  const said = [];
  for (let k = from; k < to; ++k)
    said.push({ word: Words[k % 4], gap: Beat + (k % 4 === 0 && k > 0 ? Wait : 0) });
  return said;
}

const overshoots = [];
// Compares the words said with EXPECTED, whose gaps count from the word
// before, or for the first one of a game from its click (ANCHORS: the index
// of the word and the time it counts from).
function checkWords(what, words, expected, anchors) {
  if (words.length !== expected.length)
    return fail(`${what}: ${words.length} words said, not ${expected.length}`);
  for (let i = 0; i < words.length; ++i) {
    if (words[i].word !== expected[i].word)
      return fail(`${what}: word ${i + 1} is "${words[i].word}", not "${expected[i].word}"`);
    const from = anchors.get(i) ?? words[i - 1].time;
    const over = words[i].time - from - expected[i].gap;
    overshoots.push(over);
    if (over < -Early || over > Late)
      fail(`${what}: word ${i + 1} ("${words[i].word}") came ${Math.round(words[i].time - from)} ms after ` +
           `the one before, not ${expected[i].gap}`);
  }
}

function checkVanishes(what, vanished, order) {
  const seen = vanished.map(v => v.n);
  if (JSON.stringify(seen) !== JSON.stringify(order))
    fail(`${what}: the places vanished in the order ${seen}, not ${order}`);
}

const [site, ...rest] = process.argv.slice(2);
const inFirefox = rest[0] === '--firefox';
const picture = rest[inFirefox ? 1 : 0];
await inBrowser(site, async (browser, address) => {
  // A whole game.
  {
    const { page, firstPaint } = await open(browser, address);
    console.log(`first paint ${Math.round(firstPaint)} ms after navigation`);
    await clickStart(page);
    const { words, vanished, clicks } = await playedOut(page, 32, 40000);
    checkWords('a whole game', words, rhyme(0, 32), new Map([[0, clicks[0]]]));
    checkVanishes('a whole game', vanished, VanishOrder);
    // Each place vanishes at its round's end, as the round's last word is said.
    vanished.forEach((v, r) => v.after === 4 * r + 4 ||
                                fail(`a whole game: place ${v.n} vanished after word ${v.after}, not ${4 * r + 4}`));
    if (picture)
      await page.screenshot({ path: picture });
    await page.close();
  }
  // A game started 2.5 s into another, in its wait after the first round:
  // it plays as a whole game, then the first goes on from the cursor it left.
  {
    const { page } = await open(browser, address);
    await clickStart(page);
    await sleep(2500);
    await clickStart(page);
    const { words, vanished, clicks } = await playedOut(page, 4 + 32 + 28, 60000);
    if (clicks.length !== 2)
      fail(`a nested game: ${clicks.length} clicks seen, not 2`);
    checkWords('a nested game', words, [...rhyme(0, 4), ...rhyme(0, 32), ...rhyme(4, 32)],
               new Map([[0, clicks[0]], [4, clicks[1]]]));
    // The first game's first place goes, then the others in the nested game.
    checkVanishes('a nested game', vanished, VanishOrder);
    if (vanished[1] && vanished[1].after !== 4 + 8)
      fail(`a nested game: place ${vanished[1].n} vanished after word ${vanished[1].after}, not 12`);
    await page.close();
  }
  console.log(`beats over by ${spread(overshoots)}`);
}, { inFirefox });
