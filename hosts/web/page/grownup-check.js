// The grown-up check before a picture leaves the page: three numbers, given only
// in words, are typed on the keys (a wrong key asks for new ones), then the button
// is held for three seconds by a finger that stays on it. A child who cannot read
// yet cannot follow it, and taps by chance pass it about once in a thousand tries.
// page.js opens it before a share.
'use strict';

window.zvGrownUpCheck = (function () {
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
  let passed = null;  // what to do once the check is passed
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
    passed = null;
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
      const then = passed;
      closeGate();
      if (then) then();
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

  // Shows the check; `then` runs once it is passed (never if it is cancelled).
  function open(then) {
    resetHold();
    askNumbers();
    passed = then;
    gate.hidden = false;
  }

  return { open };
})();
