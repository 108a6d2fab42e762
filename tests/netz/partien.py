#!/usr/bin/env python3
"""Games of two through a local mosquitto: two headless programs, each
driven step by step (--script -) by a player that picks a random tile of
the marker's line on its own turn and, now and then, clicks the board on
the other's turn (which must not reach the game). Each side records its
run; the checks of the two recordings after every pick must be the same,
and each recording must replay alone. Then the faults: a side killed and
restarted, the broker restarted, a forged pick, a room that does not
exist, a broker that does not answer.

Usage: partien.py ZELMOR DATA_DIR
(scripts/netz_stoerungen.py counts the faults survived with the same machinery.)"""
import glob
import hashlib
import hmac
import json
import os
import random
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

ZELMOR = DATEN = None  # the program and its data set, set by main or a script that uses this
ARBEIT = tempfile.mkdtemp(prefix='zelmor-netz-')
fehler = []


def frei():
    s = socket.socket()
    s.bind(('127.0.0.1', 0))
    port = s.getsockname()[1]
    s.close()
    return port


class Broker:
    """A mosquitto of the test's own, on a free port, retaining nothing
    across a restart (so that a restart loses what it kept)."""

    def __init__(self):
        self.port = frei()
        self.conf = os.path.join(ARBEIT, f'broker-{self.port}.conf')
        with open(self.conf, 'w') as f:
            f.write(f'per_listener_settings false\nallow_anonymous true\nset_tcp_nodelay true\n'
                    f'persistence false\nlog_dest none\nlistener {self.port} 127.0.0.1\n')
        self.starten()

    def starten(self):
        self.p = subprocess.Popen(['mosquitto', '-c', self.conf], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        for _ in range(100):
            try:
                socket.create_connection(('127.0.0.1', self.port), 0.1).close()
                return
            except OSError:
                time.sleep(0.05)
        raise RuntimeError('the broker did not start')

    def stoppen(self):
        self.p.terminate()
        self.p.wait()

    def url(self):
        return f'mqtt://127.0.0.1:{self.port}'


class Seite:
    """One side: the program and the player at its script."""

    def __init__(self, broker, raum, name, saat, optionen=(), anzeige=None, url=None):
        self.name, self.ich = name, 0 if raum == 'new' else 1
        self.zufall = random.Random(saat)
        # Both sides keep their seats in one folder, as two programs of one user do.
        self.zustand = os.path.join(ARBEIT, 'zustand')
        self.aufnahme = os.path.join(ARBEIT, f'{name}.rec')
        umgebung = dict(os.environ, XDG_STATE_HOME=self.zustand)
        art = ['--headless']
        if anzeige:
            # In a window: real time, and the catching up it does by running fast.
            umgebung.update(DISPLAY=anzeige, SDL_AUDIODRIVER='dummy', XDG_CONFIG_HOME=self.zustand)
            art = []
        self.err = open(os.path.join(ARBEIT, name + '.err'), 'w')
        self.p = subprocess.Popen([ZELMOR, *art, '--data', DATEN, '--net', url or broker.url(), '--room', raum,
                                   '--record', self.aufnahme, '--script', '-', '--max-wall', '120000', *optionen],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.err, text=True,
                                  bufsize=1, env=umgebung)
        self.code = None

    def schritt(self, *befehle):
        """Sends the lines and a `state`; the state that answers, None when the program ended."""
        try:
            self.p.stdin.write('\n'.join(list(befehle) + ['state']) + '\n')
            self.p.stdin.flush()
        except BrokenPipeError:
            return None
        while True:
            z = self.p.stdout.readline()
            if not z:
                return None
            if z.startswith('zelmor: room '):
                self.code = z.split()[2]
            elif z.startswith('{'):
                return json.loads(z)

    def raumcode(self):
        while self.code is None:
            z = self.p.stdout.readline()
            if not z:
                raise RuntimeError(self.name + ': no room code: ' + self.fehler())
            if z.startswith('zelmor: room '):
                self.code = z.split()[2]
        return self.code

    def fehler(self):
        self.err.flush()
        return open(self.err.name).read()

    def spielen(self, zuege_bis=None, pause=0.0, danach=None):
        """Plays one game; stops (the program killed) after zuege_bis own
        picks. danach(z) is asked before each own pick after the first."""
        z = self.schritt('until intro|menu|game 60000')
        if z and z['screen'] == 'intro':
            z = self.schritt('key esc', 'until menu|game 60000')
        if z and z['screen'] == 'menu' and self.ich == 0:
            z = self.schritt('click 36 136', 'click 36 162', 'until game 10000')
        elif z and z['screen'] != 'game':
            z = self.schritt('until game 600000')
        zuege = 0
        while z and z['screen'] in ('game', 'busy'):
            if z['screen'] == 'busy':
                z = self.schritt('until game|end 20000')
                continue
            steine = [(20 * c + 13, 16 * r + 12) for k in range(12)
                      for c, r in [(z['spalte'], k) if z['ri'] == 0 else (k, z['zeile'])] if z['feld1'][c][r]]
            if z['dran'] != self.ich:
                # The other's turn: a click here must not reach the game.
                if steine and self.zufall.random() < 0.2:
                    x, y = self.zufall.choice(steine)
                    z = self.schritt(f'click {x} {y}')
                else:
                    z = self.schritt('wait 20')
                continue
            if zuege_bis is not None and zuege == zuege_bis:
                self.p.kill()
                self.p.wait()
                return None
            if danach and zuege:
                danach(z)
            time.sleep(pause)
            x, y = self.zufall.choice(steine)
            z = self.schritt(f'click {x} {y}')
            # The pick is taken at the press (its animation, or the other
            # side's next pick, may be over by now): the tile is gone. A
            # side catching up takes no pick from its player: it picks again.
            if z and not z['feld1'][(x - 13) // 20][(y - 12) // 16]:
                zuege += 1
        return z

    def beenden(self):
        """Quits at the end of the game; the exit code."""
        try:
            self.p.stdin.write('quit\n')
            self.p.stdin.close()
        except BrokenPipeError:
            pass
        return self.p.wait(60)


def pruefungen(aufnahme):
    """The board and scores after every pick, from a recording's checks."""
    aus = []
    for zeile in open(aufnahme):
        if zeile.startswith('check '):
            c = json.loads(zeile[6:])
            if 'feld1' in c:
                stand = (c['feld1'], c['punkte'])
                if not aus or aus[-1] != stand:
                    aus.append(stand)
    return aus


def nachspielen(aufnahme):
    r = subprocess.run([ZELMOR, '--headless', '--data', DATEN, '--replay', aufnahme], capture_output=True, text=True,
                       timeout=60)
    return r.returncode, r.stderr


def pruefen(fall, bedingung, was):
    if not bedingung:
        fehler.append(f'{fall}: {was}')
        print(f'FAIL {fall}: {was}', flush=True)


def paar(broker, saat, url_b=None):
    """Two sides in a new room; b reaches the broker at url_b if given."""
    a = Seite(broker, 'new', 'a', saat)
    code = a.raumcode()
    b = Seite(broker, code, 'b', saat + 1000, url=url_b)
    return a, b, code


def gleich_und_nachspielbar(fall, a, b, b_aufnahmen=None):
    pa = pruefungen(a.aufnahme)
    pb = pruefungen(b.aufnahme) if b_aufnahmen is None else b_aufnahmen
    # One board a pick: a game's first and last check tell how many picks it had.
    steine = [sum(v > 0 for spalte in feld for v in spalte) for feld, _ in (pa[:1] + pa[-1:])]
    zuege = steine[0] - steine[-1] if steine else 0
    pruefen(fall, zuege > 10 and len(pa) == zuege + 1, f'{len(pa)} boards checked in a game of {zuege} picks')
    pruefen(fall, pa == pb, f'the sides\' checks differ ({len(pa)} against {len(pb)})')
    for seite in (a, b):
        code, err = nachspielen(seite.aufnahme)
        pruefen(fall, code == 0, f'{seite.name}\'s recording replays with exit {code}: {err[-300:]}')


def ganze_partie(broker, saat, url_b=None):
    """One whole game, its checks compared and its recordings replayed;
    True when all held."""
    fall, vorher = f'a whole game ({saat})', len(fehler)
    a, b, _ = paar(broker, saat, url_b)
    ergebnis = {}
    t = threading.Thread(target=lambda: ergebnis.update(b=b.spielen()))
    t.start()
    za = a.spielen()
    t.join()
    pruefen(fall, za and za['screen'] == 'end', f'a ended at {za and za["screen"]}: {a.fehler()}')
    zb = ergebnis.get('b')
    pruefen(fall, zb and zb['screen'] == 'end', f'b ended at {zb and zb["screen"]}: {b.fehler()}')
    if za and zb:
        pruefen(fall, (za['dran'], za['punkte']) == (zb['dran'], zb['punkte']), 'different results')
    pruefen(fall, a.beenden() == 0 and b.beenden() == 0, 'an exit code other than 0')
    # One seat each, though both keep their seats in one folder: never one client twice on the broker.
    pruefen(fall, 'cannot be reached' not in a.fehler() + b.fehler(), a.fehler() + b.fehler())
    gleich_und_nachspielbar(fall, a, b)
    return len(fehler) == vorher


def ganze_partien(broker):
    for saat in (1, 2, 3):
        ganze_partie(broker, saat)


def neustart(broker, anzeige=None, zuege_bis=6, saat=7):
    """b killed before its pick zuege_bis and started again; True when the
    game ended with both sides equal."""
    fall, vorher = 'a side killed and restarted' + (' in a window' if anzeige else ''), len(fehler)
    a, b, code = paar(broker, saat)
    t = threading.Thread(target=lambda: b.spielen(zuege_bis=zuege_bis))
    t.start()
    za_thread = {}
    ta = threading.Thread(target=lambda: za_thread.update(a=a.spielen()))
    ta.start()
    t.join()
    # A killed run's recording is left under its temporary name beside the file.
    getoetet = glob.glob(os.path.join(ARBEIT, '.b.rec.??????'))
    pruefen(fall, len(getoetet) == 1, f'the killed side left no recording of its own: {getoetet}')
    erste = pruefungen(getoetet[0]) if getoetet else []
    for pfad in getoetet:
        os.remove(pfad)
    b2 = Seite(broker, code, 'b', saat + 1, anzeige=anzeige)
    b2.aufnahme = b.aufnahme  # the same file: the new run's recording replaces it at its end
    zb = b2.spielen()
    ta.join()
    za = za_thread.get('a')
    pruefen(fall, za and zb and za['screen'] == zb['screen'] == 'end', f'{a.fehler()} {b2.fehler()}')
    if za and zb:
        pruefen(fall, za['punkte'] == zb['punkte'], 'different results')
    pruefen(fall, a.beenden() == 0 and b2.beenden() == 0, 'an exit code other than 0')
    pa, pb = pruefungen(a.aufnahme), pruefungen(b2.aufnahme)
    pruefen(fall, pb[:len(erste)] == erste, 'the restarted side replayed otherwise')
    pruefen(fall, pa == pb, 'the sides\' checks differ')
    return len(fehler) == vorher


def broker_neustart(broker, nach_s=0.5, saat=11):
    """The broker stopped nach_s into a game and started again a second
    later; True when the game ended with both sides equal."""
    fall, vorher = 'the broker restarted', len(fehler)
    a, b, _ = paar(broker, saat)
    ergebnis = {}
    t = threading.Thread(target=lambda: ergebnis.update(b=b.spielen(pause=0.02)))
    t.start()
    neu = threading.Timer(nach_s, lambda: (broker.stoppen(), time.sleep(1), broker.starten()))
    neu.start()
    za = a.spielen(pause=0.02)
    t.join()
    neu.join()
    zb = ergebnis.get('b')
    pruefen(fall, za and zb and za['screen'] == zb['screen'] == 'end', f'{a.fehler()} {b.fehler()}')
    pruefen(fall, a.beenden() == 0 and b.beenden() == 0, 'an exit code other than 0')
    for s in (a, b):
        zeilen = s.fehler().splitlines()
        pruefen(fall, len(zeilen) == len(set(zeilen)), f'{s.name} said a line twice: {zeilen}')
    gleich_und_nachspielbar(fall, a, b)
    return len(fehler) == vorher


def praefix(code):
    """The room's topics: under a hash of its code."""
    return 'zelmor/1/' + hashlib.sha256(('zelmor room ' + code).encode()).hexdigest()[:32] + '/'


def versiegeln(code, thema, inhalt):
    """A payload as it travels: the HMAC-SHA256 of topic and payload keyed by the code, then the payload."""
    return hmac.new(code.encode(), thema.encode() + b'\0' + inhalt.encode(), 'sha256').hexdigest() + inhalt


def gefaelscht(broker):
    """A pick published as player 1's that player 1 did not make, by someone
    with the room's code (as the player's own machine has it)."""
    fall = 'a forged pick'
    a, b, code = paar(broker, 21)
    p = praefix(code)

    def faelschen(z):
        if getattr(faelschen, 'getan', False):
            return
        faelschen.getan = True
        raum = json.loads(subprocess.run(['mosquitto_sub', '-p', str(broker.port), '-C', '1', '-W', '5', '-t',
                                          p + 'raum'], capture_output=True, text=True).stdout[64:])
        # Player 1's next event number: after all it has sent, which the broker keeps.
        gesendet = subprocess.run(['mosquitto_sub', '-p', str(broker.port), '-W', '1', '--retained-only', '-t',
                                   p + 'a/e/+'], capture_output=True, text=True).stdout
        n = len(gesendet.splitlines()) + 1
        c, r = next((c, r) for c, r in [(z['spalte'], k) if z['ri'] == 0 else (k, z['zeile']) for k in range(12)]
                    if z['feld1'][c][r])
        inhalt = json.dumps({'sid': raum['sid'], 'art': 'zug', 'spalte': c, 'zeile': r,
                             'check': '{"feld1":[],"punkte":[0,0,0]}'})
        thema = f'{p}a/e/{n}'
        subprocess.run(['mosquitto_pub', '-p', str(broker.port), '-V', 'mqttv5', '-q', '1', '-r', '-t', thema, '-m',
                        versiegeln(code, thema, inhalt)], check=True)
        time.sleep(1)

    ergebnis = {}
    t = threading.Thread(target=lambda: ergebnis.update(b=b.spielen()))
    t.start()
    a.spielen(danach=faelschen)
    t.join()
    ca, cb = a.beenden(), b.beenden()
    pruefen(fall, ca == 5 and cb == 5, f'exit codes {ca} and {cb}, not 5 and 5')
    for s in (a, b):
        pruefen(fall, 'out of step' in s.fehler() or 'aus dem Takt' in s.fehler(), f'{s.name} said: {s.fehler()}')


def kein_raum_kein_broker(broker):
    fall = 'no such room'
    r = subprocess.run([ZELMOR, '--headless', '--data', DATEN, '--net', broker.url(), '--room', 'ABCD-EFGH-JKMN-PQRS'],
                       capture_output=True, text=True, timeout=60, env=dict(os.environ, XDG_STATE_HOME=ARBEIT + '/x'))
    pruefen(fall, r.returncode == 2 and len(r.stderr.strip().splitlines()) == 1, f'exit {r.returncode}: {r.stderr}')
    fall = 'no broker'
    r = subprocess.run([ZELMOR, '--headless', '--data', DATEN, '--net', f'mqtt://127.0.0.1:{frei()}', '--room', 'new'],
                       capture_output=True, text=True, timeout=60, env=dict(os.environ, XDG_STATE_HOME=ARBEIT + '/y'))
    pruefen(fall, r.returncode == 2 and 'cannot reach the broker' in r.stderr, f'exit {r.returncode}: {r.stderr}')


class Xvfb:
    """A private X server for the window's run, when Xvfb is there. Not
    reset when its last client leaves: the killed side's going would reset
    it just as the restarted side connects, which then finds no display."""

    def __init__(self):
        self.p, self.anzeige = None, None
        if not shutil.which('Xvfb'):
            return
        lesen, schreiben = os.pipe()
        self.p = subprocess.Popen(['Xvfb', '-displayfd', str(schreiben), '-screen', '0', '1024x768x24', '-nolisten',
                                   'tcp', '-noreset'], pass_fds=[schreiben], stderr=subprocess.DEVNULL)
        os.close(schreiben)
        self.anzeige = ':' + os.read(lesen, 16).decode().strip()
        os.close(lesen)

    def stoppen(self):
        if self.p:
            self.p.terminate()
            self.p.wait()


def main():
    global ZELMOR, DATEN
    ZELMOR, DATEN = sys.argv[1], os.path.abspath(sys.argv[2])
    if not shutil.which('mosquitto') or not shutil.which('mosquitto_pub'):
        print('network tests skipped: mosquitto and mosquitto_pub are not installed')
        return 0
    broker = Broker()
    x = Xvfb()
    try:
        proben = [ganze_partien, neustart, broker_neustart, gefaelscht, kein_raum_kein_broker]
        if x.anzeige:
            def neustart_im_fenster(b):
                neustart(b, x.anzeige)
            proben.insert(2, neustart_im_fenster)
        for probe in proben:
            anfang = time.time()
            probe(broker)
            print(f'{probe.__name__}: {time.time() - anfang:.1f} s', flush=True)
    finally:
        broker.stoppen()
        x.stoppen()
        shutil.rmtree(ARBEIT, ignore_errors=True)
    for f in fehler:
        print('FAIL', f)
    return 1 if fehler else 0


if __name__ == '__main__':
    sys.exit(main())
