// The page's own controls and its layout: the picture as large as the
// screen allows, the controls beside, under or over it (hidden while a
// game is played, until the player touches the black edge or the
// controls' button), the volume, the pixel shape, fullscreen (landscape
// where the browser lets the page lock it), the language, a game with a
// friend over the network, and the screen held awake while the game is
// shown; the page's words in the edition chosen (worte.js). Every
// control but the friend's is also a key: M, + and - are the port's own
// (the program acts on them), P and L the page's. The program tells the
// page what it shows (host/web/seite.js calls pegel, schirm and raum).
// What the other scripts share is window.zelmor.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const adresse = new URLSearchParams(location.search);
  const leiste = $('leiste'), buehne = $('buehne'), leinwand = $('leinwand');

  function gespeichert(name) {
    try { return localStorage.getItem(name); } catch (e) { return null; }
  }
  // False where the storage is off (a private window): the value is not kept.
  function speichern(name, wert) {
    try {
      localStorage.setItem(name, wert);
      return true;
    } catch (e) {
      return false;
    }
  }

  // This page's address without the options named (a name or a list),
  // the others as written, and dazu (name=value&...) after them.
  function adresseOhne(namen, dazu) {
    const ohne = [].concat(namen);
    const teile = location.search.slice(1).split('&').filter((t) => t && !ohne.includes(new URLSearchParams(t).keys().next().value));
    if (dazu) teile.push(dazu);
    return location.pathname + (teile.length ? '?' + teile.join('&') : '') + location.hash;
  }

  const zelmor = window.zelmor = {
    gespeichert, speichern, adresseOhne,
    // A touch screen is the pointer: the page speaks of tapping.
    tippen: typeof matchMedia == 'function' && matchMedia('(pointer: coarse)').matches,
    laeuft: false,  // the program runs: its exports may be called (start.js)
    sagen(text) { $('meldung').textContent = text; },
    // The question's answer, yes or no, by a callback; Esc is no.
    fragen(text, ja) {
      $('fragetext').textContent = text;
      $('frage').classList.add('an');
      const antworten = (wert) => {
        $('frage').classList.remove('an');
        $('ja').onclick = $('nein').onclick = null;
        document.activeElement.blur();
        if (wert) ja();
      };
      $('ja').onclick = () => antworten(true);
      $('nein').onclick = () => antworten(false);
      zelmor.frageZu = () => antworten(false);
      $('ja').focus();
    },
    vollbild() {
      const d = document, e = d.documentElement;
      if (d.fullscreenElement || d.webkitFullscreenElement) return (d.exitFullscreen || d.webkitExitFullscreen).call(d);
      if (e.requestFullscreen) {
        e.requestFullscreen({ navigationUI: 'hide' }).then(() => {
          if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
        }, () => {});
      } else if (e.webkitRequestFullscreen) {
        e.webkitRequestFullscreen();
      }
    },
  };

  // The edition: the address's, else the one chosen on the page before,
  // else the browser's language. The page speaks its words.
  const gewaehlt = gespeichert('zelmor.sprache'), sprachen = zelmorAdresse.language.woerter;
  zelmor.sprache = sprachen.includes(adresse.get('language')) ? adresse.get('language')
    : sprachen.includes(gewaehlt) ? gewaehlt
      : /^de\b/i.test(navigator.language || '') ? 'de' : 'en';
  const worte = zelmorWorte[zelmor.sprache];
  const wort = zelmor.wort = (name, ...werte) => worte[name].replace(/\{(\d)\}/g, (_, i) => werte[i]);
  document.documentElement.lang = zelmor.sprache;
  for (const e of document.querySelectorAll('[data-wort]')) e.textContent = wort(e.dataset.wort);
  for (const e of document.querySelectorAll('[data-titel]')) e.title = wort(e.dataset.titel);
  for (const e of document.querySelectorAll('[data-name]')) e.setAttribute('aria-label', wort(e.dataset.name));
  zelmor.sagen(wort('laden'));
  // Another edition is another start of the game: at the address without
  // its own language, the choice kept.
  function spracheWechseln() {
    const neu = zelmor.sprache == 'de' ? 'en' : 'de';
    const wechseln = () => {
      // Where nothing can be kept, the address carries the choice.
      if (!speichern('zelmor.sprache', neu)) location.assign(adresseOhne('language', 'language=' + neu));
      else if (!adresse.has('language')) location.reload();
      else location.assign(adresseOhne('language'));
    };
    zelmor.erstFragen(wort('sprache.frage'), wechseln);
  }
  // What would end a game being played asks first.
  zelmor.erstFragen = (frage, dann) => {
    if (['game', 'computer', 'busy', 'dialog', 'end'].includes(schirm)) zelmor.fragen(frage, dann);
    else dann();
  };
  $('sprache').onclick = spracheWechseln;

  // The picture's shape: the address wins over what was chosen before. The
  // button says what it switches to.
  let quadrat = adresse.has('square-pixels') ? adresse.get('square-pixels') !== '0' : gespeichert('zelmor.quadrat') === '1';
  function formZeigen() {
    document.body.classList.toggle('quadrat', quadrat);
    $('form').textContent = wort(quadrat ? 'form.bild' : 'form.quadrat');
    anordnen();
  }
  function formWechseln() {
    quadrat = !quadrat;
    speichern('zelmor.quadrat', quadrat ? '1' : '0');
    formZeigen();
  }
  $('form').onclick = formWechseln;

  $('vollbild').onclick = zelmor.vollbild;
  // A control clicked gives the focus back, so that Space and Esc go to the game again.
  leiste.addEventListener('click', (e) => { if (e.detail > 0 && e.target.blur) e.target.blur(); });
  if (!document.documentElement.requestFullscreen && !document.documentElement.webkitRequestFullscreen) $('vollbild').hidden = true;
  leinwand.addEventListener('contextmenu', (e) => e.preventDefault());

  // The volume as the program has it (0..100, or -1 when no music can
  // play), told at its start and after each change: shown, and kept for
  // the next visit.
  zelmor.pegel = (stufe, stumm) => {
    const aus = stufe < 0;
    if (!aus) speichern('zelmor.lautstaerke', String(stufe));
    $('pegel').textContent = aus ? wort('pegel.aus') : stumm ? wort('pegel.stumm') : stufe + '%';
    $('stumm').textContent = wort(stumm ? 'stumm.aus' : 'stumm');
    for (const k of ['leiser', 'lauter', 'stumm']) $(k).disabled = aus;
  };
  const taste = (name) => () => {
    if (zelmor.laeuft) Module.ccall('seite_taste', null, ['string'], [name]);
  };
  $('leiser').onclick = taste('minus');
  $('lauter').onclick = taste('plus');
  $('stumm').onclick = taste('m');

  // The place of the picture and of the controls: a column beside the
  // picture where the screen is wide enough for both at full height, a
  // row under it where it is tall enough for both at full width, else the
  // picture fills the screen and the controls lie over it: along its
  // foot, or in a game over the network along its top, since the
  // program's notices (waiting for the friend, away) lie along its foot.
  // The page's messages then come under them.
  document.body.classList.toggle('netz', adresse.has('room'));
  function anordnen() {
    const breite = innerWidth, hoehe = innerHeight, r = quadrat ? 16 / 10 : 4 / 3;
    let art = 'ueber', platz = [breite, hoehe];
    for (const versuch of ['seite', 'unten']) {
      document.body.dataset.leiste = versuch;
      const l = leiste.getBoundingClientRect();
      if (versuch == 'seite' && leiste.scrollHeight <= leiste.clientHeight && breite - l.width >= hoehe * r) {
        art = versuch;
        platz = [breite - l.width, hoehe];
        break;
      }
      if (versuch == 'unten' && hoehe - l.height >= breite / r) {
        art = versuch;
        platz = [breite, hoehe - l.height];
        break;
      }
    }
    document.body.dataset.leiste = art;
    const oben = art == 'ueber' && document.body.classList.contains('netz');
    document.body.style.setProperty('--oben', oben ? leiste.getBoundingClientRect().height + 'px' : '0px');
    buehne.style.width = platz[0] + 'px';
    buehne.style.height = platz[1] + 'px';
    const b = Math.min(platz[0], platz[1] * r);
    leinwand.style.width = b + 'px';
    leinwand.style.height = b / r + 'px';
  }
  addEventListener('resize', anordnen);
  document.addEventListener('fullscreenchange', anordnen);
  if (screen.orientation) screen.orientation.addEventListener('change', anordnen);

  // While a game is played the controls hide; a touch on the black edge
  // or on their button shows them for a while.
  let schirm = null, spielt = false, zeigenBis = 0;
  function verbergen() { document.body.classList.toggle('verborgen', spielt && performance.now() >= zeigenBis); }
  function kurzZeigen() {
    zeigenBis = performance.now() + 5000;
    verbergen();
    setTimeout(verbergen, 5100);
  }
  $('zeigen').onclick = kurzZeigen;
  buehne.addEventListener('pointerdown', (e) => { if (e.target === buehne) kurzZeigen(); });
  leiste.addEventListener('pointerdown', () => { if (spielt) kurzZeigen(); });

  // The screen held awake while the game is shown; a refusal is taken as
  // it is until the page is shown again (the browser then releases it anyway).
  let sperre = null, gefragt = false, gewollt = false, abgelehnt = false;
  function wachHalten(soll) {
    gewollt = soll;
    if (!navigator.wakeLock) return;
    if (!soll) {
      if (sperre) sperre.release().catch(() => {});
      sperre = null;
      return;
    }
    if (sperre || gefragt || abgelehnt || document.visibilityState != 'visible') return;
    gefragt = true;
    navigator.wakeLock.request('screen').then((s) => {
      gefragt = false;
      if (!gewollt) return s.release().catch(() => {});
      sperre = s;
      s.addEventListener('release', () => { if (sperre === s) sperre = null; });
    }, () => {
      gefragt = false;
      abgelehnt = true;
    });
  }
  zelmor.wach = () => sperre !== null && !sperre.released;
  document.addEventListener('visibilitychange', () => {
    abgelehnt = false;
    if (document.visibilityState == 'visible') wachHalten(gewollt);
  });

  // The screen the program shows, by its word in scripts, told when it
  // changes; null once the program has ended.
  zelmor.schirm = (wort) => {
    schirm = zelmor.gezeigt = wort;
    const jetzt = ['game', 'computer', 'busy', 'dialog'].includes(schirm);
    if (jetzt != spielt) {
      spielt = jetzt;
      verbergen();
    }
    wachHalten(schirm !== null && schirm != 'text');
    document.dispatchEvent(new CustomEvent('zelmor-schirm', { detail: wort }));
  };

  // The page's own keys, before the program's: they do not reach the game.
  // While a panel is open no key does.
  addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey) return;
    // A button of the page's that has the focus takes Enter and Space itself.
    if ((e.key == 'Enter' || e.key == ' ') && e.target.closest && e.target.closest('button, a')) {
      e.stopPropagation();
      return;
    }
    const hilfe = $('hilfe').classList.contains('an'), frage = $('frage').classList.contains('an');
    const eigene = e.key == '?' || e.key == 'F1' || (!e.altKey && /^[pPlL]$/.test(e.key));
    if (!hilfe && !frage && !eigene) return;
    e.stopPropagation();
    if (frage || hilfe) {
      if (e.key == 'Escape') (frage ? zelmor.frageZu : zelmor.hilfeZu)();
      else if (hilfe && (e.key == '?' || e.key == 'F1')) zelmor.hilfeZu();
      if (e.key != 'Tab' && e.key != 'Enter' && e.key != ' ') e.preventDefault();
      return;
    }
    e.preventDefault();
    if (e.repeat) return;
    if (e.key == '?' || e.key == 'F1') zelmor.hilfeOeffnen();
    else if (/^[pP]$/.test(e.key)) formWechseln();
    else spracheWechseln();
  }, true);

  formZeigen();
  zelmor.pegel(-1, false);
})();
