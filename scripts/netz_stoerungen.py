#!/usr/bin/env python3
"""Faults survived, counted: games of two between headless programs through
a local mosquitto, with the machinery of tests/netz/partien.py (its broker,
its players, its checks: both sides' checks equal after every pick, the
same result, and recordings that replay alone). Whole games; one side
killed and restarted before a random pick of its own; the broker stopped
and started again mid-game; and games in which one side reaches the broker
through a proxy of this script's own that reads the MQTT packets and
delays, repeats and reorders the messages (PUBLISH) both ways. Prints how
many runs of each there were, how many ended with both sides equal, and
what the proxy did.

Usage: scripts/netz_stoerungen.py [BUILD_DIR] [GAMES]   (build, 50)"""
import os
import random
import socket
import sys
import threading
import time

hier = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(hier, '..', 'tests', 'netz'))
import partien  # noqa: E402


class Stoerer:
    """A TCP proxy in front of the broker that reads MQTT's packets (a
    type byte, the remaining length in 7-bit groups, the rest) and passes
    each on whole, in order, except PUBLISH: that one is, by chance, held
    back 20-300 ms while what follows goes ahead, or sent twice."""

    def __init__(self, broker_port, zufall, verzoegern=0.15, doppeln=0.1):
        self.ziel, self.zufall = broker_port, zufall
        self.verzoegern, self.doppeln = verzoegern, doppeln
        self.gezaehlt = {'messages': 0, 'delayed': 0, 'overtaken': 0, 'repeated': 0}
        self.sperre = threading.Lock()
        self.horch = socket.create_server(('127.0.0.1', 0))
        self.port = self.horch.getsockname()[1]
        threading.Thread(target=self.annehmen, daemon=True).start()

    def url(self):
        return f'mqtt://127.0.0.1:{self.port}'

    def annehmen(self):
        while True:
            try:
                kunde, _ = self.horch.accept()
                broker = socket.create_connection(('127.0.0.1', self.ziel))
            except OSError:
                continue
            for s in (kunde, broker):
                s.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            for von, nach in ((kunde, broker), (broker, kunde)):
                threading.Thread(target=self.weiter, args=(von, nach), daemon=True).start()

    @staticmethod
    def lesen(s, n):
        daten = b''
        while len(daten) < n:
            teil = s.recv(n - len(daten))
            if not teil:
                raise OSError('closed')
            daten += teil
        return daten

    def paket(self, s):
        kopf = self.lesen(s, 1)
        laenge, faktor, laengenbytes = 0, 1, b''
        while True:
            b = self.lesen(s, 1)
            laengenbytes += b
            laenge += (b[0] & 0x7f) * faktor
            faktor *= 128
            if not b[0] & 0x80:
                break
        return kopf + laengenbytes + self.lesen(s, laenge)

    def weiter(self, von, nach):
        schreiben = threading.Lock()
        # The packets sent so far on this way, to tell a held one that was overtaken.
        gesendet = [0]

        def senden(p):
            with schreiben:
                try:
                    nach.sendall(p)
                except OSError:
                    pass
                gesendet[0] += 1

        def spaeter(p, nummer):
            if gesendet[0] > nummer:
                with self.sperre:
                    self.gezaehlt['overtaken'] += 1
            senden(p)

        try:
            while True:
                p = self.paket(von)
                if p[0] >> 4 != 3:  # not a PUBLISH
                    senden(p)
                    continue
                with self.sperre:
                    self.gezaehlt['messages'] += 1
                    w = self.zufall.random()
                    if w < self.verzoegern:
                        self.gezaehlt['delayed'] += 1
                    elif w < self.verzoegern + self.doppeln:
                        self.gezaehlt['repeated'] += 1
                if w < self.verzoegern:
                    threading.Timer(self.zufall.uniform(0.02, 0.3), spaeter, (p, gesendet[0])).start()
                    continue
                senden(p)
                if w < self.verzoegern + self.doppeln:
                    senden(p)
        except OSError:
            for s in (von, nach):
                try:
                    s.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass


def main():
    bau = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.environ.get('ZELMOR_BUILD', 'build'))
    partien_zahl = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    partien.ZELMOR, partien.DATEN = os.path.join(bau, 'zelmor'), os.path.join(bau, 'data')
    zufall = random.Random(2027)
    broker = partien.Broker()
    laeufe = []  # (what, runs, with both sides equal)
    beginn = time.time()
    try:
        def zaehlen(was, versuche):
            gut = sum(1 for v in versuche if v())
            laeufe.append((was, len(versuche), gut))
            print(f'{was}: {gut} of {len(versuche)} ended with both sides equal', flush=True)

        zaehlen('whole games', [lambda s=s: partien.ganze_partie(broker, 100 + s) for s in range(partien_zahl)])
        zaehlen('one side killed before a random pick of its own (1..20) and restarted',
                [lambda s=s, n=zufall.randint(1, 20): partien.neustart(broker, zuege_bis=n, saat=300 + s)
                 for s in range(10)])
        zaehlen('the broker stopped 0.2..2 s into a game and started again a second later',
                [lambda s=s, t=zufall.uniform(0.2, 2): partien.broker_neustart(broker, nach_s=t, saat=400 + s)
                 for s in range(5)])
        stoerer = Stoerer(broker.port, zufall)
        zaehlen('one side through a proxy that delays (15%, 20-300 ms), so reorders, or repeats (10%) the messages',
                [lambda s=s: partien.ganze_partie(broker, 500 + s, url_b=stoerer.url()) for s in range(10)])
    finally:
        broker.stoppen()
        partien.shutil.rmtree(partien.ARBEIT, ignore_errors=True)
    print()
    print(f'{sum(n for _, n, _ in laeufe)} runs in {time.time() - beginn:.0f} s')
    print('| Fault | Runs | Both sides equal at the end |')
    print('|---|---:|---:|')
    for was, n, gut in laeufe:
        print(f'| {was} | {n} | {gut} |')
    g = stoerer.gezaehlt
    print(f'\nThe proxy: {g["messages"]} messages, {g["delayed"]} delayed, {g["overtaken"]} of them overtaken by '
          f'a later one, {g["repeated"]} repeated')
    for f in partien.fehler:
        print('FAIL', f)
    return 1 if partien.fehler else 0


if __name__ == '__main__':
    sys.exit(main())
