#!/usr/bin/env node
// Measures the web page's goals in headless Chromium (software
// compositing) and prints them as the rows of the README's table, each
// with the machine's busy cores meanwhile: exactness against the native
// headless program, what the project's own server sends (with and without
// the network part), whole games against the native program over a local
// broker (the page's pick to the other side), load times, CPU
// of all the browser's processes less those of the same browser showing
// an empty page (measured after each case, after the same settle time),
// and the music, started by a click: its first note, underruns in minutes
// of menu music, and how soon it plays again after the page stood still;
// the picture's share of a phone's and a tablet's screen; where a
// finger's taps hit on a phone (scripts/webtippen.js); the page offline
// after one visit, and its cache.
// Usage: scripts/web.sh test && scripts/webmessen.js [PART...]  (test installs Chromium, playwright-core)
//   PART: genau groesse netz laden cpu ton stau geraete tippen offline (default all). The rows go to
//   standard output, progress to standard error. ZELMOR_WEB_BUILD names
//   another build folder; ZELMOR_MESS_SEKUNDEN the CPU windows (20),
//   ZELMOR_MESS_RUNDEN how often each CPU case and each stall is measured
//   (3), ZELMOR_TON_MINUTEN the music's run (5), ZELMOR_NETZ_PARTIEN the
//   games between the page and the program (3).
'use strict';
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { spawn, spawnSync } = require('child_process');
const s = require('../tests/web/seite.js');
const { partieSchreiben } = require('../tests/web/partie.js');
const { tippenMessen } = require('./webtippen.js');
const { brokerStarten } = require('../tests/web/broker.js');
const netzpartie = require('../tests/web/netzpartie.js');

const hier = path.resolve(__dirname, '..');
const bau = process.env.ZELMOR_WEB_BUILD || path.join(hier, 'build-web');
const nativ = path.join(bau, 'native');
const sekunden = Number(process.env.ZELMOR_MESS_SEKUNDEN || 20);
const runden = Number(process.env.ZELMOR_MESS_RUNDEN || 3);
const tonMinuten = Number(process.env.ZELMOR_TON_MINUTEN || 5);
const netzPartien = Number(process.env.ZELMOR_NETZ_PARTIEN || 3);
const teile = process.argv.slice(2).length ? process.argv.slice(2)
  : ['genau', 'groesse', 'netz', 'laden', 'cpu', 'ton', 'stau', 'geraete', 'tippen', 'offline'];
const proben = fs.mkdtempSync(path.join(os.tmpdir(), 'zelmor-messen-'));
const software = ['--disable-gpu'];
const kerne = os.cpus().length;
// After a page has reached what is measured, and after the empty page has
// loaded, before the window opens: the browser's own start and a page's
// settle.
const ruhe = 5000;

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
// The median and, of several, the range: "12.6% (12.1-13.4%)".
function spanne(werte, stellen, einheit = '') {
  const f = (x) => x.toFixed(stellen);
  const m = f(median(werte)) + einheit;
  return werte.length < 2 ? m : `${m} (${f(Math.min(...werte))}-${f(Math.max(...werte))}${einheit})`;
}
const warten = (ms) => new Promise((f) => setTimeout(f, ms));
const sagen = (text) => process.stderr.write(text + '\n');
const zeile = (...spalten) => console.log(`| ${spalten.join(' | ')} |`);

