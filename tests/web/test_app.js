// The page as an app: served compressed by the project's server; in
// Debian's Chromium installable by Chromium's own check; after one visit the whole scripted session plays from the
// service worker's cache with the server gone (the native state lines,
// the music's worklet loaded); a new build on the server is offered and,
// taken, serves its own files only, while a server holding files of two
// builds is refused whole.
// Run by scripts/web.sh test: node --test tests/web/test_app.js, with
// ZELMOR_WEB_BUILD (the page) and ZELMOR_NATIV (a native build) set.
'use strict';
const assert = require('assert');
const { spawn, spawnSync } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');
const { describe, test } = require('node:test');
const { chromium } = require('playwright-core');
const s = require('./seite.js');
const zlib = require('zlib');
const { partieSchreiben } = require('./partie.js');

const bau = process.env.ZELMOR_WEB_BUILD;
const programm = path.join(process.env.ZELMOR_NATIV, 'zelmor');
const daten = path.join(process.env.ZELMOR_NATIV, 'data');
const hier = path.resolve(__dirname, '../..');
const u = s.umgebung('zelmor-app');
const proben = u.proben;
const ohneZeit = s.ohneZeit;
// The service worker of the page's context active.
const bereit = (seite) => seite.evaluate(() => navigator.serviceWorker.ready.then(() => true));

// The built page's files (no folders) copied into a folder of the samples.
function kopie(name) {
  const ziel = path.join(proben, name);
  fs.mkdirSync(ziel);
  for (const n of fs.readdirSync(bau)) {
    if (fs.statSync(path.join(bau, n)).isFile()) fs.copyFileSync(path.join(bau, n), path.join(ziel, n));
  }
  return ziel;
}
// The cache's name that a build's service worker names.
const cachename = (ordner) => /"name":"(zelmor-[0-9a-f]+)"/.exec(fs.readFileSync(path.join(ordner, 'offline.js'), 'utf8'))[1];

// In the page: a new service worker looked for on the server, and how its
// install ended (installed, redundant), or 'none' without one.
const nachsehen = (seite) => seite.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => new Promise((fertig) => {
  r.addEventListener('updatefound', () => {
    const w = r.installing;
    w.addEventListener('statechange', () => { if (w.state == 'installed' || w.state == 'redundant') fertig(w.state); });
  }, { once: true });
  r.update().then(() => { if (!r.installing) fertig('none'); }, () => fertig('none'));
  // A net only: what the worker came to by then, rather than a test that hangs.
  setTimeout(() => fertig('still ' + (r.installing ? r.installing.state : 'nothing') + ' after 60 s'), 60000);
})));

// A free port of 127.0.0.1.
const freierPort = () => new Promise((fertig) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const p = probe.address().port;
    probe.close(() => fertig(p));
  });
});
// A file from the server: its status, headers and body as sent.
const holen = (url, kopf) => new Promise((fertig, fehler) => http.get(url, { headers: kopf }, (a) => {
  const teile = [];
  a.on('data', (d) => teile.push(d));
  a.on('end', () => fertig({ status: a.statusCode, kopf: a.headers, daten: Buffer.concat(teile) }));
}).on('error', fehler));

