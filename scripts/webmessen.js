#!/usr/bin/env node
// Measures the web page's goals in headless Chromium (software
// compositing) and prints them: exactness against the native headless
// program, the download's size, load times, CPU of all the browser's
// processes less an empty page's (the menu cycling with and without music,
// a game waiting for a click), underruns in minutes of menu music, and the
// first note after the click that starts the sound.
// Usage: scripts/web.sh && scripts/webmessen.js [PART...]
//   PART: genau groesse laden cpu ton (default all); ZELMOR_WEB_BUILD names
//   another build folder, ZELMOR_MESS_SEKUNDEN the CPU windows (20) and
//   ZELMOR_TON_MINUTEN the music's (5).
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { spawnSync } = require('child_process');
const s = require('../tests/web/seite.js');
const { partieSchreiben } = require('../tests/web/partie.js');

const hier = path.resolve(__dirname, '..');
const bau = process.env.ZELMOR_WEB_BUILD || path.join(hier, 'build-web');
const nativ = path.join(bau, 'native');
const sekunden = Number(process.env.ZELMOR_MESS_SEKUNDEN || 20);
const tonMinuten = Number(process.env.ZELMOR_TON_MINUTEN || 5);
const teile = process.argv.slice(2).length ? process.argv.slice(2) : ['genau', 'groesse', 'laden', 'cpu', 'ton'];
const proben = fs.mkdtempSync(path.join(os.tmpdir(), 'zelmor-messen-'));
const software = ['--disable-gpu'];

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const bereich = (a) => `${Math.min(...a).toFixed(0)}-${Math.max(...a).toFixed(0)}`;
const warten = (ms) => new Promise((f) => setTimeout(f, ms));

// CPU time (s) of a process and all it started, and of the threads named.
function prozesse() {
  const liste = [];
  for (const pid of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      liste.push({ pid: Number(pid), eltern: Number(f[1]), cpu: (Number(f[11]) + Number(f[12])) / 100,
                   zeile: fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' ') });
    } catch (e) { /* gone meanwhile */ }
  }
  return liste;
}
function baum(wurzel) {
  const alle = prozesse(), drin = new Set([wurzel]);
  for (let neu = true; neu;) {
    neu = false;
    for (const p of alle) if (!drin.has(p.pid) && drin.has(p.eltern)) { drin.add(p.pid); neu = true; }
  }
  return alle.filter((p) => drin.has(p.pid));
}
// A process's threads by name; its main thread is 'main'.
function faeden(pid) {
  const aus = {};
  try {
    for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
      const stat = fs.readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
      const name = tid == pid ? 'main' : stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      aus[name] = (aus[name] || 0) + (Number(f[11]) + Number(f[12])) / 100;
    }
  } catch (e) { /* gone */ }
  return aus;
}
// The shares of one core over a window: all processes, the page's main
// thread, its audio worklet's thread, the audio service.
function stand(wurzel) {
  const b = baum(wurzel);
  const renderer = b.filter((p) => p.zeile.includes('--type=renderer'));
  const f = renderer.map((p) => faeden(p.pid));
  const summe = (name) => f.reduce((a, x) => a + Object.entries(x).filter(([n]) => name.test(n)).reduce((c, [, v]) => c + v, 0), 0);
  return {
    alle: b.reduce((a, p) => a + p.cpu, 0),
    haupt: summe(/^main$/),
    worklet: summe(/AudioW/),
    audio: b.filter((p) => p.zeile.includes('audio.mojom.AudioService')).reduce((a, p) => a + p.cpu, 0),
    zeit: Date.now() / 1000,
  };
}
function anteile(a, b) {
  const d = b.zeit - a.zeit, pro = (k) => (100 * (b[k] - a[k])) / d;
  return { alle: pro('alle'), haupt: pro('haupt'), worklet: pro('worklet'), audio: pro('audio') };
}

