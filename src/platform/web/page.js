// The page's side of the web presenter (WebPresenter.cpp, WebPage.cpp), run before the program starts: the
// canvas zoomed by the largest whole factor that fits its stage, the mouse, the keys and the page's own
// buttons queued for the program's event loop, downloads, the browser-wide lock and the page's status line.
// The page (index.html) holds #stage with the canvas #screen and a hidden #notice in it, #status, and
// buttons or file inputs marked data-command="NAME", and pelkStartShown: when it put its start picture on
// the canvas, or 0.
// The page's marks of its start, for the benchmark and a browser's profiler: the script runs, the
// presenter is made (the program has its lock and its history), and figures.firstFrame.
performance.mark('pelk-script');
var pelkPage = (function () {
  'use strict';
  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const statusLine = document.getElementById('status');
  const notice = document.getElementById('notice');
  const context = canvas.getContext('2d');

  // What the program reads from the queue; the numbers are WebPresenter.cpp's.
  const Timeout = 0, MouseDown = 1, MouseUp = 2, MouseMove = 3, KeyDown = 4, KeyUp = 5, Command = 6;
  // Picked files are read up to this size, more than any file the program takes.
  const largestPick = 64 * 1024 * 1024;

  const queue = [];
  let wake = null;           // resolves the program's wait for an event
  let settledWaiters = [];   // resolved when the program waits with nothing left to handle
  let zoomLimit = 0;         // 0: the largest that fits
  let buttonHeld = false;
  let knownKeys = new Set();
  const kept = new Map();    // folder -> the promise of its loading
  let releaseLock = null;    // gives the browser-wide lock back
  // When the page showed its frames and took its input (performance.now()), for tests and benchmarks; the
  // start picture (index.html) is not one of the program's frames.
  const figures = {frames: 0, firstFrame: 0, lastFrame: 0, lastInput: 0, startPicture: pelkStartShown};

  function post(event) {
    figures.lastInput = performance.now();
    const last = queue[queue.length - 1];
    if (event.kind === MouseMove && last && last.kind === MouseMove)
      queue[queue.length - 1] = event;
    else
      queue.push(event);
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  function fit() {
    const across = Math.floor(stage.clientWidth / canvas.width);
    const down = Math.floor(stage.clientHeight / canvas.height);
    let fitting = Math.max(1, Math.min(across, down));
    if (zoomLimit > 0)
      fitting = Math.min(fitting, zoomLimit);
    canvas.style.width = canvas.width * fitting + 'px';
    canvas.style.height = canvas.height * fitting + 'px';
  }
  // The first fit comes with the presenter (setZoomLimit): laying the page out takes a while, which the
  // program's start need not wait for.
  window.addEventListener('resize', fit);

  // As the canvas is zoomed now, by the start picture's zoom before the first fit.
  function screenPoint(event) {
    const box = canvas.getBoundingClientRect();
    const shown = box.width / canvas.width;
    return {x: Math.floor((event.clientX - box.left) / shown), y: Math.floor((event.clientY - box.top) / shown)};
  }
  function inside(point) {
    return point.x >= 0 && point.y >= 0 && point.x < canvas.width && point.y < canvas.height;
  }
  canvas.addEventListener('mousedown', (event) => {
    if (event.button !== 0)
      return;
    event.preventDefault();
    buttonHeld = true;
    post(Object.assign({kind: MouseDown}, screenPoint(event)));
  });
  // While the button is held the canvas keeps the mouse, as a real window does.
  window.addEventListener('mousemove', (event) => {
    const point = screenPoint(event);
    if (buttonHeld || inside(point))
      post(Object.assign({kind: MouseMove}, point));
  });
  window.addEventListener('mouseup', (event) => {
    if (event.button !== 0 || !buttonHeld)
      return;
    buttonHeld = false;
    post(Object.assign({kind: MouseUp}, screenPoint(event)));
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // The keys the program knows are its own: the browser does nothing else with them. Shortcuts with Ctrl or
  // Meta stay the browser's.
  function onKey(kind, event) {
    if (!knownKeys.has(event.keyCode) || event.ctrlKey || event.metaKey)
      return;
    event.preventDefault();
    post({kind: kind, code: event.keyCode, repeat: event.repeat ? 1 : 0});
  }
  window.addEventListener('keydown', (event) => onKey(KeyDown, event));
  window.addEventListener('keyup', (event) => onKey(KeyUp, event));

  // The page's own controls never take the keyboard's focus, which stays with the program.
  for (const control of document.querySelectorAll('[data-command]')) {
    const name = control.dataset.command;
    control.addEventListener('mousedown', (event) => event.preventDefault());
    if (control.type === 'file') {
      control.addEventListener('change', async () => {
        const file = control.files[0];
        control.value = '';
        if (!file)
          return;
        const bytes = new Uint8Array(await file.slice(0, largestPick + 1).arrayBuffer());
        FS.writeFile(FS.cwd() + '/' + file.name, bytes);
        post({kind: Command, name: name, file: file.name});
      });
    } else {
      control.addEventListener('click', () => post({kind: Command, name: name, file: ''}));
    }
  }
  for (const label of document.querySelectorAll('label[for]'))
    label.addEventListener('mousedown', (event) => event.preventDefault());

  function mimeOf(name) {
    if (name.endsWith('.png'))
      return 'image/png';
    if (name.endsWith('.csv'))
      return 'text/csv';
    return 'application/octet-stream';
  }

  return {
    figures: figures,

    // The next event, once there is one, or a timeout after that many milliseconds when not negative.
    nextEvent: async function (milliseconds) {
      let timedOut = false;
      const timer = milliseconds >= 0 ? setTimeout(() => {
        timedOut = true;
        if (wake) {
          const resume = wake;
          wake = null;
          resume();
        }
      }, milliseconds) : null;
      while (queue.length === 0 && !timedOut) {
        const waiters = settledWaiters;
        settledWaiters = [];
        waiters.forEach((resolve) => resolve());
        await new Promise((resolve) => { wake = resolve; });
      }
      clearTimeout(timer);
      return queue.length > 0 ? queue.shift() : {kind: Timeout};
    },
    // Resolves once the program has handled every event and shown its screen, and waits for the next.
    settled: function () {
      return new Promise((resolve) => {
        if (wake && queue.length === 0)
          resolve();
        else
          settledWaiters.push(resolve);
      });
    },

    show: function (pixels, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        fit();
      }
      context.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4),
                                         width, height), 0, 0);
      figures.frames++;
      figures.lastFrame = performance.now();
      if (!figures.firstFrame)
        figures.firstFrame = figures.lastFrame;
    },
    setTitle: function (title) {
      performance.mark('pelk-presenter');
      document.title = title;
    },
    setZoomLimit: function (limit) { zoomLimit = limit; fit(); },
    setKnownKeys: function (codes) { knownKeys = new Set(codes); },
    setIcon: function (png) {
      let link = document.querySelector('link[rel="icon"]');
      if (!link) {
        link = document.createElement('link');
        link.rel = 'icon';
        document.head.appendChild(link);
      }
      link.href = URL.createObjectURL(new Blob([png], {type: 'image/png'}));
    },
    download: function (name, bytes) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([bytes], {type: mimeOf(name)}));
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    },

    // True when this tab now holds the lock of that name for the rest of its life, false when another
    // tab of the browser holds it. A tab that reloads gives its lock up only as it goes, so a request
    // waits a moment for it. Without Web Locks (a page served over plain HTTP from another host), tabs ask
    // each other over a BroadcastChannel.
    holdLock: function (name) {
      const patience = 2000; // ms
      if (navigator.locks) {
        return new Promise((resolve) => {
          navigator.locks.request(name, {signal: AbortSignal.timeout(patience)}, () => {
            resolve(true);
            return new Promise((release) => { releaseLock = release; });
          }).catch(() => resolve(false));
        });
      }
      return new Promise((resolve) => {
        const channel = new BroadcastChannel(name);
        let held = false;
        channel.onmessage = (message) => {
          if (message.data === 'who holds it?' && held)
            channel.postMessage('held');
          else if (message.data === 'held' && !held)
            resolve(false);
        };
        channel.postMessage('who holds it?');
        setTimeout(() => {
          held = true;
          releaseLock = () => channel.close();
          resolve(true);
        }, patience);
      });
    },
    // Starts to load the folder's files from the browser's storage, and keeps it there from now on.
    keepFolder: function (folder) {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
      kept.set(folder, new Promise((resolve) => FS.syncfs(true, (error) => resolve(error ? String(error) : ''))));
    },
    // Once the folder is loaded: why the browser keeps nothing, or ''.
    folderKept: function (folder) { return kept.get(folder); },
    status: function (text) { statusLine.textContent = text; },
    // The program has ended, or never started: another tab may run it now.
    end: function (text) {
      if (releaseLock)
        releaseLock();
      canvas.hidden = true;
      notice.textContent = text;
      notice.hidden = false;
      for (const control of document.querySelectorAll('[data-command], label[for]'))
        control.hidden = true;
      statusLine.textContent = text;
    },
    reload: function () { location.reload(); },
  };
})();

// The page's address gives the program its options: ?simulate=7&scale=2 runs it as --simulate=7 --scale=2.
Module.arguments = Array.from(new URLSearchParams(location.search),
                              ([name, value]) => value === '' ? '--' + name : '--' + name + '=' + value);
