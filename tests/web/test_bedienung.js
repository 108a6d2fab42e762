// The page's own side in Debian's Chromium: a bad address option is named
// in the page's words and nothing runs; the language switch restarts the
// game in the other edition, after a question during a game, and is kept;
// the help shows the data set's rules pictures of the edition played; a
// recording outlives a reload; taps with a new touch identifier each (as
// some phones give them) all reach the game, and the page's volume
// buttons act as the port's keys; the picture takes the landscape phone's
// height while the screen is held awake, and square pixels are square.
// Run by scripts/web.sh test: node --test tests/web/test_bedienung.js,
// with ZELMOR_WEB_BUILD (the page) and ZELMOR_NATIV (a native build) set.
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const path = require('path');
const { describe, test } = require('node:test');
const s = require('./seite.js');

const programm = path.join(process.env.ZELMOR_NATIV, 'zelmor');
const daten = path.join(process.env.ZELMOR_NATIV, 'data');
const u = s.umgebung('zelmor-bedienung');
const { probe, proben } = u;

const imSpiel = 'until intro\nwait 13000\nclick 5 5\nwait 2500\nclick 5 5\nuntil menu 5000\nclick 36 136\nclick 36 162\n' +
                'until game 5000\n';

// The native program's shots (a script's `shot` lines) as RGBA, decoded
// by the page's browser; and a canvas of the page's.
async function nativeBilder(seite, argumente, skript) {
  const r = spawnSync(programm, ['--headless', '--data', daten, '--nosound', '--shots', proben, ...argumente,
                                 '--script', probe('bilder.txt', skript)], { encoding: 'utf8' });
  assert.strictEqual(r.status, 0, r.stderr);
  const namen = [...skript.matchAll(/^shot (\S+)$/mg)].map((m) => path.join(proben, m[1]));
  return (await s.pngPixel(seite, namen)).map((b) => b[2]);
}
const leinwand = async (seite, id) => (await s.leinwandPixel(seite, id))[2];
// Colour bytes that differ in the rows 0..bis-1 of two 320-pixel pictures.
const anders = (a, b, bis = 200) => a.slice(0, bis * 320 * 4).filter((v, i) => v != b[i]).length;

// Resolves at the first state line from the index von on that passes pruefen.
function zustandAbwarten(lauf, pruefen, von = 0, ms = 20000) {
  return new Promise((fertig, fehler) => {
    const beginn = Date.now();
    const sehen = () => {
      const z = lauf.zustaende.slice(von).find(pruefen);
      if (z) return fertig(z);
      if (Date.now() - beginn > ms) return fehler(new Error('no state line such that ' + pruefen));
      setTimeout(sehen, 20);
    };
    sehen();
  });
}

