/*
 * Starts a real nginx on a loopback port with a fresh certificate and lets tests choose, file by
 * file, how it fails. The faults are marker files that the nginx configuration looks for on each
 * request, so a change needs no restart. Some faults nginx answers itself; for others it passes
 * the request on to sockets served by threads of this process. The order at the start matters: the
 * back end's ports and the certificate must exist before the configuration is written and nginx is
 * launched.
 */
#include "tests/support/HttpsServer.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <thread>
#include <vector>

namespace Testing {
namespace {

/// A socket that listens on a loopback port chosen by the system.
struct Listener {
    Listener() {
        // The port is left at 0, which asks the system for a free one; getsockname then writes the
        // chosen port back into the address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (bind(number, any, length) || listen(number, 16) || getsockname(number, any, &length)) {
            throw std::runtime_error("Cannot listen on the loopback");
        }
        port = ntohs(address.sin_port);
    }
    ~Listener() { close(number); }

    // As a member initializer this runs before the constructor's body, which already uses the
    // socket. Close-on-exec keeps nginx from inheriting it.
    int number = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port = 0;
};

void MakeCertificate(const std::filesystem::path& folder) {
    // A shell is used so that the error output lands in a file, which the exception can quote. The
    // key is left unencrypted so that nginx can load it without a passphrase, and the address is
    // named in the certificate because clients compare it with the one they connect to.
    ChildProcess openssl({"sh", "-c",
                          "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=test "
                          "-addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out certificate.pem 2>openssl.log"},
                         {.folder = folder});
    if (openssl.Wait() != 0) throw std::runtime_error("No certificate: " + ReadFile(folder / "openssl.log"));
}

}  // namespace

/// What nginx cannot do by itself: one port that never answers, one that stops in the middle of a body, and one
/// that sends a byte a second.
class HttpsServer::BrokenBackEnd {
public:
    ~BrokenBackEnd() {
        // Shutting a listening socket down wakes the thread blocked in accept with an error, which
        // ends its loop. Without this, joining the threads would hang.
        shutdown(cutting.number, SHUT_RDWR);
        shutdown(trickling.number, SHUT_RDWR);
    }

    // Nobody accepts here. The system still completes the connection from its backlog, so a client
    // gets through and then waits for an answer in vain.
    const Listener silent;
    const Listener cutting;
    const Listener trickling;

private:
    /// Each client on its own thread, until it goes: one that has left may take a second or two to be noticed, and
    /// the next must not wait for that.
    void Trickle(const std::stop_token& stop) const {
        // Leaving the method joins these threads, so it returns only after each client's loop has
        // seen the stop request or lost its client.
        std::vector<std::jthread> clients;
        for (int client; (client = accept(trickling.number, nullptr, nullptr)) >= 0;)
            clients.emplace_back([client, stop] { TrickleTo(client, stop); });
    }

    static void TrickleTo(int client, const std::stop_token& stop) {
        constexpr std::string_view head = "HTTP/1.0 200 OK\r\nContent-Length: 100000\r\n\r\n";
        char request[4096];
        // The request is read before the head is sent. MSG_NOSIGNAL turns writing to a client that
        // has left into an error; otherwise SIGPIPE could end the whole test process.
        bool isHeard =
            recv(client, request, sizeof request, 0) > 0 && send(client, head.data(), head.size(), MSG_NOSIGNAL) > 0;
        while (isHeard && !stop.stop_requested()) {
            // The second is slept in tenths so that a stop request is noticed quickly. At this
            // pace the promised 100000 bytes would take more than 27 hours.
            for (int tenth = 0; tenth < 10 && !stop.stop_requested(); ++tenth)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            isHeard = send(client, "x", 1, MSG_NOSIGNAL) > 0;
        }
        close(client);
    }

