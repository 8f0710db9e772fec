#include "platform/desktop/CurlWeb.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "platform/desktop/SystemClock.h"

namespace Platform {

/// One request, from its options to its verdict.
class CurlWeb::Transfer {
public:
    Transfer(const WebQuery& query, const std::string& caFile, const Clock& clock)
        : _query(query), _clock(clock), _lastActivity(clock.Seconds()) {
        for (const auto& [name, value] : query.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        Set(CURLOPT_URL, query.url.c_str());
        Set(CURLOPT_HTTPHEADER, _headers);
        Set(CURLOPT_PROTOCOLS_STR, "https,http,file");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, 256L << 10);
        Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(query.sizeLimit));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_PRIVATE, this);
        if (query.post) Set(CURLOPT_POSTFIELDS, "");
        if (!caFile.empty()) {
            Set(CURLOPT_CAINFO, caFile.c_str());
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    ~Transfer() {
        curl_easy_cleanup(handle);
        curl_slist_free_all(_headers);
    }

    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(handle, option, value);
    }

    bool IsStalled() const { return _query.stallSeconds > 0 && _clock.Seconds() - _lastActivity > _query.stallSeconds; }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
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
    const std::shared_ptr<WebResponse> response = std::make_shared<WebResponse>();

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* user) {
        Transfer& self = *static_cast<Transfer*>(user);
        if (self._body.size() + count > self._query.sizeLimit) return 0;
        self._body.insert(self._body.end(), data, data + count);
        self._lastActivity = self._clock.Seconds();

        curl_off_t total = 0;
        curl_easy_getinfo(self.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        if (total > 0) self.response->progress = std::min(1.0f, static_cast<float>(self._body.size()) / total);
        return count;
    }

    WebQuery _query;
    const Clock& _clock;
    double _lastActivity;
    curl_slist* _headers = nullptr;
    Bytes _body;
};

CurlWeb::CurlWeb(const Clock& clock, std::string caFile) : _clock(clock), _caFile(std::move(caFile)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    for (const auto& transfer : _transfers) curl_multi_remove_handle(_multi, transfer->handle);
    _transfers.clear();
    curl_multi_cleanup(_multi);
}

std::shared_ptr<const WebResponse> CurlWeb::Send(const WebQuery& query) {
    const auto& transfer = _transfers.emplace_back(std::make_unique<Transfer>(query, _caFile, _clock));
    // A name lookup that hangs must not hold up the frame that abandons it.
    transfer->Set(CURLOPT_QUICK_EXIT, 1L);
    curl_multi_add_handle(_multi, transfer->handle);
    return transfer->response;
}

WebResponse CurlWeb::Fetch(const WebQuery& query) const {
    const SystemClock clock;
    Transfer transfer(query, _caFile, clock);
    const long stallSeconds = static_cast<long>(std::ceil(query.stallSeconds));
    transfer.Set(CURLOPT_CONNECTTIMEOUT, stallSeconds);
    transfer.Set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
    transfer.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    transfer.Finish(curl_easy_perform(transfer.handle));
    return std::move(*transfer.response);
}

void CurlWeb::Perform() {
    constexpr double budgetSeconds = 0.004;
    const SystemClock stopwatch;
    int running = 0;
    int ready = 0;
    do {
        curl_multi_perform(_multi, &running);
        curl_multi_poll(_multi, nullptr, 0, 0, &ready);
    } while (running > 0 && ready > 0 && stopwatch.Seconds() < budgetSeconds);

    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->Finish(message->data.result);
    }
}

void CurlWeb::Update() {
    if (_transfers.empty()) return;
    Perform();
    std::erase_if(_transfers, [&](const std::unique_ptr<Transfer>& transfer) {
        if (!transfer->response->done && transfer->IsStalled()) transfer->Finish(CURLE_OPERATION_TIMEDOUT);
        const bool over = transfer->response->done || transfer->response.use_count() == 1;
        if (over) curl_multi_remove_handle(_multi, transfer->handle);
        return over;
    });
}

}  // namespace Platform
