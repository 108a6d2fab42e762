/*
 * Keeps a connection to an MQTT 5 broker through libmosquitto, without a thread: arbeiten() drives
 * the connecting, the reading and the callbacks. versuchen() builds a new client for each attempt;
 * the accepted connect leads to the subscription, and the granted subscription is what sets
 * verbunden_. Failures go through verloren(), which words the reason and sets the time of the next
 * attempt. The callbacks run inside mosquitto_loop, so they leave destroying the client to
 * arbeiten(). Until verbinden() has given a client name, arbeiten() returns at once with nothing.
 */
#include "netz/leitung_mosquitto.h"

#include <mosquitto.h>
#include <mqtt_protocol.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

namespace {

using Uhr = std::chrono::steady_clock;

constexpr int keepalive_s = 5;  // a lost side is noticed within seconds
constexpr int pause_anfang_ms = 250, pause_max_ms = 4000;

bool wirtzeichen(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

bool ist_loopback(const std::string& w) { return w == "localhost" || w.starts_with("127.") || w == "::1"; }

// Why libmosquitto gave up, in words, without its full stop.
std::string grund(int rc) {
    // errno holds only until another call changes it, so it is read first. Codes from 0x80 up are
    // MQTT 5 reason codes, smaller ones the library's own errors.
    std::string g = rc == MOSQ_ERR_ERRNO ? std::strerror(errno)
                    : rc >= 0x80         ? mosquitto_reason_string(rc)
                                         : mosquitto_strerror(rc);
    // verloren() goes on with "; trying again" after the reason.
    if (g.ends_with('.')) g.pop_back();
    return g;
}

// A variable set to the empty text counts as not set.
const char* umgebung(const char* name) {
    const char* w = std::getenv(name);
    return w && *w ? w : nullptr;
}

class Mosquittoleitung final : public Leitung {
public:
    Mosquittoleitung(Adresse a, const Leitungswahl& w) : adresse(std::move(a)), wahl(w) {
        // An IPv6 address gets its brackets back for the messages: ::1 with port 1883 becomes
        // [::1]:1883.
        name = (adresse.wirt.find(':') != std::string::npos ? "[" + adresse.wirt + "]" : adresse.wirt) + ":" +
               std::to_string(adresse.port);
    }
    ~Mosquittoleitung() override {
        if (m) mosquitto_destroy(m);
    }

    void verbinden(const std::string& k, const Botschaft& w, const Sendeart& wa, const std::string& mu) override {
        kennung = k;
        wille = w;
        willensart = wa;
        muster = mu;
        // Nothing is sent yet; the time is due at once, so the next arbeiten() tries without a
        // pause.
        naechster_versuch = Uhr::now();
    }

    void senden(const Botschaft& b, const Sendeart& art) override {
        // While this is true m is a live client; before the first attempt and after a failed one
        // it can be nullptr.
        if (!verbunden_) return;
        mosquitto_property* eig = nullptr;
        if (art.verfall_s) mosquitto_property_add_int32(&eig, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL, art.verfall_s);
        int mid = 0;
        const int rc = mosquitto_publish_v5(m, &mid, b.thema.c_str(), int(b.inhalt.size()), b.inhalt.data(), art.qos,
                                            art.behalten, eig);
        // The library copies the properties when publishing, so the list is still ours to free,
        // whether or not publishing worked.
        mosquitto_property_free_all(&eig);
        // The publish callback erases the id when the broker acknowledges it. That is read in a
        // later mosquitto_loop, so the id is always entered first; QoS 0 has no acknowledgement to
        // wait for.
        if (rc == MOSQ_ERR_SUCCESS && art.qos > 0) offen.insert(mid);
    }

    std::vector<Botschaft> arbeiten(int ms) override {
        const auto ende = Uhr::now() + std::chrono::milliseconds(std::max(ms, 0));
        if (!m || mosquitto_socket(m) < 0) {
            if (kennung.empty()) return {};
            // Waits for whichever comes first. With ms = 100 and an attempt due in 250 ms it
            // sleeps 100 ms and returns without trying; with one due in 40 ms it sleeps 40 ms and
            // tries.
            if (Uhr::now() < naechster_versuch) std::this_thread::sleep_until(std::min(ende, naechster_versuch));
            if (Uhr::now() >= naechster_versuch) versuchen();
            return std::exchange(eingang, {});
        }
        auto warten = ende;
        // A running attempt shortens the wait, so that its deadline is noticed on time even when
        // the caller allows a longer one.
        if (versuch_laeuft) warten = std::min(warten, versuch_beginn + std::chrono::milliseconds(wahl.antwort_ms));
        // Rounded up: 0.4 ms left becomes 1, not 0, which would return early and make the caller
        // spin.
        const int t = int(std::chrono::ceil<std::chrono::milliseconds>(warten - Uhr::now()).count());
        // Marks whether a callback has already given a reason during this call. Without it the
        // general error of mosquitto_loop below would replace the better sentence and double the
        // pause a second time.
        fehler_gesetzt = false;
        int rc = mosquitto_loop(m, std::max(t, 0), 1);
        // mosquitto_loop reads one packet at a time: what else is waiting
        // is read now, not one call later.
        for (int i = 0; rc == MOSQ_ERR_SUCCESS && i < 1000 && lesbar(); ++i) rc = mosquitto_loop(m, 0, 1);
        if (rc != MOSQ_ERR_SUCCESS && !fehler_gesetzt) verloren(grund(rc));
        // Set by a callback that refused the connection. The client is destroyed here, after
        // mosquitto_loop has returned, since the loop still uses it while its callbacks run.
        if (neu_versuchen) {
            neu_versuchen = false;
            schliessen();
        } else if (versuch_laeuft && Uhr::now() >= versuch_beginn + std::chrono::milliseconds(wahl.antwort_ms)) {
            verloren("it does not answer");
            schliessen();
        }
        // Messages read before a loss in this same call are still handed over, as schliessen()
        // leaves eingang alone.
        return std::exchange(eingang, {});
    }

    bool verbunden() const override { return verbunden_; }
    uint32_t verbindungen() const override { return verbindungen_; }
    bool ausstehend() const override { return !offen.empty(); }
    std::string fehler() const override { return fehler_; }

    void trennen() override {
        kennung.clear();  // no more attempts
        if (!m) return;
        // Without a socket there is nobody to tell. Otherwise the loop gets at most 100 rounds of
        // 10 ms, so a silent broker holds up leaving for about a second.
        if (mosquitto_socket(m) >= 0 && mosquitto_disconnect_v5(m, MQTT_RC_NORMAL_DISCONNECTION, nullptr) == 0) {
            // The DISCONNECT is written by the loop, which then closes.
            for (int i = 0; i < 100 && mosquitto_socket(m) >= 0; ++i)
                if (mosquitto_loop(m, 10, 1) != MOSQ_ERR_SUCCESS) break;
        }
        mosquitto_destroy(m);
        m = nullptr;
        verbunden_ = false;
    }

private:
    bool lesbar() const {
        // Asks without waiting. After a loss the socket is -1 and the answer false, which ends the
        // reading in arbeiten().
        pollfd p{mosquitto_socket(m), POLLIN, 0};
        return p.fd >= 0 && poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
    }

    void versuchen() {
        schliessen();
        // The clean start (true) makes the broker forget earlier subscriptions, which is why each
        // connection subscribes anew. `this` comes back as d in the callbacks, so the object must
        // stay at its address.
        m = mosquitto_new(kennung.c_str(), true, this);
        if (!m) {
            verloren(std::strerror(errno));
            return;
        }
        mosquitto_int_option(m, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
        mosquitto_int_option(m, MOSQ_OPT_TCP_NODELAY, wahl.tcp_nodelay);
        mosquitto_property* eig = nullptr;
        if (willensart.verfall_s)
            mosquitto_property_add_int32(&eig, MQTT_PROP_MESSAGE_EXPIRY_INTERVAL, willensart.verfall_s);
        // On success the will keeps the properties.
        if (mosquitto_will_set_v5(m, wille.thema.c_str(), int(wille.inhalt.size()), wille.inhalt.data(),
                                  willensart.qos, willensart.behalten, eig) != MOSQ_ERR_SUCCESS)
            mosquitto_property_free_all(&eig);
        const char* nutzer = umgebung("ZELMOR_NET_USER");
        // Without a password variable this passes nullptr, and only the user name is sent.
        if (nutzer) mosquitto_username_pw_set(m, nutzer, umgebung("ZELMOR_NET_PASSWORD"));
        // The broker's certificate is verified, and its name; without that
        // no connection is made, rather than one in the clear.
        if (adresse.tls) {
            int rc = mosquitto_tls_set(m, nullptr, "/etc/ssl/certs", nullptr, nullptr, nullptr);
            if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_opts_set(m, 1, nullptr, nullptr);
            if (rc != MOSQ_ERR_SUCCESS) {
                verloren("TLS cannot be set up (" + grund(rc) + ")");
                schliessen();
                return;
            }
        }
        // The library takes plain C functions, so these lambdas capture nothing and find the
        // object through d. They are set before connecting, so that no answer is missed.
        mosquitto_connect_v5_callback_set(m, [](mosquitto*, void* d, int rc, int, const mosquitto_property*) {
            static_cast<Mosquittoleitung*>(d)->verbunden_bei(rc);
        });
        mosquitto_subscribe_v5_callback_set(
            m, [](mosquitto*, void* d, int, int n, const int* qos, const mosquitto_property*) {
                // One pattern is subscribed, so one code comes back: below 0x80 it is the granted
                // QoS, from 0x80 up a refusal.
                static_cast<Mosquittoleitung*>(d)->abonniert(n > 0 && qos[0] < 0x80);
            });
        mosquitto_disconnect_v5_callback_set(m, [](mosquitto*, void* d, int rc, const mosquitto_property*) {
            auto* l = static_cast<Mosquittoleitung*>(d);
            // A refusal already said why.
            if (rc != 0 && !l->fehler_gesetzt) l->verloren(grund(rc));
            // A clean end (rc 0) also lands here, without a reason and without a longer pause.
            l->verbunden_ = false;
        });
        mosquitto_publish_v5_callback_set(m, [](mosquitto*, void* d, int mid, int, const mosquitto_property*) {
            static_cast<Mosquittoleitung*>(d)->offen.erase(mid);
        });
        mosquitto_message_v5_callback_set(
            m, [](mosquitto*, void* d, const mosquitto_message* b, const mosquitto_property*) {
                // Topic and payload are copied, because the library frees the message after the
                // callback.
                static_cast<Mosquittoleitung*>(d)->eingang.push_back(
                    {b->topic, std::string(static_cast<const char*>(b->payload), size_t(b->payloadlen))});
            });
        // The time runs until the subscription is granted, so antwort_ms covers the connect, TLS
        // and both answers of the broker together.
        versuch_beginn = Uhr::now();
        versuch_laeuft = true;
        const int rc = mosquitto_connect_async(m, adresse.wirt.c_str(), adresse.port, keepalive_s);
        if (rc != MOSQ_ERR_SUCCESS) {
            verloren(grund(rc));
            schliessen();
        }
    }

    void verbunden_bei(int rc) {
        if (rc != 0) {
            verloren(std::string("it refused the connection (") + mosquitto_reason_string(rc) + ")");
            neu_versuchen = true;
            return;
        }
        // Being accepted is not enough: verbunden_ stays false until the subscription is
        // confirmed, and senden() drops messages until then.
        mosquitto_subscribe_v5(m, nullptr, muster.c_str(), 1, 0, nullptr);
    }

    void abonniert(bool ok) {
        if (!ok) {
            verloren("it does not let this client read the room's topics");
            neu_versuchen = true;
            return;
        }
        verbunden_ = true;
        versuch_laeuft = false;
        // Raised only now, so a caller that sees a new number can already receive what the broker
        // retains.
        ++verbindungen_;
        // The pause starts over only after a full success; a broker that accepts the client but
        // refuses the subscription is still asked ever more rarely.
        pause_ms = pause_anfang_ms;
        fehler_.clear();
    }

    // The connection is lost or was not made: one sentence, and the next
    // attempt after a pause that grows with each failure.
    void verloren(const std::string& warum) {
        fehler_ = "the broker at " + name + " cannot be reached: " + warum + "; trying again";
        fehler_gesetzt = true;
        verbunden_ = false;
        versuch_laeuft = false;
        naechster_versuch = Uhr::now() + std::chrono::milliseconds(pause_ms);
        // The pause just used is doubled for the next failure: 250, 500, 1000, 2000, then 4000 ms
        // each time.
        pause_ms = std::min(pause_ms * 2, pause_max_ms);
    }

    // Closes the socket (the broker sends the will); the next attempt makes a new client.
    void schliessen() {
        if (m) mosquitto_destroy(m);
        m = nullptr;
        // These ids belong to the client just destroyed; nobody would acknowledge them, and
        // ausstehend() would stay true.
        offen.clear();
    }

    Adresse adresse;
    Leitungswahl wahl;
    std::string name;
    mosquitto* m = nullptr;
    // An empty kennung means that no connection is wanted: before verbinden() and after trennen().
    std::string kennung, muster;
    Botschaft wille;
    Sendeart willensart;
    bool verbunden_ = false, versuch_laeuft = false, neu_versuchen = false, fehler_gesetzt = false;
    uint32_t verbindungen_ = 0;
    int pause_ms = pause_anfang_ms;
    Uhr::time_point naechster_versuch{}, versuch_beginn{};
    std::set<int> offen;
    std::vector<Botschaft> eingang;
    std::string fehler_;
};

}  // namespace

std::optional<Adresse> adresse_lesen(std::string_view url, std::string& fehler) {
    Adresse a;
    std::string_view rest;
    if (url.starts_with("mqtt://")) {
        rest = url.substr(7);
        a.port = 1883;
    } else if (url.starts_with("mqtts://")) {
        rest = url.substr(8);
        a.port = 8883;
        a.tls = true;
    } else {
        fehler = "the broker's address must begin with mqtt:// or mqtts://";
        return std::nullopt;
    }
    if (rest.ends_with('/')) rest.remove_suffix(1);
    // Looked for before the host is split off, so that a password in the address gets this hint
    // rather than a complaint about the host.
    if (rest.find('@') != std::string_view::npos) {
        fehler = "a user and password come from ZELMOR_NET_USER and ZELMOR_NET_PASSWORD, not the address";
        return std::nullopt;
    }
    std::string_view wirt = rest, port;
    bool hat_port = false, gut = true;
    if (rest.starts_with('[')) {
        const size_t zu = rest.find(']');
        gut = zu != std::string_view::npos;
        if (gut) {
            wirt = rest.substr(1, zu - 1);
            const std::string_view danach = rest.substr(zu + 1);
            hat_port = !danach.empty();
            // After the bracket comes nothing or a colon: [::1]:1884 gives the host ::1 and the
            // port 1884, while [::1] keeps the default port.
            gut = (!hat_port || danach[0] == ':') &&
                  wirt.find_first_not_of("0123456789abcdefABCDEF:.") == std::string_view::npos;
            if (hat_port) port = danach.substr(1);
        }
    } else {
        if (const size_t p = rest.find(':'); p != std::string_view::npos) {
            wirt = rest.substr(0, p);
            port = rest.substr(p + 1);
            hat_port = true;
        }
        // The first colon ends the host, so a bare ::1 leaves it empty and is refused below; IPv6
        // needs its brackets. A path is refused too, as '/' is no host character.
        gut = std::all_of(wirt.begin(), wirt.end(), wirtzeichen);
    }
    // 253 characters is the longest a DNS name can be.
    if (!gut || wirt.empty() || wirt.size() > 253) {
        fehler = "the broker's address names no host: mqtt://HOST[:PORT] or mqtts://HOST[:PORT]";
        return std::nullopt;
    }
    a.wirt = std::string(wirt);
    if (hat_port) {
        unsigned n = 0;
        auto [e, f] = std::from_chars(port.data(), port.data() + port.size(), n);
        // The number must use up the whole text, so 1883x is refused, and so is HOST: with nothing
        // after the colon, rather than taking the default.
        if (port.empty() || f != std::errc() || e != port.data() + port.size() || n == 0 || n > 65535) {
            fehler = "the broker's port must be a number from 1 to 65535";
            return std::nullopt;
        }
        a.port = uint16_t(n);
    }
    return a;
}

std::unique_ptr<Leitung> leitung_mosquitto(const std::string& url, std::string& fehler, const Leitungswahl& wahl) {
    auto a = adresse_lesen(url, fehler);
    if (!a) return nullptr;
    if (umgebung("ZELMOR_NET_USER") && !a->tls && !ist_loopback(a->wirt)) {
        fehler = "ZELMOR_NET_USER is set, but over mqtt:// the password would travel unencrypted to " + a->wirt +
                 "; use mqtts://";
        return nullptr;
    }
    static std::once_flag einmal;
    // The library must be set up before any other call to it, and once serves all the connections
    // of the process.
    std::call_once(einmal, [] { mosquitto_lib_init(); });
    return std::make_unique<Mosquittoleitung>(std::move(*a), wahl);
}