    void Serve() const {
        // Promises 1000 bytes but carries 20, so closing the connection cuts the body short after
        // two complete lines.
        constexpr std::string_view answer = "HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\nKey,Value\ntext,text\n";
        for (int client; (client = accept(cutting.number, nullptr, nullptr)) >= 0; close(client)) {
            char request[4096];
            if (recv(client, request, sizeof request, 0) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    // The threads are declared after the sockets: they start once the sockets are listening, and
    // are joined before the sockets close.
    std::jthread _thread{&BrokenBackEnd::Serve, this};
    std::jthread _trickle{[this](const std::stop_token& stop) { Trickle(stop); }};
};

HttpsServer::HttpsServer(const std::filesystem::path& root) : _backEnd(std::make_unique<BrokenBackEnd>()) {
    // Set for the whole process, so that clients which honour this variable reach the loopback
    // directly even where a proxy is configured.
    setenv("no_proxy", "127.0.0.1", 1);
    MakeCertificate(_folder.Path());
    {
        // Both sockets are held at once so that the two ports differ. They close at the end of
        // this block, which frees the ports for nginx to bind.
        const Listener secure, plain;
        _port = secure.port;
        WriteFile(_folder / "nginx.conf", Configuration(std::filesystem::absolute(root), plain.port));
    }
    // This folder is often missing from an ordinary user's PATH.
    const char* program = std::filesystem::exists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx";
    _nginx = std::make_unique<ChildProcess>(
        std::vector<std::string>{program, "-p", _folder.Path(), "-c", "nginx.conf", "-e", "error.log"});
    // It writes its process id once it listens.
    while (!std::filesystem::exists(_folder / "nginx.pid")) {
        // Without this check, an nginx that ended early would leave the loop waiting forever for
        // its process id.
        if (!_nginx->IsRunning()) throw std::runtime_error("nginx did not start: " + ReadFile(_folder / "error.log"));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Defined here because the header only declares the back end, and its pointer needs the complete
// type to delete it. Members go in reverse order, so nginx stops before the back end and the
// folder disappear.
HttpsServer::~HttpsServer() = default;

/// A fault is a marker file whose extension is the fault's number.
std::string HttpsServer::Configuration(const std::filesystem::path& root, int plainPort) const {
    // Doubled braces come out as single ones. $uri starts with a slash, so for data/a.csv with
    // fault 2 the file looked for is data/a.csv.2 in the faults folder. Proxy buffering is off so
    // that single bytes reach the client as they arrive. The plain server shares the root and the
    // log, so a redirect that is followed finds the same file and is logged as well.
    return fmt::format(R"(
        daemon off; master_process off; pid nginx.pid;
        events {{}}
        http {{
            client_body_temp_path temp; proxy_temp_path temp; fastcgi_temp_path temp;
            uwsgi_temp_path temp; scgi_temp_path temp;
            log_format paths $uri; access_log requests.log paths;
            root "{root}";
            server {{ listen 127.0.0.1:{plain}; }}
            server {{
                listen 127.0.0.1:{secure} ssl;
                ssl_certificate certificate.pem; ssl_certificate_key key.pem;
                proxy_buffering off;
                location / {{
                    if (-f "{faults}$uri.1") {{ return 404; }}
                    if (-f "{faults}$uri.2") {{ return 500; }}
                    if (-f "{faults}$uri.3") {{ proxy_pass http://127.0.0.1:{silent}; }}
                    if (-f "{faults}$uri.4") {{ proxy_pass http://127.0.0.1:{cutting}; }}
                    if (-f "{faults}$uri.5") {{ return 200 ""; }}
                    if (-f "{faults}$uri.6") {{ return 200 "<!DOCTYPE html>\n<html><body><p>Please log in to this network</p></body></html>\n"; }}
                    if (-f "{faults}$uri.7") {{ return 302 http://127.0.0.1:{plain}$uri; }}
                    if (-f "{faults}$uri.8") {{ set $limit_rate 192k; }}
                    if (-f "{faults}$uri.9") {{ proxy_pass http://127.0.0.1:{trickling}; }}
                }}
            }}
        }})",
                       fmt::arg("root", root.string()), fmt::arg("faults", (_folder / "faults").string()),
                       fmt::arg("secure", _port), fmt::arg("plain", plainPort),
                       fmt::arg("silent", _backEnd->silent.port), fmt::arg("cutting", _backEnd->cutting.port),
                       fmt::arg("trickling", _backEnd->trickling.port));
}

std::string HttpsServer::Url() const {
    return fmt::format("https://127.0.0.1:{}/", _port);
}

void HttpsServer::SetFault(const std::string& file, Fault fault) const {
    const auto marker = [&](int number) { return _folder / "faults" / fmt::format("{}.{}", file, number); };
    // Old markers go first, since two at once would compete. The loop relies on Trickle being the
    // last enumerator. None leaves a marker ending in 0, which the configuration does not look
    // for.
    for (int i = 0; i <= static_cast<int>(Fault::Trickle); ++i) std::filesystem::remove(marker(i));
    WriteFile(marker(static_cast<int>(fault)), "");
}

std::vector<std::string> HttpsServer::TakeRequests() const {
    std::istringstream log(ReadFile(_folder / "requests.log"));
    // Emptying the log makes the next call start afresh. nginx keeps it open for appending, so
    // later lines begin at the top of the file again.
    std::filesystem::resize_file(_folder / "requests.log", 0);
    std::vector<std::string> paths;
    for (std::string line; std::getline(log, line);) paths.push_back(line);
    return paths;
}

}  // namespace Testing
