// A game of two between the page and the native program (tests/web/
// test_netz.js, scripts/webmessen.js netz): the native program headless,
// fed its script line by line, makes the room and picks from it; the page
// picks by real clicks where the native state says the page's turn is.
'use strict';
const assert = require('assert');
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const readline = require('readline');
const s = require('./seite.js');

const warten = (ms) => new Promise((f) => setTimeout(f, ms));

// The native side, headless, fed its script line by line.
function nativStarten(programm, daten, brokerUrl, raum, aufnahme) {
  const zustand = fs.mkdtempSync(path.join(path.dirname(aufnahme), 'zustand-'));
  const kind = spawn(programm, ['--headless', '--data', daten, '--net', brokerUrl, '--room', raum,
                                '--record', aufnahme, '--script', '-'],
                     { stdio: ['pipe', 'pipe', 'pipe'], env: { ...process.env, XDG_STATE_HOME: zustand } });
  const n = { kind, fehler: '', code: null, antworten: [], wartende: [] };
  kind.stderr.on('data', (d) => { n.fehler += d; });
  n.ende = new Promise((f) => kind.on('exit', (c) => f(c)));
  readline.createInterface({ input: kind.stdout }).on('line', (z) => {
    const c = /^zelmor: room (\S+)$/.exec(z);
    if (c) n.code = c[1];
    if (c || z.startsWith('{')) (n.wartende.shift() || ((x) => n.antworten.push(x)))(c ? null : JSON.parse(z));
  });
  // The next line it answers: null for the room's code, else a state.
  n.naechste = () => (n.antworten.length ? Promise.resolve(n.antworten.shift()) : new Promise((f) => n.wartende.push(f)));
  // Sends the lines and a state; resolves to that state.
  n.schritt = async (...befehle) => {
    kind.stdin.write(befehle.concat('state').join('\n') + '\n');
    for (;;) {
      const z = await Promise.race([n.naechste(), n.ende.then(() => { throw new Error('the native side ended: ' + n.fehler); })]);
      if (z) return z;
    }
  };
  return n;
}

// The tiles of the marker's line in a state, as screen points.
const steine = (z) => Array.from({ length: 12 }, (_, k) => (z.ri == 0 ? [z.spalte, k] : [k, z.zeile]))
  .filter(([c, r]) => z.feld1[c][r]).map(([c, r]) => [20 * c + 13, 16 * r + 12]);

// The board and the scores after every pick, from a recording's checks.
function pruefungen(text) {
  const aus = [];
  for (const zeile of text.split('\n')) {
    if (!zeile.startsWith('check ')) continue;
    const c = JSON.parse(zeile.slice(6));
    if (!('feld1' in c)) continue;
    const stand = JSON.stringify([c.feld1, c.punkte]);
    if (aus[aus.length - 1] !== stand) aus.push(stand);
  }
  return aus;
}

async function klicken(seite, [x, y]) {
  const p = await s.punkt(seite, x, y);
  await seite.mouse.click(p.x, p.y);
}

// Until the page shows a screen of the list, at most ms.
async function schirmAbwarten(seite, schirme, ms) {
  await seite.waitForFunction((l) => l.includes(window.zelmor.gezeigt), schirme, { timeout: ms });
}

// The page's line after the native side's pick at (c, r): the marker
// moves there and turns, a column's pick giving its row, a row's its column.
function danach(z, [x, y]) {
  const c = (x - 13) / 20, r = (y - 12) / 16;
  const feld1 = z.feld1.map((spalte) => spalte.slice());
  feld1[c][r] = 0;
  return steine({ ...z, feld1, ri: 1 - z.ri, spalte: c, zeile: r });
}

// Plays one game to its end: native player 1 picks a random tile of the
// line on its turn, and the page player 2 on its own. The native clock
// stands while the page is to pick, so that what the native side answers
// may wait for it: meanwhile the page is clicked at a tile of its line
// until the native side answers (a click that comes before the page's
// game has shown the native pick does not reach it).
// zeiten takes the ms from each page's pick to the native side's game;
// with neuLaden the page is reloaded on its turn once that many picks are made.
async function ganzeSpielen(n, seite, zufall, zeiten = [], neuLaden = null) {
  const waehlen = (l) => l[Math.floor(zufall() * l.length)];
  let z = await n.schritt('until intro|menu|game 60000');
  if (z.screen == 'intro') z = await n.schritt('key esc', 'until menu|game 60000');
  if (z.screen == 'menu') z = await n.schritt('click 36 136', 'click 36 162', 'until game 10000');
  for (let zuege = 0; z.screen == 'game' || z.screen == 'busy'; ++zuege) {
    assert.ok(zuege < 400, 'the game does not end');
    let antwort, seitens, messbar = false;
    if (z.screen == 'busy') {
      antwort = n.schritt('until game|end 20000');
      seitens = [];
    } else if (z.dran == 0) {
      const stein = waehlen(steine(z));
      antwort = n.schritt(`click ${stein[0]} ${stein[1]}`);
      seitens = danach(z, stein);
    } else {
      if (neuLaden !== null && zuege >= neuLaden) {
        neuLaden = null;
        await seite.reload();
      }
      antwort = n.schritt('wait 20');
      seitens = steine(z);
      messbar = true;
    }
    const stein = seitens.length ? waehlen(seitens) : null;
    let geklickt = null;
    for (let i = 0; !(z = await Promise.race([antwort, warten(700).then(() => null)])); ++i) {
      assert.ok(i < 60, 'the native side does not go on: ' + n.fehler);
      if (!stein) continue;
      await klicken(seite, stein);
      geklickt = performance.now();
    }
    // The page's pick, from its click to the native side's game, which waited for it.
    if (messbar && geklickt !== null) zeiten.push(performance.now() - geklickt);
  }
  return z;
}

// A generator of numbers in 0..1 from a seed (mulberry32).
function zufallszahlen(saat) {
  return () => {
    saat = (saat + 0x6d2b79f5) | 0;
    let t = Math.imul(saat ^ (saat >>> 15), 1 | saat);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

module.exports = { nativStarten, ganzeSpielen, pruefungen, klicken, schirmAbwarten, zufallszahlen, warten };