// A fresh browser with one page at adresse (or an empty one), brought to a
// screen by a script; its CPU over ms.
async function cpuMessen(adresse, skript, ms, argumente = []) {
  const browser = await s.starten([...software, ...argumente]);
  const server = await s.dienen({ '/': bau, '/proben/': proben });
  let lauf;
  if (adresse === null) {
    const seite = await (await browser.newContext()).newPage();
    await seite.goto('about:blank');
  } else {
    if (skript) fs.writeFileSync(path.join(proben, 'messen.txt'), skript);
    lauf = await s.oeffnen(browser, server.url + adresse + (skript ? '&script=proben/messen.txt' : ''));
    if (skript) await s.zeileAbwarten(lauf, /^\{"t":/, 120000);
  }
  await warten(2000);
  // The browser: this process's child (playwright starts it).
  const wurzel = prozesse().filter((p) => p.eltern == process.pid && /chrom/.test(p.zeile)).pop().pid;
  const tonStand = () => lauf && lauf.seite.evaluate(() => Module.zelmorTon && { ...Module.zelmorTon });
  const ton = await tonStand();
  const a = stand(wurzel);
  await warten(ms);
  const ergebnis = anteile(a, stand(wurzel));
  ergebnis.ton = [ton, await tonStand()];
  await browser.close();
  await server.schliessen();
  return ergebnis;
}

const ins_menu = 'until intro\nwait 13000\nclick 5 5\nwait 2500\nclick 5 5\nuntil menu 5000\nstate\n';
const zahl = (x) => x.toFixed(1) + '%';

const messungen = {
  async genau() {
    const programm = path.join(nativ, 'zelmor');
    if (!fs.existsSync(programm)) spawnSync('cmake', ['--build', nativ, '--target', 'zelmor'], { stdio: 'inherit' });
    const skript = path.join(proben, 'partie.txt');
    fs.writeFileSync(skript, await partieSchreiben(programm, path.join(nativ, 'data'), 3));
    for (const mitTon of [false, true]) {
      const argumente = ['--seed', '3', ...(mitTon ? [] : ['--nosound'])];
      const n = s.nativ(programm, path.join(nativ, 'data'), skript, argumente);
      const browser = await s.starten([...software, '--autoplay-policy=no-user-gesture-required']);
      const server = await s.dienen({ '/': bau, '/proben/': proben });
      const beginn = Date.now();
      const lauf = await s.oeffnen(browser, `${server.url}/?seed=3${mitTon ? '' : '&nosound'}&script=proben/partie.txt`);
      const code = await s.endeAbwarten(lauf, 300000);
      const dauer = (Date.now() - beginn) / 1000;
      const paare = n.zustaende.map((z, i) => [z, lauf.zustaende[i]]);
      const gleich = paare.filter(([a, b]) => b && s.gleich(a, b)).length;
      const zeitGleich = paare.filter(([a, b]) => b && a.t == b.t).length;
      const anders = paare.filter(([a, b]) => !b || !s.gleich(a, b)).map(([a, b]) =>
        Object.keys(a).filter((k) => k != 't' && (!b || JSON.stringify(a[k]) != JSON.stringify(b[k]))));
      console.log(`exactness${mitTon ? ', with music' : ', --nosound'}: ${gleich} of ${n.zustaende.length} state lines ` +
        `equal but the time (page ${lauf.zustaende.length}), ${zeitGleich} with the same time; exit ${code} ` +
        `(native ${n.code}); ${dauer.toFixed(0)} s in the page` +
        (anders.length ? `; differing fields: ${[...new Set(anders.flat())].join(', ')}` : ''));
      await browser.close();
      await server.schliessen();
    }
  },

  async groesse() {
    let summe = 0;
    const zeilen = [];
    for (const datei of ['zelmor.wasm', 'zelmor.js', 'zelmor.data', 'index.html', 'ton.js', 'zelmor.png']) {
      const roh = fs.readFileSync(path.join(bau, datei));
      const gz = zlib.gzipSync(roh, { level: 9 }).length;
      if (datei.startsWith('zelmor.') && datei != 'zelmor.png') summe += gz;
      zeilen.push(`${datei} ${(roh.length / 1024).toFixed(0)} KiB, gzip ${(gz / 1024).toFixed(0)} KiB`);
    }
    console.log(`download: .wasm + .js + .data gzip-compressed ${(summe / 1024).toFixed(0)} KiB (${zeilen.join('; ')})`);
  },

  async laden() {
    const browser = await s.starten(software);
    const server = await s.dienen({ '/': bau });
    const text = [], grafik = [], eigen = [];
    for (let i = 0; i < 5; ++i) {
      const kontext = await browser.newContext();
      const seite = await kontext.newPage();
      await seite.goto(server.url + '/?seed=1&nosound');
      const m = await seite.waitForFunction(() => {
        const t = performance.getEntriesByName('zelmor-text')[0], g = performance.getEntriesByName('zelmor-grafik')[0];
        return t && g && [t.startTime, g.startTime, g.detail.gewartet];
      }, null, { timeout: 30000 }).then((h) => h.jsonValue());
      text.push(m[0]);
      grafik.push(m[1]);
      eigen.push(m[1] - m[2]);
      await kontext.close();
    }
    console.log(`load (median of 5 fresh contexts, ms from navigation): text screen ${median(text).toFixed(0)} ` +
      `(${bereich(text)}); first graphics picture ${median(grafik).toFixed(0)} (${bereich(grafik)}), of it the ` +
      `program's own pauses aside ${median(eigen).toFixed(0)} (${bereich(eigen)})`);
    await browser.close();
    await server.schliessen();
  },

  async cpu() {
    const ms = sekunden * 1000;
    const leer = await cpuMessen(null, null, ms);
    console.log(`empty page: all processes ${zahl(leer.alle)}`);
    const faelle = [
      ['the menu cycling, --nosound', '/?seed=3&nosound', ins_menu, []],
      ['the menu cycling, music playing', '/?seed=3', ins_menu, ['--autoplay-policy=no-user-gesture-required']],
      ['a game waiting for a click, --nosound', '/?seed=3&nosound',
       ins_menu + 'click 36 136\nclick 36 162\nuntil game 5000\nstate\n', []],
    ];
    for (const [was, adresse, skript, argumente] of faelle) {
      const m = await cpuMessen(adresse, skript, ms, argumente);
      console.log(`${was}: all processes less the empty page ${zahl(m.alle - leer.alle)} (all ${zahl(m.alle)}); ` +
        `the page's main thread ${zahl(m.haupt)}, the audio worklet ${zahl(m.worklet)}, the audio service ${zahl(m.audio)}`);
    }
  },

  async ton() {
    // The first note after the click that starts the sound (5 fresh contexts).
    const browser = await s.starten(software);
    const server = await s.dienen({ '/': bau, '/proben/': proben });
    fs.writeFileSync(path.join(proben, 'intro.txt'), 'until intro\nstate\n');
    const erste = [];
    for (let i = 0; i < 5; ++i) {
      const lauf = await s.oeffnen(browser, server.url + '/?seed=3&script=proben/intro.txt');
      await s.zeileAbwarten(lauf, /"screen":"intro"/);
      await warten(1000);
      const p = await s.punkt(lauf.seite, 160, 100);
      await lauf.seite.mouse.click(p.x, p.y);
      const t = await lauf.seite.waitForFunction(() => Module.zelmorTon.ersterTon != null &&
        [Module.zelmorTon.ersterTon, Module.zelmorTon.start], null, { timeout: 10000 }).then((h) => h.jsonValue());
      erste.push(t[0] - t[1]);
      await lauf.kontext.close();
    }
    console.log(`first note after the starting click (the sample leaving the output, median of 5): ` +
      `${median(erste).toFixed(0)} ms (${bereich(erste)})`);
    await browser.close();
    await server.schliessen();
    // Underruns while the menu plays its music.
    const m = await cpuMessen('/?seed=3', ins_menu, tonMinuten * 60000, ['--autoplay-policy=no-user-gesture-required']);
    const [vorher, nachher] = m.ton;
    console.log(`${tonMinuten} minutes of menu music: ${nachher.unterlaeufe - vorher.unterlaeufe} underruns ` +
      `(${vorher.unterlaeufe} before them, since the start), rendered ${nachher.vorlauf} ms ahead at the end, ` +
      `${((nachher.gespielt - vorher.gespielt) / 44100).toFixed(0)} s played; ` +
      `CPU meanwhile: all processes ${zahl(m.alle)}, main thread ${zahl(m.haupt)}, worklet ${zahl(m.worklet)}, ` +
      `audio service ${zahl(m.audio)}`);
  },
};

(async () => {
  console.log(`${os.cpus().length} cores (${os.cpus()[0].model}), load ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  for (const t of teile) await messungen[t]();
  fs.rmSync(proben, { recursive: true, force: true });
})();
