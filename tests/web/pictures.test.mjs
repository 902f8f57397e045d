// Every window of the program in the page, opened by clicks and keys, is its golden picture pixel for
// pixel, at zoom 1 and 2; the page fits the largest whole zoom to the browser window and takes the main
// window's caption as its title.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as buttons from './buttons.mjs';
import {Face, goldenDifference, launchBrowser, pictureDifference, serveSite, temporaryFolder, timeOfDay}
    from './support/face.mjs';

let site, chromium, folder;
before(async () => {
  site = await serveSite();
  chromium = await launchBrowser();
  folder = temporaryFolder('pictures');
});
after(async () => {
  await chromium?.close();
  site?.close();
  fs.rmSync(folder, {recursive: true, force: true});
});

// Each step acts on the front window; a golden named after it follows as a shot of the client area, or of
// the whole screen where a dialog is open over the window.
const tour = [
  {golden: 'main-window'},
  {golden: 'main-window-screen', take: 'screen'},
  // The menus from the keyboard: F10 opens the menu bar, Left wraps round to Help, Enter opens and chooses.
  {keys: ['Alt', 'Enter', 'Enter'], golden: 'about', take: 'screen'},
  {keys: ['Enter', 'F10', 'ArrowLeft', 'Enter', 'Enter'], golden: 'help-109-frequency', take: 'screen'},
  {keys: ['Escape', 'Tab', 'Space'], golden: 'frequency-208'},
  {keys: ['KeyC'], golden: 'frequency-208-chance-band'},
  {keys: ['KeyC'], press: buttons.drawsToTest.draws13, golden: 'frequency-13'},
  {press: buttons.drawsToTest.exit},
  {press: buttons.main.regression, golden: 'regression-1'},
  {press: buttons.regressionExit},
  {press: buttons.main.conjunction, golden: 'conjunction-1-208'},
  {press: buttons.drawsToTest.exit},
  {press: buttons.main.overdue, golden: 'overdue'},
  {press: buttons.wideExit},
  {press: buttons.main.skipping, golden: 'skipping-1-208'},
  {press: buttons.skippingExit},
  {press: buttons.main.random, golden: 'random-start'},
  {press: buttons.randomExit},
  {press: buttons.main.frequencyChart, golden: 'chart-date-617'},
  {press: buttons.dateWindow.view, golden: 'frequency-chart-617'},
  {press: buttons.frequencyChartExit},
  {press: buttons.dateWindow.exit},
  {press: buttons.main.archives, golden: 'archive-date-0'},
  {press: buttons.dateWindow.view, golden: 'trend-graph-0-number-1'},
  {press: buttons.trendGraphExit},
  {press: buttons.dateWindow.exit},
  {press: buttons.main.enterData, golden: 'entry-date-617'},
  {press: buttons.dateWindow.aheadOne, golden: 'entry-date-next-draw-618'},
  {press: buttons.dateWindow.view, golden: 'entry-next-draw'},
  {press: buttons.dataEntry.exitWithoutSaving},
  {press: buttons.dateWindow.exit},
  // Last, as its click makes 6 the tested number of the windows that show one.
  {press: buttons.main.patterns, golden: 'patterns-1'},
  {click: {x: 301, y: 80}, golden: 'patterns-6-after-click'},
  {press: buttons.wideExit},
];

for (const zoom of [1, 2]) {
  test(`every window at zoom ${zoom} is its golden picture`, async (t) => {
    const face = await Face.open(chromium.browser, site.url, {query: `?scale=${zoom}&time-of-day=${timeOfDay}`});
    t.after(() => face.close());
    assert.equal(await face.zoom(), zoom);
    const differences = [];
    for (const [index, step] of tour.entries()) {
      for (const key of step.keys || [])
        await face.key(key);
      if (step.press)
        await face.press(step.press);
      if (step.click)
        await face.click(step.click.x, step.click.y);
      if (!step.golden)
        continue;
      const file = path.join(folder, `${zoom}-${index}-${step.golden}.png`);
      await (step.take === 'screen' ? face.screen(file) : face.shot(file));
      const difference = goldenDifference(step.golden, file, zoom);
      if (difference)
        differences.push(`step ${index} (${step.golden}): ${difference}`);
    }
    assert.deepEqual(differences, []);
    assert.deepEqual(face.errors, []);
  });
}

test('the zoom is the largest whole one that fits the browser window, again after a resize', async (t) => {
  const face = await Face.open(chromium.browser, site.url, {viewport: {width: 1990, height: 1530}});
  t.after(() => face.close());
  // The page's bar under the picture takes some of the height: 3 x 480 fits, 3 x 640 across too.
  assert.equal(await face.zoom(), 3);
  await face.resize(1300, 1100);
  assert.equal(await face.zoom(), 2);
  await face.resize(1279, 1100);
  assert.equal(await face.zoom(), 1);
  // Smaller than the screen, the picture stays whole at zoom 1.
  await face.resize(500, 400);
  assert.equal(await face.zoom(), 1);
  // ?scale=N is the largest zoom the page takes, as --scale is on the desktop.
  await face.page.goto(site.url + '?scale=1');
  await face.started();
  await face.resize(1990, 1530);
  assert.equal(await face.zoom(), 1);
});

