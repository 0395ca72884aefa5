// The game's sound on the audio thread (an AudioWorklet): the page hands it the
// blocks SDL's mixer fills, and it plays them in order, 128 frames a call. It asks
// for the next block while it still holds enough for the page's next frames, and
// plays silence if none has come in time.
'use strict';

class GameOutput extends AudioWorkletProcessor {
  constructor(options) {
    super();
    this.queue = [];     // blocks: one Float32Array a channel
    this.offset = 0;     // frames of the first block already played
    this.queued = 0;     // frames waiting
    this.asked = 0;      // frames asked for and not yet come
    this.blockFrames = options.processorOptions.blockFrames;
    this.keepFrames = options.processorOptions.keepFrames;
    this.port.onmessage = (e) => {
      this.queue.push(e.data);
      this.queued += e.data[0].length;
      this.asked = Math.max(0, this.asked - e.data[0].length);
    };
  }

  process(inputs, outputs) {
    const output = outputs[0];
    const frames = output[0].length;
    for (let done = 0; done < frames && this.queue.length > 0;) {
      const block = this.queue[0];
      const n = Math.min(frames - done, block[0].length - this.offset);
      for (let c = 0; c < output.length; ++c) output[c].set(block[Math.min(c, block.length - 1)].subarray(this.offset, this.offset + n), done);
      done += n;
      this.offset += n;
      this.queued -= n;
      if (this.offset === block[0].length) {
        this.queue.shift();
        this.offset = 0;
      }
    }
    while (this.queued + this.asked < this.keepFrames) {
      this.asked += this.blockFrames;
      this.port.postMessage(1);
    }
    return true;
  }
}

registerProcessor('game-output', GameOutput);
