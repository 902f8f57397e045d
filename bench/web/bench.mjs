// The web face's figures, each measured in this one run: the start to the first frame against a blank
// canvas page of the same size, in paired, interleaved loads (RUNS pairs, default 21) of one browser; a
// click to its repaint; the sizes of the wasm and of the script, as served and gzipped.
//   node bench/web/bench.mjs SITE      (bench/web/run.sh builds the site and runs it)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import * as buttons from '../../tests/web/buttons.mjs';
import {Face, launchBrowser, serveSite} from '../../tests/web/support/face.mjs';

const runs = Number(process.env.RUNS || 21);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const fixed = (value, digits = 2) => value.toFixed(digits);

// The site and the blank page side by side, served from one folder.
const site = process.argv[2];
const folder = fs.mkdtempSync(path.join(process.env.TMPDIR || '/tmp', 'pelk-web-bench-'));
for (const name of fs.readdirSync(site))
  fs.copyFileSync(path.join(site, name), path.join(folder, name));
fs.copyFileSync(new URL('blank.html', import.meta.url), path.join(folder, 'blank.html'));
process.env.PELK_WEB_SITE = folder;
const server = await serveSite();
const chromium = await launchBrowser();
const viewport = {width: 1400, height: 1100};

// Milliseconds from the navigation's start to the first frame on the canvas, in a tab of its own.
async function firstFrame(page, address, shown) {
  await page.goto(address);
  await page.waitForFunction(shown, {timeout: 30000});
  return page.evaluate(shown);
}
// Where the face's start went, from the navigation's start: its script and wasm loaded, the script run, the
// program's presenter made.
const phases = {script: [], wasm: [], scriptRuns: [], presenter: [], programFrame: []};
async function facePhases(page) {
  const seen = await page.evaluate(() => {
    const loaded = (name) => performance.getEntriesByType('resource').find((entry) => entry.name.endsWith(name));
    const mark = (name) => performance.getEntriesByName(name)[0].startTime;
    return {script: loaded('pelk-analyzer.js').responseEnd, wasm: loaded('pelk-analyzer.wasm').responseEnd,
            scriptRuns: mark('pelk-script'), presenter: mark('pelk-presenter'),
            programFrame: pelkPage.figures.firstFrame};
  });
  for (const name of Object.keys(phases))
    phases[name].push(seen[name]);
}
// The face's first frame is its start picture, which the page shows until the program draws its own.
const faceShown = () => window.pelkPage && pelkPage.figures.firstFrame &&
                        (pelkPage.figures.startPicture || pelkPage.figures.firstFrame);
const blankShown = () => window.firstFrame;

const face = [], blank = [];
const page = await chromium.browser.newPage();
await page.setViewport(viewport);
for (let run = 0; run < runs + 1; ++run) {
  const pair = run % 2 ? [['blank', blank], ['face', face]] : [['face', face], ['blank', blank]];
  for (const [kind, times] of pair) {
    const time = kind === 'face' ? await firstFrame(page, server.url, faceShown)
                                 : await firstFrame(page, server.url + 'blank.html', blankShown);
    if (run > 0) { // the first pair warms the cache
      times.push(time);
      if (kind === 'face')
        await facePhases(page);
    }
    await page.goto('about:blank');
  }
}
await page.close();

// Each click's release to the frame that shows what it did, as the page times them: a window opened, and
// closed again.
const tab = await Face.open(chromium.browser, server.url, {viewport});
const repaints = [];
for (let run = 0; run < runs; ++run) {
  for (const button of [buttons.main.frequency, buttons.drawsToTest.draws13, buttons.drawsToTest.exit]) {
    await tab.press(button);
    repaints.push(await tab.page.evaluate(() => pelkPage.figures.lastFrame - pelkPage.figures.lastInput));
  }
}
await tab.close();
await chromium.close();
server.close();

const size = (name) => fs.statSync(path.join(site, name)).size;
const gzipped = (name) => zlib.gzipSync(fs.readFileSync(path.join(site, name)), {level: 9}).length;
const kb = (bytes) => `${fixed(bytes / 1024, 0)} KB`;
console.log(`start to the first frame: ${fixed(median(face), 1)} ms, a blank canvas page ${fixed(median(blank), 1)} ms` +
            ` (medians of ${runs}): ${fixed(median(face) / median(blank))}x (target <= 1.5)`);
console.log(`where the face's start goes (medians, ms from the navigation's start): script loaded ` +
            `${fixed(median(phases.script), 1)}, wasm loaded ${fixed(median(phases.wasm), 1)}, script runs ` +
            `${fixed(median(phases.scriptRuns), 1)}, presenter made ${fixed(median(phases.presenter), 1)}, the program's ` +
            `first frame ${fixed(median(phases.programFrame), 1)} (${fixed(median(phases.programFrame) / median(blank))}x)`);
console.log(`click to repaint: median ${fixed(median(repaints), 1)} ms, longest ${fixed(Math.max(...repaints), 1)} ms` +
            ` of ${repaints.length} clicks (target <= 16)`);
console.log(`pelk-analyzer.wasm: ${kb(size('pelk-analyzer.wasm'))}, ${kb(gzipped('pelk-analyzer.wasm'))} gzipped` +
            ` (target <= 1.5 MB, 500 KB gzipped); pelk-analyzer.js: ${kb(size('pelk-analyzer.js'))},` +
            ` ${kb(gzipped('pelk-analyzer.js'))} gzipped`);
fs.rmSync(folder, {recursive: true, force: true});