// The machine's busy and whole time over all cores, in clock ticks.
function maschine() {
  const f = fs.readFileSync('/proc/stat', 'utf8').split('\n')[0].trim().split(/\s+/).slice(1, 9).map(Number);
  const alle = f.reduce((a, b) => a + b, 0);
  return { belegt: alle - f[3] - f[4], alle };  // less idle and iowait
}
const belegt = (a, b) => (kerne * (b.belegt - a.belegt)) / Math.max(1, b.alle - a.alle);
// Busy cores over what fn does.
async function mitLast(fn) {
  const a = maschine();
  const ergebnis = await fn();
  return { ergebnis, kerne: belegt(a, maschine()) };
}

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
// The browser just started: this process's newest child of that name
// (playwright starts it).
const browserWurzel = () => prozesse().filter((p) => p.eltern == process.pid && /chrom/.test(p.zeile)).pop().pid;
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
// CPU times so far: all processes, the pages' main threads, their audio
// worklets' threads, the audio service.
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
// Shares of one core over ms, and the machine's busy cores meanwhile.
async function fenster(wurzel, ms) {
  const a = stand(wurzel), m = maschine();
  await warten(ms);
  const b = stand(wurzel), d = b.zeit - a.zeit, pro = (k) => (100 * (b[k] - a[k])) / d;
  return { alle: pro('alle'), haupt: pro('haupt'), worklet: pro('worklet'), audio: pro('audio'), kerne: belegt(m, maschine()) };
}

const zumMenu = 'until intro\nwait 13000\nclick 5 5\nwait 2500\nclick 5 5\nuntil menu 5000\nstate\n';
const faelle = [
  { was: 'the menu cycling its colours, no sound', ziel: '<= 5%', adresse: '/?seed=3&nosound', skript: zumMenu, schirm: 'menu' },
  { was: 'the menu cycling its colours, music playing (started by a click)', ziel: '<= 8%', adresse: '/?seed=3',
    skript: zumMenu, schirm: 'menu', musik: true },
  { was: 'a game waiting for a click, no sound', ziel: '<= 1%', adresse: '/?seed=3&nosound',
    skript: zumMenu + 'click 36 136\nclick 36 162\nuntil game 5000\nstate\n', schirm: 'game' },
];
const tonStand = (lauf) => lauf.seite.evaluate(() => ({ ...Module.zelmorTon }));

// The page at a case's screen, its music started, where asked, by a click
// on a spot of the menu that is no box.
async function imZustand(browser, server, fall) {
  fs.writeFileSync(path.join(proben, 'messen.txt'), fall.skript);
  const lauf = await s.oeffnen(browser, `${server.url}${fall.adresse}&script=proben/messen.txt`);
  await s.zeileAbwarten(lauf, new RegExp(`"screen":"${fall.schirm}"`), 120000);
  if (fall.musik) {
    const p = await s.punkt(lauf.seite, 160, 100);
    await lauf.seite.mouse.click(p.x, p.y);
    await lauf.seite.waitForFunction(() => Module.zelmorTon.gespielt > 0, null, { timeout: 10000 });
  }
  return lauf;
}

// One run of a case in a fresh browser: its window, then the same
// browser's with an empty page instead, each after the same settle time.
async function cpuFall(fall, ms) {
  const browser = await s.starten(software);
  const wurzel = browserWurzel();
  const server = await s.dienen({ '/': bau, '/proben/': proben });
  const lauf = await imZustand(browser, server, fall);
  await warten(ruhe);
  const seite = await fenster(wurzel, ms);
  await lauf.kontext.close();
  await (await (await browser.newContext()).newPage()).goto('about:blank');
  await warten(ruhe);
  const leer = await fenster(wurzel, ms);
  await browser.close();
  await server.schliessen();
  return { seite, leer };
}

const freierPort = () => new Promise((fertig) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const p = probe.address().port;
    probe.close(() => fertig(p));
  });
});

// The project's own server (scripts/web.sh serve) on a free port, reached
// through a proxy that counts the bytes it sends (gesendet()): the page's
// own requests and its service worker's alike.
async function eigenerServer() {
  const port = await freierPort();
  const kind = spawn(path.join(hier, 'scripts/web.sh'), ['serve', String(port)], { stdio: 'ignore',
    env: { ...process.env, ZELMOR_WEB_BUILD: bau } });
  for (;;) {
    const da = await new Promise((f) => net.connect(port, '127.0.0.1').on('connect', function () { this.end(); f(true); })
      .on('error', () => f(false)));
    if (da) break;
    if (kind.exitCode !== null) throw new Error('scripts/web.sh serve ended');
    await warten(100);
  }
  let bytes = 0;
  const vermittler = net.createServer((hin) => {
    const her = net.connect(port, '127.0.0.1');
    her.on('data', (d) => { bytes += d.length; });
    hin.pipe(her).pipe(hin);
    hin.on('error', () => her.destroy());
    her.on('error', () => hin.destroy());
  });
  await new Promise((f) => vermittler.listen(0, '127.0.0.1', f));
  return { url: `http://127.0.0.1:${vermittler.address().port}`, gesendet: () => bytes,
           schliessen: () => { vermittler.close(); kind.kill(); } };
}

