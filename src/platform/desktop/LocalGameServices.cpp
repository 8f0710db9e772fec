/*
 * Keeps one local player's achievements and best scores in two maps, stored together in a JSON
 * file. SignIn runs Activate before it sets the flag, and reports change the maps only while
 * signed in, so no save can overwrite a file that was not yet read. Answers go through the
 * mailbox; the two screens are written as text files and handed to a callback.
 */
#include "platform/desktop/LocalGameServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/Files.h"
#include "platform/JsonFile.h"
#include "platform/Mailbox.h"

namespace Platform {
namespace {

constexpr const char* PlayerFile = "player.json";

}  // namespace

void LocalGameServices::Activate() {
    // Reading a second time would replace the maps, so later calls, such as a repeated SignIn,
    // return here.
    if (std::exchange(_active, true)) return;
    const nlohmann::json stored = JsonFile::Read(_folder / PlayerFile);
    try {
        // A missing key leaves the map as it is. A value of the wrong type throws, and what was
        // read before it stays.
        _progress = stored.value("achievements", _progress);
        _bestScores = stored.value("scores", _bestScores);
    } catch (const nlohmann::json::exception& error) {
        fmt::print(stderr, "{} is damaged: {}\n", PlayerFile, error.what());
    }
}

void LocalGameServices::SignIn(std::function<void(bool, ErrorText)> answer) {
    Activate();
    _signedIn = true;
    _mailbox.Answer(std::move(answer), true, ErrorText());
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent, Confirm confirm) {
    if (_signedIn) {
        // Progress never falls: with 40 stored, a report of 25 leaves 40, and 130 gives 100. The
        // inner `min` keeps the lower bound from passing the upper one, which `clamp` does not
        // allow, should the file hold more than 100.
        _progress[achievement] = std::clamp(percent, std::min(_progress[achievement], 100.0), 100.0);
        Save();
    }
    _mailbox.Answer(std::move(confirm), _signedIn);
}

void LocalGameServices::IncrementProgress(const std::string& achievement, int steps, Confirm confirm) {
    // Looking with `contains` first keeps `[]` from adding an entry at zero when nobody is signed
    // in and the report is refused.
    const double before = _progress.contains(achievement) ? _progress[achievement] : 0;
    ReportProgress(achievement, before + steps, std::move(confirm));
}

void LocalGameServices::LoadAchievements(std::function<void(const std::vector<Achievement>&)> answer) {
    std::vector<Achievement> achievements;
    if (_signedIn) {
        for (const auto& [id, percent] : _progress) achievements.push_back({id, percent});
    }
    _mailbox.Answer(std::move(answer), achievements);
}

void LocalGameServices::ReportScore(const std::string& leaderboard, std::int64_t score, Confirm confirm) {
    if (_signedIn) {
        // A first score is stored as it is, even a negative one, which a default of zero would
        // beat. Otherwise the entry found is kept, and the higher score wins.
        std::int64_t& best = _bestScores.try_emplace(leaderboard, score).first->second;
        best = std::max(best, score);
        Save();
    }
    _mailbox.Answer(std::move(confirm), _signedIn);
}

void LocalGameServices::LoadScores(const std::string& leaderboard,
                                   std::function<void(const std::vector<std::int64_t>&)> answer) {
    std::vector<std::int64_t> scores;
    // The list holds one score at most, since only the best is kept.
    if (_signedIn && _bestScores.contains(leaderboard)) scores.push_back(_bestScores[leaderboard]);
    _mailbox.Answer(std::move(answer), scores);
}

void LocalGameServices::ShowAchievements() {
    std::string page = "Achievements\n\n";
    for (const auto& [id, percent] : _progress) page += fmt::format("{:3.0f} %  {}\n", percent, id);
    Show("achievements.txt", page);
}

void LocalGameServices::ShowLeaderboards() {
    std::string page = "Best scores\n\n";
    for (const auto& [id, score] : _bestScores) page += fmt::format("{:8}  {}\n", score, id);
    Show("leaderboards.txt", page);
}

void LocalGameServices::Save() const {
    JsonFile::Write(_folder / PlayerFile, {{"achievements", _progress}, {"scores", _bestScores}});
}

void LocalGameServices::Show(const std::string& fileName, const std::string& page) const {
    const ErrorText error = Files::Write(_folder / fileName, AsBytes(page));
    if (error.empty()) {
        _showPage(_folder / fileName);
    } else {
        fmt::print(stderr, "{}\n", error);
    }
}

}  // namespace Platform
