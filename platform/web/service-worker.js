// Keeps the page's files for playing without a network: every file of one build in one cache
// named after the build, and answers the page from it. A new build's worker fills a cache of its
// own, then takes over and deletes the old one whole, so no file of the old build is kept. A
// page of the old build still open is answered from the new cache too: what it fetches late
// (another ratio's pictures) is then the new build's.
// The build writes the two lines below (write_service_worker.py).
var build = '@BUILD@';
var files = ['@FILES@'];

// Caches belong to the whole site, which may hold other pages: each page's are named by its folder.
var prefix = 'prismel ' + self.registration.scope + ' ';
var cacheName = prefix + build;

self.addEventListener('install', function (event) {
  // Past the browser's own cache, which may still hold a file of the build before.
  var requests = files.map(function (file) { return new Request(file, {cache: 'no-cache'}); });
  event.waitUntil(caches.open(cacheName)
    .then(function (cache) { return cache.addAll(requests); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys()
    .then(function (names) {
      return Promise.all(names.filter(function (name) { return name.indexOf(prefix) === 0 && name !== cacheName; })
        .map(function (name) { return caches.delete(name); }));
    })
    .then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request, url = new URL(request.url);
  if (request.method !== 'GET' || url.href.indexOf(self.registration.scope) !== 0) return;
  // The folder's own address is its index.html.
  var key = url.pathname.slice(-1) === '/' ? url.href.split(/[?#]/)[0] + 'index.html' : request;
  event.respondWith(caches.open(cacheName)
    .then(function (cache) { return cache.match(key, {ignoreSearch: true}); })
    .then(function (cached) { return cached || fetch(request); }));
});
