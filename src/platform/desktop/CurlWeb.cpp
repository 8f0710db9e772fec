/*
 * Carries out web requests as a Transfer driven by libcurl, or as a LocalRead when the address is
 * a file. Send puts the request in a list and hands out its response, which the caller polls while
 * Update moves the work on. Update then drops requests that are done and those whose response
 * nobody else holds. Fetch runs the same two classes to the end on the calling thread and leaves
 * the lists and the shared multi handle alone.
 */
#include "platform/desktop/CurlWeb.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/desktop/SystemClock.h"

namespace Platform {

/// One request, from its options to its verdict.
class CurlWeb::Transfer {
public:
    // Keeps a copy of the query, which Receive and IsStalled need later, but only a reference to
    // the clock, which must outlive the transfer.
    Transfer(const WebQuery& query, const std::string& caFile, const Clock& clock)
        : _query(query), _clock(clock), _lastActivity(clock.Seconds()) {
        for (const auto& [name, value] : query.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_URL, query.url.c_str());
        Set(CURLOPT_HTTPHEADER, _headers);
        Set(CURLOPT_PROTOCOLS_STR, "https,http");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        // Makes libcurl end with CURLE_HTTP_RETURNED_ERROR on a status of 400 or more, in place of
        // delivering the error page as a body.
        Set(CURLOPT_FAILONERROR, 1L);
        // Keeps libcurl from using signals for its timeouts, which would not do for Fetch on
        // another thread.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, 256L << 10);
        // Stops a transfer early when the server announces too great a length; Receive counts the
        // bytes for the case that it announces none.
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(query.sizeLimit));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        // Lets Perform get from a finished handle back to its Transfer. Together with WRITEDATA
        // this needs a fixed address, hence the unique_ptr in the list.
        Set(CURLOPT_PRIVATE, this);
        // Setting the fields also turns the GET into a POST. libcurl keeps just the pointer, which
        // is fine for a literal.
        if (query.post) Set(CURLOPT_POSTFIELDS, "");
        if (!caFile.empty()) {
            Set(CURLOPT_CAINFO, caFile.c_str());
            // Otherwise a certificate folder built into libcurl would still count beside the given
            // file.
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    ~Transfer() {
        // The handle goes first, as it refers to the header list without owning a copy.
        curl_easy_cleanup(handle);
        curl_slist_free_all(_headers);
    }

    // The value passes through a variadic call unconverted, so numbers must already be long or
    // curl_off_t, as in 1L.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(handle, option, value);
    }

    // The time runs from construction and restarts with each piece of body, so a slow connection
    // counts as a stall too.
    bool IsStalled() const { return _query.stallSeconds > 0 && _clock.Seconds() - _lastActivity > _query.stallSeconds; }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // A 404 arrives as CURLE_HTTP_RETURNED_ERROR and a 304 as CURLE_OK, and both are reported
        // by status. When a redirect's 302 is followed by a failed connection, libcurl's own
        // reason is the more telling one.
        if (status >= 300 && (result == CURLE_OK || result == CURLE_HTTP_RETURNED_ERROR)) {
            response->error = fmt::format("HTTP status {}", status);
        } else if (result != CURLE_OK) {
            // Only the size limit makes Receive refuse data.
            response->error = curl_easy_strerror(result == CURLE_WRITE_ERROR ? CURLE_FILESIZE_EXCEEDED : result);
        } else {
            response->body = std::move(_body);
            response->progress = 1;
        }
        response->done = true;
    }

    CURL* const handle = curl_easy_init();
    // Shared with the caller; a use count of 1 tells Update that the caller has let go.
    const std::shared_ptr<WebResponse> response = std::make_shared<WebResponse>();

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* user) {
        Transfer& self = *static_cast<Transfer*>(user);
        // Taking fewer bytes than offered makes libcurl give up with CURLE_WRITE_ERROR, which
        // Finish words as the size limit.
        if (self._body.size() + count > self._query.sizeLimit) return 0;
        self._body.insert(self._body.end(), data, data + count);
        self._lastActivity = self._clock.Seconds();

        curl_off_t total = 0;
        curl_easy_getinfo(self.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // The length is -1 while unknown, and progress then stays at 0 until Finish.
        if (total > 0) self.response->progress = std::min(1.0f, static_cast<float>(self._body.size()) / total);
        return count;
    }

    WebQuery _query;
    const Clock& _clock;
    double _lastActivity;
    curl_slist* _headers = nullptr;
    Bytes _body;
};

