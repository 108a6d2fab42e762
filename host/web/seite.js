// The web host's side in the page (host/web/js.h): the wait that yields to
// the browser, the canvas, the page's comforts and Web Audio. Linked into
// zelmor.js by emscripten (--js-library).
mergeInto(LibraryManager.library, {
  $Seite: {
    leinwand: null,
    malen: null,  // the canvas's 2D context
    kanal: null,
    weiter: [],
    ton: {
      ctx: null,
      knoten: null,       // the worklet's node, or the older ScriptProcessorNode
      schlange: null,     // the queue the older node plays from (host/web/ton.js)
      hoerbar: false,
      wand: 0,            // while nothing is heard: the page's time of the program's frame 0, in s
      // One account of the output: the frames sent to it, and the audio
      // time at which it plays the first of them (its reports keep that
      // true across its underruns); reports older than neu are out of date.
      gesendet: 0,
      uhr: null,
      neu: 0,
      vorlauf: 0,         // frames sent ahead of what plays: 150 ms, more after the page was held up
      gestartet: false,   // the output has run (after the player's first click or key)
      ende: null,         // takes the sound's listeners off the page
    },
    // A turn for the browser's waiting tasks, without a timer's delay.
    zug: function (weiter) {
      if (typeof MessageChannel != 'function') return setTimeout(weiter, 0);
      if (!Seite.kanal) {
        Seite.kanal = new MessageChannel();
        Seite.kanal.port1.onmessage = function () { Seite.weiter.shift()(); };
      }
      Seite.weiter.push(weiter);
      Seite.kanal.port2.postMessage(0);
    },
    // A line in the page's messages (index.html), by the name of its
    // words (worte.js); '' clears it.
    sagen: function (name) {
      if (typeof zelmor != 'undefined') zelmor.sagen(name ? zelmor.wort(name) : '');
    },
  },

  seite_jetzt: function () {
    return performance.now();
  },

  // A timer to the moment asked for, not the next animation frame: frames
  // asked for cost the browser a whole picture each, even when nothing
  // changed. A hidden page stands still until it is shown again.
  seite_warten__deps: ['$Seite'],
  seite_warten: function (bis) {
    return Asyncify.handleSleep(function (aufwachen) {
      // The program goes on; when it ends by exit, emscripten throws that
      // end out of the resumed stack, which is no error of the page.
      var wach = function () {
        try {
          aufwachen();
        } catch (e) {
          if (!(e instanceof ExitStatus)) throw e;
        }
      };
      var weiter = function () {
        if (typeof document != 'undefined' && document.hidden) {
          var sichtbar = function () {
            if (document.hidden) return;
            document.removeEventListener('visibilitychange', sichtbar);
            weiter();
          };
          document.addEventListener('visibilitychange', sichtbar);
          return;
        }
        // Timers count whole milliseconds: rounded down they would wake
        // the program twice.
        var rest = bis - performance.now();
        if (rest > 0) return setTimeout(weiter, Math.ceil(rest));
        if (!bis) return Seite.zug(wach);
        wach();
      };
      weiter();
    });
  },

  leinwand_da__deps: ['$Seite'],
  leinwand_da: function () {
    if (typeof document == 'undefined') return 0;
    Seite.leinwand = document.getElementById('leinwand');
    if (!Seite.leinwand) return 0;
    // Desynchronized: the canvas's rows go out without a turn through the
    // page's compositor; in Chromium the menu's 70 pictures a second cost a
    // third less. Where the browser then draws it straight to the screen a
    // picture may tear, as the card's picture could.
    Seite.malen = Seite.leinwand.getContext('2d', {alpha: false, desynchronized: true});
    return Seite.malen ? 1 : 0;
  },

  leinwand_groesse__deps: ['$Seite'],
  leinwand_groesse: function (b, h) {
    Seite.leinwand.width = b;
    Seite.leinwand.height = h;
  },

  leinwand_malen__deps: ['$Seite'],
  leinwand_malen: function (rgba, b, y, h) {
    var punkte = new Uint8ClampedArray(HEAPU8.buffer, rgba, b * h * 4);
    Seite.malen.putImageData(new ImageData(punkte, b, h), 0, y);
  },

  leinwand_lage__deps: ['$Seite'],
  leinwand_lage: function (lage) {
    var r = Seite.leinwand.getBoundingClientRect();
    HEAPF64.set([r.left, r.top, r.width, r.height], lage >> 3);
  },

  leinwand_zeiger__deps: ['$Seite'],
  leinwand_zeiger: function (zeigen) {
    Seite.leinwand.style.cursor = zeigen ? 'default' : 'none';
  },

  seite_titel: function (titel) {
    document.title = UTF8ToString(titel);
  },

  // What the page shows of the program (bedienung.js): the volume, the
  // screen, the room of a game over the network.
  seite_lautstaerke: function (prozent, stumm) {
    if (typeof zelmor != 'undefined') zelmor.pegel(prozent, stumm != 0);
  },

  seite_schirm: function (wort) {
    if (typeof zelmor != 'undefined') zelmor.schirm(UTF8ToString(wort));
  },

  seite_raum: function (code) {
    if (typeof zelmor != 'undefined') zelmor.raum(UTF8ToString(code));
  },

  // The page's own (index.html), like its button.
  seite_vollbild_wechseln: function () {
    if (typeof zelmor != 'undefined') zelmor.vollbild();
  },

  seite_herunterladen: function (pfad, name) {
    var daten = FS.readFile(UTF8ToString(pfad));
    var a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([daten], {type: 'image/png'}));
    a.download = UTF8ToString(name);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function () { URL.revokeObjectURL(a.href); }, 10000);
  },

  seite_gemessen: function (art, gewartet) {
    if (typeof performance.mark == 'function')
      performance.mark(art == 2 ? 'zelmor-grafik' : 'zelmor-text', {detail: {gewartet: gewartet}});
  },

  // The context starts suspended until the player's first click or key
  // (browsers allow sound only then); the page says so meanwhile.
  ton_anlegen__deps: ['$Seite'],
  ton_anlegen: function () {
    var Kontext = typeof window != 'undefined' && (window.AudioContext || window.webkitAudioContext);
    if (!Kontext) {
      Seite.sagen('musik.keine');
      return 0;
    }
    var ton = Seite.ton, ctx;
    try {
      ctx = new Kontext({sampleRate: 44100, latencyHint: 'interactive'});
    } catch (e) {
      ctx = new Kontext();
    }
    ton.ctx = ctx;
    // What the page's tests and measurements read of the sound.
    var stand = Module['zelmorTon'] = {gespielt: 0, unterlaeufe: 0, ersterTon: null, wiederTon: null, start: null, vorlauf: 0};
    // When the sample of that audio time leaves the speaker, on the page's clock.
    var seitenzeit = function (zeit) {
      var z = ctx.getOutputTimestamp ? ctx.getOutputTimestamp() : null;
      return z && z.contextTime ? z.performanceTime + (zeit - z.contextTime) * 1000 : performance.now();
    };
    var wieder = null;
    // The output's reports: how far it has played, on the audio clock.
    var melden = function (d) {
      if (d.zeit >= ton.neu) ton.uhr = d.zeit - d.lies / 44100;
      stand.gespielt = d.gespielt;
      stand.unterlaeufe = d.unterlaeufe;
      stand.vorlauf = ton.vorlauf / 44.1;
      if (d.erster != null && stand.ersterTon == null) stand.ersterTon = seitenzeit(d.erster);
      if (d.wieder != wieder) stand.wiederTon = seitenzeit(wieder = d.wieder);
    };
    var schritt = 44100 / ctx.sampleRate;
    var anschliessen = function (knoten, vorlauf) {
      knoten.connect(ctx.destination);
      ton.knoten = knoten;
      ton.vorlauf = vorlauf * 44100;
      stand.vorlauf = vorlauf * 1000;
    };
    var aelter = function () {
      // The sound may have ended while the worklet was still loading.
      if (ton.ctx !== ctx) return;
      // Without a worklet (an older browser, or a page not served from a
      // secure origin) the older node plays on the page's own thread.
      ton.schlange = new Tonschlange(schritt);
      var knoten = ctx.createScriptProcessor(2048, 0, 2);
      knoten.onaudioprocess = function (e) {
        var aus = e.outputBuffer;
        ton.schlange.fuellen(aus.getChannelData(0), aus.getChannelData(1), e.playbackTime);
        melden(ton.schlange.stand(ctx.currentTime));
      };
      anschliessen(knoten, 0.2);  // its blocks of 2048 frames are 46 ms
    };
    if (ctx.audioWorklet) {
      ctx.audioWorklet.addModule('ton.js').then(function () {
        if (ton.ctx !== ctx) return;
        var knoten = new AudioWorkletNode(ctx, 'zelmor-ton', {
          numberOfInputs: 0, outputChannelCount: [2], processorOptions: {schritt: schritt}});
        knoten.port.onmessage = function (e) { melden(e.data); };
        anschliessen(knoten, 0.15);
      }, aelter);
    } else {
      aelter();
    }
    // The first click or key that the browser takes as the player's
    // starts the sound (stand.start: its time, for the measurements); where it
    // lets sound start without one, nobody is asked.
    var gesten = ['mousedown', 'keydown', 'touchend', 'pointerup'];
    var starten = function () {
      stand.start = performance.now();
      if (document.visibilityState == 'visible') ctx.resume();
    };
    var abmelden = function () {
      gesten.forEach(function (art) { window.removeEventListener(art, starten, true); });
    };
    gesten.forEach(function (art) { window.addEventListener(art, starten, true); });
    ctx.onstatechange = function () {
      if (ctx.state != 'running' || ton.gestartet) return;
      ton.gestartet = true;
      abmelden();
      Seite.sagen('');
    };
    // A hidden page stands still (seite_warten): so does its music.
    var sichtbar = function () {
      if (!ton.gestartet) return;
      if (document.visibilityState == 'visible') ctx.resume();
      else ctx.suspend();
    };
    document.addEventListener('visibilitychange', sichtbar);
    ton.ende = function () {
      abmelden();
      document.removeEventListener('visibilitychange', sichtbar);
      ctx.onstatechange = null;
    };
    if (ctx.state != 'running') {
      var tippen = typeof zelmor != 'undefined' && zelmor.tippen;
      Seite.sagen(tippen ? 'musik.tippen' : 'musik.klicken');
    }
    return 1;
  },

  // How far the music is to be rendered now, in the program's frames
  // (44100 a second), given those rendered so far. While the output runs:
  // vorlauf ahead of what it has played, which its reports tell. Before,
  // the songs' time runs on along the page's clock.
  ton_ziel__deps: ['$Seite'],
  ton_ziel: function (geschickt) {
    var ton = Seite.ton;
    if (!ton.ctx) return geschickt;
    var jetzt;
    if (!ton.knoten || ton.ctx.state != 'running') {
      jetzt = performance.now() / 1000;
      // Continued from what has been rendered; a page held up longer than
      // that (a debugger, a busy machine) loses the time, as the machine
      // clock does.
      if (ton.hoerbar || (jetzt - ton.wand) * 44100 > geschickt + 0.1 * 44100) ton.wand = jetzt - geschickt / 44100;
      ton.hoerbar = false;
      return (jetzt - ton.wand) * 44100;
    }
    ton.hoerbar = true;
    jetzt = ton.ctx.currentTime;
    if (ton.uhr == null) ton.uhr = jetzt;
    var vorrat = ton.gesendet - (jetzt - ton.uhr) * 44100;
    if (vorrat < 0) {
      // The output has played all it got and waits: the music goes on
      // from there, now, and the time the page stood still is lost, as
      // for the machine clock. Held up a little longer than the lead
      // covers, the page renders further ahead from now on; a stall that
      // no lead would cover is no reason to.
      var grenze = 0.24 * 44100;
      if (ton.vorlauf - vorrat <= grenze) ton.vorlauf = Math.min(ton.vorlauf + 0.03 * 44100, grenze);
      ton.uhr = jetzt - ton.gesendet / 44100;
      ton.neu = jetzt;
      vorrat = 0;
    }
    return geschickt + Math.max(0, ton.vorlauf - vorrat);
  },

  ton_hoerbar__deps: ['$Seite'],
  ton_hoerbar: function () {
    return Seite.ton.hoerbar ? 1 : 0;
  },

  ton_senden__deps: ['$Seite'],
  ton_senden: function (proben, n) {
    var ton = Seite.ton;
    var links = new Float32Array(n), rechts = new Float32Array(n);
    var p = proben >> 1;
    for (var i = 0; i < n; ++i) {
      links[i] = HEAP16[p + 2 * i] / 32768;
      rechts[i] = HEAP16[p + 2 * i + 1] / 32768;
    }
    ton.gesendet += n;
    if (ton.schlange) ton.schlange.dazu(links, rechts);
    else ton.knoten.port.postMessage([links, rechts], [links.buffer, rechts.buffer]);
  },

  ton_beenden__deps: ['$Seite'],
  ton_beenden: function () {
    var ton = Seite.ton;
    if (!ton.ctx) return;
    ton.ende();
    ton.ctx.close();
    ton.ctx = null;
    ton.knoten = null;
    ton.schlange = null;
    ton.hoerbar = false;
  },
});
