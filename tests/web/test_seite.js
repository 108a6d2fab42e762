// The web page in Debian's Chromium, against the native headless program:
// a whole scripted session gives the same state lines, and its recording
// replays in the native program; real clicks and a tap reach the game and
// the canvas shows what the native program draws;
// a script's failures end the page with the native exit code and message;
// the music starts with the first click; what the page cannot do is refused.
// Run by scripts/web.sh test: node --test tests/web/test_seite.js, with
// ZELMOR_WEB_BUILD (the page) and ZELMOR_NATIV (a native build) set.
'use strict';
const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const path = require('path');
const { describe, test } = require('node:test');
const s = require('./seite.js');
const { partieSchreiben } = require('./partie.js');

const bau = process.env.ZELMOR_WEB_BUILD;
const programm = path.join(process.env.ZELMOR_NATIV, 'zelmor');
const daten = path.join(process.env.ZELMOR_NATIV, 'data');
const u = s.umgebung('zelmor-web');
const { probe, proben } = u;
const ohneZeit = s.ohneZeit;

describe('the page', { concurrency: true }, () => {
  test('a whole session prints the native state lines, and its recording replays natively', async () => {
    const skript = probe('partie.txt', await partieSchreiben(programm, daten, 3));
    const nativ = spawnSync(programm, ['--headless', '--data', daten, '--seed', '3', '--nosound', '--script', skript],
                            { encoding: 'utf8' });
    assert.strictEqual(nativ.status, 0, nativ.stderr);
    const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=3&nosound&record&script=proben/partie.txt`);
    const geladen = lauf.seite.waitForEvent('download', { timeout: 240000 });
    assert.strictEqual(await s.endeAbwarten(lauf, 240000), 0, lauf.zeilen.join('\n'));
    // The recording comes down at the end and replays with every check holding.
    const download = await geladen;
    assert.strictEqual(download.suggestedFilename(), 'zelmor-recording.txt');
    const aufnahme = path.join(proben, 'aufnahme.txt');
    await download.saveAs(aufnahme);
    assert.match(fs.readFileSync(aufnahme, 'utf8'), /^# seed 3$/m);
    assert.match(fs.readFileSync(aufnahme, 'utf8'), /^check /m);
    const wieder = spawnSync(programm, ['--headless', '--data', daten, '--replay', aufnahme], { encoding: 'utf8' });
    assert.strictEqual(wieder.status, 0, wieder.stderr);
    const erwartet = ohneZeit(nativ.stdout.split('\n'));
    assert.ok(erwartet.length > 40, 'the session has a state line for every step');
    assert.deepStrictEqual(ohneZeit(lauf.zeilen), erwartet);
    assert.deepStrictEqual(lauf.fehler, []);
    // After the farewell the page offers another game.
    assert.strictEqual(await lauf.seite.textContent('#tafeltext'), 'The game has ended.');
    assert.ok(await lauf.seite.isVisible('#nochmal'));
    assert.ok(await lauf.seite.isVisible('#aufnahme'));
    await lauf.kontext.close();
  });

  test('real clicks and a tap play into a game, drawn as natively', async () => {
    probe('warten.txt', 'until intro\nstate\nuntil menu 60000\nstate\nuntil game 60000\nstate\n');
    // The German edition, whatever the browser's language.
    const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=3&nosound&language=de&script=proben/warten.txt`);
    const seite = lauf.seite;
    const klicken = async (x, y) => {
      const p = await s.punkt(seite, x, y);
      await seite.mouse.click(p.x, p.y);
    };
    await s.zeileAbwarten(lauf, /"screen":"intro"/);
    // The title waits for its click after about 12 s, the rules after 2 s more.
    await seite.waitForTimeout(13000);
    await klicken(5, 5);
    await seite.waitForTimeout(2500);
    const p = await s.punkt(seite, 5, 5);
    await seite.touchscreen.tap(p.x, p.y);
    await s.zeileAbwarten(lauf, /"screen":"menu"/, 10000);
    await klicken(36, 136);  // a new full board
    await klicken(36, 162);  // start
    await s.zeileAbwarten(lauf, /"screen":"game"/, 10000);
    const leinwand = await s.leinwandPixel(seite, 'leinwand');

    const bild = path.join(proben, 'spiel.png');
    const nativ = spawnSync(programm, ['--headless', '--data', daten, '--seed', '3', '--nosound', '--shots', proben,
      '--script', probe('spiel.txt', 'until intro\nwait 13000\nclick 5 5\nwait 2500\nclick 5 5\nuntil menu 5000\n' +
                                     'click 36 136\nclick 36 162\nuntil game 5000\nshot spiel.png\n')], { encoding: 'utf8' });
    assert.strictEqual(nativ.status, 0, nativ.stderr);
    const [erwartet] = await s.pngPixel(seite, [bild]);
    assert.deepStrictEqual(leinwand.slice(0, 2), [320, 200]);
    const anders = leinwand[2].filter((v, i) => v != erwartet[2][i]).length;
    assert.strictEqual(anders, 0, `${anders} colour bytes of the canvas differ from the native picture`);
    await lauf.kontext.close();
  });

  test('a script that fails ends the page with the native code and message', async () => {
    const faelle = [
      { name: 'zeit.txt', text: 'until end 200\nstate\n', code: 3, meldung: /script line 1: the screen did not come within 200 ms/ },
      { name: 'falsch.txt', text: 'state\nwait soon\n', code: 2, meldung: /script line 2: wait takes milliseconds 0\.\.86400000, with at most three decimals, not "soon"/ },
      { name: 'fehlt.txt', text: null, code: 2, meldung: /cannot read script \/skript\/fehlt\.txt: No such file or directory/ },
    ];
    // With sound too: the end may come while the sound is still being set up.
    for (const f of faelle.flatMap((f) => [{ ...f, ton: 'nosound&' }, { ...f, ton: '' }])) {
      if (f.text !== null) probe(f.name, f.text);
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?${f.ton}script=proben/${f.name}`);
      assert.strictEqual(await s.endeAbwarten(lauf, 30000), f.code, f.name + ': ' + lauf.zeilen.join('\n'));
      assert.match(await lauf.seite.textContent('#tafel'), f.meldung, f.name);
      if (f.code == 2) assert.deepStrictEqual(lauf.zustaende, [], f.name + ': nothing of the script runs');
      assert.deepStrictEqual(lauf.fehler, [], f.name + ': the end is no error of the page');
      await lauf.kontext.close();
    }
  });

  test('the music starts with the first click, in a worklet or the older node', async () => {
    // Nothing is asked of the page before its sound is set up: Playwright's
    // questions count as the player's gestures.
    probe('musik.txt', 'until intro\nstate\n');
    for (const ohneWorklet of [false, true]) {
      // A mouse, no touch screen: the page speaks of clicks and keys.
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=3&script=proben/musik.txt`, {
        kontext: { hasTouch: false },
        vorher: ohneWorklet && (() => Object.defineProperty(BaseAudioContext.prototype, 'audioWorklet', { get: () => undefined })),
      });
      const seite = lauf.seite;
      await s.zeileAbwarten(lauf, /"screen":"intro"/);
      assert.match(await seite.textContent('#meldung'), /Click or press a key to start the music/);
      await seite.waitForTimeout(1000);
      assert.strictEqual(await seite.evaluate(() => Module.zelmorTon.gespielt), 0);
      const p = await s.punkt(seite, 160, 100);
      await seite.mouse.click(p.x, p.y);
      await seite.waitForFunction(() => Module.zelmorTon.gespielt > 0, null, { timeout: 5000 });
      const vorher = await seite.evaluate(() => Module.zelmorTon.gespielt);
      await seite.waitForTimeout(1000);
      assert.ok(await seite.evaluate((n) => Module.zelmorTon.gespielt > n + 22050, vorher), 'the music plays on');
      assert.strictEqual(await seite.textContent('#meldung'), '');
      await lauf.kontext.close();
    }
  });

  test('a browser without WebAssembly or Web Audio is told so in one sentence', async () => {
    probe('ohne.txt', 'until intro\nstate\n');
    const faelle = [
      { weg: () => { delete window.WebAssembly; }, satz: /cannot run WebAssembly/, laeuft: false },
      { weg: () => { delete window.AudioContext; delete window.webkitAudioContext; },
        satz: /no Web Audio: the game plays without music/, laeuft: true },
    ];
    for (const f of faelle) {
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=3&script=proben/ohne.txt`, { vorher: f.weg });
      if (f.laeuft) {
        await s.zeileAbwarten(lauf, /"screen":"intro"/, 30000);
        assert.match(await lauf.seite.textContent('#meldung'), f.satz);
      } else {
        await lauf.seite.waitForSelector('#tafel.an');
        assert.match(await lauf.seite.textContent('#tafel'), f.satz);
      }
      assert.deepStrictEqual(lauf.fehler, []);
      await lauf.kontext.close();
    }
  });
});

test('what the page cannot do is refused in one line', () => {
  for (const [argumente, meldung] of [[['--max-wall', '5'], /--max-wall is not available in the web page/],
                                      [['--script', '-'], /--script - \(standard input\) is not available/]]) {
    const r = spawnSync('node', ['--no-experimental-fetch', path.join(bau, 'zelmor.js'), ...argumente],
                        { encoding: 'utf8', cwd: bau, timeout: 30000 });
    assert.strictEqual(r.status, 2, r.stderr);
    assert.match(r.stderr, meldung);
  }
});
