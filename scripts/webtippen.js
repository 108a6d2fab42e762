// Where a finger hits on the page (scripts/webmessen.js tippen): on a
// phone held upright (390 x 844) and sideways (844 x 390), in both
// editions, taps through CDP (Input.dispatchTouchEvent) all over every
// menu row (from its box to the end of its label, as the picture shows
// it) and on and within 6 CSS pixels around both buttons of a question
// (a point nearer the other button is that one's). Each tap is checked
// by the state the game reaches; whatever a tap did is undone by the
// mouse and keys before the next. Returns the table's rows and, for
// each miss, where it was.
'use strict';
const s = require('../tests/web/seite.js');
const t = require('../tests/web/tippen.js');

// What each box does to the state a (before) to give b.
const erwartet = {
  gleich: (a, b) => b.menu[0] == 0, voll: (a, b) => b.menu[0] == 1, luecken: (a, b) => b.menu[0] == 2,
  los: (a, b) => b.screen == 'game', staerke: (a, b) => b.schwach != a.schwach,
  computer: (a, b) => b.menu[1] == 0, zweiter: (a, b) => b.menu[1] == 1,
  richtung: (a, b) => b.ri != a.ri, ton: (a, b) => b.soundon != a.soundon, ende: (a, b) => b.screen == 'dialog',
  nein: (a, b) => b.screen == 'game', ja: (a, b) => b.screen == 'menu',
};

// The points of a row: its box's and label's edges and every 10 pixels
// between, at its top, middle and bottom (screen pixels' middles).
function zeilenPunkte(k) {
  const xs = [k.x0, k.x0 + 5, k.x0 + 10];
  for (let x = k.x0 + 20; x < k.x1; x += 10) xs.push(x);
  xs.push(k.x1);
  return xs.flatMap((x) => [k.y0, (k.y0 + k.y1) >> 1, k.y1].map((y) => ({ x: x + 0.5, y: y + 0.5 })));
}

// The points on and within 6 CSS pixels around a button (whole CSS
// pixels, inside that margin): its corners and edges' middles, and along
// the ring the same, every 20 CSS pixels of its long edges.
function knopfPunkte(r) {
  const ring = { l: Math.ceil(r.l - 6), o: Math.ceil(r.o - 6), r: Math.floor(r.r + 6), u: Math.floor(r.u + 6) };
  const innen = { l: Math.ceil(r.l), o: Math.ceil(r.o), r: Math.floor(r.r - 0.01), u: Math.floor(r.u - 0.01) };
  return [innen, ring].flatMap((f) => {
    const xs = [f.l];
    for (let x = f.l + 20; x < f.r; x += 20) xs.push(x);
    xs.push(f.r);
    const ys = [f.o, Math.round((f.o + f.u) / 2), f.u];
    return xs.flatMap((x) => ys.filter((y) => y == f.o || y == f.u || x == f.l || x == f.r).map((y) => ({ x, y })));
  });
}
// How far a CSS point lies from a rectangle of CSS pixels.
const abstand = (p, r) => Math.hypot(Math.max(r.l - p.x, 0, p.x - r.r), Math.max(r.o - p.y, 0, p.y - r.u));