test('scripts/web.sh serve sends gzip where it is taken, the right types, and names a busy port', async () => {
  const port = await freierPort();
  const server = spawn(path.join(hier, 'scripts/web.sh'), ['serve', String(port)],
                       { env: { ...process.env, ZELMOR_WEB_BUILD: bau }, stdio: ['ignore', 'pipe', 'pipe'] });
  try {
    await new Promise((f) => server.stdout.once('data', f));
    const url = `http://127.0.0.1:${port}`;
    const wasm = fs.readFileSync(path.join(bau, 'zelmor.wasm'));
    const gepackt = await holen(url + '/zelmor.wasm', { 'Accept-Encoding': 'gzip, deflate' });
    assert.deepStrictEqual([gepackt.status, gepackt.kopf['content-type'], gepackt.kopf['content-encoding']],
                           [200, 'application/wasm', 'gzip']);
    assert.ok(gepackt.daten.length < wasm.length / 2);
    assert.ok(zlib.gunzipSync(gepackt.daten).equals(wasm));
    for (const kopf of [{}, { 'Accept-Encoding': 'gzip;q=0' }]) {
      const roh = await holen(url + '/zelmor.wasm', kopf);
      assert.strictEqual(roh.kopf['content-encoding'], undefined, JSON.stringify(kopf));
      assert.ok(roh.daten.equals(wasm));
    }
    const seite = await holen(url + '/?seed=3', { 'Accept-Encoding': 'gzip' });
    assert.ok(zlib.gunzipSync(seite.daten).equals(fs.readFileSync(path.join(bau, 'index.html'))));
    for (const [datei, art] of [['zelmor.webmanifest', 'application/manifest+json'], ['offline.js', 'text/javascript']]) {
      assert.strictEqual((await holen(`${url}/${datei}`, {})).kopf['content-type'], art, datei);
    }
    const zweiter = spawnSync(path.join(hier, 'scripts/web.sh'), ['serve', String(port)],
                              { env: { ...process.env, ZELMOR_WEB_BUILD: bau }, encoding: 'utf8' });
    assert.strictEqual(zweiter.status, 1);
    assert.strictEqual(zweiter.stderr, `Port ${port} is busy (another server, perhaps an earlier scripts/web.sh serve): ` +
                                       `stop that one, or serve on another port: scripts/web.sh serve ${port + 1}\n`);
  } finally {
    server.kill();
  }
});

