// Keeps a copy of the game's files so it starts offline after the first visit. Each request goes
// to the network first, so a new build reaches players as soon as they are online, and every
// answer refreshes the copy; without a network the copy answers.
"use strict";
const CACHE = "citybuilder";
const FILES = ["./", "index.html", "loader.js", "citybuilder.js", "citybuilder.wasm", "citybuilder.data",
               "manifest.webmanifest", "icon.svg"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => { event.waitUntil(self.clients.claim()); });

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          event.waitUntil(caches.open(CACHE).then((cache) => cache.put(request, copy)));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((hit) => hit || Response.error())));
});
