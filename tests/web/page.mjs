// What the page's tests share: the site served from a server of their own on
// 127.0.0.1, and a headless Chromium or Firefox with a profile of its own.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';
import { installWatch } from './watch.mjs';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves FOLDER on a free port of 127.0.0.1; resolves to the server and
// the site's address.
async function serve(folder) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
    try {
      const body = readFileSync(file);
      response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}

// A headless Chromium with a fresh profile; close() ends it and removes the
// profile.
async function chromium() {
  const profile = mkdtempSync(join(tmpdir(), 'tormelsang-chromium-'));
  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                '--window-size=1024,768'];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: false, args,
                                           ignoreDefaultArgs: ['--user-data-dir'] });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  return { browser, close };
}

// A headless Firefox with a fresh profile, driven over WebDriver BiDi;
// close() as for chromium().
async function firefox() {
  const profile = mkdtempSync(join(tmpdir(), 'tormelsang-firefox-'));
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
                                           headless: true, userDataDir: profile,
                                           args: ['--width=1024', '--height=768'] });
  const close = async () => {
    await browser.close();
    rmSync(profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
  };
  return { browser, close };
}

export function fail(message) {
  console.error(`FAIL: ${message}`);
  process.exitCode = 1;
}

// Serves SITE, starts the browser (Firefox where asked, Chromium otherwise)
// and runs test(browser, address): what it throws fails the test, the
// browser and the server end whatever happens, and the last line tells.
export async function inBrowser(site, test, { inFirefox = false } = {}) {
  const { server, address } = await serve(site);
  const { browser, close } = await (inFirefox ? firefox() : chromium());
  try {
    await test(browser, address);
  } catch (error) {
    fail(error.stack);
  } finally {
    await close();
    server.close();
  }
  console.log(process.exitCode ? 'FAILED' : 'passed');
}

// "min / median / max of N" of milliseconds, to a tenth.
export function spread(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return `${sorted[0].toFixed(1)} / ${sorted[sorted.length >> 1].toFixed(1)} / ` +
         `${sorted[sorted.length - 1].toFixed(1)} ms (min / median / max of ${sorted.length})`;
}

export const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

// The page loaded, painted, with Qt's accessibility layer on; resolves to
// the time of its first paint, from the start of the navigation. A page that
// plays beside others needs a window of its own (OPTIONS { type: 'window' }):
// the browser paints no page behind another.
export async function open(browser, address, options = {}) {
  const page = await browser.newPage(options);
  page.on('pageerror', error => fail(`the page threw: ${error.message}`));
  await page.setViewport({ width: 1024, height: 768 });
  await page.evaluateOnNewDocument(installWatch);
  await page.goto(address);
  await page.waitForFunction(() => window.tormelsangWatch.firstPaint !== null, { timeout: 30000 });
  await page.waitForFunction(() => window.tormelsangWatch.enableScreenReader(), { timeout: 10000 });
  await page.waitForFunction(() => window.tormelsangWatch.rectOf('GroupBox1.Label1') !== null, { timeout: 10000 });
  await page.evaluate(() => window.tormelsangWatch.observe());
  return { page, firstPaint: await page.evaluate(() => window.tormelsangWatch.firstPaint) };
}

export async function clickStart(page) {
  const r = await page.evaluate(() => window.tormelsangWatch.rectOf('Button1'));
  await page.mouse.click(r.x + r.width / 2, r.y + r.height / 2);
}
