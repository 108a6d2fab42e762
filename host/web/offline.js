// The page's service worker: it keeps one build's files in a cache named
// by their hashes and serves the page from it, online and offline. A new
// build is fetched whole and checked file by file against the hashes
// below before it may take over, so that a cache never holds files of two
// builds; the old cache goes when the new build takes over, which it does
// only when the page asks (app.js), never in the middle of a game.
// Anything else (the scripts of ?script=) goes to the network as ever.
'use strict';
// scripts/webapp.js writes this line for the files of the build.
const stand = { name: 'zelmor-ungebaut', dateien: [] };

const ort = (name) => new URL(name, self.registration.scope).href;
const namen = new Set(stand.dateien.map(([name]) => name));

const hex = (puffer) => Array.from(new Uint8Array(puffer), (b) => b.toString(16).padStart(2, '0')).join('');

// One file of the build as its hash says, or an error. Revalidated: what
// the browser has just loaded for the page is not loaded again.
async function holen(name, hash) {
  const antwort = await fetch(ort(name), { cache: 'no-cache' });
  if (!antwort.ok) throw new Error(`${name}: ${antwort.status}`);
  const daten = await antwort.arrayBuffer();
  if (hex(await crypto.subtle.digest('SHA-256', daten)) !== hash) throw new Error(`${name} is of another build`);
  return new Response(daten, { headers: { 'Content-Type': antwort.headers.get('Content-Type') || '' } });
}

self.addEventListener('install', (e) => {
  e.waitUntil((async () => {
    const cache = await caches.open(stand.name);
    try {
      const antworten = await Promise.all(stand.dateien.map(([name, hash]) => holen(name, hash)));
      await Promise.all(stand.dateien.map(([name], i) => cache.put(ort(name), antworten[i])));
    } catch (f) {
      // The storage refused, or the server holds another build by now:
      // nothing of this one stays, and the page goes on as it is.
      await caches.delete(stand.name);
      throw f;
    }
  })());
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys().then((alle) => Promise.all(
    alle.filter((n) => n.startsWith('zelmor-') && n !== stand.name).map((n) => caches.delete(n)))));
});

self.addEventListener('message', (e) => {
  if (e.data === 'uebernehmen') self.skipWaiting();
});

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  const url = new URL(e.request.url), wurzel = new URL(self.registration.scope);
  if (url.origin !== wurzel.origin || !url.pathname.startsWith(wurzel.pathname)) return;
  // The page at any address of its options is index.html.
  const name = url.pathname.slice(wurzel.pathname.length) || 'index.html';
  if (!namen.has(name)) return;
  e.respondWith(caches.open(stand.name).then((c) => c.match(ort(name))).then((a) => a || fetch(e.request)));
});
