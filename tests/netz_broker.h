#pragma once
// A mosquitto of a test's own, from the repository's configuration, on
// free ports of the loopback, with its persistence in a fresh folder; it
// can be stopped and started again on the same port and folder.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

class Testbroker {
public:
    // The broker's binary, or "" when mosquitto is not installed.
    static std::string programm() {
        for (const char* p : {"/usr/sbin/mosquitto", "/usr/bin/mosquitto", "/usr/local/sbin/mosquitto"})
            if (access(p, X_OK) == 0) return p;
        return "";
    }

    // A port nobody listens on now.
    static uint16_t freier_port() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof a;
        bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
        close(s);
        return ntohs(a.sin_port);
    }

    // Set up, not started; nodelay false turns the broker's TCP_NODELAY off.
    explicit Testbroker(bool nodelay = true) : port(freier_port()), ws_port(freier_port()) {
        char vorlage[] = "/tmp/zelmor-broker-XXXXXX";
        ordner = mkdtemp(vorlage);
        std::string conf = lesen(std::string(ZELMOR_NETZ_DIR) + "/mosquitto.conf");
        ersetzen(conf, "@ORDNER@", ordner);
        ersetzen(conf, "@PORT@", std::to_string(port));
        ersetzen(conf, "@WSPORT@", std::to_string(ws_port));
        ersetzen(conf, "@ADRESSE@", "127.0.0.1");
        const passwd* pw = getpwuid(getuid());
        ersetzen(conf, "@NUTZER@", pw ? pw->pw_name : "mosquitto");
        if (!nodelay) ersetzen(conf, "set_tcp_nodelay true", "set_tcp_nodelay false");
        std::ofstream(ordner + "/mosquitto.conf") << conf;
        std::filesystem::copy_file(std::string(ZELMOR_NETZ_DIR) + "/mosquitto.acl", ordner + "/mosquitto.acl");
    }
    ~Testbroker() {
        anhalten();
        std::filesystem::remove_all(ordner);
    }

    // A listener with TLS besides, on tls_port, its certificate for
    // 127.0.0.1 made here and signed by nobody the system trusts; false
    // without openssl. Before starten().
    bool mit_tls() {
        tls_port = freier_port();
        const std::string schluessel = ordner + "/schluessel.pem", zertifikat = ordner + "/zertifikat.pem";
        const std::string machen = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
                                   schluessel + " -out " + zertifikat + " >/dev/null 2>&1";
        if (std::system(machen.c_str()) != 0) return false;
        std::ofstream(ordner + "/mosquitto.conf", std::ios::app) << "\nlistener " << tls_port << " 127.0.0.1\n"
                                                                  << "certfile " << zertifikat << "\n"
                                                                  << "keyfile " << schluessel << "\n";
        return true;
    }

    // Starts it and waits until every listener takes connections; false
    // when it does not.
    bool starten() {
        const std::string p = programm();
        if (p.empty()) return false;
        pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // not left behind by a test that crashes
            const std::string log = ordner + "/mosquitto.log", conf = ordner + "/mosquitto.conf";
            freopen(log.c_str(), "a", stderr);
            execl(p.c_str(), p.c_str(), "-c", conf.c_str(), nullptr);
            _exit(127);
        }
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < ende) {
            if (nimmt_an(port) && nimmt_an(ws_port) && (!tls_port || nimmt_an(tls_port))) return true;
            if (waitpid(pid, nullptr, WNOHANG) == pid) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid = -1;
        return false;
    }

    // Stops it as a signal would, so that it writes what it retains.
    void anhalten() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    std::string url() const { return "mqtt://127.0.0.1:" + std::to_string(port); }
    std::string protokoll() const { return lesen(ordner + "/mosquitto.log"); }

    uint16_t port, ws_port, tls_port = 0;

private:
    static std::string lesen(const std::string& pfad) {
        std::ifstream f(pfad);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void ersetzen(std::string& t, const std::string& was, const std::string& womit) {
        for (size_t p; (p = t.find(was)) != std::string::npos;) t.replace(p, was.size(), womit);
    }
    static bool nimmt_an(uint16_t p) {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(p);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        close(s);
        return ok;
    }

    std::string ordner;
    pid_t pid = -1;
};
