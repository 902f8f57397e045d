// The history in the browser: a draw entered in the page is there after a reload, and is the file the
// desktop would have written; one tab of a browser runs the analyzer; Import checks a picked file exactly
// as --import does and a bad one changes nothing; Export and F12 hand their files to the browser.
//   PELK_ANALYZER  the native build's pelk-analyzer, for what the desktop writes and says
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as buttons from './buttons.mjs';
import {Face, goldenDifference, launchBrowser, serveSite, temporaryFolder, timeOfDay} from './support/face.mjs';

let site, folder;
before(async () => {
  site = await serveSite();
  folder = temporaryFolder('history');
});
after(() => {
  site?.close();
  fs.rmSync(folder, {recursive: true, force: true});
});

// A browser of the test's own: its storage starts empty and ends with the test.
async function freshBrowser(t) {
  const chromium = await launchBrowser();
  t.after(() => chromium.close());
  return chromium;
}

async function openFace(t, chromium, query = '', beforeLoad = undefined) {
  const face = await Face.open(chromium.browser, site.url, {query, beforeLoad});
  t.after(() => face.close().catch(() => {}));
  return face;
}

// The native program in `cwd`, on a history file of its own there.
function analyzer(cwd, ...args) {
  return spawnSync(process.env.PELK_ANALYZER, [...args, '--data', path.join(cwd, 'draws.csv')], {cwd, encoding: 'utf8'});
}

const nextDraw = [30, 2, 17, 9, 25];

// The history the desktop saves after the next draw is entered.
function desktopHistoryWithNextDraw() {
  const cwd = fs.mkdtempSync(path.join(folder, 'desktop-'));
  const clicks = nextDraw.map((n) => buttons.entryNumber(n)).map(({x, y}) => `click ${x} ${y}\n`).join('');
  const script = `button 1006\nbutton 1022\nbutton 1020\n${clicks}button 1000\n`;
  const run = spawnSync(process.env.PELK_ANALYZER, ['--headless', '--script', '-', '--data', path.join(cwd, 'draws.csv')],
                        {input: script, encoding: 'utf8'});
  assert.equal(run.status, 0, run.stderr);
  return fs.readFileSync(path.join(cwd, 'draws.csv'), 'utf8');
}

async function exported(chromium, face) {
  await face.command('export');
  return fs.readFileSync(await chromium.downloads.next((name) => name === 'draws.csv'), 'utf8');
}

test('a draw entered in the page is there after a reload, saved as the desktop saves it', async (t) => {
  const chromium = await freshBrowser(t);
  const face = await openFace(t, chromium);
  await face.press(buttons.main.enterData);
  await face.press(buttons.dateWindow.aheadOne);
  await face.press(buttons.dateWindow.view);
  for (const number of nextDraw) {
    const {x, y} = buttons.entryNumber(number);
    await face.click(x, y);
  }
  await face.press(buttons.dataEntry.save);
  const saved = path.join(folder, 'after-saving.png');
  assert.equal(goldenDifference('entry-date-after-saving', saved, await face.shot(saved)), '');

  await face.page.reload();
  await face.started();
  assert.equal(await exported(chromium, face), desktopHistoryWithNextDraw());
  // The entry date window opens on the entered draw, now the latest.
  await face.press(buttons.main.enterData);
  await face.press(buttons.dateWindow.aheadOne);
  const reopened = path.join(folder, 'reopened.png');
  assert.equal(goldenDifference('entry-date-next-after-saving', reopened, await face.shot(reopened)), '');
});

// One browser, two tabs: the second is refused while the first runs the analyzer.
async function secondTab(t, beforeLoad, withWebLocks) {
  const chromium = await freshBrowser(t);
  const first = await openFace(t, chromium, '', beforeLoad);
  assert.equal(await first.page.evaluate(() => navigator.locks !== undefined), withWebLocks);
  const second = await openFace(t, chromium, '', beforeLoad);
  assert.ok(await second.ended());
  assert.equal(await second.status(),
               'The analyzer is open in another tab of this browser. Use that tab, or close it and reload this page.');
  // The notice has the page to itself: the hidden canvas takes no room beside it.
  assert.equal(await second.page.evaluate(() => document.getElementById('screen').offsetWidth), 0);
  assert.ok(!(await first.ended()));
  await first.press(buttons.main.exitProgram);
  assert.ok(await first.ended());
  assert.equal(await first.status(), 'The analyzer has ended. Reload the page to start it again.');
  await second.page.reload();
  await second.started();
  assert.ok(!(await second.ended()));
  assert.equal(await second.page.evaluate(() => pelkPage.figures.frames > 0), true);
}

