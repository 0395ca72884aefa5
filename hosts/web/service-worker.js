// The page's files kept in the browser, so that after one visit the game starts
// with no network and a visit downloads nothing but the check of this script.
// The first visit downloads each file once: the page waits for this worker, and
// the game's files are kept as they pass through it. Each build has a version of
// its own: a new one fetches every file into a new cache (what did not change
// comes back as "not modified"), and takes over, dropping the old cache, once no
// page of the old one is open, so that a page never mixes files of two builds.
'use strict';

const kVersion = '@VERSION@';
const kFiles = '@FILES@';
const kPrefix = 'makeover-salon-';
const kCache = kPrefix + kVersion;
// The game itself (most of the bytes); the rest is the page around it.
const kGameFiles = ['makeover.js', 'makeover.wasm', 'makeover.data'];

const address = (name) => new URL(name, self.registration.scope).href;
const kept = new Set(kFiles.map(address));

// Fetched again past the browser's HTTP cache, with its validators.
function keep(cache, names) {
  return Promise.all(names.map((name) => cache.add(new Request(address(name), { cache: 'no-cache' }))));
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const older = (await caches.keys()).some((n) => n.startsWith(kPrefix) && n !== kCache);
    const cache = await caches.open(kCache);
    if (older) {
      await keep(cache, kFiles);
      return;
    }
    // The first visit: the page waits for this, then brings the game's files through.
    await keep(cache, kFiles.filter((name) => !kGameFiles.includes(name)));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith(kPrefix) && n !== kCache).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  // The game's own address opens its page.
  const key = request.mode === 'navigate' ? address('index.html') : url.href;
  if (!kept.has(key)) return;
  event.respondWith(caches.open(kCache).then(async (cache) => {
    const hit = await cache.match(key);
    if (hit) return hit;
    const response = await fetch(request);
    if (response.status === 200) await cache.put(key, response.clone());
    return response;
  }));
});

// The page asks, once the game runs, that every file be kept; the answer says when.
self.addEventListener('message', (event) => {
  if (event.data !== 'keep everything' || !event.ports[0]) return;
  event.waitUntil(caches.open(kCache)
    .then(async (cache) => {
      const missing = [];
      for (const name of kFiles) if (!(await cache.match(address(name)))) missing.push(name);
      await keep(cache, missing);
      event.ports[0].postMessage('kept');
    })
    .catch((e) => event.ports[0].postMessage('not kept: ' + e.message)));
});
