// The page around the game: the loading bar and what it is doing, a failed download
// said in words with a way to try again, sound that starts on the first touch, the
// back button of a phone (through the page's history), the page going hidden and
// visible, full screen and the turn-the-phone hint, browser storage for the game's
// settings, the share sheet behind a grown-up check, and the service worker that
// keeps the game for offline starts. The game calls in through Module.zvPage.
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

  // SDL plays through a node that asks for each block on the page's thread (a
  // script processor, which browsers have deprecated). Where the browser has audio
  // worklets, the page makes the audio context SDL takes and hands SDL a stand-in
  // for that node: the same requests for blocks, played by a worklet
  // (audio-output.js). Elsewhere SDL's own node plays.
  const kKeepBlocks = 3;  // blocks held ahead: about 0.14 s at 44.1 kHz
  // What a test reads: which output plays, how many blocks it played, and the
  // loudest sample of the last one.
  window.makeoverAudio = { output: 'script processor', blocks: 0, peak: 0 };
  function audioOutput() {
    if (typeof AudioWorkletNode === 'undefined' || typeof AudioContext === 'undefined') return null;
    const context = new AudioContext();
    if (!context.audioWorklet) return context;  // SDL's own node plays in it
    const ready = context.audioWorklet.addModule('audio-output.js');
    context.createScriptProcessor = (blockFrames, inputs, channels) => standIn(context, ready, blockFrames, channels);
    return context;
  }
  function standIn(context, ready, blockFrames, channels) {
    let node = null;
    let connectedTo = null;
    let stopped = false;
    const fake = {
      onaudioprocess: null,
      connect(destination) {
        connectedTo = destination;
        if (node) node.connect(destination);
      },
      disconnect() {
        stopped = true;
        if (node) node.disconnect();
      },
    };
    // One block, filled by SDL through its handler, as the worklet asks for it.
    const fill = () => {
      const block = Array.from({ length: channels }, () => new Float32Array(blockFrames));
      const outputBuffer = { numberOfChannels: channels, getChannelData: (c) => block[c] };
      if (fake.onaudioprocess) fake.onaudioprocess({ outputBuffer });
      let peak = 0;
      for (const sample of block[0]) peak = Math.max(peak, Math.abs(sample));
      window.makeoverAudio.peak = peak;
      ++window.makeoverAudio.blocks;
      node.port.postMessage(block, block.map((channel) => channel.buffer));
    };
    ready.then(() => {
      if (stopped) return;
      node = new AudioWorkletNode(context, 'game-output', {
        numberOfInputs: 0,
        outputChannelCount: [channels],
        processorOptions: { blockFrames, keepFrames: kKeepBlocks * blockFrames },
      });
      node.port.onmessage = () => { if (!stopped) fill(); };
      if (connectedTo) node.connect(connectedTo);
      window.makeoverAudio.output = 'audio worklet';
    }, (e) => console.log('page: no sound: the audio worklet did not load: ' + e.message));
    return fake;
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

  // [SECTION] share: a grown-up check first. Three numbers, given only in words,
  // are typed on the keys (a wrong key asks for new ones), then the button is held
  // for three seconds by a finger that stays on it.
  const gate = document.getElementById('grownup');
  const holdButton = document.getElementById('grownup-hold');
  const holdProgress = holdButton.querySelector('.progress');
  const cancelButton = document.getElementById('grownup-cancel');
  const numbersText = document.getElementById('grownup-numbers');
  const typedText = document.getElementById('grownup-typed');
  const keys = document.getElementById('grownup-keys');
  const kHoldMilliseconds = 3000;
  const kNumberWords = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];
  const kNumbersAsked = 3;
  let holdTimer = 0;
  let holdingPointer = null;
  let pendingPicture = null;
  let asked = [];
  let typed = [];

  function askNumbers() {
    asked = Array.from({ length: kNumbersAsked }, () => 1 + Math.floor(Math.random() * 9));
    typed = [];
    numbersText.textContent = asked.map((n) => kNumberWords[n]).join(', ');
    typedText.textContent = '';
    holdButton.disabled = true;
  }
  for (let digit = 0; digit <= 9; ++digit) {
    const key = document.createElement('button');
    key.type = 'button';
    key.textContent = String(digit);
    key.addEventListener('click', () => {
      if (asked[typed.length] !== digit) {
        askNumbers();
        return;
      }
      typed.push(digit);
      typedText.textContent = typed.join('');
      holdButton.disabled = typed.length < asked.length;
    });
    keys.appendChild(key);
  }

  function resetHold() {
    clearTimeout(holdTimer);
    holdTimer = 0;
    holdingPointer = null;
    holdProgress.style.transition = 'none';
    holdProgress.style.width = '0';
  }
  function closeGate() {
    resetHold();
    gate.hidden = true;
    pendingPicture = null;
  }
  function onHoldButton(e) {
    const r = holdButton.getBoundingClientRect();
    return e.clientX >= r.left && e.clientX < r.right && e.clientY >= r.top && e.clientY < r.bottom;
  }
  holdButton.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (holdButton.disabled) return;
    // A touch keeps its first element as target wherever the finger goes: let go of
    // it, so that leaving the button is seen.
    if (holdButton.hasPointerCapture(e.pointerId)) holdButton.releasePointerCapture(e.pointerId);
    resetHold();
    holdingPointer = e.pointerId;
    holdProgress.getBoundingClientRect();  // restart the fill from empty
    holdProgress.style.transition = 'width ' + kHoldMilliseconds + 'ms linear';
    holdProgress.style.width = '100%';
    holdTimer = setTimeout(() => {
      const picture = pendingPicture;
      closeGate();
      if (picture) deliver(picture);
    }, kHoldMilliseconds);
  });
  window.addEventListener('pointermove', (e) => {
    if (e.pointerId === holdingPointer && !onHoldButton(e)) resetHold();
  }, { capture: true });
  for (const type of ['pointerup', 'pointercancel']) {
    window.addEventListener(type, (e) => { if (e.pointerId === holdingPointer) resetHold(); }, { capture: true });
  }
  holdButton.addEventListener('pointerleave', resetHold);
  holdButton.addEventListener('contextmenu', (e) => e.preventDefault());  // a long press is no menu
  cancelButton.addEventListener('click', closeGate);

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
    pendingPicture = new Blob([bytes], { type: 'image/png' });
    resetHold();
    askNumbers();
    gate.hidden = false;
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
    SDL2: { audioContext: audioOutput() || undefined },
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
