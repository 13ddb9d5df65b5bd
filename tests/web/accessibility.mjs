// What a screen reader learns of the page from Chromium's own accessibility
// tree (over the DevTools protocol), with Qt's accessibility layer on: the
// window's caption and Start by name; the places and the label as read-only
// text boxes, whose value is the place's child or the rhyme's word; a child
// that leaves is gone from the tree. Qt's layer names no text box and marks
// no lit child, and the tree changes without an announcement.
//   node accessibility.mjs SITE
import { clickStart, fail, inBrowser, open, sleep } from './page.mjs';

const Children = ['Ovra', 'Tavoran', 'Rivu', 'Mibo', 'Falto', 'Ubek', 'Hovi', 'Ezu'];

async function tree(cdp) {
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  const shown = nodes.filter(n => !n.ignored);
  return {
    named: shown.filter(n => n.name?.value).map(n => `${n.role?.value}:${n.name.value}`),
    texts: shown.filter(n => n.role?.value === 'textbox' && n.properties?.some(p => p.name === 'readonly' &&
                                                                                      p.value.value))
                .map(n => ({ name: n.name?.value ?? '', value: n.value?.value ?? '' })),
  };
}

function expect(what, seen, wanted) {
  if (JSON.stringify(seen) !== JSON.stringify(wanted))
    fail(`${what}: ${JSON.stringify(seen)}, not ${JSON.stringify(wanted)}`);
}

const [site] = process.argv.slice(2);
await inBrowser(site, async (browser, address) => {
  const { page } = await open(browser, address);
  const cdp = await page.createCDPSession();
  await cdp.send('Accessibility.enable');
  const atRest = await tree(cdp);
  for (const name of ['StaticText:kolvan 12 ; Tormelsang', 'button:Start'])
    if (!atRest.named.includes(name))
      fail(`at rest: the tree names no ${name}`);
  expect('at rest, the text boxes', atRest.texts.map(t => t.value),
         [...Children.map((_, i) => `Panel${i + 1}`), 'ein Blatt fällt ab']);
  await clickStart(page);
  await page.waitForFunction(() => window.tormelsangWatch.changes.some(c => c.label === 'ein'), { timeout: 5000 });
  const firstWord = await tree(cdp);
  expect('after the first word, the text boxes', firstWord.texts.map(t => t.value), [...Children, 'ein']);
  expect('the text boxes\' names', [...new Set(firstWord.texts.map(t => t.name))], ['']);
  // The first round ends with its fourth word, as the first child leaves.
  await page.waitForFunction(() => window.tormelsangWatch.changes.some(c => c.label === 'ab'), { timeout: 5000 });
  await sleep(200);
  const leaver = await tree(cdp);
  expect('after the first round, the text boxes', leaver.texts.map(t => t.value),
         [...Children.filter(c => c !== 'Falto'), 'ab']);
  await page.close();
});
