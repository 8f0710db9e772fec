/*
 * Declares game services that need no network: signing in always succeeds, and progress lives in
 * two maps mirrored to a folder. The mailbox is held by reference and must outlive this object,
 * while the folder and page callback are its own.
 */
#pragma once

#include <filesystem>
#include <map>

#include "platform/GameServices.h"

namespace Platform {

class Mailbox;

/// One player whose achievements and best scores stay in the data folder. Its screens are text pages.
class LocalGameServices : public GameServices {
public:
    using ShowPage = std::function<void(const std::filesystem::path&)>;

    LocalGameServices(Mailbox& mailbox, std::filesystem::path folder, ShowPage showPage)
        : _mailbox(mailbox), _folder(std::move(folder)), _showPage(std::move(showPage)) {}

    void Activate() override;
    void SignIn(std::function<void(bool, ErrorText)> answer) override;
    // The maps stay in memory, so signing in again carries on from them without reading the file.
    void SignOut() override { _signedIn = false; }
    bool IsSignedIn() const override { return _signedIn; }
    std::string UserId() const override { return _signedIn ? "local-player" : ""; }

    void ReportProgress(const std::string& achievement, double percent, Confirm confirm) override;
    /// A step is one percent.
    void IncrementProgress(const std::string& achievement, int steps, Confirm confirm) override;
    void LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) override;
    void ReportScore(const std::string& leaderboard, std::int64_t score, Confirm confirm) override;
    void LoadScores(const std::string& leaderboard,
                    std::function<void(const std::vector<std::int64_t>&)> answer) override;

    void ShowAchievements() override;
    void ShowLeaderboards() override;

private:
    void Save() const;
    void Show(const std::string& fileName, const std::string& page) const;

    Mailbox& _mailbox;
    std::filesystem::path _folder;
    // Gets the path of a text page once that page has been written without an error.
    ShowPage _showPage;
    // Set by the first Activate and never cleared, not even by SignOut.
    bool _active = false;
    bool _signedIn = false;
    // Percent by achievement, kept from 0 to 100 by ReportProgress.
    std::map<std::string, double> _progress;
    std::map<std::string, std::int64_t> _bestScores;
};

}  // namespace Platform