// Before the program has loaded, the canvas shows the start screen that the program then draws, zoomed as
// the program's frames are; the bar under it is 32 pixels high, so 992 pixels fit 2 x 480 and 991 do not.
test('the start picture is the program\'s first frame, at its zoom', async (t) => {
  // What the canvas holds when the program first puts a frame on it, and at what size it was shown.
  const watchStart = () => {
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      if (!window.startSeen)
        window.startSeen = {pixels: this.getImageData(0, 0, this.canvas.width, this.canvas.height).data,
                            width: this.canvas.style.width};
      return put.apply(this, args);
    };
  };
  const startAgainstFirstFrame = () => {
    const canvas = document.getElementById('screen');
    const now = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    for (let i = 0; i < now.length; i += 4)
      differing += now[i] !== startSeen.pixels[i] || now[i + 1] !== startSeen.pixels[i + 1] ||
                   now[i + 2] !== startSeen.pixels[i + 2];
    return {shown: pelkStartShown > 0 && pelkStartShown < pelkPage.figures.firstFrame, differing,
            startWidth: startSeen.width, width: canvas.style.width};
  };
  for (const [height, zoom] of [[1100, 2], [992, 2], [991, 1]]) {
    // One tab at a time: a second would be refused.
    const face = await Face.open(chromium.browser, site.url, {viewport: {width: 1400, height}, beforeLoad: watchStart});
    try {
      assert.equal(await face.zoom(), zoom);
      assert.deepEqual(await face.page.evaluate(startAgainstFirstFrame),
                       {shown: true, differing: 0, startWidth: `${640 * zoom}px`, width: `${640 * zoom}px`});
    } finally {
      await face.close();
    }
  }
  // An address with options starts with the program's own frame.
  const face = await Face.open(chromium.browser, site.url, {query: '?simulate=7'});
  t.after(() => face.close());
  assert.equal(await face.page.evaluate(() => pelkStartShown), 0);
});

test("the page's title is the main window's caption, which says when the draws are simulated", async (t) => {
  const face = await Face.open(chromium.browser, site.url);
  t.after(() => face.close());
  assert.equal(await face.page.title(), "Tarnovelshire 'Pelk' Lottery Analyzer");
  await face.page.goto(site.url + '?simulate=7');
  await face.started();
  assert.equal(await face.page.title(), "Tarnovelshire 'Pelk' Lottery Analyzer - simulated draws, seed 7");
  // An option the page does not take ends it with the reason.
  await face.page.goto(site.url + '?scale=seven');
  await face.started();
  assert.ok(await face.ended());
  assert.match(await face.status(), /^pelk-analyzer: --scale needs a whole number from 1 to 16, not 'seven'/);
});

// The keys of the desktop, pressed in the page and in the headless face: each picture of the page is the
// headless face's after the same steps. Keys are named as the script names them.
const browserKeys = {Return: 'Enter', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown'};
const centre = (button) => ({x: button.x + Math.floor(button.width / 2), y: button.y + Math.floor(button.height / 2)});
const keys = (...names) => names.map((name) => ({key: name}));
const click = (button) => ({click: centre(button)});
const keyTour = [
  {steps: keys('Tab', 'Tab', 'Shift+Tab'), take: 'shot'},
  {steps: [click(buttons.main.enterData), ...keys('Right')], take: 'shot'},
  // Numbers typed on the entry grid: a digit waits for a second one, or for Enter.
  {steps: [click(buttons.dateWindow.view), ...keys('3', '0', '2', 'Return', '1', '7', '9', 'Return', '2', '5')],
   take: 'shot'},
  {steps: keys('F1'), take: 'screen'},
  {steps: [...keys('Escape'), click(buttons.dataEntry.exitWithoutSaving), click(buttons.dateWindow.exit)]},
  {steps: [click(buttons.main.archives), ...keys('End', 'PageUp', 'Left', 'Up')], take: 'shot'},
  {steps: keys('Home', 'PageDown', 'Right', 'Down'), take: 'shot'},
];

function headlessPictures(tour, folder) {
  let script = '';
  for (const [index, {steps, take}] of tour.entries()) {
    for (const step of steps)
      script += step.key ? `key ${step.key}\n` : `click ${step.click.x} ${step.click.y}\n`;
    if (take)
      script += `${take} ${path.join(folder, `headless-${index}.png`)}\n`;
  }
  const run = spawnSync(process.env.PELK_ANALYZER,
                        ['--headless', '--script', '-', '--data', path.join(folder, 'none.csv'), '--time-of-day',
                         timeOfDay], {input: script, encoding: 'utf8'});
  assert.equal(run.status, 0, run.stderr);
}

function browserKey(name) {
  if (/^\d$/.test(name))
    return `Digit${name}`;
  return name.split('+').map((part) => browserKeys[part] || part).join('+');
}

test('the keys do in the page what they do in the headless face', async (t) => {
  const own = fs.mkdtempSync(path.join(folder, 'keys-'));
  headlessPictures(keyTour, own);
  const face = await Face.open(chromium.browser, site.url, {query: `?time-of-day=${timeOfDay}`});
  t.after(() => face.close());
  const differences = [];
  for (const [index, {steps, take}] of keyTour.entries()) {
    for (const step of steps) {
      if (step.key)
        await face.key(browserKey(step.key));
      else
        await face.click(step.click.x, step.click.y);
    }
    if (!take)
      continue;
    const file = path.join(own, `page-${index}.png`);
    const zoom = await (take === 'screen' ? face.screen(file) : face.shot(file));
    const difference = pictureDifference(path.join(own, `headless-${index}.png`), file, zoom);
    if (difference)
      differences.push(`step ${index}: ${difference}`);
  }
  assert.deepEqual(differences, []);
});
