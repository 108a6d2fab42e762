#pragma once
// The line to an MQTT broker, as the room uses it: connect with a last
// will, subscribe, publish, do the work. Natively over libmosquitto
// (netz/leitung_mosquitto.h); the page's WebSocket comes behind the same
// calls. Nothing runs on another thread: all happens in arbeiten().
#include <cstdint>
#include <string>
#include <vector>

struct Botschaft {
    std::string thema, inhalt;
};

// How a message is published.
struct Sendeart {
    uint8_t qos = 1;
    bool behalten = false;   // retained
    uint32_t verfall_s = 0;  // MQTT 5 message expiry interval, 0 for none
};

class Leitung {
public:
    virtual ~Leitung() = default;
    // Connects as client `kennung` with this last will, and connects again by
    // itself after a loss (with a growing pause), subscribing to `muster`
    // (QoS 1) each time; the first attempt is made in arbeiten().
    virtual void verbinden(const std::string& kennung, const Botschaft& wille, const Sendeart& willensart,
                           const std::string& muster) = 0;
    // Publishes; what is sent while not connected is dropped, so that the
    // caller, who sends again after each new connection, decides what counts.
    virtual void senden(const Botschaft& b, const Sendeart& art) = 0;
    // Does the network's work, waiting at most `ms` for traffic, and returns
    // the messages that came.
    virtual std::vector<Botschaft> arbeiten(int ms) = 0;
    // Connected and subscribed.
    virtual bool verbunden() const = 0;
    // How often it has been connected and subscribed so far: a new number is
    // a new connection, after which the broker sends what it retains again.
    virtual uint32_t verbindungen() const = 0;
    // QoS 1 messages of this connection that the broker has not yet acknowledged.
    virtual bool ausstehend() const = 0;
    // What stands in the way, one sentence; "" when all is well.
    virtual std::string fehler() const = 0;
    // Leaves cleanly, so that the broker does not send the will; a Leitung
    // destroyed without it drops the connection, and the will is sent.
    virtual void trennen() = 0;
};
