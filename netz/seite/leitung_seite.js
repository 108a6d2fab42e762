// The page's line to a broker (netz/seite/leitung_seite.h): npm's mqtt
// client, which the page loads beside the program when its address asks
// for a game over the network (window.mqtt), over the browser's WebSocket.
// Everything runs on the page's one thread: what comes while the program
// yields waits in eingang until the program asks. Linked into zelmor.js by
// emscripten (--js-library).
mergeInto(LibraryManager.library, {
  $Netzseite: {
    client: null,
    wahl: null,        // what netzseite_verbinden was given, for each new attempt
    name: '',          // the broker as the sentences name it
    eingang: [],
    verbunden: false,
    verbindungen: 0,
    offen: 0,          // QoS 1 messages of this connection not yet acknowledged
    fehler: '',
    pause: 250,        // before the next attempt; doubles to 4 s with each failure
    naechster: null,   // the timer of the next attempt, or of the attempt's end
    // One sentence for what stands in the way of an address; '' when none.
    pruefen: function (url) {
      var u = null;
      try {
        u = new URL(url);
      } catch (e) { /* no address at all */ }
      if (!u || u.protocol != 'ws:' && u.protocol != 'wss:' || !u.hostname)
        return "the broker's address must be ws://HOST[:PORT][/PATH] or wss://HOST[:PORT][/PATH]";
      if (u.username || u.password) return 'the page takes no user or password for the broker';
      if (u.protocol == 'ws:' && typeof location != 'undefined' && location.protocol == 'https:')
        return 'a page that came over https may open only wss:// addresses';
      if (typeof mqtt == 'undefined' || typeof mqtt.connect != 'function')
        return 'the page could not load its MQTT client (netz/mqtt.min.js)';
      return '';
    },
    zu: function (sauber) {
      clearTimeout(Netzseite.naechster);
      Netzseite.naechster = null;
      var c = Netzseite.client;
      Netzseite.client = null;
      Netzseite.verbunden = false;
      Netzseite.offen = 0;
      if (!c) return;
      c.removeAllListeners();
      // An error after this one is no news.
      c.on('error', function () {});
      // A clean end says goodbye, so that the broker keeps the will; else
      // the socket just closes, and the broker sends it.
      if (sauber) c.end(false, { reasonCode: 0 });
      else c.end(true);
    },
    // The connection is lost or was not made: one sentence, and the next
    // attempt after a pause that grows with each failure.
    verloren: function (warum) {
      Netzseite.zu(false);
      Netzseite.fehler = 'the broker at ' + Netzseite.name + ' cannot be reached: ' + warum + '; trying again';
      Netzseite.naechster = setTimeout(Netzseite.versuchen, Netzseite.pause);
      Netzseite.pause = Math.min(Netzseite.pause * 2, 4000);
    },
    versuchen: function () {
      var w = Netzseite.wahl;
      Netzseite.zu(false);
      var will = { topic: w.willensthema, payload: w.wille, qos: w.qos, retain: w.behalten };
      if (w.verfall_s) will.properties = { messageExpiryInterval: w.verfall_s };
      var c = mqtt.connect(w.url, {
        protocolVersion: 5,
        clientId: w.kennung,
        clean: true,
        keepalive: 5,            // a lost side is noticed within seconds
        will: will,
        reconnectPeriod: 0,      // attempts are made here, with the growing pause
        connectTimeout: w.antwort_ms,
        resubscribe: false,
        queueQoSZero: false,
        timerVariant: 'native',  // the keepalive on this thread, not in a worker
      });
      Netzseite.client = c;
      // The broker has this long to accept the connection and the subscription.
      Netzseite.naechster = setTimeout(function () { Netzseite.verloren('it does not answer'); }, w.antwort_ms);
      c.on('connect', function () {
        c.subscribe(w.muster, { qos: 1 }, function (f, gewaehrt) {
          if (c !== Netzseite.client) return;
          if (f || !gewaehrt || !gewaehrt.length || gewaehrt[0].qos >= 0x80)
            return Netzseite.verloren("it does not let this client read the room's topics");
          clearTimeout(Netzseite.naechster);
          Netzseite.naechster = null;
          Netzseite.verbunden = true;
          Netzseite.verbindungen++;
          Netzseite.pause = 250;
          Netzseite.fehler = '';
        });
      });
      c.on('message', function (thema, inhalt) {
        Netzseite.eingang.push([new TextEncoder().encode(thema), new Uint8Array(inhalt)]);
      });
      c.on('error', function (f) {
        var warum = f && f.code >= 0x80 ? 'it refused the connection (' + f.message + ')' : 'the connection failed';
        Netzseite.verloren(warum);
      });
      c.on('disconnect', function (p) {
        var code = p && p.reasonCode;
        Netzseite.verloren('it ended the connection' + (code ? ' (reason ' + code + ')' : ''));
      });
      c.on('close', function () {
        Netzseite.verloren(Netzseite.verbunden ? 'the connection was lost' : 'it does not answer');
      });
    },
  },

  netzseite_pruefen__deps: ['$Netzseite', '$stringToNewUTF8'],
  netzseite_pruefen: function (url) {
    return stringToNewUTF8(Netzseite.pruefen(UTF8ToString(url)));
  },

  netzseite_verbinden__deps: ['$Netzseite'],
  netzseite_verbinden: function (url, kennung, willensthema, wille, willenslaenge, qos, behalten, verfall_s, muster,
                                 antwort_ms) {
    var u = UTF8ToString(url);
    Netzseite.name = new URL(u).host;
    Netzseite.wahl = {
      url: u, kennung: UTF8ToString(kennung), willensthema: UTF8ToString(willensthema),
      wille: HEAPU8.slice(wille, wille + willenslaenge), qos: qos, behalten: !!behalten, verfall_s: verfall_s >>> 0,
      muster: UTF8ToString(muster), antwort_ms: antwort_ms,
    };
    Netzseite.pause = 250;
    Netzseite.versuchen();
  },

  // Dropped while not connected: the caller sends again after each new connection.
  netzseite_senden__deps: ['$Netzseite'],
  netzseite_senden: function (thema, inhalt, laenge, qos, behalten, verfall_s) {
    var c = Netzseite.client;
    if (!c || !Netzseite.verbunden) return;
    var art = { qos: qos, retain: !!behalten };
    if (verfall_s) art.properties = { messageExpiryInterval: verfall_s >>> 0 };
    if (qos > 0) Netzseite.offen++;
    c.publish(UTF8ToString(thema), HEAPU8.slice(inhalt, inhalt + laenge), art, function () {
      if (qos > 0 && c === Netzseite.client) Netzseite.offen--;
    });
  },

  netzseite_naechste__deps: ['$Netzseite', 'malloc'],
  netzseite_naechste: function () {
    var b = Netzseite.eingang.shift();
    if (!b) return 0;
    var p = _malloc(8 + b[0].length + b[1].length);
    var laenge = function (bei, n) {
      for (var i = 0; i < 4; i++) HEAPU8[bei + i] = (n >>> (8 * i)) & 0xff;
    };
    laenge(p, b[0].length);
    HEAPU8.set(b[0], p + 4);
    laenge(p + 4 + b[0].length, b[1].length);
    HEAPU8.set(b[1], p + 8 + b[0].length);
    return p;
  },

  netzseite_verbunden__deps: ['$Netzseite'],
  netzseite_verbunden: function () {
    return Netzseite.verbunden ? 1 : 0;
  },
  netzseite_verbindungen__deps: ['$Netzseite'],
  netzseite_verbindungen: function () {
    return Netzseite.verbindungen;
  },
  netzseite_ausstehend__deps: ['$Netzseite'],
  netzseite_ausstehend: function () {
    return Netzseite.offen > 0 ? 1 : 0;
  },
  netzseite_fehler__deps: ['$Netzseite', '$stringToNewUTF8'],
  netzseite_fehler: function () {
    return stringToNewUTF8(Netzseite.fehler);
  },
  netzseite_trennen__deps: ['$Netzseite'],
  netzseite_trennen: function (sauber) {
    Netzseite.zu(!!sauber);
    Netzseite.eingang = [];
  },
});
