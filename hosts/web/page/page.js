// The page around the game: the loading bar and what it is doing, a failed download
// said in words with a way to try again, sound that starts on the first touch, the
// back button of a phone (through the page's history), the page going hidden and
// visible, full screen and the turn-the-phone hint, browser storage for the game's
// settings, the share sheet behind the grown-up check (grownup-check.js), the
// sound's audio context (sound-output.js), and the service worker that keeps the
// game for offline starts. The game calls in through Module.zvPage.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loadingFill = loading.querySelector('.fill');
  const loadingStatus = loading.querySelector('.status');
  let started = false;

  // [SECTION] loading: what is arriving, or why it stopped
  const failed = document.getElementById('failed');
  let firstFrameShown = false;
  let runtimeReady = false;

  function showProgress(done, total) {
    const percent = total > 0 ? Math.round((100 * done) / total) : 0;
    loadingFill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
  }

  function say(text) {
    if (loadingStatus.textContent !== text) loadingStatus.textContent = text;
  }

  // The module reports "Downloading data... (1234/5678)" while the pictures and
  // sounds arrive; its other words are not for the player.
  function setStatus(text) {
    const m = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (!m || runtimeReady) return;
    const [done, total] = [Number(m[1]), Number(m[2])];
    showProgress(done, total);
    const dataArrived = total > 0 && done >= total;
    say(dataArrived ? 'Getting the game ready…' : 'Downloading the pictures and sounds…');
  }

  const kCannotDraw = 'This browser cannot draw the game. Try again, or open the game in another browser.';
  // Before the first frame, any failure stops the start: say so on the page, to the
  // parent (`message`: what went wrong, in plain words; a failed download by default).
  function fail(reason, message) {
    if (firstFrameShown || !failed.hidden) return;
    console.error('page: the game could not start: ' + reason);
    failed.querySelector('.message').textContent = message || (navigator.onLine === false
      ? 'The game could not be downloaded: this device is not connected to the internet. ' +
        'Connect it, then try again.'
      : 'The game could not be downloaded completely. Check the internet connection, then try again.');
    failed.hidden = false;
    loading.classList.add('failed');
    loading.classList.remove('done');
  }
  document.getElementById('retry').addEventListener('click', () => location.reload());
  window.addEventListener('error', (e) => fail(e.message || 'a script error'));
  window.addEventListener('unhandledrejection', (e) => fail(String(e.reason)));

  function loadGameScript() {
    const script = document.createElement('script');
    script.src = 'makeover.js';
    script.async = true;
    script.onerror = () => fail('makeover.js did not arrive');
    document.body.appendChild(script);
  }

  // [SECTION] sound: a touch start is no user gesture in every browser; its end is
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function resumeAudio() {
    const context = audioContext();
    if (context && context.state === 'suspended' && !document.hidden) context.resume();
  }
  for (const type of ['touchend', 'mouseup', 'keydown', 'pointerup']) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  }

  // [SECTION] hidden and visible: background and foreground
  document.addEventListener('visibilitychange', () => {
    if (!started) return;
    const context = audioContext();
    if (document.hidden && context) context.suspend();
    Module._zv_web_visibility(document.hidden ? 0 : 1);
    if (!document.hidden) resumeAudio();
  });

  // [SECTION] the back button: a history entry of our own catches it
  let backFromHistory = false;
  let handedOff = false;
  let leaving = false;
  function guardHistory() {
    history.pushState({ makeover: true }, '');
  }
  window.addEventListener('popstate', () => {
    if (leaving || !started) return;
    backFromHistory = true;
    handedOff = false;
    Module._zv_web_back();
    // The game acts on the key at its next frame; two animation frames later we know
    // whether it handed the key to the host (leave the page) or used it (stay).
    requestAnimationFrame(() => requestAnimationFrame(() => {
      backFromHistory = false;
      if (handedOff) {
        leaving = true;
        history.back();
      } else {
        guardHistory();
      }
    }));
  });

  // [SECTION] full screen, the bars, and the phone held upright
  const fullscreenButton = document.getElementById('fullscreen');
  const kButtonRoom = 56;  // CSS pixels a bar needs to hold the button
  function lockLandscape() {
    // Only some browsers allow it, and only in full screen.
    if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
  }
  fullscreenButton.addEventListener('click', () => {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    document.documentElement.requestFullscreen().then(lockLandscape,
      (e) => console.log('page: no full screen: ' + e.message));
  });

  // The game sits in the largest 4:3 rect, centred: the button goes into a bar
  // that has room for it, and shows over the game never.
  function layout() {
    const w = window.innerWidth, h = window.innerHeight;
    const sideBar = (w - (h * 4) / 3) / 2, bottomBar = (h - (w * 3) / 4) / 2;
    document.documentElement.classList.toggle('portrait', h > w);
    const style = fullscreenButton.style;
    style.right = style.bottom = '';
    let room = !firstFrameShown;
    if (sideBar >= kButtonRoom) {
      style.right = Math.round((sideBar - 40) / 2) + 'px';
      room = true;
    } else if (bottomBar >= kButtonRoom) {
      style.bottom = Math.round((bottomBar - 40) / 2) + 'px';
      room = true;
    }
    fullscreenButton.hidden = !document.fullscreenEnabled || !room;
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  layout();

  // [SECTION] storage: the game's writable folder lives in the browser
  let storing = false;
  let storeAgain = false;
  function store() {
    if (storing) {
      storeAgain = true;
      return;
    }
    storing = true;
    Module.FS.syncfs(false, (error) => {
      storing = false;
      if (error) console.log('page: the settings could not be stored: ' + error);
      if (storeAgain) {
        storeAgain = false;
        store();
      } else {
        window.makeoverStores = (window.makeoverStores || 0) + 1;
      }
    });
  }

  // [SECTION] notices (the game's message boxes)
  const notice = document.getElementById('notice');
  let noticeTimer = 0;
  function showNotice(title, text) {
    console.log('message: ' + title + (text && text !== title ? ': ' + text : ''));
    notice.textContent = text || title;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    noticeTimer = setTimeout(() => { notice.hidden = true; }, 3000);
  }

  // [SECTION] share: after the grown-up check (grownup-check.js)
  function pictureName() {
    const d = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return 'makeover-salon-' + d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate()) + '-' +
      two(d.getHours()) + two(d.getMinutes()) + two(d.getSeconds()) + '.png';
  }

  function shared(how) {
    console.log('share: the picture was ' + how);
    Module._zv_saveShareCallback();
  }

  function download(blob, name) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
    shared('downloaded as ' + name);
  }

  function deliver(blob) {
    const name = pictureName();
    const file = new File([blob], name, { type: 'image/png' });
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file], title: 'Makeover Salon' }).then(
        () => shared('shared'),
        (e) => {
          if (e.name === 'AbortError') console.log('share: cancelled');
          else download(blob, name);
        });
    } else {
      download(blob, name);
    }
  }

  function share(path) {
    let bytes;
    try {
      bytes = Module.FS.readFile(path);
    } catch (e) {
      console.log('share: no picture at ' + path);
      return;
    }
    const picture = new Blob([bytes], { type: 'image/png' });
    window.zvGrownUpCheck.open(() => deliver(picture));
  }

  // [SECTION] offline: a service worker keeps every file of the game, so that it
  // starts with no network after one visit. On the first visit the game's files
  // are loaded once the worker runs, so that they pass through it and are kept on
  // the way instead of being downloaded twice.
  const kWorkerWaitMilliseconds = 4000;
  function startGame() {
    if (!('serviceWorker' in navigator)) {  // not on plain http but from this computer
      loadGameScript();
      return;
    }
    navigator.serviceWorker.register('sw.js').catch((e) => console.log('page: no offline starts: ' + e.message));
    if (navigator.serviceWorker.controller) {
      loadGameScript();
      return;
    }
    let loaded = false;
    const load = () => {
      if (loaded) return;
      loaded = true;
      loadGameScript();
    };
    navigator.serviceWorker.addEventListener('controllerchange', load, { once: true });
    setTimeout(load, kWorkerWaitMilliseconds);
  }

  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.ready.then((registration) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (e) => {
        if (e.data === 'kept') window.makeoverOffline = true;
        else console.log('page: the game is not kept for offline starts: ' + e.data);
      };
      registration.active.postMessage('keep everything', [channel.port2]);
    });
  }

  // [SECTION] the module
  window.Module = {
    canvas: canvas,
    SDL2: { audioContext: window.zvSoundOutput.makeContext() || undefined },
    // The game's own lines (one a touch) are for developers: the debug level.
    print: (text) => console.debug(text),
    printErr: (text) => console.warn(text),
    setStatus: setStatus,
    onAbort: (what) => fail('stopped: ' + what),
    onRuntimeInitialized: () => {
      runtimeReady = true;
      showProgress(1, 1);
      say('Starting the game…');
      started = true;
      guardHistory();
    },
    zvPage: {
      failed: (reason) => fail(reason, kCannotDraw),
      notice: showNotice,
      share: share,
      store: store,
      handOff: () => { handedOff = backFromHistory; },
      firstFrame: () => {
        window.makeoverFirstFrameMs = performance.now();
        firstFrameShown = true;
        loading.classList.add('done');
        layout();
        console.log('page: first frame after ' + Math.round(window.makeoverFirstFrameMs) + ' ms');
        keepForOffline();
      },
    },
  };

  // What a test or a benchmark reads of the running game.
  window.makeover = {
    scene: () => Module.ccall('zv_web_scene', 'string', [], []),
    musicVolume: () => Module._zv_web_music_volume(),
    time: () => Module._zv_web_time(),
    framesRun: () => Module._zv_web_frames_run(),
    frameMilliseconds: () => Module._zv_web_frame_milliseconds(),
    readData: (name) => {
      try {
        return Module.FS.readFile('/data/' + name, { encoding: 'utf8' });
      } catch (e) {
        return null;
      }
    },
    hostCallback: (name) => Module.ccall('zv_' + name, null, [], []),
  };

  startGame();
})();
