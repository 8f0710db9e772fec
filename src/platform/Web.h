#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/Bytes.h"
#include "platform/Errors.h"

namespace Platform {

/// What to fetch: an https, http or file address. A redirect may only lead to https.
struct WebQuery {
    std::string url;
    std::map<std::string, std::string> headers;
    /// A POST without a body, in place of the GET.
    bool post = false;
    /// A longer body is an error.
    std::size_t sizeLimit = 256 << 20;
    /// So long without a byte is an error; 0 waits for ever.
    double stallSeconds = 15;
};

/// The state of a transfer. An error status of the server is an error, and an error leaves no body.
struct WebResponse {
    bool done = false;
    float progress = 0;  ///< 0 to 1.
    ErrorText error;
    Bytes body;
};

/// Transfers in the background.
class Web {
public:
    virtual ~Web() = default;

    /// Starts a transfer, to be polled each frame. Letting go of the response abandons it.
    virtual std::shared_ptr<const WebResponse> Send(const WebQuery& query) = 0;

    /// Blocks until the transfer is done. May be called on any thread.
    virtual WebResponse Fetch(const WebQuery& query) const = 0;

    /// Whether a transfer is running.
    virtual bool IsBusy() const = 0;
    virtual void Update() = 0;
};

/// `text` with everything but letters, digits, "-._~" and the characters of `keep` written as %XX.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

}  // namespace Platform