// From navigation to the first text screen, in ms, of a page opened in
// the context.
// What the project's own server sends for a first visit of the page at
// adresse, until the page shows its text screen and its service worker
// has taken the build: all of it, and the page's own requests by file. A
// page over the network shows its first picture only once the other side
// is there: it counts from its program running.
async function ersterBesuch(adresse) {
  const server = await eigenerServer();
  const browser = await s.starten(software);
  const kontext = await browser.newContext();
  const seite = await kontext.newPage();
  const cdp = await kontext.newCDPSession(seite);
  const dateien = new Map(), gepackt = new Set();
  cdp.on('Network.responseReceived', (e) => {
    dateien.set(e.requestId, { name: new URL(e.response.url).pathname.slice(1) || 'index.html', bytes: 0 });
    const kodiert = Object.entries(e.response.headers).find(([k]) => k.toLowerCase() == 'content-encoding');
    if (kodiert && kodiert[1] != 'identity') gepackt.add(kodiert[1]);
  });
  cdp.on('Network.loadingFinished', (e) => {
    if (dateien.has(e.requestId)) dateien.get(e.requestId).bytes = e.encodedDataLength;
  });
  await cdp.send('Network.enable');
  const { kerne } = await mitLast(async () => {
    await seite.goto(server.url + adresse);
    await seite.waitForFunction(() => performance.getEntriesByName('zelmor-text').length > 0 ||
      (new URLSearchParams(location.search).has('net') && window.zelmor.laeuft), null, { timeout: 60000 });
    // The service worker takes the build's files for offline play.
    await seite.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await seite.waitForLoadState('networkidle');
    await warten(1000);
  });
  const alles = server.gesendet();
  await browser.close();
  server.schliessen();
  const liste = [...dateien.values()];
  return { alles, summe: liste.reduce((a, d) => a + d.bytes, 0), liste, gepackt, kerne };
}

async function bisText(kontext, url) {
  const seite = await kontext.newPage();
  await seite.goto(url);
  const t = await seite.waitForFunction(() => {
    const e = performance.getEntriesByName('zelmor-text')[0];
    return e && e.startTime;
  }, null, { timeout: 30000 }).then((h) => h.jsonValue());
  await seite.close();
  return t;
}

