// The page as an app: its service worker (offline.js) keeps the game's
// files for offline play. It is asked for once the game runs, so that it
// fetches what the browser has just loaded (revalidated, not loaded
// again). A new build on the server waits until the player takes it: the
// page says so in one line and reloads only when asked. Where there is no
// service worker (an older browser, a private window, storage refused)
// the page plays online as ever and says nothing.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const dienst = window.isSecureContext && navigator.serviceWorker;
  if (!dienst) return;
  let gewollt = false;

  function anbieten(wartet) {
    $('neu').hidden = false;
    $('neuladen').onclick = () => {
      gewollt = true;
      wartet.postMessage('uebernehmen');
    };
    $('neuzu').onclick = () => { $('neu').hidden = true; };
  }
  // The new worker takes over at the player's word only: then the page
  // loads again, from the new build's files.
  dienst.addEventListener('controllerchange', () => { if (gewollt) location.reload(); });

  function beobachten(reg) {
    // A build installed while an older one controls the page is the new one.
    const fertig = (w) => { if (w && dienst.controller) anbieten(w); };
    fertig(reg.waiting);
    reg.addEventListener('updatefound', () => {
      const w = reg.installing;
      w.addEventListener('statechange', () => { if (w.state == 'installed') fertig(w); });
    });
    // A long-open page looks for a new build when it is shown again, and hourly.
    const nachsehen = () => reg.update().catch(() => {});
    document.addEventListener('visibilitychange', () => { if (document.visibilityState == 'visible') nachsehen(); });
    setInterval(nachsehen, 3600 * 1000);
  }
  document.addEventListener('zelmor-laeuft', () => {
    dienst.register('offline.js').then(beobachten, () => {});
  }, { once: true });
})();
