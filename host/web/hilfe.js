// The help panel (its button, ? and F1): the keys of the port and of the
// page, and the game's rules as pictures of the data set the game plays
// (the edition chosen), which the program hands over (host/web/hilfe.cpp).
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const zelmor = window.zelmor;

  const tasten = [
    ['Esc', 'skips the rest of the intro; in the menu asks whether to quit, in a game whether to abort; ' +
            'answers no in a question; goes on at the end of a game, on the result picture and the farewell'],
    ['Space', 'goes on where the game waits for a click'],
    ['M, + and -', 'mute, louder and softer (also the buttons beside the level)'],
    ['F11 or Alt+Enter', 'fullscreen'],
    ['F12', 'downloads the picture as a PNG'],
    ['P', 'square pixels or the 4:3 picture'],
    ['L', 'the other edition, German or English (the game starts anew)'],
    ['? or F1', 'this help; Esc closes it'],
  ];
  const zeile = (a, b) => {
    const tr = document.createElement('tr');
    for (const text of [a, b]) tr.appendChild(document.createElement('td')).textContent = text;
    return tr;
  };
  if (zelmor.tippen) {
    $('tasten').appendChild(zeile('A tap', 'is a click where the finger is: the game is played by tapping'));
    $('tasten').appendChild(zeile('The black edge or \u2630', 'shows the page\'s controls while a game is played'));
  } else {
    $('tasten').appendChild(zeile('The mouse', 'plays the game; the keys below are the port\'s and the page\'s'));
  }
  for (const [a, b] of tasten) $('tasten').appendChild(zeile(a, b));

  // The pictures, asked for once while the program runs, kept for later.
  let gemalt = false;
  function regelnMalen() {
    if (gemalt || !zelmor.laeuft) return;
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
      gemalt = true;
    }
    $('regelnfehlen').hidden = gemalt;
  }

  zelmor.hilfeOeffnen = () => {
    regelnMalen();
    $('hilfe').classList.add('an');
    $('hilfe').scrollTop = 0;
    $('hilfezu').focus({ preventScroll: true });
  };
  // The keys go to the game again.
  zelmor.hilfeZu = () => {
    $('hilfe').classList.remove('an');
    document.activeElement.blur();
  };
  $('hilfeknopf').onclick = zelmor.hilfeOeffnen;
  $('hilfezu').onclick = zelmor.hilfeZu;
})();