namespace {

bool IsFileAddress(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    return url.size() >= scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

/// The local path of a file:// address; nothing for another host or a bad escape.
std::optional<std::string> PathOf(std::string_view url) {
    // Relies on IsFileAddress having accepted the address, since the prefix is cut by length
    // alone.
    url.remove_prefix(std::string_view("file://").size());
    // The slash stays as the start of the path: "localhost/a" becomes "/a", while "server/a" is
    // refused below.
    if (url.starts_with("localhost/")) url.remove_prefix(std::string_view("localhost").size());
    if (!url.starts_with('/')) return std::nullopt;
    std::string path;
    for (size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '%') {
            path += url[i];
            continue;
        }
        unsigned value = 0;
        // Two characters must follow the sign. In "/a%20b" the sign is at 2, "20" gives 32, a
        // space, and reading goes on at 5 with the b.
        if (i + 2 >= url.size() || std::sscanf(std::string(url.substr(i + 1, 2)).c_str(), "%2x", &value) != 1)
            return std::nullopt;
        path += static_cast<char>(value);
        i += 2;
    }
    // An escaped %00 would end the path early once it is passed to open as a C string.
    if (path.find('\0') != std::string::npos) return std::nullopt;
    return path;
}

}  // namespace

/// A file of this machine, read a piece at a time. Anything but a regular file is refused before a byte is read, so
/// that a named pipe or a device cannot hold up the game.
class CurlWeb::LocalRead {
public:
    // Opens and checks the file but reads nothing yet. After a failure the response is already
    // done, so Step has nothing to do.
    explicit LocalRead(const WebQuery& query) {
        const std::optional<std::string> path = PathOf(query.url);
        if (!path) {
            Fail("not a file of this machine: " + query.url);
            return;
        }
        // O_NONBLOCK keeps open from waiting for the other end of a named pipe. Checking the
        // descriptor, not the path, makes sure that the file checked is the file read.
        _file = open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat status {};
        if (_file < 0 || fstat(_file, &status) != 0) {
            Fail(fmt::format("cannot read {}: {}", *path, std::generic_category().message(errno)));
        } else if (!S_ISREG(status.st_mode)) {
            Fail(fmt::format("cannot read {}: not a regular file", *path));
        } else if (static_cast<std::size_t>(status.st_size) > query.sizeLimit) {
            Fail(curl_easy_strerror(CURLE_FILESIZE_EXCEEDED));
        } else {
            _size = static_cast<std::size_t>(status.st_size);
            _limit = query.sizeLimit;
            // Room for the whole file at once, so that growing by pieces does not copy what was
            // read before.
            _body.reserve(_size);
        }
    }
    // A copy would close the same descriptor a second time.
    LocalRead(const LocalRead&) = delete;
    ~LocalRead() {
        if (_file >= 0) close(_file);
    }

    /// Reads on until the file ends or `stopwatch` passes `budgetSeconds`.
    void Step(const Clock& stopwatch, double budgetSeconds) {
        // The clock is looked at after each piece, so a call reads at least once and may overrun
        // the budget by one read. A file of 2.5 MiB takes pieces of 1, 1 and 0.5 MiB, then a last
        // read that finds the end.
        constexpr std::size_t piece = 1 << 20;
        const double start = stopwatch.Seconds();
        while (!response->done) {
            const std::size_t filled = _body.size();
            ssize_t count = 0;
            if (filled < _size) {
                // Grown first so that read can write straight into the body, then cut back to what
                // really came, also when read fails.
                _body.resize(filled + std::min(piece, _size - filled));
                count = read(_file, _body.data() + filled, _body.size() - filled);
                _body.resize(filled + std::max<ssize_t>(count, 0));
            } else {
                // The end, or more than the file held when it was opened.
                std::array<std::uint8_t, 4096> more{};
                count = read(_file, more.data(), more.size());
                if (count > 0) _body.insert(_body.end(), more.begin(), more.begin() + count);
            }
            // An interrupted read is no failure: it matches no ending below, and the loop tries
            // again.
            if (count < 0 && errno != EINTR) {
                Fail(fmt::format("cannot read: {}", std::generic_category().message(errno)));
            } else if (_body.size() > _limit) {
                // Checked again here because the file may have grown since it was opened.
                Fail(curl_easy_strerror(CURLE_FILESIZE_EXCEEDED));
            } else if (count == 0) {
                response->body = std::move(_body);
                response->progress = 1;
                response->done = true;
            } else if (_size > 0) {
                response->progress = std::min(1.0f, static_cast<float>(_body.size()) / static_cast<float>(_size));
            }
            if (stopwatch.Seconds() - start > budgetSeconds) break;
        }
    }

