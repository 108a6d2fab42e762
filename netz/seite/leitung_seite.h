#pragma once
// The line to a broker in the page: MQTT 5 over the browser's WebSocket,
// ws://HOST[:PORT][/PATH] or wss://... (TLS checked by the browser), by
// npm's mqtt client, which the page loads beside the program when its
// address asks for a game over the network (leitung_seite.js). What comes
// while the program yields to the browser waits there until arbeiten().
// The page takes no user or password: a broker that needs them is out of
// its reach.
#include <memory>
#include <string>

#include "netz/leitung.h"

// nullptr, with the reason in one sentence, for an address that is none,
// one the page may not open, or a page without the MQTT client.
std::unique_ptr<Leitung> leitung_seite(const std::string& url, std::string& fehler);
