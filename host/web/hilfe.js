// The help panel (its button, ? and F1): the port's keys as the window's
// F1 help lists them and the page's own, and the game's rules as pictures
// of the data set the game plays (the edition chosen), which the program
// hands over (host/web/hilfe.cpp). While it is open the game's clock
// stands still, as under the window's help.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const zelmor = window.zelmor, wort = zelmor.wort;

  const zeile = (a, b) => {
    const tr = document.createElement('tr');
    for (const text of [a, b]) tr.appendChild(document.createElement('td')).textContent = text;
    return tr;
  };

  // Asked for once while the program runs, kept for later.
  let gefuellt = false;
  function fuellen() {
    if (gefuellt || !zelmor.laeuft) return;
    gefuellt = true;
    const tasten = $('tasten');
    if (zelmor.tippen) {
      tasten.appendChild(zeile(wort('hilfe.tippen'), wort('hilfe.tippen.tut')));
      tasten.appendChild(zeile(wort('hilfe.rand'), wort('hilfe.rand.tut')));
    } else {
      tasten.appendChild(zeile(wort('hilfe.maus'), wort('hilfe.maus.tut')));
    }
    const text = Module.UTF8ToString(Module._seite_tasten(zelmorAdresse.language.woerter.indexOf(zelmor.sprache)));
    for (const t of text.split('\n').filter(Boolean)) {
      const [taste, ...teile] = t.split('\t');
      tasten.appendChild(zeile(taste, teile.join('; ')));
    }
    tasten.appendChild(zeile('P', wort('hilfe.form.tut')));
    tasten.appendChild(zeile('L', wort('hilfe.sprache.tut')));
    tasten.appendChild(zeile(wort('hilfe.hilfe'), wort('hilfe.hilfe.tut')));

    const ort = $('regeln');
    for (let n = 0; ; ++n) {
      const p = Module._seite_regelbild(n);
      if (!p) break;
      const c = document.createElement('canvas');
      c.width = 320;
      c.height = 200;
      c.id = 'regel' + n;
      c.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(Module.HEAPU8.slice(p, p + 320 * 200 * 4)),
                                                    320, 200), 0, 0);
      ort.appendChild(c);
    }
    $('regelnfehlen').hidden = true;
  }

  const anhalten = (an) => { if (zelmor.laeuft) Module._seite_anhalten(an ? 1 : 0); };
  zelmor.hilfeOeffnen = () => {
    fuellen();
    anhalten(true);
    $('hilfe').classList.add('an');
    $('hilfe').scrollTop = 0;
    $('hilfezu').focus({ preventScroll: true });
  };
  // The keys go to the game again.
  zelmor.hilfeZu = () => {
    $('hilfe').classList.remove('an');
    anhalten(false);
    document.activeElement.blur();
  };
  // Opened while the program was loading.
  document.addEventListener('zelmor-laeuft', () => {
    if ($('hilfe').classList.contains('an')) zelmor.hilfeOeffnen();
  });
  $('hilfeknopf').onclick = zelmor.hilfeOeffnen;
  $('hilfezu').onclick = zelmor.hilfeZu;
})();
