// The page around the game: the loading bar, sound that starts on the first touch,
// the back button of a phone (through the page's history), the page going hidden
// and visible, full screen, browser storage for the game's settings, and the share
// sheet behind a grown-up check. The game calls in through Module.zvPage.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const loadingFill = loading.querySelector('.fill');
  const loadingStatus = loading.querySelector('.status');
  let started = false;

  // [SECTION] loading
  function showProgress(done, total) {
    const percent = total > 0 ? Math.round((100 * done) / total) : 0;
    loadingFill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
  }

  function setStatus(text) {
    // "Downloading data... (1234/5678)" while the pictures and sounds arrive.
    const m = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (m) showProgress(Number(m[1]), Number(m[2]));
    if (text && !m) loadingStatus.textContent = text.replace(/\.\.\.$/, '…');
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

  // [SECTION] full screen
  const fullscreenButton = document.getElementById('fullscreen');
  if (!document.fullscreenEnabled) fullscreenButton.hidden = true;
  fullscreenButton.addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch((e) => console.log('page: no full screen: ' + e.message));
  });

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

  // [SECTION] share: a grown-up holds the button for three seconds first
  const gate = document.getElementById('grownup');
  const holdButton = document.getElementById('grownup-hold');
  const holdProgress = holdButton.querySelector('.progress');
  const cancelButton = document.getElementById('grownup-cancel');
  const kHoldMilliseconds = 3000;
  let holdTimer = 0;
  let pendingPicture = null;

  function resetHold() {
    clearTimeout(holdTimer);
    holdTimer = 0;
    holdProgress.style.transition = 'none';
    holdProgress.style.width = '0';
  }
  function closeGate() {
    resetHold();
    gate.hidden = true;
    pendingPicture = null;
  }
  holdButton.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    resetHold();
    holdProgress.getBoundingClientRect();  // restart the fill from empty
    holdProgress.style.transition = 'width ' + kHoldMilliseconds + 'ms linear';
    holdProgress.style.width = '100%';
    holdTimer = setTimeout(() => {
      const picture = pendingPicture;
      closeGate();
      if (picture) deliver(picture);
    }, kHoldMilliseconds);
  });
  for (const type of ['pointerup', 'pointerleave', 'pointercancel']) holdButton.addEventListener(type, resetHold);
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
    gate.hidden = false;
  }

  // [SECTION] the module
  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: setStatus,
    monitorRunDependencies: (left) => { if (left === 0) loadingStatus.textContent = 'Starting…'; },
    onRuntimeInitialized: () => { started = true; guardHistory(); },
    zvPage: {
      notice: showNotice,
      share: share,
      store: store,
      handOff: () => { handedOff = backFromHistory; },
      firstFrame: () => {
        window.makeoverFirstFrameMs = performance.now();
        loading.classList.add('done');
        console.log('page: first frame after ' + Math.round(window.makeoverFirstFrameMs) + ' ms');
      },
    },
  };

  // What a test or a benchmark reads of the running game.
  window.makeover = {
    scene: () => Module.ccall('zv_web_scene', 'string', [], []),
    musicVolume: () => Module._zv_web_music_volume(),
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
})();