describe('the app', { concurrency: true }, () => {
  test('Chromium finds it installable', async () => {
    // Chromium installs nothing from a private context: a profile of its own.
    const profil = fs.mkdtempSync(path.join(os.tmpdir(), 'zelmor-profil-'));
    const server = await s.dienen({ '/': bau });
    const kontext = await chromium.launchPersistentContext(profil, {
      executablePath: process.env.ZELMOR_CHROMIUM || '/usr/bin/chromium' });
    try {
      const seite = await kontext.newPage();
      await seite.goto(`${server.url}/?nosound`);
      await bereit(seite);
      const cdp = await kontext.newCDPSession(seite);
      assert.deepStrictEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepStrictEqual(manifest.errors, []);
      const m = JSON.parse(manifest.data);
      assert.deepStrictEqual([m.display, m.orientation], ['fullscreen', 'landscape']);
      // The icons are the generator's, of the sizes they say.
      for (const i of m.icons) {
        const png = fs.readFileSync(path.join(bau, i.src));
        assert.strictEqual(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, i.sizes, i.src);
      }
    } finally {
      await kontext.close();
      await server.schliessen();
      fs.rmSync(profil, { recursive: true, force: true });
    }
  });

  test('after one visit the whole session plays with the server gone, music and all', async () => {
    const skript = path.join(proben, 'offline.txt');
    fs.writeFileSync(skript, await partieSchreiben(programm, daten, 3));
    const nativ = spawnSync(programm, ['--headless', '--data', daten, '--seed', '3', '--script', skript], { encoding: 'utf8' });
    assert.strictEqual(nativ.status, 0, nativ.stderr);
    const server = await s.dienen({ '/': bau, '/proben/': proben });
    const adresse = `${server.url}/?seed=3&language=de&script=proben/offline.txt`;
    const erst = await s.oeffnen(u.browser, adresse);
    await bereit(erst.seite);
    await erst.seite.close();
    // Only the test's own script is still served.
    server.nurNoch = ['/proben/'];
    const lauf = await s.oeffnen(u.browser, adresse, { in: erst.kontext });
    let ende = null;
    lauf.seite.on('console', (m) => { if (m.text() == 'zelmor: exit 0') ende = m.type(); });
    await lauf.seite.waitForFunction(() => window.zelmor.gezeigt == 'intro');
    // A click beside the picture, no input of the game's, starts the music.
    await lauf.seite.mouse.click(2, 2);
    await lauf.seite.waitForFunction(() => Module.zelmorTon.gespielt > 0, null, { timeout: 10000 });
    assert.strictEqual(await lauf.seite.evaluate(() => Module.zelmorTon.vorlauf), 150, 'the worklet plays it');
    assert.strictEqual(await s.endeAbwarten(lauf, 240000), 0, lauf.zeilen.join('\n'));
    assert.strictEqual(ende, 'log', 'the normal end is no error');
    const erwartet = ohneZeit(nativ.stdout.split('\n'));
    assert.ok(erwartet.length > 40);
    assert.deepStrictEqual(ohneZeit(lauf.zeilen), erwartet);
    assert.deepStrictEqual(lauf.fehler, []);
    await lauf.kontext.close();
    await server.schliessen();
  });

  test('without service workers, or with them refused, the page plays online and says nothing of it', async () => {
    u.probe('online.txt', 'until intro\nstate\n');
    for (const weg of [
      () => Object.defineProperty(Navigator.prototype, 'serviceWorker', { get: () => undefined }),
      () => { ServiceWorkerContainer.prototype.register = () => Promise.reject(new DOMException('refused', 'SecurityError')); },
    ]) {
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=3&nosound&script=proben/online.txt`, { vorher: weg });
      await s.zeileAbwarten(lauf, /"screen":"intro"/);
      assert.deepStrictEqual([await lauf.seite.textContent('#meldung'), await lauf.seite.isHidden('#neu')], ['', true]);
      assert.deepStrictEqual(lauf.fehler, []);
      await lauf.kontext.close();
    }
  });

  test('a new build is offered, and taken serves its own files only; two builds mixed are refused', async () => {
    const alt = kopie('alt'), neu = kopie('neu'), gemischt = kopie('gemischt');
    const html = path.join(neu, 'index.html');
    fs.writeFileSync(html, fs.readFileSync(html, 'utf8').replace('</body>', '<!-- the next build -->\n</body>'));
    fs.appendFileSync(path.join(neu, 'ton.js'), '// the next build\n');
    const r = spawnSync('node', [path.join(hier, 'scripts/webapp.js'), neu], { encoding: 'utf8' });
    assert.strictEqual(r.status, 0, r.stderr);
    // The next build's service worker beside the old build's files.
    fs.copyFileSync(path.join(neu, 'offline.js'), path.join(gemischt, 'offline.js'));

    const server = await s.dienen({ '/': alt });
    const erst = await s.oeffnen(u.browser, `${server.url}/?nosound`);
    await bereit(erst.seite);
    await erst.seite.close();
    const lauf = await s.oeffnen(u.browser, `${server.url}/?nosound`, { in: erst.kontext });
    const seite = lauf.seite;
    assert.ok(await seite.evaluate(() => navigator.serviceWorker.controller !== null), 'the cache serves the page');
    await seite.evaluate(() => { window.zelmorMarke = 1; });
    const vorraete = () => seite.evaluate(() => caches.keys());

    server.ordner = { '/': gemischt };
    assert.strictEqual(await nachsehen(seite), 'redundant');
    assert.deepStrictEqual(await vorraete(), [cachename(alt)]);
    assert.ok(await seite.isHidden('#neu'));

    server.ordner = { '/': neu };
    assert.strictEqual(await nachsehen(seite), 'installed');
    await seite.waitForSelector('#neu', { state: 'visible' });
    assert.match(await seite.textContent('#neu'), /A new version of the game is ready/);
    // Offered, not forced: the page is the same and goes on.
    assert.strictEqual(await seite.evaluate(() => window.zelmorMarke), 1);
    await Promise.all([seite.waitForEvent('load'), seite.click('#neuladen')]);
    assert.strictEqual(await seite.evaluate(() => window.zelmorMarke), undefined);
    assert.match(await seite.content(), /<!-- the next build -->/);
    // One cache, the new build's, each of its files the new build's own.
    assert.deepStrictEqual(await vorraete(), [cachename(neu)]);
    const gehalten = await seite.evaluate(async (name) => {
      const c = await caches.open(name), aus = {};
      for (const a of await c.keys()) {
        const h = await crypto.subtle.digest('SHA-256', await (await c.match(a)).arrayBuffer());
        aus[new URL(a.url).pathname.slice(1)] = Array.from(new Uint8Array(h), (b) => b.toString(16).padStart(2, '0')).join('');
      }
      return aus;
    }, cachename(neu));
    const sha = (n) => crypto.createHash('sha256').update(fs.readFileSync(path.join(neu, n))).digest('hex');
    assert.ok(Object.keys(gehalten).length > 10, JSON.stringify(gehalten));
    for (const [n, h] of Object.entries(gehalten)) assert.strictEqual(h, sha(n), n);
    assert.deepStrictEqual(lauf.fehler, []);
    await lauf.kontext.close();
    await server.schliessen();
  });
});
