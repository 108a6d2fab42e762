// A game of two over the network, the page's side. "Play a friend" makes
// a room: the page starts anew in it (?net=BROKER&room=new; the broker
// the address names, else the one scripts/server.sh runs beside the
// page). Once the program names the room, the page shows the link that
// brings the friend into it, to copy, and the room's code; its address
// then names the room, so that a reload comes back into the same one.
// The link goes once the game shows (the friend is there); the button
// brings it back.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const zelmor = window.zelmor, wort = zelmor.wort;
  const adresse = new URLSearchParams(location.search);
  let code = null, vonSelbst = false;

  // A value in the link as the native program writes it (netz/raumcode.h):
  // letters, digits, - . _ ~ : / as they are, every other byte as %XX.
  const maskiert = (text) => Array.from(new TextEncoder().encode(text), (b) => {
    const c = String.fromCharCode(b);
    return /[A-Za-z0-9._~:/-]/.test(c) ? c : '%' + b.toString(16).toUpperCase().padStart(2, '0');
  }).join('');

  // The broker of the address, else the page's own host's port 8083, over
  // TLS where the page came over TLS (a secure page may open no plain
  // WebSocket).
  function broker() {
    if (adresse.get('net')) return adresse.get('net');
    return (location.protocol == 'https:' ? 'wss://' : 'ws://') + location.hostname + ':8083';
  }
  const link = () => location.origin + location.pathname + '?net=' + maskiert(broker()) + '&room=' + code;

  function zeigen() {
    $('raumlink').value = link();
    $('raumcode').replaceChildren(...code.split('-').map((g) => Object.assign(document.createElement('span'), { textContent: g })));
    $('kopiert').textContent = '';
    $('raum').hidden = false;
  }
  function verbergen() {
    $('raum').hidden = true;
    vonSelbst = false;
  }

  // The program has the room: before the game shows, the page offers the link.
  zelmor.raum = (c) => {
    code = c;
    if (adresse.get('room') != c) history.replaceState(history.state, '', zelmor.adresseOhne('room', 'room=' + c));
    if (zelmor.gezeigt == null || zelmor.gezeigt == 'text') {
      zeigen();
      vonSelbst = true;
    }
  };
  document.addEventListener('zelmor-schirm', (e) => {
    if (vonSelbst && e.detail != 'text') verbergen();
  });

  // A new room, with what the address asks for but another game's seed,
  // script or room.
  function raumMachen() {
    zelmor.erstFragen(wort('freund.frage'), () => location.assign(
      zelmor.adresseOhne(['net', 'room', 'seed', 'script'], 'net=' + maskiert(broker()) + '&room=new')));
  }
  $('freund').onclick = () => {
    if (code) zeigen();
    else if (!adresse.has('room')) raumMachen();
  };
  $('raumzu').onclick = verbergen;

  // The clipboard where the browser gives it (a secure page), else the
  // older copy of the selection; failing both, the link stays selected.
  $('kopieren').onclick = async () => {
    const feld = $('raumlink');
    let kopiert = false;
    try {
      await navigator.clipboard.writeText(feld.value);
      kopiert = true;
    } catch (e) {
      feld.focus();
      feld.select();
      try { kopiert = document.execCommand('copy'); } catch (e2) { /* selected, to copy by hand */ }
    }
    $('kopiert').textContent = wort(kopiert ? 'freund.kopiert' : 'freund.vonhand');
  };
})();
