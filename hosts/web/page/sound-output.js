// The audio context the game's sound plays in. SDL plays through a node that asks
// for each block on the page's thread (a script processor, which browsers have
// deprecated). Where the browser has audio worklets, this context hands SDL a
// stand-in for that node: the same requests for blocks, whose answers a worklet
// (audio-output.js) plays on the audio thread. Elsewhere SDL's own node plays.
// page.js gives the context to SDL (Module.SDL2.audioContext).
'use strict';

window.zvSoundOutput = (function () {
  const kKeepBlocks = 3;  // blocks held ahead: about 0.14 s at 44.1 kHz
  // What a test reads: which output plays, how many blocks it played, and the
  // loudest sample of the last one.
  window.makeoverAudio = { output: 'script processor', blocks: 0, peak: 0 };
  function makeContext() {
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

  return { makeContext };
})();
