// A mosquitto of a test's own for games over the network: the project's
// configuration (netz/mosquitto.conf and its ACL) on two free ports of
// 127.0.0.1, MQTT over TCP for the native program and over WebSockets for
// the page, in a folder of its own.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');

const hier = path.resolve(__dirname, '../..');

function freierPort() {
  return new Promise((fertig, fehler) => {
    const s = net.createServer();
    s.on('error', fehler);
    s.listen(0, '127.0.0.1', () => {
      const port = s.address().port;
      s.close(() => fertig(port));
    });
  });
}

function erreichbar(port) {
  return new Promise((fertig) => {
    const s = net.connect(port, '127.0.0.1', () => {
      s.destroy();
      fertig(true);
    });
    s.on('error', () => fertig(false));
  });
}

// Resolves to { port, wsPort, url (mqtt://), wsUrl (ws://), stoppen }.
async function brokerStarten() {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zelmor-broker-'));
  const port = await freierPort(), wsPort = await freierPort();
  const werte = { NUTZER: os.userInfo().username, ORDNER: ordner, PORT: port, WSPORT: wsPort, ADRESSE: '127.0.0.1' };
  const conf = fs.readFileSync(path.join(hier, 'netz/mosquitto.conf'), 'utf8').replace(/@([A-Z]+)@/g, (m, n) => {
    if (!(n in werte)) throw new Error('netz/mosquitto.conf: nothing to fill in for ' + m);
    return String(werte[n]);
  });
  fs.writeFileSync(path.join(ordner, 'mosquitto.conf'), conf);
  fs.copyFileSync(path.join(hier, 'netz/mosquitto.acl'), path.join(ordner, 'mosquitto.acl'));
  const protokoll = fs.openSync(path.join(ordner, 'mosquitto.log'), 'w');
  const p = spawn('mosquitto', ['-c', path.join(ordner, 'mosquitto.conf')], { stdio: ['ignore', protokoll, protokoll] });
  const beendet = new Promise((f) => p.on('exit', f));
  for (let i = 0; !(await erreichbar(port) && await erreichbar(wsPort)); ++i) {
    if (i == 200 || p.exitCode !== null)
      throw new Error('the broker did not start: ' + fs.readFileSync(path.join(ordner, 'mosquitto.log'), 'utf8'));
    await new Promise((f) => setTimeout(f, 50));
  }
  return {
    port, wsPort, url: `mqtt://127.0.0.1:${port}`, wsUrl: `ws://127.0.0.1:${wsPort}`,
    protokoll: () => fs.readFileSync(path.join(ordner, 'mosquitto.log'), 'utf8'),
    stoppen: async () => {
      p.kill();
      await beendet;
      fs.closeSync(protokoll);
      fs.rmSync(ordner, { recursive: true, force: true });
    },
  };
}

module.exports = { brokerStarten, freierPort };
