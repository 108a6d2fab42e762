// The music's last stretch in the page: the frames the program rendered
// ahead, played as the audio output asks for them. As an AudioWorklet it
// runs on the browser's audio thread and gets its frames by message; where
// there is no worklet, the page plays from the same queue with the older
// ScriptProcessorNode.
//
// The queue plays what it got in order. A block it cannot fill (an
// underrun) is filled with silence and counted, and the music goes on
// with the next frame that comes: nothing is skipped to make up for it,
// as the page renders on from what has been played (host/web/seite.js).
// It says how far it has played, when the first sound left it, and when
// the music came back after its last underrun.

class Tonschlange {
  // schritt: the program's frames (44100 a second) per output frame.
  constructor(schritt) {
    this.schritt = schritt;
    this.groesse = 1 << 17;  // about 3 s
    this.links = new Float32Array(this.groesse);
    this.rechts = new Float32Array(this.groesse);
    this.geschrieben = 0;  // frames received
    this.lies = 0;         // the position played, in frames received
    this.gespielt = 0;     // output frames filled with music
    this.unterlaeufe = 0;
    this.erster = null;    // audio time of the first sound
    this.wieder = null;    // audio time the music came back after the last underrun
    this.leer = false;     // the last block was not filled
  }

  dazu(links, rechts) {
    for (let i = 0; i < links.length; ++i) {
      const k = (this.geschrieben + i) & (this.groesse - 1);
      this.links[k] = links[i];
      this.rechts[k] = rechts[i];
    }
    this.geschrieben += links.length;
    // Never more behind than the ring holds.
    this.lies = Math.max(this.lies, this.geschrieben - this.groesse + 1);
  }

  // Fills one block of the output; zeit: the audio time it starts at.
  fuellen(ausLinks, ausRechts, zeit) {
    const n = ausLinks.length;
    // Between two frames the sound is interpolated: the next one must be there too.
    const ende = this.geschrieben - (this.schritt == 1 ? 0 : 1);
    let i = 0;
    for (; i < n && this.lies < ende; ++i) {
      const p = Math.floor(this.lies), f = this.lies - p;
      const a = p & (this.groesse - 1), b = (p + 1) & (this.groesse - 1);
      ausLinks[i] = this.links[a] + (this.links[b] - this.links[a]) * f;
      ausRechts[i] = this.rechts[a] + (this.rechts[b] - this.rechts[a]) * f;
      if (this.erster == null && (ausLinks[i] != 0 || ausRechts[i] != 0)) this.erster = zeit + i * this.schritt / 44100;
      this.lies += this.schritt;
    }
    for (let k = i; k < n; ++k) ausLinks[k] = ausRechts[k] = 0;
    this.gespielt += i;
    if (this.leer && i > 0) this.wieder = zeit;
    this.leer = i < n && this.geschrieben > 0;
    if (this.leer) ++this.unterlaeufe;
  }

  // zeit: the audio time at which the queue has played up to lies.
  stand(zeit) {
    return {gespielt: this.gespielt, unterlaeufe: this.unterlaeufe, erster: this.erster, wieder: this.wieder,
            lies: this.lies, zeit: zeit};
  }
}

if (typeof registerProcessor == 'function') {
  registerProcessor('zelmor-ton', class extends AudioWorkletProcessor {
    constructor(optionen) {
      super();
      this.schlange = new Tonschlange(optionen.processorOptions.schritt);
      this.bloecke = 0;
      this.port.onmessage = (e) => this.schlange.dazu(e.data[0], e.data[1]);
    }

    process(eingaben, ausgaben) {
      const aus = ausgaben[0];
      const {erster, wieder} = this.schlange;
      this.schlange.fuellen(aus[0], aus[1], currentTime);
      // The page hears of it about ten times a second, and at once when
      // the sound starts or comes back.
      if (++this.bloecke % 32 == 0 || erster != this.schlange.erster || wieder != this.schlange.wieder)
        this.port.postMessage(this.schlange.stand(currentTime + aus[0].length / sampleRate));
      return true;
    }
  });
}