async function messen(browser, server, b, h, sprache) {
  const lauf = await s.oeffnen(browser, `${server.url}/?seed=5&language=${sprache}&script=proben/tippen.txt`,
                               { kontext: { viewport: { width: b, height: h }, isMobile: true } });
  const seite = lauf.seite;
  const tippen = await t.tipper(lauf.kontext, seite);
  const leinwand = await seite.locator('#leinwand').boundingBox();
  const letzter = () => lauf.zustaende.at(-1);
  const bis = async (pruefen, ms = 10000) => {
    const z = await t.zustandAbwarten(lauf, pruefen, Math.max(0, lauf.zustaende.length - 1), ms);
    if (!z) throw new Error(`${b} x ${h} ${sprache}: stuck at ${JSON.stringify(letzter())}`);
    return z;
  };
  // A mouse click on a box's own point, and the game at rest after it.
  const klicken = async (k) => {
    const von = lauf.zustaende.length;
    await seite.mouse.click(leinwand.x + ((k.x0 + k.x1 + 1) / 2) * leinwand.width / 320,
                            leinwand.y + ((k.y0 + k.y1 + 1) / 2) * leinwand.height / 200);
    await t.zustandAbwarten(lauf, () => true, von + 3);
  };
  const taste = async (name, schirm) => {
    await seite.keyboard.press(name);
    await bis((z) => z.screen == schirm);
  };
  const kasten = (name) => t.menuKaesten.find((k) => k.name == name);
  const ja = t.frageKaesten[1];
  // From a game to the menu: its abort question, answered yes.
  const spielAbbrechen = async () => {
    await bis((w) => w.screen == 'game', 60000);
    await taste('Escape', 'dialog');
    await klicken(ja);
    await bis((w) => w.screen == 'menu');
  };
  // Back to the menu from where a tap on it has led: the quit question
  // answered no, a game started aborted.
  const zumMenu = async () => {
    const schirm = letzter().screen;
    if (schirm == 'dialog') await taste('Escape', 'menu');
    else if (schirm != 'menu') await spielAbbrechen();
  };
  // To a game's abort question from where a tap on it has led: the game
  // (no), the menu (yes).
  const zurFrage = async () => {
    const schirm = letzter().screen;
    if (schirm == 'dialog') return;
    if (schirm == 'menu') {
      await klicken(kasten('los'));
      await bis((w) => w.screen == 'game', 60000);
    }
    await taste('Escape', 'dialog');
  };

  await bis((z) => z.screen == 'intro', 60000);
  await taste('Escape', 'menu');
  // One game begun, so that the same board may be chosen.
  await klicken(kasten('los'));
  await spielAbbrechen();
  const zeilen = t.menuZeilen((await s.leinwandPixel(seite, 'leinwand'))[2]);

  const ergebnis = { zeilen: 0, zeilenTreffer: 0, knoepfe: 0, knoepfeTreffer: 0, fehl: [] };
  // A tap at a CSS point meant for the box name: whether the game did what
  // the box does.
  const versuch = async (name, p) => {
    const a = letzter(), von = lauf.zustaende.length;
    await tippen(p.x, p.y);
    const z = await t.zustandAbwarten(lauf, (w) => erwartet[name](a, w), von, 2500);
    if (!z) ergebnis.fehl.push(`${name} at ${p.was}: ${t.wirkung(letzter())}`);
    // Music turned on, the game waits 400 ms before it plays, and a press
    // and release within that wait are lost to a mouse too: the next tap
    // comes after it.
    else if (name == 'ton' && z.soundon) await t.zustandAbwarten(lauf, (w) => w.t >= z.t + 450, von);
    return !!z;
  };
  for (const k of zeilen) {
    for (const p of zeilenPunkte(k)) {
      // A choice among several is made another first; the same board is
      // one of the board's three.
      const vorher = k.name == 'gleich' ? 'voll' : t.partner[k.name];
      if (vorher) await klicken(kasten(vorher));
      const was = `screen pixel ${p.x - 0.5}, ${p.y - 0.5}`;
      ++ergebnis.zeilen;
      if (await versuch(k.name, { x: leinwand.x + p.x * leinwand.width / 320, y: leinwand.y + p.y * leinwand.height / 200, was }))
        ++ergebnis.zeilenTreffer;
      await zumMenu();
    }
  }
  const knoepfe = t.frageKaesten.map((k) => ({ ...k, css: t.aufSeite(leinwand, k) }));
  for (const k of knoepfe) {
    for (const p of knopfPunkte(k.css)) {
      const naechster = knoepfe.reduce((a, c) => (abstand(p, c.css) < abstand(p, a.css) ? c : a));
      p.was = `${(p.x - k.css.l).toFixed(1)}, ${(p.y - k.css.o).toFixed(1)} CSS px from ${k.name}'s top left`;
      await zurFrage();
      ++ergebnis.knoepfe;
      if (await versuch(naechster.name, p)) ++ergebnis.knoepfeTreffer;
    }
  }
  if (letzter().screen == 'dialog') await klicken(ja);
  ergebnis.massstab = `${(leinwand.width / 320).toFixed(2)} x ${(leinwand.height / 200).toFixed(2)} CSS px a screen pixel`;
  await lauf.kontext.close();
  return ergebnis;
}

async function tippenMessen(bau, proben, software) {
  const fs = require('fs');
  const path = require('path');
  fs.writeFileSync(path.join(proben, 'tippen.txt'), 'until intro\n' + 'wait 50\nstate\n'.repeat(40000));
  const browser = await s.starten(software);
  const server = await s.dienen({ '/': bau, '/proben/': proben });
  const zeilen = [];
  for (const [b, h] of [[390, 844], [844, 390]]) {
    for (const sprache of ['de', 'en']) {
      process.stderr.write(`tippen: ${b} x ${h}, ${sprache}\n`);
      const e = await messen(browser, server, b, h, sprache);
      zeilen.push({ b, h, sprache, ...e });
    }
  }
  await browser.close();
  await server.schliessen();
  return zeilen;
}

module.exports = { tippenMessen };