test('a second tab says that the analyzer is open in another tab, and runs once the first has ended',
     (t) => secondTab(t, undefined, true));
// Over plain HTTP from another host a page has no Web Locks, and its tabs ask each other instead.
test('the same without Web Locks', (t) => secondTab(t, () => Object.defineProperty(navigator, 'locks', {value: undefined}), false));

test('a bad file imported says what --import says and changes nothing', async (t) => {
  const cwd = fs.mkdtempSync(path.join(folder, 'bad-'));
  assert.equal(analyzer(cwd, '--export', 'good.csv').status, 0);
  // The fifth draw's date one day off.
  const lines = fs.readFileSync(path.join(cwd, 'good.csv'), 'utf8').split('\n');
  lines[5] = lines[5].replace(/^(\d{4}-\d\d-)(\d\d)/, (_, month, day) => month + String(Number(day) + 1).padStart(2, '0'));
  fs.writeFileSync(path.join(cwd, 'bad.csv'), lines.join('\n'));
  const desktop = analyzer(cwd, '--import', 'bad.csv');
  assert.equal(desktop.status, 2);
  const [fault, nothing] = desktop.stderr.trimEnd().split('\n');
  assert.match(fault, /^bad\.csv:6: /);
  assert.equal(nothing, 'pelk-analyzer: nothing was imported');

  const chromium = await freshBrowser(t);
  const face = await openFace(t, chromium);
  const before = await exported(chromium, face);
  await face.pickFile(path.join(cwd, 'bad.csv'));
  assert.equal(await face.status(), `${fault}\nnothing was imported`);
  await face.key('Enter'); // the message box's OK
  assert.equal(await exported(chromium, face), before);
  await face.page.reload();
  await face.started();
  assert.equal(await exported(chromium, face), before);
});

test('a good file imported becomes the history, as --import makes it', async (t) => {
  const cwd = fs.mkdtempSync(path.join(folder, 'good-'));
  const history = desktopHistoryWithNextDraw();
  fs.writeFileSync(path.join(cwd, 'longer.csv'), history);
  const desktop = analyzer(cwd, '--import', 'longer.csv');
  assert.equal(desktop.status, 0, desktop.stderr);
  const desktopFile = path.join(cwd, 'draws.csv');
  assert.match(desktop.stdout, /^imported 619 draws into /);

  const chromium = await freshBrowser(t);
  const face = await openFace(t, chromium);
  await face.pickFile(path.join(cwd, 'longer.csv'));
  // The desktop's words, of the history file in the browser.
  assert.equal(await face.status(),
               desktop.stdout.trimEnd().replace(desktopFile, '/home/web_user/.local/share/pelk-analyzer/draws.csv'));
  // The message box's OK, and the page starts again on the imported history.
  await face.page.keyboard.press('Enter');
  await face.page.waitForNavigation();
  await face.started();
  assert.equal(await exported(chromium, face), history);
});

test("F12 downloads the front window's picture, and the page needs no server once loaded", async (t) => {
  const chromium = await freshBrowser(t);
  const ownSite = await serveSite();
  const face = await Face.open(chromium.browser, ownSite.url, {query: `?time-of-day=${timeOfDay}`});
  t.after(() => face.close().catch(() => {}));
  ownSite.close();
  await face.press(buttons.main.frequency);
  await face.key('F12');
  const picture = await chromium.downloads.next((name) => /^pelk-frequency-\d{8}-\d{6}\.png$/.test(name));
  assert.equal(goldenDifference('frequency-208', picture), '');
  await face.key('Enter');
  await face.press(buttons.drawsToTest.exit);
  assert.match(await exported(chromium, face), /^date,n1,n2,n3,n4,n5\n1991-03-28,/);
  assert.deepEqual(face.errors, []);
});