const messungen = {
  async genau() {
    const programm = path.join(nativ, 'zelmor');
    if (!fs.existsSync(programm)) spawnSync('cmake', ['--build', nativ, '--target', 'zelmor'], { stdio: 'inherit' });
    const skript = path.join(proben, 'partie.txt');
    fs.writeFileSync(skript, await partieSchreiben(programm, path.join(nativ, 'data'), 3));
    const laeufe = [];
    for (const mitTon of [false, true]) {
      const argumente = ['--seed', '3', ...(mitTon ? [] : ['--nosound'])];
      const n = s.nativ(programm, path.join(nativ, 'data'), skript, argumente);
      // A click would be the game's input: the music starts without one.
      const browser = await s.starten([...software, '--autoplay-policy=no-user-gesture-required']);
      const server = await s.dienen({ '/': bau, '/proben/': proben });
      const beginn = Date.now();
      const { ergebnis: lauf, kerne } = await mitLast(async () => {
        const l = await s.oeffnen(browser, `${server.url}/?seed=3${mitTon ? '' : '&nosound'}&script=proben/partie.txt`);
        l.code = await s.endeAbwarten(l, 300000);
        return l;
      });
      const paare = n.zustaende.map((z, i) => [z, lauf.zustaende[i]]);
      const anders = paare.filter(([a, b]) => !b || !s.gleich(a, b)).map(([a, b]) =>
        Object.keys(a).filter((k) => k != 't' && (!b || JSON.stringify(a[k]) != JSON.stringify(b[k]))));
      laeufe.push({ n: n.zustaende.length, seite: lauf.zustaende.length, code: lauf.code, nativCode: n.code,
                    gleich: paare.length - anders.length, zeitGleich: paare.filter(([a, b]) => b && a.t == b.t).length,
                    felder: [...new Set(anders.flat())], dauer: (Date.now() - beginn) / 1000, kerne });
      await browser.close();
      await server.schliessen();
    }
    const text = laeufe.map((l) => (l.gleich == l.n && l.seite == l.n && l.code == l.nativCode
      ? `all ${l.n} the same${l.zeitGleich == l.n ? ', the time included' : ` (${l.zeitGleich} with the same time)`}`
      : `${l.gleich} of ${l.n} the same, the page printed ${l.seite}, exit ${l.code} against ${l.nativCode}` +
        (l.felder.length ? `, differing: ${l.felder.join(', ')}` : '')));
    const dauer = `(${laeufe[0].dauer.toFixed(0)} and ${laeufe[1].dauer.toFixed(0)} s)`;
    zeile('a whole scripted session (the intro, the menu\'s settings, a full game against the strong computer, ' +
      'a two-player game, the same board again and aborted, quit) against the native headless program, same seed and script',
    'the same lines but the time', text[0] == text[1] ? `${text[0]}, with \`nosound\` and with music ${dauer}`
      : `with \`nosound\`: ${text[0]}; with music: ${text[1]} ${dauer}`, spanne(laeufe.map((l) => l.kerne), 1));
  },

  async groesse() {
    const mib = (b) => (b / 1048576).toFixed(2) + ' MiB', kib = (b) => (b / 1024).toFixed(0) + ' KiB';
    const besuch = (b) => `${mib(b.alles)} in all, ${mib(b.summe)} for the page's own requests, ` +
      `${b.gepackt.size ? [...b.gepackt].join(', ') + '-compressed' : 'uncompressed'} ` +
      `(${b.liste.sort((x, y) => y.bytes - x.bytes).map((d) => `${d.name} ${d.bytes < 1048576 ? kib(d.bytes) : mib(d.bytes)}`).join(', ')})`;
    const ohne = await ersterBesuch('/?seed=1');
    zeile('download: what `scripts/web.sh serve` sends for a first visit (all files, headers included; the ' +
      'service worker\'s requests for the offline cache, which the server answers "not modified", beside them)', '<= 1 MB',
      besuch(ohne), ohne.kerne.toFixed(1));
    const broker = await brokerStarten();
    const mit = await ersterBesuch(`/?net=${broker.wsUrl}&room=new`);
    await broker.stoppen();
    zeile('the same for a page that plays over the network (`?net=ws://...&room=new`, a local broker)', '<= 1 MB',
      besuch(mit), mit.kerne.toFixed(1));
    let gz = 0;
    const teil = [];
    for (const datei of ['zelmor.wasm', 'zelmor.js', 'zelmor.data']) {
      const n = zlib.gzipSync(fs.readFileSync(path.join(bau, datei)), { level: 9 }).length;
      gz += n;
      teil.push(kib(n));
    }
    zeile('the same `.wasm` + `.js` + `.data` gzip-compressed, as a compressing server sends them', '<= 1 MB',
      `${kib(gz)} (${teil.join(' + ')})`, '-');
  },

  // Whole games between the page and the native program through a local
  // mosquitto (the page over WebSockets, the program over TCP), as
  // tests/web/test_netz.js plays them: the page's picks from the click to
  // the native game, which waits for them, and whether the checks agree.
  async netz() {
    const broker = await brokerStarten();
    const browser = await s.starten(software);
    const server = await s.dienen({ '/': bau });
    const zeiten = [], gleich = [];
    for (let i = 0; i < netzPartien; ++i) {
      const aufnahme = path.join(proben, `netz-${i}.rec`);
      const n = netzpartie.nativStarten(path.join(nativ, 'zelmor'), path.join(nativ, 'data'), broker.url, 'new', aufnahme);
      await n.naechste();
      const lauf = await s.oeffnen(browser, `${server.url}/?nosound&record&net=${broker.wsUrl}&room=${n.code}`);
      const ende = await netzpartie.ganzeSpielen(n, lauf.seite, netzpartie.zufallszahlen(i + 1), zeiten);
      // The page's last check is written once its end has come to rest.
      await netzpartie.schirmAbwarten(lauf.seite, ['end'], 20000);
      await warten(1000);
      const seitenPruefungen = await lauf.seite.evaluate(() => {
        const name = Module.FS.readdir('/aufnahme').find((d) => d.startsWith('.zelmor-recording.txt.'));
        return new TextDecoder().decode(Module.FS.readFile('/aufnahme/' + name));
      }).then(netzpartie.pruefungen);
      n.kind.stdin.end('quit\n');
      await n.ende;
      const nativPruefungen = netzpartie.pruefungen(fs.readFileSync(aufnahme, 'utf8'));
      gleich.push(ende.screen == 'end' && JSON.stringify(seitenPruefungen) == JSON.stringify(nativPruefungen));
      sagen(`netz: game ${i + 1} of ${netzPartien}, ${nativPruefungen.length} checks, ${gleich.at(-1) ? 'the same' : 'NOT the same'}`);
      await lauf.kontext.close();
    }
    await browser.close();
    await server.schliessen();
    await broker.stoppen();
    zeiten.sort((a, b) => a - b);
    zeile('a page\'s pick, from its click (Playwright) to the native program\'s game, over WebSockets on loopback ' +
      `(${zeiten.length} picks of ${gleich.length} whole games)`, '-',
      `median ${zeiten[zeiten.length >> 1].toFixed(0)} ms, 90% ${zeiten[Math.floor(zeiten.length * 0.9)].toFixed(0)} ms, ` +
      `worst ${zeiten[zeiten.length - 1].toFixed(0)} ms; the checks the same in ${gleich.filter((g) => g).length} of ${gleich.length}`, '-');
  },

  async laden() {
    const browser = await s.starten(software);
    const server = await s.dienen({ '/': bau });
    const text = [], grafik = [], eigen = [];
    const { kerne } = await mitLast(async () => {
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
    });
    await browser.close();
    await server.schliessen();
    zeile('from navigation to the text screen (median of 5 fresh contexts)', '<= 500 ms', spanne(text, 0, ' ms'), kerne.toFixed(1));
    zeile('to the first graphics picture, less the game\'s own pauses before it', '<= 300 ms',
      `${spanne(eigen, 0, ' ms')}; with them ${spanne(grafik, 0, ' ms')}`, kerne.toFixed(1));
  },

  async cpu() {
    const ms = sekunden * 1000, ergebnisse = faelle.map(() => []);
    for (let r = 0; r < runden; ++r) {
      for (const [i, fall] of faelle.entries()) {
        sagen(`cpu: ${fall.was}, run ${r + 1} of ${runden}`);
        ergebnisse[i].push(await cpuFall(fall, ms));
      }
    }
    for (const [i, fall] of faelle.entries()) {
      const e = ergebnisse[i], p = (f) => spanne(e.map(f), 1, '%');
      const teilweise = [`main thread ${p((x) => x.seite.haupt)}`];
      if (fall.musik) teilweise.push(`worklet ${p((x) => x.seite.worklet)}`, `audio service ${p((x) => x.seite.audio)}`);
      teilweise.push(`the empty page ${p((x) => x.leer.alle)}`);
      zeile(fall.was, fall.ziel, `${p((x) => x.seite.alle - x.leer.alle)}, ${e.length} run${e.length == 1 ? "" : "s"}; ${teilweise.join(', ')}`,
        `${spanne(e.map((x) => x.seite.kerne), 1)}; empty page ${spanne(e.map((x) => x.leer.kerne), 1)}`);
    }
  },

  async ton() {
    // The first note after the click that starts the sound (5 fresh contexts).
    const browser = await s.starten(software);
    const server = await s.dienen({ '/': bau, '/proben/': proben });
    fs.writeFileSync(path.join(proben, 'intro.txt'), 'until intro\nstate\n');
    const erste = [];
    const { kerne } = await mitLast(async () => {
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
    });
    zeile('the first note after the click that starts the sound (the sample leaving the output, by the context\'s ' +
      'output timestamps; median of 5)', '<= 100 ms', spanne(erste, 0, ' ms'), kerne.toFixed(1));
    // Underruns while the menu plays its music.
    sagen(`ton: ${tonMinuten} minutes of menu music`);
    const wurzel = browserWurzel();
    const lauf = await imZustand(browser, server, faelle[1]);
    const vorher = await tonStand(lauf);
    const f = await fenster(wurzel, tonMinuten * 60000);
    const nachher = await tonStand(lauf);
    const unter = nachher.unterlaeufe - vorher.unterlaeufe;
    zeile(`underruns in ${tonMinuten} minutes of menu music, started by a click (the worklet's count)`, 'none',
      `${unter ? unter : 'none'}, ${((nachher.gespielt - vorher.gespielt) / 44100).toFixed(0)} of ${tonMinuten * 60} s ` +
      `played, rendered ${nachher.vorlauf.toFixed(0)} ms ahead at the end (${vorher.unterlaeufe} underruns before, ` +
      `as the sound started); all processes ${f.alle.toFixed(1)}% meanwhile`, f.kerne.toFixed(1));
    await browser.close();
    await server.schliessen();
  },

  // The picture's place on a phone held sideways and a tablet held
  // upright, touch screens both, while a game is played.
  async geraete() {
    const browser = await s.starten(software);
    const server = await s.dienen({ '/': bau, '/proben/': proben });
    fs.writeFileSync(path.join(proben, 'geraet.txt'), faelle[2].skript);
    for (const [b, h, was, ziel, anteil] of [
      [844, 390, 'a landscape phone (844 x 390 CSS pixels, touch): the picture\'s height while a game is played',
        '>= 95% of the screen\'s height', (r) => r.height / 390],
      [810, 1080, 'a portrait tablet (810 x 1080, touch): the picture\'s width while a game is played',
        'the full width', (r) => r.width / 810]]) {
      const lauf = await s.oeffnen(browser, `${server.url}/?seed=3&nosound&script=proben/geraet.txt`,
                                   { kontext: { viewport: { width: b, height: h }, isMobile: true, hasTouch: true } });
      await s.zeileAbwarten(lauf, /"screen":"game"/, 120000);
      const r = await lauf.seite.locator('#leinwand').boundingBox();
      const leiste = await lauf.seite.evaluate(() => document.body.dataset.leiste);
      zeile(was, ziel, `${(100 * anteil(r)).toFixed(1)}% (${r.width.toFixed(0)} x ${r.height.toFixed(0)}; the controls ` +
        `${leiste == 'seite' ? 'beside it' : leiste == 'unten' ? 'under it, in the room left' : 'over it'}, hidden while the game is played)`, '-');
      await lauf.kontext.close();
    }
    await browser.close();
    await server.schliessen();
  },

  // Taps on a phone upright and sideways, in both editions.
  async tippen() {
    const { ergebnis, kerne } = await mitLast(() => tippenMessen(bau, proben, software));
    for (const e of ergebnis) {
      for (const f of e.fehl) sagen(`tippen: ${e.b} x ${e.h} ${e.sprache}: missed ${f}`);
      zeile(`taps on a phone of ${e.b} x ${e.h} CSS pixels (${e.massstab}), ${e.sprache == 'de' ? 'German' : 'English'}: ` +
        'all over every menu row (box and label) / on and within 6 CSS pixels around a question\'s buttons',
      'every tap hits', `${e.zeilenTreffer} of ${e.zeilen} / ${e.knoepfeTreffer} of ${e.knoepfe}` +
        (e.fehl.length ? `; missed: ${e.fehl.join('; ')}` : ''), kerne.toFixed(1));
    }
  },

  // Navigation to the text screen in one context, five times online, then
  // five times with the server gone; the offline cache's size.
  async offline() {
    const browser = await s.starten(software);
    const server = await s.dienen({ '/': bau });
    const kontext = await browser.newContext();
    const url = server.url + '/?seed=1&nosound';
    const erst = await kontext.newPage();
    await erst.goto(url);
    await erst.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await erst.close();
    const online = [], offline = [];
    let groesse = 0;
    const { kerne } = await mitLast(async () => {
      for (let i = 0; i < 5; ++i) online.push(await bisText(kontext, url));
      server.nurNoch = [];
      for (let i = 0; i < 5; ++i) offline.push(await bisText(kontext, url));
      const seite = await kontext.newPage();
      await seite.goto(url);
      groesse = await seite.evaluate(async () => {
        let n = 0;
        for (const name of await caches.keys()) {
          const c = await caches.open(name);
          for (const a of await c.keys()) n += (await (await c.match(a)).arrayBuffer()).byteLength;
        }
        return n;
      });
    });
    await browser.close();
    await server.schliessen();
    zeile('from navigation to the text screen after one visit (the same context, median of 5): online / with the ' +
      'server gone, from the service worker\'s cache', '<= 500 ms', `${spanne(online, 0, ' ms')} / ${spanne(offline, 0, ' ms')}`,
    kerne.toFixed(1));
    zeile('the offline cache (one build\'s files)', '-', `${(groesse / 1048576).toFixed(2)} MiB`, '-');
  },

  // The page's main thread kept busy while the menu music plays: when the
  // music leaves the output again after the stall's end, and underruns in
  // the five seconds after that.
  async stau() {
    const browser = await s.starten(software);
    const server = await s.dienen({ '/': bau, '/proben/': proben });
    const lauf = await imZustand(browser, server, faelle[1]);
    const staus = [300, 600, 2000, 10000], zurueck = staus.map(() => []), danach = staus.map(() => []);
    const { kerne } = await mitLast(async () => {
      for (let r = 0; r < runden; ++r) {
        for (const [i, ms] of staus.entries()) {
          sagen(`stau: ${ms} ms, run ${r + 1} of ${runden}`);
          await warten(2000);
          const ende = await lauf.seite.evaluate((ms) => {
            const ende = performance.now() + ms;
            while (performance.now() < ende);
            return performance.now();
          }, ms);
          const wieder = await lauf.seite.waitForFunction((t) => Module.zelmorTon.wiederTon > t &&
            Module.zelmorTon.wiederTon, ende, { timeout: 10000 }).then((h) => h.jsonValue(), () => null);
          zurueck[i].push(wieder === null ? Infinity : wieder - ende);
          await warten(1000);
          const a = await tonStand(lauf);
          await warten(5000);
          danach[i].push((await tonStand(lauf)).unterlaeufe - a.unterlaeufe);
        }
      }
    });
    await browser.close();
    await server.schliessen();
    zeile(`the menu music after the page's main thread stood still ${staus.map((ms) => ms / 1000).join(' / ')} s ` +
      `(${runden} run${runden == 1 ? "" : "s"} each): from the stall's end to the music leaving the output again; underruns in the 5 s ` +
      'from a second after it', 'within 1 s; none',
    `${zurueck.map((z) => spanne(z, 0)).join(' / ')} ms; ${danach.map((d) => d.reduce((a, b) => a + b, 0)).join(' / ')}`,
    kerne.toFixed(1));
  },
};

(async () => {
  sagen(`${kerne} cores (${os.cpus()[0].model}), load ${os.loadavg().map((l) => l.toFixed(1)).join(' ')}`);
  console.log(`| What | Goal | Measured | Busy cores of ${kerne} meanwhile |`);
  console.log('|---|---|---|---|');
  for (const t of teile) await messungen[t]();
  fs.rmSync(proben, { recursive: true, force: true });
})();
