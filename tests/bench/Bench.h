#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

/// The names of the baselines.
constexpr const char* BareWindowStart = "start of a bare GL window";
constexpr const char* ReferenceFrame = "reference frame";

/// Where a row's process runs. A row in a condition other than the usual one is named, and measured against a baseline
/// named, with the condition's `Suffix`.
enum class Condition {
    Usual,
    /// A shader cache of its own, new and empty, as on a player's first start.
    EmptyShaderCache,
    /// Eight of the machine's cores, and as many drawing threads, with the cache that the usual row has just warmed.
    EightCores,
};
const char* Suffix(Condition condition);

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
    Condition condition = Condition::Usual;
    /// A row whose work this row shares: a run takes this row's value from that row's process, which gives it with
    /// `Also`. Measured alone, with `--measure`, the row does its work itself.
    std::string measuredWith;
};

/// For the initialiser of a constant at namespace scope.
bool Add(Row row);
/// Adds the row as it is, and once more in each other condition, against the baseline of that condition, which must
/// be added in the same way. A row that a first start or a small machine makes slower registers so:
///
///     const bool added = Bench::AddInEachCondition({"worst first frame of a studio tab", StudioTabs, 3,
///                                                   Bench::ReferenceFrame});
bool AddInEachCondition(const Row& row);
/// Adds the row as it is, and once more in each of `others`, in the same way. A steady frame is as slow on a first
/// start as on a later one, but not on a small machine:
///
///     const bool added = Bench::AddInConditions({"frame of the show's walk", ShowWalk, 1.15, Bench::ReferenceFrame},
///                                               {Bench::Condition::EightCores});
bool AddInConditions(const Row& row, std::initializer_list<Condition> others);
/// The condition of the row that this process measures.
Condition MeasuredCondition();
void SetMeasuredCondition(Condition condition);
/// The environment for a program that a row starts and times, laid over the row's own: on an empty shader cache, one
/// of the program's own below `scratch`, new and empty, as every start on a player's first would find it.
std::map<std::string, std::string> StartEnvironment(const std::filesystem::path& scratch);
/// The rows without a limit first.
const std::vector<Row>& Rows();

/// Says more of the value that the row in this process measures: `summary` stands beside the value in the table,
/// `details` only in the output of `--measure`.
void Note(std::string summary, std::string details = {});
const std::string& NoteSummary();
const std::string& NoteDetails();
/// Gives the value of the row measured with the one in this process (the row whose `measuredWith` names it).
void Also(double value);
const std::optional<double>& AlsoValue();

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
