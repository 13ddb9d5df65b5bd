// Runs in the page: finds the elements of Qt's accessibility layer, which it
// keeps inside shadow roots, and records, by the page's own clock, the
// window's first paint, the clicks, and every change of the label's words
// (from the layer) and of which places show (from the window's pixels: the
// layer keeps a hidden place).
export function installWatch() {
  const find = (root, test) => {
    for (const element of root.querySelectorAll('*')) {
      if (test(element))
        return element;
      if (element.shadowRoot) {
        const found = find(element.shadowRoot, test);
        if (found)
          return found;
      }
    }
    return null;
  };
  const byId = id => find(document, element => element.id === id);
  const watch = { changes: [], clicks: [], keys: [], firstPaint: null };
  // A button clicks as the mouse button goes up.
  document.addEventListener('pointerup', () => watch.clicks.push(performance.now()), true);
  // The keys, as the page gets them, before Qt does.
  for (const type of ['keydown', 'keyup'])
    document.addEventListener(type, event => watch.keys.push({ time: performance.now(), type, code: event.code,
                                                                 repeat: event.repeat }), true);
  window.tormelsangWatch = watch;

  // The window's first paint: the first frame in which its canvas holds
  // anything drawn.
  const lookForPaint = () => {
    const canvas = find(document, element => element.tagName === 'CANVAS');
    if (canvas && canvas.width > 0) {
      const context = canvas.getContext('2d');
      const pixels = context?.getImageData(0, 0, canvas.width, canvas.height).data;
      if (pixels && pixels.some((value, i) => i % 4 === 3 && value !== 0)) {
        watch.firstPaint = performance.now();
        return;
      }
    }
    requestAnimationFrame(lookForPaint);
  };
  requestAnimationFrame(lookForPaint);

  watch.enableScreenReader = () => {
    const button = find(document, element => element.tagName === 'BUTTON' &&
                                              element.textContent === 'Enable Screen Reader');
    if (!button)
      return false;
    button.click();
    return true;
  };
  // Where a control is in the page, from the layer, which lays its elements
  // over the window's canvas.
  watch.rectOf = name => {
    const element = byId(`QApplication.Form1.${name}`);
    if (!element)
      return null;
    const r = element.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  };
  // The close button of the frame Qt draws around the window: the last of
  // the title bar's buttons.
  watch.rectOfClose = () => {
    const buttons = find(document, element => element.classList?.contains('title-bar'))
      ?.querySelectorAll('.action-button');
    if (!buttons?.length)
      return null;
    const r = buttons[buttons.length - 1].getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  };
  // When the program ended, as the page tells it.
  watch.ended = null;
  new MutationObserver(() => {
    if (watch.ended === null && document.querySelector('#status')?.textContent.startsWith('Tormelsang ist beendet'))
      watch.ended = performance.now();
  }).observe(document, { subtree: true, childList: true, characterData: true });
  // Gives a control's element in the layer the page's focus.
  watch.focusOn = name => byId(`QApplication.Form1.${name}`).focus();
  // A place shows where its box is not all of one colour: its bevel and
  // its caption.
  let canvas = null;
  let boxes = null;
  const placesShown = () => {
    canvas ??= find(document, element => element.tagName === 'CANVAS');
    if (!boxes) {
      boxes = [];
      for (let n = 1; n <= 8; ++n) {
        const element = byId(`QApplication.Form1.Panel${n}`);
        boxes.push({ n, x: parseInt(element.style.left), y: parseInt(element.style.top),
                     width: parseInt(element.style.width), height: parseInt(element.style.height) });
      }
    }
    const scale = canvas.width / canvas.getBoundingClientRect().width;
    const context = canvas.getContext('2d');
    const shown = [];
    for (const box of boxes) {
      const pixels = new Uint32Array(context.getImageData(Math.round(box.x * scale), Math.round(box.y * scale),
                                                          Math.round(box.width * scale),
                                                          Math.round(box.height * scale)).data.buffer);
      if (pixels.some(pixel => pixel !== pixels[0]))
        shown.push(box.n);
    }
    return shown;
  };
  let last = '';
  const sample = () => {
    const label = byId('QApplication.Form1.GroupBox1.Label1');
    if (!label)
      return;
    const state = { label: label.value || label.textContent, places: placesShown() };
    const key = JSON.stringify(state);
    if (key !== last) {
      last = key;
      watch.changes.push({ time: performance.now(), ...state });
    }
  };
  watch.observe = () => {
    const container = find(document, element => element.classList?.contains('qt-window-a11y-container'));
    new MutationObserver(sample).observe(container, { subtree: true, childList: true, attributes: true,
                                                       characterData: true });
    // The canvas changes as the browser paints it.
    const everyFrame = () => {
      sample();
      requestAnimationFrame(everyFrame);
    };
    everyFrame();
  };
}
