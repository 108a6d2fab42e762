// Taps as a phone gives them (CDP's Input.dispatchTouchEvent) and the
// game's menu rows and question buttons where the page shows them: what
// the page's tap test (test_tippen.js) and the measurement
// (scripts/webmessen.js tippen) share.
'use strict';

// The menu's boxes (screen pixels, inclusive, 11 x 8, 13 rows apart) by
// what they do, and a question's two buttons, as the game draws them.
const spalten = [['gleich', 'voll', 'luecken', 'los', 'staerke'], ['computer', 'zweiter', 'richtung', 'ton', 'ende']];
const menuKaesten = spalten.flatMap((namen, s) => namen.map((name, z) => {
  const x = s ? 182 : 31, y = 120 + 13 * z;
  return { name, x0: x, y0: y, x1: x + 10, y1: y + 7 };
}));
const frageKaesten = [{ name: 'nein', x0: 82, y0: 128, x1: 139, y1: 139 }, { name: 'ja', x0: 143, y0: 128, x1: 200, y1: 139 }];
// A radio box the tap is to switch to: its partner is chosen first.
const partner = { voll: 'luecken', luecken: 'voll', computer: 'zweiter', zweiter: 'computer' };

// Each menu row as the picture shows it (320 x 200 RGBA): from its box to
// the last bright pixel of its label, over the box's rows.
function menuZeilen(rgba) {
  const hell = (x, y) => rgba[4 * (320 * y + x)] + rgba[4 * (320 * y + x) + 1] + rgba[4 * (320 * y + x) + 2] > 450;
  return menuKaesten.map((k) => {
    let x1 = k.x1;
    // Up to the panel's frame, which lies beyond every label.
    for (let x = k.x1 + 1; x < (k.x0 < 160 ? 170 : 310); ++x) {
      for (let y = k.y0; y <= k.y1; ++y) if (hell(x, y)) x1 = x;
    }
    return { ...k, x1 };
  });
}

// The rectangle of screen pixels (x0..x1, y0..y1) on the page, in CSS pixels.
function aufSeite(leinwand, k) {
  const sx = leinwand.width / 320, sy = leinwand.height / 200;
  return { l: leinwand.x + k.x0 * sx, o: leinwand.y + k.y0 * sy, r: leinwand.x + (k.x1 + 1) * sx, u: leinwand.y + (k.y1 + 1) * sy };
}

// A tap at a CSS point of the page, one touch identifier after another.
async function tipper(kontext, seite) {
  const cdp = await kontext.newCDPSession(seite);
  let id = 1;
  return async (x, y) => {
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: id++ }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
}

// Resolves at the first state line from the index von on that passes
// pruefen; null after ms (a net).
function zustandAbwarten(lauf, pruefen, von = 0, ms = 20000) {
  return new Promise((fertig) => {
    const beginn = Date.now();
    const sehen = () => {
      const z = lauf.zustaende.slice(von).find(pruefen);
      if (z) return fertig(z);
      if (Date.now() - beginn > ms) return fertig(null);
      setTimeout(sehen, 10);
    };
    sehen();
  });
}

// What of the state the menu's and a question's buttons change.
const wirkung = (z) => JSON.stringify([z.screen, z.menu, z.atari, z.schwach, z.soundon]);

module.exports = { menuKaesten, frageKaesten, partner, menuZeilen, aufSeite, tipper, zustandAbwarten, wirkung };
