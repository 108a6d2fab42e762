// The kept seats of the page (netz/seite/ablage_seite.h): localStorage's
// zelmor.sitz.CODE.a and .b, and beside each a mark of the tab that holds
// it, renewed while the tab runs, gone when the tab is left (pagehide) and
// stale soon after a tab that died. Linked into zelmor.js by emscripten
// (--js-library).
mergeInto(LibraryManager.library, {
  $Sitzablage: {
    tab: Math.random().toString(36).slice(2) + Date.now().toString(36),
    gehalten: null,    // the key of the seat this tab holds
    erneuern: null,    // its mark's timer
    frist: 15000,      // a mark older than this is a dead tab's
    abschied: false,   // pagehide lets go of the seat
    schluessel: function (code, sitz) {
      return 'zelmor.sitz.' + code + '.' + sitz;
    },
    // Held by another tab that still runs.
    fremd: function (s) {
      var m = null;
      try {
        m = JSON.parse(localStorage.getItem(s + '.halt'));
      } catch (e) { /* a damaged mark holds nothing */ }
      return !!m && m.tab !== Sitzablage.tab && typeof m.bis == 'number' && m.bis > Date.now();
    },
    markieren: function () {
      try {
        localStorage.setItem(Sitzablage.gehalten + '.halt',
                             JSON.stringify({ tab: Sitzablage.tab, bis: Date.now() + Sitzablage.frist }));
      } catch (e) { /* storage full: the mark goes stale, the seat stays */ }
    },
    lassen: function () {
      clearInterval(Sitzablage.erneuern);
      if (Sitzablage.gehalten) {
        try {
          localStorage.removeItem(Sitzablage.gehalten + '.halt');
        } catch (e) { /* storage off */ }
      }
      Sitzablage.gehalten = null;
    },
    halten: function (s) {
      if (Sitzablage.gehalten != s) Sitzablage.lassen();
      Sitzablage.gehalten = s;
      Sitzablage.markieren();
      clearInterval(Sitzablage.erneuern);
      Sitzablage.erneuern = setInterval(Sitzablage.markieren, Sitzablage.frist / 3);
      if (!Sitzablage.abschied) {
        Sitzablage.abschied = true;
        addEventListener('pagehide', Sitzablage.lassen);
      }
    },
  },

  // The seat's text (malloc'ed, freed by the caller) and holds it; 0 when
  // none is kept that no other tab holds, with the reason in *fehler
  // (malloc'ed, or 0) when the storage cannot be read.
  sitzablage_nehmen__deps: ['$Sitzablage', '$stringToNewUTF8'],
  sitzablage_nehmen: function (code, fehler) {
    var c = UTF8ToString(code);
    var sitze = ['a', 'b'];
    for (var i = 0; i < sitze.length; i++) {
      var s = Sitzablage.schluessel(c, sitze[i]), text;
      try {
        text = localStorage.getItem(s);
      } catch (e) {
        HEAPU32[fehler >> 2] = stringToNewUTF8("cannot read the browser's storage: " + e.message);
        return 0;
      }
      if (text === null || Sitzablage.fremd(s)) continue;
      Sitzablage.halten(s);
      return stringToNewUTF8(text);
    }
    return 0;
  },

  // "" when kept and held, else why not (malloc'ed, freed by the caller).
  sitzablage_schreiben__deps: ['$Sitzablage', '$stringToNewUTF8'],
  sitzablage_schreiben: function (code, sitz, text) {
    var c = UTF8ToString(code), name = sitz ? 'b' : 'a', s = Sitzablage.schluessel(c, name);
    try {
      if (Sitzablage.gehalten != s && Sitzablage.fremd(s))
        return stringToNewUTF8('another tab of this browser holds seat ' + name + ' of room ' + c);
      localStorage.setItem(s, UTF8ToString(text));
    } catch (e) {
      return stringToNewUTF8("cannot keep the seat in the browser's storage: " + e.message);
    }
    Sitzablage.halten(s);
    return stringToNewUTF8('');
  },

  sitzablage_loeschen__deps: ['$Sitzablage'],
  sitzablage_loeschen: function () {
    var s = Sitzablage.gehalten;
    Sitzablage.lassen();
    try {
      if (s) localStorage.removeItem(s);
    } catch (e) { /* storage off: nothing was kept */ }
  },
});
