#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

/// The names of the baselines.
constexpr const char* BareWindowStart = "start of a bare GL window";
constexpr const char* ReferenceFrame = "reference frame";

/// One line of the benchmark. Each is measured in a process of its own, so it may start the game with a
/// `Drive::Driver`.
///
///     const bool added = Bench::Add({"frame of the main page", MainPageFrame, 1.15, Bench::ReferenceFrame});
struct Row {
    std::string name;
    double (*measure)();
    /// The limit is this many times the value of the row named `baseline`. Without a baseline there is none.
    double times = 0;
    std::string baseline;
    std::string unit = "ms";
    /// A fixed limit, for a row without a baseline.
    std::optional<double> limit;
};

/// For the initialiser of a constant at namespace scope.
bool Add(Row row);
/// The rows without a limit first.
const std::vector<Row>& Rows();

/// Says more of the value that the row in this process measures: `summary` stands beside the value in the table,
/// `details` only in the output of `--measure`.
void Note(std::string summary, std::string details = {});
const std::string& NoteSummary();
const std::string& NoteDetails();

double Milliseconds(const std::function<void()>& work);
/// The median of `count` timings, after a fifth as many to warm up.
double MedianMilliseconds(int count, const std::function<void()>& work);
/// Returns once everything sent to the graphics context has been drawn.
void FinishDrawing();

/// For the launch rows, each in a process of its own: starts the game on that data folder, draws its first frame and
/// ends the process.
[[noreturn]] int LaunchAndDraw(const std::filesystem::path& dataFolder);
/// Fills a profile by playing, with `picture` as the chooser's answer.
int FillProfileAndEnd(const std::filesystem::path& dataFolder, const std::filesystem::path& picture);

}  // namespace Bench
