// The page's music in Debian's Chromium: it plays on after the page's own
// thread stalls, its level follows the volume keys and the remembered
// volume, and setting it up does not outlive a game that ends at once.
// Counted from the audio output's own reports (Module.zelmorTon) and an
// analyser the test lays beside the output.
// Run by scripts/web.sh test: node --test tests/web/test_ton.js, with
// ZELMOR_WEB_BUILD (the page) set.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { after, before, describe, test } = require('node:test');
const s = require('./seite.js');

const bau = process.env.ZELMOR_WEB_BUILD;
const proben = fs.mkdtempSync(path.join(os.tmpdir(), 'zelmor-ton-'));

let server, browser;
before(async () => {
  server = await s.dienen({ '/': bau, '/proben/': proben });
  browser = await s.starten();
  fs.writeFileSync(path.join(proben, 'menu.txt'), 'until intro\nstate\nuntil menu 60000\nstate\n');
});
after(async () => {
  await browser.close();
  await server.schliessen();
  fs.rmSync(proben, { recursive: true, force: true });
});

// Before the page's scripts: an analyser beside the node the page connects
// to the output (window.zelmorPegel), and where asked no AudioWorklet, so
// that the older ScriptProcessorNode plays.
function abhoeren(ohneWorklet) {
  const verbinden = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (ziel, ...rest) {
    if (ziel instanceof AudioDestinationNode) {
      window.zelmorPegel = this.context.createAnalyser();
      window.zelmorPegel.fftSize = 8192;
      verbinden.call(this, window.zelmorPegel);
    }
    return verbinden.call(this, ziel, ...rest);
  };
  if (ohneWorklet) Object.defineProperty(BaseAudioContext.prototype, 'audioWorklet', { get: () => undefined });
}

// The page in the menu, its music started by a real click; vorher: more
// to run before the page's scripts.
async function menuMitMusik({ ohneWorklet = false, vorher = '' } = {}) {
  const lauf = await s.oeffnen(browser, `${server.url}/?seed=3&script=proben/menu.txt`,
                               { vorher: `(${abhoeren})(${ohneWorklet}); ${vorher}` });
  await s.zeileAbwarten(lauf, /"screen":"intro"/);
  // Nothing is asked of the page before this: Playwright's questions
  // count as the player's gestures.
  const p = await s.punkt(lauf.seite, 160, 100);
  await lauf.seite.mouse.click(p.x, p.y);
  await lauf.seite.keyboard.press('Escape');
  await s.zeileAbwarten(lauf, /"screen":"menu"/);
  await lauf.seite.waitForFunction(() => Module.zelmorTon.gespielt > 0, null, { timeout: 10000 });
  return lauf;
}

const tonStand = (seite) => seite.evaluate(() => ({ ...Module.zelmorTon }));

// Waits until the output has played n more frames (44100 a second) than
// at stand; its report then.
async function spielenLassen(seite, stand, n, was = '') {
  await seite.waitForFunction((g) => Module.zelmorTon.gespielt >= g, stand.gespielt + n, { timeout: 20000 })
    .catch(() => assert.fail(`${was}: the output did not play ${n} frames more than ${JSON.stringify(stand)}`));
  return tonStand(seite);
}

// The output's level while it plays the next second: the root mean square
// of what the analyser saw, and the largest sample.
function pegel(seite) {
  return seite.evaluate(() => new Promise((fertig) => {
    const a = window.zelmorPegel, p = new Float32Array(a.fftSize);
    const bis = Module.zelmorTon.gespielt + 44100;
    let summe = 0, n = 0, spitze = 0;
    const uhr = setInterval(() => {
      a.getFloatTimeDomainData(p);
      for (const x of p) {
        summe += x * x;
        spitze = Math.max(spitze, Math.abs(x));
      }
      n += p.length;
      if (Module.zelmorTon.gespielt < bis) return;
      clearInterval(uhr);
      fertig({ rms: Math.sqrt(summe / n), spitze });
    }, 1000 * a.fftSize / a.context.sampleRate);
  }));
}

