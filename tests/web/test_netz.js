// A game of two between the page and the native program, through a
// mosquitto of the test's own (the native side over TCP, the page over
// WebSockets): the native program makes the room and picks from a script
// it is fed step by step, the page joins by its address and picks by real
// clicks where the native state says the page's turn is. Both recordings'
// checks must be the same, and the page's must replay natively; so too
// when the page is reloaded in the middle of the game. A room made in the
// page, as its "Play a friend" makes one. And what the page says of a
// broker it cannot use.
// Run by scripts/web.sh test, with ZELMOR_WEB_BUILD and ZELMOR_NATIV set.
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { after, before, describe, test } = require('node:test');
const s = require('./seite.js');
const { brokerStarten, freierPort } = require('./broker.js');
const { nativStarten, ganzeSpielen, pruefungen, klicken, schirmAbwarten, zufallszahlen, warten } = require('./netzpartie.js');

const programm = path.join(process.env.ZELMOR_NATIV, 'zelmor');
const daten = path.join(process.env.ZELMOR_NATIV, 'data');
const u = s.umgebung('zelmor-netz');
let broker;
before(async () => { broker = await brokerStarten(); });
after(async () => { await broker.stoppen(); });

// A whole game between the native program and the page; neuLaden: the
// page is reloaded on its turn once that many picks are made. Both
// recordings' checks must be the same after every pick, and the page's
// (of its last load, which replayed the room's picks) must replay natively.
async function partie(name, saat, neuLaden) {
  const nativAufnahme = path.join(u.proben, name + '-nativ.rec');
  const n = nativStarten(programm, daten, broker.url, 'new', nativAufnahme);
  assert.strictEqual(await n.naechste(), null);
  const lauf = await s.oeffnen(u.browser, `${u.server.url}/?nosound&record&net=${broker.wsUrl}&room=${n.code}`);
  const seite = lauf.seite;
  const ende = await ganzeSpielen(n, seite, zufallszahlen(saat), [], neuLaden);
  assert.strictEqual(ende.screen, 'end');
  n.kind.stdin.end('quit\n');
  assert.strictEqual(await n.ende, 0, n.fehler);

  // The page through its result to the menu, and out.
  const geladen = seite.waitForEvent('download', { timeout: 120000 });
  for (let i = 0; i < 30 && await seite.evaluate(() => window.zelmor.gezeigt) != 'menu'; ++i) {
    await klicken(seite, [5, 5]);
    await warten(500);
  }
  await klicken(seite, [187, 175]);
  await schirmAbwarten(seite, ['dialog'], 10000);
  await klicken(seite, [170, 133]);
  await schirmAbwarten(seite, ['farewell'], 10000);
  for (let i = 0; i < 20 && lauf.code === null; ++i) {
    await klicken(seite, [5, 5]);
    await warten(500);
  }
  assert.strictEqual(await s.endeAbwarten(lauf, 30000), 0, lauf.zeilen.join('\n'));
  const seitenAufnahme = path.join(u.proben, name + '-seite.rec');
  await (await geladen).saveAs(seitenAufnahme);

  const hier = pruefungen(fs.readFileSync(seitenAufnahme, 'utf8')), dort = pruefungen(fs.readFileSync(nativAufnahme, 'utf8'));
  assert.ok(dort.length > 10, `only ${dort.length} checks`);
  assert.deepStrictEqual(hier, dort);
  const wieder = spawnSync(programm, ['--headless', '--data', daten, '--replay', seitenAufnahme], { encoding: 'utf8', timeout: 120000 });
  assert.strictEqual(wieder.status, 0, wieder.stderr);
  assert.deepStrictEqual(lauf.fehler, []);
  await lauf.kontext.close();
  return n.fehler;
}

describe('a game over the network in the page', { concurrency: true }, () => {
  test('a whole game against the native program: the same checks on both sides, and the page\'s recording replays natively', async () => {
    await partie('ganz', 5);
  });

  test('a page reloaded in the middle of a game takes its kept seat again, catches up and plays on', async () => {
    const fehler = await partie('neu', 6, 8);
    // The other side saw the page go and come back.
    assert.match(fehler, /Der andere Spieler ist zurück|The other player is back/, fehler);
  });

  test('a room made in the page: the link to pass on names it, and the friend who opens it plays', async () => {
    const lauf = await s.oeffnen(u.browser, `${u.server.url}/?nosound&net=${broker.wsUrl}&room=new`);
    const seite = lauf.seite;
    await seite.waitForSelector('#raum', { state: 'visible', timeout: 60000 });
    const link = new URL(await seite.inputValue('#raumlink'));
    const code = link.searchParams.get('room');
    assert.match(code, /^[0-9A-Z]{4}(-[0-9A-Z]{4}){3}$/);
    assert.strictEqual(link.searchParams.get('net'), broker.wsUrl);
    assert.strictEqual(await seite.evaluate(() => [...document.querySelectorAll('#raumcode span')].map((e) => e.textContent).join('-')), code);
    // A reload comes back into the same room.
    assert.strictEqual(new URL(seite.url()).searchParams.get('room'), code);

    const n = nativStarten(programm, daten, broker.url, code, path.join(u.proben, 'freund-nativ.rec'));
    let z = await n.schritt('until intro|menu|game 60000');
    if (z.screen == 'intro') z = await n.schritt('key esc', 'until menu|game 60000');
    // The page's player chooses in the menu and starts; the friend's game follows.
    await schirmAbwarten(seite, ['intro', 'menu'], 60000);
    if (await seite.evaluate(() => window.zelmor.gezeigt) == 'intro') await seite.keyboard.press('Escape');
    await schirmAbwarten(seite, ['menu'], 60000);
    await klicken(seite, [36, 162]);
    await schirmAbwarten(seite, ['game'], 60000);
    z = await n.schritt('until game 60000');
    assert.strictEqual(z.screen, 'game');
    await seite.waitForSelector('#raum', { state: 'hidden' });
    n.kind.kill();
    await n.ende;
    await lauf.kontext.close();
  });

  test('a broker address the page cannot use is one sentence on the page', async () => {
    const frei = await freierPort();
    const faelle = [
      ['mqtt://127.0.0.1:1883', /^zelmor: --net mqtt:\/\/127\.0\.0\.1:1883: the broker's address must be ws:\/\/HOST\[:PORT\]\[\/PATH\] or wss:\/\/HOST\[:PORT\]\[\/PATH\]$/],
      ['ws://spieler:geheim@127.0.0.1:1', /^zelmor: --net ws:\/\/spieler:geheim@127\.0\.0\.1:1: the page takes no user or password for the broker$/],
      [`ws://127.0.0.1:${frei}`, new RegExp(`^zelmor: cannot reach the broker at ws://127\\.0\\.0\\.1:${frei} within 10 s: the broker at 127\\.0\\.0\\.1:${frei} cannot be reached: .+$`)],
    ];
    await Promise.all(faelle.map(async ([url, satz]) => {
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?nosound&net=${encodeURIComponent(url)}&room=new`);
      assert.strictEqual(await s.endeAbwarten(lauf, 60000), 2, url + ': ' + lauf.zeilen.join('\n'));
      const zeilen = (await lauf.seite.textContent('#fehler')).split('\n').filter((z) => z);
      assert.strictEqual(zeilen.length, 1, url + ': ' + zeilen.join(' | '));
      assert.match(zeilen[0], satz);
      await lauf.kontext.close();
    }));
  });
});