    const std::shared_ptr<WebResponse> response = std::make_shared<WebResponse>();

private:
    void Fail(ErrorText error) {
        response->error = std::move(error);
        response->done = true;
        _body.clear();
    }

    int _file = -1;
    std::size_t _size = 0;
    std::size_t _limit = 0;
    Bytes _body;
};

CurlWeb::CurlWeb(const Clock& clock, std::string caFile) : _clock(clock), _caFile(std::move(caFile)) {
    // Comes before any handle is made, so that a later Fetch on another thread finds libcurl
    // already set up.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    // Handles have to leave the multi handle before their transfers free them, and the multi
    // handle goes last.
    for (const auto& transfer : _transfers) curl_multi_remove_handle(_multi, transfer->handle);
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

std::shared_ptr<const WebResponse> CurlWeb::Send(const WebQuery& query) {
    // The file is opened here, but its content is read in Update.
    if (IsFileAddress(query.url)) return _reads.emplace_back(std::make_unique<LocalRead>(query))->response;
    const auto& transfer = _transfers.emplace_back(std::make_unique<Transfer>(query, _caFile, _clock));
    // A name lookup that hangs must not hold up the frame that abandons it.
    transfer->Set(CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(_multi, transfer->handle);
    return transfer->response;
}

WebResponse CurlWeb::Fetch(const WebQuery& query) const {
    const SystemClock clock;
    if (IsFileAddress(query.url)) {
        LocalRead read(query);
        // Without a limit on time, one Step goes on to the end of the file or to an error.
        read.Step(clock, std::numeric_limits<double>::infinity());
        return std::move(*read.response);
    }
    Transfer transfer(query, _caFile, clock);
    // libcurl wants whole seconds. Rounding up makes 0.4 a 1, where the cast alone would give 0
    // and switch off the low-speed check.
    const long stallSeconds = static_cast<long>(std::ceil(query.stallSeconds));
    transfer.Set(CURLOPT_CONNECTTIMEOUT, stallSeconds);
    transfer.Set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
    transfer.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.Finish(curl_easy_perform(transfer.handle));
    return std::move(*transfer.response);
}

void CurlWeb::Perform() {
    const SystemClock stopwatch;
    for (const auto& read : _reads) read->Step(stopwatch, BudgetSeconds);
    if (_transfers.empty()) return;
    int running = 0;
    int ready = 0;
    do {
        curl_multi_perform(_multi, &running);
        // A timeout of 0 only asks whether more data is waiting and never blocks the frame.
        curl_multi_poll(_multi, nullptr, 0, 0, &ready);
    } while (running > 0 && ready > 0 && stopwatch.Seconds() < BudgetSeconds);

    int queued = 0;
    // Finish just records the outcome here. Removing a handle would invalidate its message, so
    // that is left to Update.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

void CurlWeb::Update() {
    if (!IsBusy()) return;
    Perform();
    std::erase_if(_reads, [](const std::unique_ptr<LocalRead>& read) {
        return read->response->done || read->response.use_count() == 1;
    });
    std::erase_if(_transfers, [&](const std::unique_ptr<Transfer>& transfer) {
        // Comes after Perform, so data that has just arrived still counts as activity.
        if (!transfer->response->done && transfer->IsStalled()) transfer->Finish(CURLE_OPERATION_TIMEDOUT);
        const bool over = transfer->response->done || transfer->response.use_count() == 1;
        // Has to happen before erase_if destroys the transfer and with it the handle.
        if (over) curl_multi_remove_handle(_multi, transfer->handle);
        return over;
    });
}

}  // namespace Platform
