// The web face in Debian's headless Chromium, driven by puppeteer-core: the site served by Python's
// http.server from 127.0.0.1, a browser with a profile of its own, the page's canvas clicked and typed at as
// a user would, its pictures compared with the goldens by the native build's compare_pictures, and the
// browser's downloads caught in a folder.
//   PELK_WEB_SITE          the site (build-web/site)
//   PELK_COMPARE_PICTURES  the native build's compare_pictures
import {spawn, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

export const goldenFolder = fileURLToPath(new URL('../../golden/', import.meta.url));
export const timeOfDay = '12:00:00.00'; // the clock of the goldens
const limit = 30000;                     // ms: generous, for a loaded machine

export function temporaryFolder(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `pelk-web-${name}-`));
}

// The site as the README serves it, on a port the system picks.
export async function serveSite() {
  const server = spawn('python3', ['-u', '-m', 'http.server', '-b', '127.0.0.1', '0', '-d',
                                   process.env.PELK_WEB_SITE], {stdio: ['ignore', 'pipe', 'ignore']});
  let output = '';
  for await (const chunk of server.stdout) {
    output += chunk;
    const port = output.match(/port (\d+) .*\n/); // the whole line, not a part of the number
    if (port)
      return {url: `http://127.0.0.1:${port[1]}/`, close: () => server.kill()};
  }
  throw new Error(`http.server did not start: ${output}`);
}

function executable(name) {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, name);
    if (fs.existsSync(candidate))
      return candidate;
  }
  throw new Error(`${name} is not on the PATH (tools/install-deps.sh installs it)`);
}

// A headless Chromium with a fresh profile, which holds the page's storage for the browser's life, and
// its downloads in a folder of their own.
export async function launchBrowser() {
  const profile = temporaryFolder('profile');
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
                '--force-color-profile=srgb', '--force-device-scale-factor=1', '--hide-scrollbars', '--mute-audio',
                '--remote-debugging-pipe'];
  if (process.getuid && process.getuid() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: executable('chromium'), ignoreDefaultArgs: true, args,
                                          pipe: true, protocolTimeout: limit});
  const downloads = new Downloads(await browser.target().createCDPSession(), temporaryFolder('downloads'));
  await downloads.start();
  return {
    browser,
    downloads,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
      fs.rmSync(downloads.folder, {recursive: true, force: true});
    },
  };
}

// The browser's downloads, each awaited by its name.
class Downloads {
  constructor(session, folder) {
    this.session = session;
    this.folder = folder;
    this.names = new Map();  // guid -> suggested name
    this.done = [];          // names completed and not yet taken
    this.waiters = [];
  }
  async start() {
    this.session.on('Browser.downloadWillBegin', (event) => this.names.set(event.guid, event.suggestedFilename));
    this.session.on('Browser.downloadProgress', (event) => {
      if (event.state !== 'completed')
        return;
      this.done.push(this.names.get(event.guid));
      this.waiters.splice(0).forEach((wake) => wake());
    });
    await this.session.send('Browser.setDownloadBehavior',
                            {behavior: 'allow', downloadPath: this.folder, eventsEnabled: true});
  }
  // The path of the next completed download whose name passes the test.
  async next(test = () => true) {
    const deadline = Date.now() + limit;
    for (;;) {
      const index = this.done.findIndex(test);
      if (index >= 0)
        return path.join(this.folder, this.done.splice(index, 1)[0]);
      if (Date.now() > deadline)
        throw new Error('no download came');
      await new Promise((wake) => { this.waiters.push(wake); setTimeout(wake, 500); });
    }
  }
}

// The screen's window metrics: the client area of a full-screen window starts at (1, 39).
const client = {x: 1, y: 39, width: 638, height: 440};

// One tab of the analyzer. Points are the window system's: client coordinates of the front window.
export class Face {
  // beforeLoad, if any, runs in the page before each of its loads.
  static async open(browser, url, {query = '', viewport = {width: 1400, height: 1100}, beforeLoad} = {}) {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.setViewport(viewport);
    if (beforeLoad)
      await page.evaluateOnNewDocument(beforeLoad);
    await page.goto(url + query);
    const face = new Face(page, errors);
    await face.started();
    return face;
  }

  constructor(page, errors) {
    this.page = page;
    this.errors = errors;
  }

  // The program runs and waits for input, or has ended the page with a text.
  async started() {
    await this.page.waitForFunction(() => window.pelkPage &&
                                          (pelkPage.figures.frames > 0 || document.getElementById('screen').hidden),
                                    {timeout: limit});
    await this.settled();
  }
  async settled() {
    await this.page.evaluate(() => document.getElementById('screen').hidden || pelkPage.settled());
  }
  async zoom() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('screen');
      return canvas.getBoundingClientRect().width / canvas.width;
    });
  }
  // The browser window resized, once the page has had its resize event and laid itself out again.
  async resize(width, height) {
    await this.page.setViewport({width, height});
    await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  }
  async screenBox() {
    return (await this.page.$('#screen')).boundingBox();
  }
  async status() {
    return this.page.$eval('#status', (line) => line.textContent);
  }
  async ended() {
    return this.page.$eval('#screen', (canvas) => canvas.hidden);
  }

  async click(x, y) {
    const box = await this.screenBox();
    const zoom = await this.zoom();
    await this.page.mouse.click(box.x + (client.x + x + 0.5) * zoom, box.y + (client.y + y + 0.5) * zoom);
    await this.settled();
  }
  // A push button of the front window, by its place {x, y, width, height}: a click at its centre.
  async press(button) {
    await this.click(button.x + Math.floor(button.width / 2), button.y + Math.floor(button.height / 2));
  }
  // Keys as puppeteer names them ('F10', 'Enter', 'Tab', 'KeyC'); 'Shift+Tab' holds Shift.
  async key(name) {
    const [held, key] = name.includes('+') ? name.split('+') : [null, name];
    if (held)
      await this.page.keyboard.down(held);
    await this.page.keyboard.press(key);
    if (held)
      await this.page.keyboard.up(held);
    await this.settled();
  }
  async pickFile(file) {
    const input = await this.page.$('input[data-command="import"]');
    await input.uploadFile(file);
    await this.page.waitForFunction(() => pelkPage.figures.lastInput > 0 && document.getElementById('status').textContent,
                                    {timeout: limit});
    await this.settled();
  }
  async command(name) {
    await this.page.click(`[data-command="${name}"]`);
    await this.settled();
  }

  // The front window's client area, or the whole screen, as the page shows it, in a PNG file.
  async shot(file) {
    return this.picture(file, client);
  }
  async screen(file) {
    return this.picture(file, {x: 0, y: 0, width: 640, height: 480});
  }
  async picture(file, area) {
    const box = await this.screenBox();
    const zoom = await this.zoom();
    await this.page.screenshot({path: file, clip: {x: box.x + area.x * zoom, y: box.y + area.y * zoom,
                                                   width: area.width * zoom, height: area.height * zoom}});
    return zoom;
  }

  async close() {
    await this.page.close();
  }
}

// Why the picture is not the expected one enlarged by the zoom, or '' when it is.
export function pictureDifference(expected, file, zoom = 1) {
  const run = spawnSync(process.env.PELK_COMPARE_PICTURES, ['--enlarged', String(zoom), expected, file],
                        {encoding: 'utf8'});
  return run.status === 0 ? '' : (run.stderr || `compare_pictures exited with ${run.status}`).trim();
}

// The same, against the golden picture of that name.
export function goldenDifference(name, file, zoom = 1) {
  return pictureDifference(path.join(goldenFolder, `${name}.png`), file, zoom);
}
