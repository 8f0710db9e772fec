#pragma once

#include <vector>

#include "platform/Web.h"

namespace Platform {

class Clock;

/// Transfers through libcurl, with certificates checked. A file:// address is read here, never through a blocking
/// open.
class CurlWeb : public Web {
public:
    /// `caFile` replaces the system's certificates unless it is empty. Stalls are timed by `clock`.
    CurlWeb(const Clock& clock, std::string caFile);
    ~CurlWeb() override;

    std::shared_ptr<const WebResponse> Send(const WebQuery& query) override;
    WebResponse Fetch(const WebQuery& query) const override;
    bool IsBusy() const override { return !_transfers.empty() || !_reads.empty(); }
    void Update() override;

private:
    class Transfer;
    class LocalRead;

    /// The part of a frame that transfers may take, in seconds.
    static constexpr double BudgetSeconds = 0.004;

    /// Moves the transfers on for as long as data keeps coming, but only for a part of a frame.
    void Perform();

    const Clock& _clock;
    std::string _caFile;
    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
    std::vector<std::unique_ptr<LocalRead>> _reads;
};

}  // namespace Platform
