// A whole session as a script, found by driving the native headless
// program step by step (--script -) and reading its state after each
// step: the intro, settings in the menu, a full game against the strong
// computer, a two-player game on a board with gaps, the same board again
// and its abort, quit. Every step's `state` stays in the script, so that
// another run of it prints the same lines.
'use strict';
const { spawn } = require('child_process');
const readline = require('readline');

// The menu's boxes, the questions' buttons and the abort area (screen pixels).
const ort = {
  gleich: [36, 123], voll: [36, 136], luecken: [36, 149], los: [36, 162], staerke: [36, 175],
  zweiter: [187, 136], richtung: [187, 149], beenden: [187, 175],
  ja: [170, 133], abbrechen: [280, 190],
};
const klick = (p) => `click ${p[0]} ${p[1]}`;

// The first tile of the marker's line, or null.
function ersterStein(z) {
  for (let k = 0; k < 12; ++k) {
    const c = z.ri == 0 ? z.spalte : k, r = z.ri == 0 ? k : z.zeile;
    if (z.feld1[c][r] > 0) return [20 * c + 13, 16 * r + 12];
  }
  return null;
}

async function partieSchreiben(programm, daten, seed) {
  const kind = spawn(programm, ['--headless', '--data', daten, '--seed', String(seed), '--script', '-'],
                     { stdio: ['pipe', 'pipe', 'inherit'] });
  const zeilen = readline.createInterface({ input: kind.stdout })[Symbol.asyncIterator]();
  const skript = [];
  // Sends the lines and a `state`; the state that answers.
  async function schritt(...befehle) {
    skript.push(...befehle, 'state');
    kind.stdin.write(befehle.concat('state').join('\n') + '\n');
    for (;;) {
      const { value, done } = await zeilen.next();
      if (done) throw new Error('the native program ended during: ' + befehle.join('; '));
      if (value.startsWith('{')) return JSON.parse(value);
    }
  }
  // Picks the first tile of the line until the game is over.
  async function spielen(z, nachZug) {
    for (let zuege = 0; z.screen == 'game'; ++zuege) {
      const stein = ersterStein(z);
      if (!stein || zuege > 150) throw new Error('no tile to pick in ' + JSON.stringify(z));
      z = await schritt(klick(stein), ...nachZug);
    }
    if (z.screen != 'end') throw new Error('the game did not end: ' + z.screen);
    // The result picture, then the menu.
    return schritt('wait 100', 'click 5 5', 'wait 3000', 'click 5 5', 'until menu 10000');
  }

  let z = await schritt('until intro', 'wait 13000', 'click 5 5', 'wait 2500', 'click 5 5', 'until menu 5000');
  if (z.screen != 'menu') throw new Error('the intro did not end in the menu');
  z = await schritt(klick(ort.staerke), klick(ort.richtung));
  z = await schritt(klick(ort.voll), klick(ort.los), 'until game|computer 5000');
  if (z.screen == 'computer') z = await schritt('until game 60000');
  z = await spielen(z, ['until computer|end 5000', 'until game|end 60000']);
  z = await schritt(klick(ort.zweiter), klick(ort.luecken), klick(ort.los), 'until game 5000');
  z = await spielen(z, ['until game|end 60000']);
  z = await schritt(klick(ort.gleich), klick(ort.los), 'until game 5000');
  z = await schritt(klick(ort.abbrechen), 'until dialog 5000', klick(ort.ja), 'until menu 10000');
  z = await schritt(klick(ort.beenden), 'until dialog 5000', klick(ort.ja), 'until farewell 10000');
  skript.push('wait 2000', 'click 5 5');
  kind.stdin.end();
  await new Promise((fertig) => kind.on('exit', fertig));
  return skript.join('\n') + '\n';
}

module.exports = { partieSchreiben, ersterStein };

if (require.main === module) {
  partieSchreiben(process.argv[2], process.argv[3], process.argv[4] || 3).then((s) => process.stdout.write(s));
}
