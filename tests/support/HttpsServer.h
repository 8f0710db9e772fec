#pragma once

#include <memory>
#include <string>

#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace Testing {

/// A real nginx that serves a folder over HTTPS on the loopback, under a certificate of its own.
class HttpsServer {
public:
    /// `Slow` is no fault: the file comes whole, at 192 KB a second. `Trickle` sends a byte a second of a long body
    /// that never ends.
    enum class Fault {
        None,
        NotFound,
        ServerError,
        Silence,
        CutShort,
        Empty,
        WrongBody,
        RedirectToHttp,
        Slow,
        Trickle
    };

    explicit HttpsServer(const std::filesystem::path& root);
    ~HttpsServer();

    /// With a final slash.
    std::string Url() const;
    std::filesystem::path Certificate() const { return _folder / "certificate.pem"; }

    /// How a file, named from the root, is answered from now on.
    void SetFault(const std::string& file, Fault fault) const;
    /// The paths asked for since the last call, in order.
    std::vector<std::string> TakeRequests() const;
    /// From now on nothing listens on its port.
    void Stop() { _nginx.reset(); }

private:
    class BrokenBackEnd;

    std::string Configuration(const std::filesystem::path& root, int plainPort) const;

    TemporaryFolder _folder;
    int _port = 0;
    std::unique_ptr<BrokenBackEnd> _backEnd;
    std::unique_ptr<ChildProcess> _nginx;
};

}  // namespace Testing
