#!/usr/bin/env node
// Makes a built page an app (scripts/web.sh runs it on build-web/): writes
// its service worker offline.js from host/web/offline.js with the list of
// the page's files and their SHA-256 hashes, the cache named by them, and
// beside each file that compresses a gzip copy (NAME.gz), which
// scripts/dienen.py sends where the browser takes it.
// Usage: scripts/webapp.js [FOLDER]   (default build-web/)
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const hier = path.resolve(__dirname, '..');
const ordner = path.resolve(process.argv[2] || path.join(hier, 'build-web'));
const vorlage = path.join(hier, 'host/web/offline.js');
const seitendatei = /\.(html|js|wasm|data|png|webmanifest)$/;
const packbar = /\.(html|js|wasm|data|webmanifest)$/;
const noetig = ['index.html', 'zelmor.js', 'zelmor.wasm', 'zelmor.data'];

const sha256 = (daten) => crypto.createHash('sha256').update(daten).digest('hex');
const kib = (n) => `${(n / 1024).toFixed(0)} KiB`;

const namen = fs.readdirSync(ordner)
  .filter((n) => seitendatei.test(n) && n != 'offline.js' && fs.statSync(path.join(ordner, n)).isFile()).sort();
const fehlt = noetig.filter((n) => !namen.includes(n));
if (fehlt.length) {
  console.error(`${ordner} is no built page: ${fehlt.join(', ')} missing (scripts/web.sh builds it)`);
  process.exit(1);
}
const dateien = namen.map((n) => [n, sha256(fs.readFileSync(path.join(ordner, n)))]);
const name = 'zelmor-' + sha256(dateien.map((d) => d.join(' ')).join('\n')).slice(0, 16);

const text = fs.readFileSync(vorlage, 'utf8');
const zeile = /^const stand = .*;$/m;
if (!zeile.test(text)) {
  console.error(`${vorlage} has no line "const stand = ...;" to fill in`);
  process.exit(1);
}
fs.writeFileSync(path.join(ordner, 'offline.js'), text.replace(zeile, () => `const stand = ${JSON.stringify({ name, dateien })};`));

// The copies, made anew; a copy of a file that is gone goes too.
let roh = 0, gepackt = 0;
for (const n of fs.readdirSync(ordner).filter((n) => n.endsWith('.gz'))) {
  if (!fs.existsSync(path.join(ordner, n.slice(0, -3)))) fs.rmSync(path.join(ordner, n));
}
for (const n of [...namen, 'offline.js'].filter((n) => packbar.test(n))) {
  const daten = fs.readFileSync(path.join(ordner, n));
  const gz = zlib.gzipSync(daten, { level: 9 });
  fs.writeFileSync(path.join(ordner, n + '.gz'), gz);
  roh += daten.length;
  gepackt += gz.length;
}
console.log(`   ${dateien.length} files kept offline in the cache ${name}; ` +
            `compressed ${kib(gepackt)} of ${kib(roh)} (scripts/dienen.py sends those)`);
