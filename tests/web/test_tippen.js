// A phone in Debian's Chromium played by taps alone, held sideways and
// upright, in both editions: through the intro, the menu by its labels
// (not its boxes), a question answered by a tap beside its button, and a
// pick in the game; each step checked by the state the game reaches.
// Run by scripts/web.sh test: node --test tests/web/test_tippen.js, with
// ZELMOR_WEB_BUILD (the page) set.
'use strict';
const assert = require('assert');
const { describe, test } = require('node:test');
const s = require('./seite.js');
const t = require('./tippen.js');
const { ersterStein } = require('./partie.js');

const u = s.umgebung('zelmor-tippen');
// The game's state every 50 ms of machine time.
u.probe('zustaende.txt', 'until intro\n' + 'wait 50\nstate\n'.repeat(4000));

describe('a phone played by taps', { concurrency: true }, () => {
  for (const [b, h, sprache] of [[844, 390, 'en'], [390, 844, 'de']]) {
    test(`${b} x ${h}, ${sprache}`, async () => {
      const lauf = await s.oeffnen(u.browser, `${u.server.url}/?seed=5&nosound&language=${sprache}&script=proben/zustaende.txt`,
                                   { kontext: { viewport: { width: b, height: h }, isMobile: true } });
      const seite = lauf.seite;
      const tippen = await t.tipper(lauf.kontext, seite);
      const leinwand = () => seite.locator('#leinwand').boundingBox();
      // A tap at a screen pixel's middle; the next state line that passes pruefen.
      const tippenBis = async (x, y, pruefen) => {
        const von = lauf.zustaende.length, r = await leinwand();
        await tippen(r.x + (x + 0.5) * r.width / 320, r.y + (y + 0.5) * r.height / 200);
        const z = await t.zustandAbwarten(lauf, pruefen, von, 10000);
        assert.ok(z, `a tap at ${x}, ${y}: ${JSON.stringify(lauf.zustaende.at(-1))}`);
        return z;
      };

      // The intro waits for a tap on the picture twice; taps before are lost.
      let z = await t.zustandAbwarten(lauf, (z) => z.screen == 'intro');
      for (let n = 0; z.screen != 'menu'; ++n) {
        assert.ok(n < 100, 'the intro ends by taps');
        const von = lauf.zustaende.length;
        const r = await leinwand();
        await tippen(r.x + r.width / 2, r.y + r.height / 3);
        z = await t.zustandAbwarten(lauf, () => true, von + 10);
      }
      // The labels' middles, found in the menu's picture.
      const zeilen = Object.fromEntries(t.menuZeilen((await s.leinwandPixel(seite, 'leinwand'))[2]).map((k) => [k.name, k]));
      const label = (name) => [(zeilen[name].x0 + 12 + zeilen[name].x1) >> 1, (zeilen[name].y0 + zeilen[name].y1) >> 1];
      assert.ok(zeilen.zweiter.x1 > zeilen.zweiter.x0 + 40, 'a label beside the box');
      z = await tippenBis(...label('zweiter'), (w) => w.menu[1] == 1);
      z = await tippenBis(...label('voll'), (w) => w.menu[0] == 1);
      z = await tippenBis(...label('los'), (w) => w.screen == 'game');
      assert.strictEqual(z.gespielt, 1);
      // The abort question, answered no a few pixels beside its button.
      await tippenBis(280, 190, (w) => w.screen == 'dialog');
      z = await tippenBis(t.frageKaesten[0].x0 - 4, t.frageKaesten[0].y1 + 4, (w) => w.screen == 'game');
      // A pick by a tap on a tile: the other player's turn.
      const [x, y] = ersterStein(z), [c, r] = [(x - 13) / 20, (y - 12) / 16];
      assert.ok(z.feld1[c][r] > 0);
      z = await tippenBis(x, y, (w) => w.screen == 'game' && w.dran == 1);
      assert.deepStrictEqual([z.feld1[c][r], z.spalte, z.zeile, z.atari], [0, c, r, 0]);
      assert.deepStrictEqual(lauf.fehler, []);
      await lauf.kontext.close();
    });
  }
});