describe('the music', { concurrency: true }, () => {
  for (const ohneWorklet of [false, true]) {
    test(`plays on after the page stalls, ${ohneWorklet ? 'through the older node' : 'in a worklet'}`, async () => {
      const lauf = await menuMitMusik({ ohneWorklet });
      const seite = lauf.seite;
      // 0: no stall, the music as it plays along.
      for (const ms of [0, 300, 600, 2000, 10000]) {
        await seite.evaluate((ms) => {
          const ende = performance.now() + ms;
          while (performance.now() < ende);
        }, ms);
        // Within a second of music after the stall the output is fed again,
        // and stays so: no underrun while it plays the next second, heard.
        const danach = await spielenLassen(seite, await tonStand(seite), 44100, `after a stall of ${ms} ms`);
        const laut = await pegel(seite);
        const spaeter = await tonStand(seite);
        assert.strictEqual(spaeter.unterlaeufe, danach.unterlaeufe,
                           `after a stall of ${ms} ms: ${JSON.stringify([danach, spaeter])}`);
        assert.ok(laut.rms > 0.003, `after a stall of ${ms} ms the music is heard: ${JSON.stringify(laut)}`);
      }
      assert.deepStrictEqual(lauf.fehler, []);
      await lauf.kontext.close();
    });
  }

  test('follows the volume keys, and starts at the volume remembered', async () => {
    const lauf = await menuMitMusik();
    const seite = lauf.seite;
    // What the output plays after a key: the music rendered after it.
    const nachTasten = async (...tasten) => {
      for (const t of tasten) await seite.keyboard.press(t);
      await spielenLassen(seite, await tonStand(seite), 22050);
      return pegel(seite);
    };
    const voll = await pegel(seite);
    assert.ok(voll.rms > 0.003, JSON.stringify(voll));
    // 80% down to 10%: the level falls with the square of the volume, by a
    // factor of 64; the music's own loudness moves it far less.
    const leise = await nachTasten(...Array(7).fill('-'));
    assert.ok(leise.rms > 0 && leise.rms < voll.rms / 16, JSON.stringify([voll, leise]));
    assert.strictEqual((await nachTasten('m')).spitze, 0, 'muted');
    const wieder = await nachTasten('m');
    assert.ok(wieder.spitze > 0 && wieder.rms < voll.rms / 16, JSON.stringify([leise, wieder]));
    const hoch = await nachTasten(...Array(7).fill('+'));
    assert.ok(hoch.rms > leise.rms * 16, JSON.stringify([leise, hoch]));
    // The page remembers the volume last chosen and starts with it.
    await nachTasten(...Array(7).fill('-'));
    const gemerkt = await seite.evaluate(() => localStorage.getItem('zelmor.lautstaerke'));
    assert.strictEqual(gemerkt, '10');
    await lauf.kontext.close();
    const neu = await menuMitMusik({ vorher: `localStorage.setItem('zelmor.lautstaerke', '${gemerkt}');` });
    await spielenLassen(neu.seite, await tonStand(neu.seite), 22050);
    const anfang = await pegel(neu.seite);
    assert.ok(anfang.rms > 0 && anfang.rms < voll.rms / 16, JSON.stringify([voll, anfang]));
    assert.deepStrictEqual([...lauf.fehler, ...neu.fehler], []);
    await neu.kontext.close();
  });

  test('is not set up after a game that ended while its worklet loaded', async () => {
    fs.writeFileSync(path.join(proben, 'falsch.txt'), 'wait soon\n');
    // The worklet's module comes, or fails, once the page shows the game's end.
    for (const ausgang of ['kommt', 'fehlt']) {
      const vorher = `{
        const laden = AudioWorklet.prototype.addModule;
        AudioWorklet.prototype.addModule = function (...a) {
          const geladen = laden.apply(this, a);
          geladen.catch(() => {});
          return new Promise((ja, nein) => {
            const spaeter = () => {
              if (!document.querySelector('#tafel.an')) return setTimeout(spaeter, 10);
              window.zelmorModul = true;
              ${ausgang == 'kommt' ? 'geladen.then(ja, nein)' : 'nein(new DOMException("late", "AbortError"))'};
            };
            spaeter();
          });
        };
      }`;
      const lauf = await s.oeffnen(browser, `${server.url}/?script=proben/falsch.txt`, { vorher });
      assert.strictEqual(await s.endeAbwarten(lauf, 30000), 2, lauf.zeilen.join('\n'));
      await lauf.seite.waitForFunction(() => window.zelmorModul, null, { timeout: 10000 });
      // The page's errors of that turn come before its next answer.
      await lauf.seite.evaluate(() => 0);
      assert.deepStrictEqual(lauf.fehler, [], ausgang);
      assert.match(await lauf.seite.textContent('#tafel'), /script line 1: wait takes milliseconds .* not "soon"/);
      await lauf.kontext.close();
    }
  });
});
