#pragma once
// The line to a broker over Debian's libmosquitto, MQTT 5: mqtt://HOST[:PORT]
// (1883) or mqtts://HOST[:PORT] (8883, TLS verified against the system's CA
// store); a user and password, when the broker needs them, only from the
// environment (ZELMOR_NET_USER, ZELMOR_NET_PASSWORD).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "netz/leitung.h"

struct Adresse {
    std::string wirt;  // a host name, or an address (IPv6 without its brackets)
    uint16_t port = 0;
    bool tls = false;
};

// nullopt, with the reason in one sentence, for anything but the two forms.
std::optional<Adresse> adresse_lesen(std::string_view url, std::string& fehler);

struct Leitungswahl {
    int antwort_ms = 5000;     // a connection the broker has not accepted by then is given up, and tried again
    bool tcp_nodelay = true;   // Nagle's algorithm off: a pick is one small message each way
};

// nullptr, with the reason in one sentence, for an address that is none or
// a password that would travel unencrypted.
std::unique_ptr<Leitung> leitung_mosquitto(const std::string& url, std::string& fehler, const Leitungswahl& wahl = {});