describe('the page\'s controls', { concurrency: true }, () => {
  test('a bad address option is named in one sentence, nothing runs, and play again goes without it', async () => {
    const faelle = [
      ['nosound&language=fr', 'The address option language must be de or en, not "fr".'],
      ['seed=abc', 'The address option seed must be a number 0..4294967295, not "abc".'],
      ['seed=4294967296', 'The address option seed must be a number 0..4294967295, not "4294967296".'],
      ['nosound=yes', 'The address option nosound must be empty, 1 or 0, not "yes".'],
      ['script=', 'The address option script must be a script file of this site.'],
      ['script=https://example.org/s.txt', 'The address option script takes only scripts from this site, not "https://example.org/s.txt".'],
      ['script=//example.org/s.txt', 'The address option script takes only scripts from this site, not "//example.org/s.txt".'],
      ['colour=red', 'The page has no address option "colour"; it takes seed, language, nosound, square-pixels, record, script, net, room.'],
      ['seed=1&seed=2', 'The address option seed is given 2 times; it takes one value, a number 0..4294967295.'],
    ];
    for (const [falsch, satz] of faelle) {
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?${falsch}`);
      await lauf.seite.waitForSelector('#tafel.an');
      assert.strictEqual(await lauf.seite.textContent('#tafeltext'), satz, falsch);
      assert.ok(await lauf.seite.evaluate(() => typeof Module == 'undefined'), `${falsch}: nothing runs`);
      assert.deepStrictEqual([lauf.zeilen, lauf.fehler], [[], []], falsch);
      if (falsch == 'nosound&language=fr') {
        await Promise.all([lauf.seite.waitForEvent('load'), lauf.seite.click('#nochmal')]);
        assert.strictEqual(new URL(lauf.seite.url()).search, '?nosound');
        await s.zeileAbwarten(lauf, /^ZELMOR/);
      }
      await lauf.kontext.close();
    }
  });

  test('the language switch starts the other edition, asks first during a game, and is kept', async () => {
    probe('spiel.txt', imSpiel + 'state\n');
    const adresse = `${u.server.url}/?seed=3&nosound&script=proben/spiel.txt`;
    // A browser in German plays the German edition first.
    const lauf = await s.oeffnen(u.browser, adresse, { kontext: { locale: 'de-DE' } });
    const seite = lauf.seite;
    const [englisch] = await nativeBilder(seite, ['--seed', '3', '--language', 'en'], imSpiel + 'shot englisch.png\n');
    await s.zeileAbwarten(lauf, /"screen":"game"/);
    assert.strictEqual(await seite.textContent('#sprache'), 'English');
    assert.ok(anders(await leinwand(seite, 'leinwand'), englisch) > 0, 'the German edition first');
    // During a game: a question; no keeps the game.
    await seite.evaluate(() => { window.zelmorMarke = 1; });
    await seite.keyboard.press('l');
    await seite.waitForSelector('#frage.an');
    assert.match(await seite.textContent('#fragetext'), /^Das Spiel auf Englisch neu beginnen\?/);
    await seite.keyboard.press('Escape');
    await seite.waitForSelector('#frage', { state: 'hidden' });
    assert.strictEqual(await seite.evaluate(() => window.zelmorMarke), 1);
    // The controls, hidden during a game, come with their button.
    await seite.click('#zeigen');
    await seite.click('#sprache');
    await Promise.all([seite.waitForEvent('load'), seite.click('#ja')]);
    for (const wieder of [false, true]) {
      lauf.zeilen.length = 0;
      if (wieder) await seite.reload();
      await s.zeileAbwarten(lauf, /"screen":"game"/);
      assert.strictEqual(await seite.textContent('#sprache'), 'Deutsch');
      assert.strictEqual(anders(await leinwand(seite, 'leinwand'), englisch), 0, wieder ? 'kept after a reload' : 'English');
    }
    assert.deepStrictEqual(lauf.fehler, []);
    await lauf.kontext.close();
  });

  test('the help lists the keys in the window help\'s words and the edition\'s rules pictures, the clock standing',
       async () => {
    // The intro's title and rules, as the native program shows them.
    const intro = 'until intro\nwait 13000\nshot titel.png\nclick 5 5\nwait 2500\nshot regeln.png\nquit\n';
    probe('uhr.txt', 'until intro\n' + 'wait 100\nstate\n'.repeat(600));
    const tasten = {
      de: /^Esc\s*im Vorspann: überspringen; im Menü: beenden\?; im Spiel: abbrechen\?; bei einer Frage: nein; .*Leertaste\s*wo das Spiel auf einen Klick wartet.*F12\s*das Bild speichern \(PNG\).*\? oder F1/ms,
      en: /^Esc\s*in the intro: skip it; in the menu: quit\?; in a game: abort\?; in a question: no; .*Space\s*where the game waits for a click.*F12\s*save the picture \(PNG\).*\? or F1/ms,
    };
    for (const sprache of ['de', 'en']) {
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?nosound&language=${sprache}&script=proben/uhr.txt`);
      const seite = lauf.seite;
      await zustandAbwarten(lauf, () => true);
      const soll = await nativeBilder(seite, ['--language', sprache], intro);
      await seite.keyboard.press('F1');
      await seite.waitForSelector('#hilfe.an');
      const offen = lauf.zustaende.length, seit = Date.now();
      assert.match(await seite.innerText('#tasten'), tasten[sprache]);
      // Both pictures but the intro's word at their foot.
      for (const n of [0, 1]) assert.strictEqual(anders(await leinwand(seite, 'regel' + n), soll[n], 188), 0, `${sprache} ${n}`);
      await seite.waitForTimeout(1000);
      await seite.keyboard.press('Escape');
      const zu = Date.now() - seit;
      await seite.waitForSelector('#hilfe', { state: 'hidden' });
      // The machine's time stood while the help was open (a wait under way
      // may end): after it, the game goes on from where it was.
      const danach = await zustandAbwarten(lauf, () => true, offen + 2);
      assert.ok(danach.t - lauf.zustaende[offen - 1].t <= 400, `${danach.t - lauf.zustaende[offen - 1].t} ms of machine time in ${zu} ms`);
      assert.deepStrictEqual(lauf.fehler, []);
      await lauf.kontext.close();
    }
  });

  test('a recording outlives a reload and is offered on the next load', async () => {
    const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=3&nosound&record`);
    const seite = lauf.seite;
    await seite.waitForFunction(() => window.zelmor.gezeigt == 'intro');
    await seite.keyboard.press('Escape');
    await seite.waitForFunction(() => window.zelmor.gezeigt == 'menu');
    await seite.reload();
    await seite.waitForSelector('#frueher', { state: 'visible' });
    const text = await seite.evaluate(() => fetch(document.getElementById('frueherlink').href).then((r) => r.text()));
    assert.match(text, /^# zelmor .* recording\n/);
    assert.match(text, /^# seed 3$/m);
    assert.match(text, /^key esc$/m);
    assert.deepStrictEqual(lauf.fehler, []);
    await lauf.kontext.close();
  });

  test('taps of new touch identifiers each reach the game; the volume buttons act as the keys', async () => {
    let skript = 'until intro\nstate\nuntil menu 60000\nstate\n';
    for (let i = 0; i < 600; ++i) skript += 'wait 100\nstate\n';
    probe('taps.txt', skript);
    const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=3&script=proben/taps.txt`,
                                 { kontext: { viewport: { width: 844, height: 390 }, isMobile: true } });
    const seite = lauf.seite;
    // Nothing asked of the page before: Playwright's questions count as gestures.
    await s.zeileAbwarten(lauf, /"screen":"intro"/);
    assert.strictEqual(await seite.textContent('#meldung'), 'Tap the picture to start the music.');
    const cdp = await lauf.kontext.newCDPSession(seite);
    const tippen = async (x, y, id) => {
      const p = await s.punkt(seite, x, y);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id }] });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    };
    await seite.keyboard.press('Escape');
    let z = await zustandAbwarten(lauf, (z) => z.screen == 'menu');
    // The strength box: each tap switches the computer's strategy.
    for (const id of [1, 2, 3, 4000, 2147483653]) {
      const vorher = lauf.zustaende.length, schwach = z.schwach;
      await tippen(36, 175, id);
      z = await zustandAbwarten(lauf, (w) => w.schwach != schwach, vorher);
    }
    await seite.waitForFunction(() => Module.zelmorTon.gespielt > 0, null, { timeout: 10000 });
    // The buttons beside the level, and the key M, as the program has them.
    const pegel = () => seite.textContent('#pegel');
    assert.strictEqual(await pegel(), '80%');
    await seite.click('#leiser');
    assert.strictEqual(await pegel(), '70%');
    // The program remembers it with its next picture.
    await seite.waitForFunction(() => localStorage.getItem('zelmor.lautstaerke') == '70');
    await seite.click('#stumm');
    assert.strictEqual(await pegel(), 'Muted');
    await seite.keyboard.press('m');
    await seite.waitForFunction(() => document.getElementById('pegel').textContent == '70%');
    assert.deepStrictEqual(lauf.fehler, []);
    await lauf.kontext.close();
  });

  test('on a landscape phone the picture takes the height and the screen stays awake; square pixels are square',
       async () => {
    probe('spiel.txt', imSpiel + 'state\n');
    // With square pixels the browser refuses the wake lock: the game plays on.
    const ablehnen = () => { WakeLock.prototype.request = () => Promise.reject(new DOMException('no', 'NotAllowedError')); };
    for (const [quadrat, form] of [['', 4 / 3], ['&square-pixels', 16 / 10]]) {
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=3&nosound${quadrat}&script=proben/spiel.txt`,
                                   { kontext: { viewport: { width: 844, height: 390 }, isMobile: true },
                                     vorher: quadrat ? ablehnen : undefined });
      await s.zeileAbwarten(lauf, /"screen":"game"/);
      if (!quadrat) await lauf.seite.waitForFunction(() => window.zelmor.wach());
      await lauf.seite.waitForSelector('body.verborgen', { state: 'attached' });
      assert.ok(await lauf.seite.isHidden('#leiste'), 'the controls hide during a game');
      const r = await lauf.seite.locator('#leinwand').boundingBox();
      assert.ok(Math.abs(r.width / r.height - form) < 0.01, `${quadrat}: ${JSON.stringify(r)}`);
      if (!quadrat) assert.strictEqual(r.height, 390);
      assert.deepStrictEqual(lauf.fehler, []);
      await lauf.kontext.close();
    }
  });
});
