#pragma once

#include <vector>

#include "platform/Web.h"

namespace Platform {

class Clock;

/// Transfers through libcurl, with certificates checked.
class CurlWeb : public Web {
public:
    /// `caFile` replaces the system's certificates unless it is empty. Stalls are timed by `clock`.
    CurlWeb(const Clock& clock, std::string caFile);
    ~CurlWeb() override;

    std::shared_ptr<const WebResponse> Send(const WebQuery& query) override;
    WebResponse Fetch(const WebQuery& query) const override;
    bool IsBusy() const override { return !_transfers.empty(); }
    void Update() override;

private:
    class Transfer;

    /// Moves the transfers on for as long as data keeps coming, but only for a part of a frame.
    void Perform();

    const Clock& _clock;
    std::string _caFile;
    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace Platform
