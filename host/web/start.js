// Starts the game (zelmor.js, .wasm and .data beside the page) with what
// the address asks for, checked against the table of its options
// (adresse.js): a bad option is one sentence on the page, and nothing
// runs. Shows the game's end. A recording (?record) is handed down
// however the game ends, and kept as it grows, so that a reload or
// another address in the tab does not lose it: the next load offers it.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const zelmor = window.zelmor;
  const adresse = new URLSearchParams(location.search);
  const fehlerzeilen = [];
  const sagen = zelmor.sagen, wort = zelmor.wort;

  // The line still says that the page loads (and nothing else yet).
  const laedt = () => $('meldung').textContent.startsWith(wort('laden').replace(/\.+$/, ''));

  function tafel(text, zeilen, nochmal) {
    $('tafeltext').textContent = text;
    $('fehler').textContent = zeilen.join('\n');
    $('nochmal').hidden = !nochmal;
    $('tafel').classList.add('an');
  }
  $('nochmal').onclick = () => location.reload();

  const passt = {
    zahl: (o, w) => /^\d{1,10}$/.test(w) && Number(w) >= o.von && Number(w) <= o.bis,
    wort: (o, w) => o.woerter.includes(w),
    schalter: (o, w) => w === '' || w === '1' || w === '0',
    datei: (o, w) => w !== '',
    text: (o, w) => w !== '',
  };
  const gezeigt = (w) => JSON.stringify(w.length > 60 ? w.slice(0, 60) + '...' : w);
  // The address's first fault: its sentence, and the options that the
  // address to play again leaves out; null when it has none.
  function fehlerDerAdresse() {
    for (const n of new Set(adresse.keys())) {
      const o = Object.prototype.hasOwnProperty.call(zelmorAdresse, n) ? zelmorAdresse[n] : null;
      if (!o) return [`The page has no address option ${gezeigt(n)}; it takes ${Object.keys(zelmorAdresse).join(', ')}.`, n];
      const werte = adresse.getAll(n), w = werte[0];
      if (werte.length > 1) return [`The address option ${n} is given ${werte.length} times; it takes one value, ${o.werte}.`, n];
      if (!passt[o.art](o, w)) return [`The address option ${n} must be ${o.werte}${w === '' ? '' : ', not ' + gezeigt(w)}.`, n];
      if (o.art == 'datei' && new URL(w, location.href).origin !== location.origin)
        return [`The address option ${n} takes only scripts from this site, not ${gezeigt(w)}.`, n];
    }
    return null;
  }

  if (typeof WebAssembly !== 'object') {
    sagen('');
    tafel(wort('ende.wasm'), [], false);
    return;
  }
  const fehler = fehlerDerAdresse();
  if (fehler) {
    sagen('');
    tafel(fehler[0], [], true);
    $('nochmal').onclick = () => location.assign(zelmor.adresseOhne(fehler[1]));
    return;
  }

  // A recording kept from the page's last load in this tab, offered.
  const behalten = 'zelmor.aufnahme';
  let frueher = null;
  try {
    frueher = sessionStorage.getItem(behalten);
    sessionStorage.removeItem(behalten);
  } catch (e) { /* storage off: nothing was kept */ }
  if (frueher) {
    $('frueherlink').href = URL.createObjectURL(new Blob([frueher], { type: 'text/plain' }));
    $('frueher').hidden = false;
    $('frueherzu').onclick = () => { $('frueher').hidden = true; };
  }

  // A script comes from this site, into the page's file system; one that
  // cannot be fetched is missing there, and the program says so.
  const dateien = {};
  let skript = null;
  if (adresse.has('script')) {
    const url = new URL(adresse.get('script'), location.href);
    const name = url.pathname.split('/').pop().replace(/[^A-Za-z0-9._-]/g, '_') || 'script';
    dateien.script = '/skript/' + name;
    skript = { name, text: fetch(url).then((r) => (r.ok ? r.arrayBuffer() : null), () => null) };
  }
  const ein = (n) => adresse.has(n) && adresse.get(n) !== '0';
  // The recording is written into the page's memory as the game goes.
  const aufnahme = ein('record') ? '/aufnahme/zelmor-recording.txt' : null;
  if (aufnahme) dateien.record = aufnahme;

  // The program's arguments, from the table; the edition is always the
  // page's choice (bedienung.js), the volume the one last set.
  const argumente = [];
  for (const [n, o] of Object.entries(zelmorAdresse)) {
    if (!adresse.has(n) || n == 'language' || (o.art == 'schalter' && !ein(n))) continue;
    argumente.push(o.option);
    if (dateien[n]) argumente.push(dateien[n]);
    else if (o.art != 'schalter') argumente.push(adresse.get(n));
  }
  argumente.push(zelmorAdresse.language.option, zelmor.sprache);
  const lautstaerke = zelmor.gespeichert('zelmor.lautstaerke');
  if (lautstaerke !== null && /^\d{1,3}$/.test(lautstaerke)) argumente.push('--volume', lautstaerke);

  // The program writes it beside its name (.NAME.XXXXXX) and gives it the
  // name at the end; the folder holds nothing else.
  function aufnahmeLesen() {
    const [ordner, name] = [aufnahme.slice(0, aufnahme.lastIndexOf('/')), aufnahme.slice(aufnahme.lastIndexOf('/') + 1)];
    try {
      const da = Module.FS.readdir(ordner), neben = da.find((n) => n.startsWith('.' + name + '.'));
      return da.includes(name) ? Module.FS.readFile(aufnahme) : neben ? Module.FS.readFile(ordner + '/' + neben) : null;
    } catch (e) {
      return null;
    }
  }
  function aufnahmeBehalten() {
    if (!zelmor.laeuft) return;
    const daten = aufnahmeLesen();
    try {
      if (daten) sessionStorage.setItem(behalten, new TextDecoder().decode(daten));
    } catch (e) { /* storage off or full: handed down only at the end */ }
  }
  if (aufnahme) {
    setInterval(aufnahmeBehalten, 2000);
    addEventListener('pagehide', aufnahmeBehalten);
  }
  // At the end, however it ends: downloaded, and offered again on the panel.
  function aufnahmeAnbieten() {
    try { sessionStorage.removeItem(behalten); } catch (e) { /* nothing kept */ }
    const daten = aufnahmeLesen();
    if (!daten) return;
    const a = $('aufnahme');
    a.href = URL.createObjectURL(new Blob([daten], { type: 'text/plain' }));
    a.hidden = false;
    a.click();
  }
  function beendet() {
    zelmor.laeuft = false;
    zelmor.schirm(null);
    zelmor.pegel(-1, false);
    sagen('');
    if (aufnahme) aufnahmeAnbieten();
  }

  window.Module = {
    arguments: argumente,
    print: (zeile) => console.log(zeile),
    // The normal end is a line like any other; the rest says what went wrong.
    printErr: (zeile) => {
      if (zeile == 'zelmor: exit 0') return console.log(zeile);
      console.error(zeile);
      fehlerzeilen.push(zeile);
    },
    // Emscripten's own: the download's progress, then that it runs.
    setStatus: (text) => {
      const m = /^Downloading data\.\.\. \((\d+)\/(\d+)\)/.exec(text);
      if (m) sagen(wort('laden.anteil', Math.floor((100 * m[1]) / Math.max(1, m[2]))));
      else if (/^Preparing/.test(text)) sagen(wort('laden'));
      else if (laedt()) sagen('');
    },
    preRun: aufnahme ? [() => Module.FS.mkdir('/aufnahme')] : [],
    onRuntimeInitialized: () => {
      zelmor.laeuft = true;
      if (laedt()) sagen('');
      document.dispatchEvent(new Event('zelmor-laeuft'));
    },
    onExit: (code) => {
      beendet();
      const warum = fehlerzeilen.filter((z) => !z.startsWith('zelmor: exit '));
      tafel(code === 0 ? wort('ende') : wort('ende.code', code), code === 0 ? [] : warum, true);
    },
    onAbort: (was) => {
      beendet();
      tafel(wort('ende.fehler'), [String(was)], true);
    },
  };
  const skriptLaden = (src, weiter) => {
    const s = document.createElement('script');
    s.src = src;
    if (weiter) s.onload = s.onerror = weiter;
    document.body.appendChild(s);
  };
  // The MQTT client first, and only for a game over the network; without
  // it the program says in one sentence that it has none.
  const laden = () => {
    if (!adresse.has('net')) return skriptLaden('zelmor.js');
    skriptLaden('netz/mqtt.min.js', () => skriptLaden('zelmor.js'));
  };
  if (!skript) return laden();
  skript.text.then((daten) => {
    Module.preRun.push(() => {
      Module.FS.mkdir('/skript');
      if (daten) Module.FS.writeFile('/skript/' + skript.name, new Uint8Array(daten));
    });
    laden();
  });
})();
