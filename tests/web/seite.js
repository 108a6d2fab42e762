// What the page's tests and measurements share: a static web server on
// 127.0.0.1 for the built page (and a folder of scripts beside it), Debian's
// Chromium driven by playwright-core, and a run of the page that collects
// its console until it says `zelmor: exit N`.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');

const arten = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.txt': 'text/plain',
  '.webmanifest': 'application/manifest+json',
};

// Serves the folders given by their URL prefix ('/' the page); resolves to
// { url, ordner, nurNoch, schliessen }. ordner may be changed meanwhile (a
// new build on the server); while nurNoch lists prefixes, every other
// request finds the server gone (its connection dropped unanswered).
function dienen(ordner) {
  const dienst = { ordner, nurNoch: null };
  const server = http.createServer((anfrage, antwort) => {
    const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
    if (dienst.nurNoch && !dienst.nurNoch.some((p) => pfad.startsWith(p))) return anfrage.socket.destroy();
    const ordner = dienst.ordner;
    const praefix = Object.keys(ordner).sort((a, b) => b.length - a.length).find((p) => pfad.startsWith(p));
    const datei = praefix && path.join(ordner[praefix], path.normalize(pfad.slice(praefix.length)) || '.');
    const ziel = datei && fs.existsSync(datei) && fs.statSync(datei).isDirectory() ? path.join(datei, 'index.html') : datei;
    if (!ziel || !ziel.startsWith(ordner[praefix]) || !fs.existsSync(ziel)) {
      antwort.writeHead(404);
      return antwort.end();
    }
    antwort.writeHead(200, { 'Content-Type': arten[path.extname(ziel)] || 'application/octet-stream',
                             'Cache-Control': 'no-store' });
    fs.createReadStream(ziel).pipe(antwort);
  });
  return new Promise((fertig) => server.listen(0, '127.0.0.1', () => fertig(Object.assign(dienst, {
    url: `http://127.0.0.1:${server.address().port}`,
    schliessen: () => new Promise((f) => {
      server.close(f);
      server.closeAllConnections();
    }),
  }))));
}

function starten(argumente = []) {
  return chromium.launch({ executablePath: process.env.ZELMOR_CHROMIUM || '/usr/bin/chromium', args: argumente });
}

// The page at url in a fresh context (or in optionen.in, a context open
// before): its console lines, its state lines, and the exit code once it
// has said it; vorher runs in the page before its own scripts.
async function oeffnen(browser, url, optionen = {}) {
  const kontext = optionen.in || await browser.newContext({ hasTouch: true, ...optionen.kontext });
  const seite = await kontext.newPage();
  if (optionen.vorher) await seite.addInitScript(optionen.vorher);
  const lauf = { seite, kontext, zeilen: [], zustaende: [], fehler: [], code: null };
  let ende;
  lauf.ende = new Promise((f) => { ende = f; });
  seite.on('console', (m) => {
    const text = m.text();
    lauf.zeilen.push(text);
    if (text.startsWith('{"t":')) lauf.zustaende.push(JSON.parse(text));
    const e = /^zelmor: exit (\d+)$/.exec(text);
    if (e) {
      lauf.code = Number(e[1]);
      ende(lauf.code);
    }
  });
  seite.on('pageerror', (e) => lauf.fehler.push(String(e)));
  await seite.goto(url);
  return lauf;
}

// Waits for the page's end, at most ms; the exit code, or null.
function endeAbwarten(lauf, ms) {
  return Promise.race([lauf.ende, new Promise((f) => setTimeout(() => f(null), ms).unref())]);
}

// Resolves at the first console line that matches.
function zeileAbwarten(lauf, muster, ms = 60000) {
  return new Promise((fertig, fehler) => {
    const da = lauf.zeilen.find((z) => muster.test(z));
    if (da) return fertig(da);
    const uhr = setTimeout(() => fehler(new Error('no console line like ' + muster)), ms).unref();
    lauf.seite.on('console', (m) => {
      if (muster.test(m.text())) {
        clearTimeout(uhr);
        fertig(m.text());
      }
    });
  });
}

// A point of the game's screen (0..319, 0..199) on the page, at the middle
// of that pixel of the canvas.
async function punkt(seite, x, y) {
  const r = await seite.locator('#leinwand').boundingBox();
  return { x: r.x + (x + 0.5) * r.width / 320, y: r.y + (y + 0.5) * r.height / 200 };
}

// The native program headless with the same script and seed.
function nativ(programm, daten, skript, argumente) {
  const { spawnSync } = require('child_process');
  const r = spawnSync(programm, ['--headless', '--data', daten, '--script', skript, ...argumente],
                      { encoding: 'utf8', timeout: 60000 });
  return { code: r.status, zustaende: r.stdout.split('\n').filter((z) => z.startsWith('{"t":')).map((z) => JSON.parse(z)),
           fehler: r.stderr };
}

// Two state lines with the same fields and values, but the machine time.
function gleich(a, b) {
  const ohneZeit = (z) => JSON.stringify({ ...z, t: undefined });
  return ohneZeit(a) == ohneZeit(b);
}

// The state lines among console lines as printed, the machine time aside.
const ohneZeit = (zeilen) => zeilen.filter((z) => z.startsWith('{"t":')).map((z) => z.replace(/^\{"t":\d+,/, '{'));

// What a test file of the page works in: a folder of samples (probe
// writes one and returns its path) and, from its before to its after,
// the built page served with that folder beside it (/proben/) and
// Debian's Chromium.
function umgebung(name) {
  const { after, before } = require('node:test');
  const u = { proben: fs.mkdtempSync(path.join(require('os').tmpdir(), name + '-')), server: null, browser: null };
  u.probe = (datei, text) => {
    fs.writeFileSync(path.join(u.proben, datei), text);
    return path.join(u.proben, datei);
  };
  before(async () => {
    u.server = await dienen({ '/': process.env.ZELMOR_WEB_BUILD, '/proben/': u.proben });
    u.browser = await starten();
  });
  after(async () => {
    await u.browser.close();
    await u.server.schliessen();
    fs.rmSync(u.proben, { recursive: true, force: true });
  });
  return u;
}

// The pixels of a canvas of the page (by its id), and of PNG files (decoded
// by the page's browser), as RGBA bytes.
function leinwandPixel(seite, id) {
  return seite.evaluate((id) => {
    const l = document.getElementById(id);
    return [l.width, l.height, Array.from(l.getContext('2d').getImageData(0, 0, l.width, l.height).data)];
  }, id);
}
function pngPixel(seite, dateien) {
  return seite.evaluate((urls) => Promise.all(urls.map(async (url) => {
    const b = new Image();
    b.src = url;
    await b.decode();
    const c = document.createElement('canvas');
    c.width = b.width;
    c.height = b.height;
    c.getContext('2d').drawImage(b, 0, 0);
    return [b.width, b.height, Array.from(c.getContext('2d').getImageData(0, 0, b.width, b.height).data)];
  })), dateien.map((d) => 'data:image/png;base64,' + fs.readFileSync(d).toString('base64')));
}

module.exports = { dienen, starten, oeffnen, endeAbwarten, zeileAbwarten, punkt, nativ, gleich, ohneZeit, umgebung,
                   leinwandPixel, pngPixel };
