/*
 * Keeps the benchmark's rows and the results of the row measured in this process, and provides the
 * timing. Rows arrive through Add while constants are initialised, before main, and are read
 * through Rows. A measuring function may leave a note or a second value, which the caller fetches
 * afterwards. All of it is plain shared state without locks.
 */
#include "tests/bench/Bench.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>

namespace Bench {

namespace {

// A static inside a function is created on first use, so rows can be added from any file's
// initialisers, whose order across files is not fixed.
std::vector<Row>& AllRows() {
    static std::vector<Row> rows;
    return rows;
}

std::string& Summary() {
    static std::string summary;
    return summary;
}

std::string& Details() {
    static std::string details;
    return details;
}

std::optional<double>& Companion() {
    static std::optional<double> value;
    return value;
}

Condition& Measured() {
    static Condition condition = Condition::Usual;
    return condition;
}

}  // namespace

void Note(std::string summary, std::string details) {
    Summary() = std::move(summary);
    Details() = std::move(details);
}

const std::string& NoteSummary() {
    return Summary();
}

const std::string& NoteDetails() {
    return Details();
}

void Also(double value) {
    Companion() = value;
}

const std::optional<double>& AlsoValue() {
    return Companion();
}

bool Add(Row row) {
    std::vector<Row>& rows = AllRows();
    rows.push_back(std::move(row));
    // Moves the rows without a baseline to the front, so that they come before the rows measured
    // against them, and otherwise keeps the order.
    std::stable_partition(rows.begin(), rows.end(), [](const Row& each) { return each.baseline.empty(); });
    return true;
}

const char* Suffix(Condition condition) {
    switch (condition) {
        case Condition::Usual: return "";
        case Condition::EmptyShaderCache: return ", empty shader cache";
        case Condition::EightCores: return ", 8 cores";
    }
    return "";
}

bool AddInConditions(const Row& row, std::initializer_list<Condition> others) {
    Add(row);
    for (const Condition condition : others) {
        Row copy = row;
        copy.name += Suffix(condition);
        // "reference frame" becomes "reference frame, 8 cores". An empty name must stay empty, or
        // the row would seem to have a baseline.
        if (!copy.baseline.empty()) copy.baseline += Suffix(condition);
        if (!copy.measuredWith.empty()) copy.measuredWith += Suffix(condition);
        copy.condition = condition;
        Add(std::move(copy));
    }
    return true;
}

bool AddInEachCondition(const Row& row) {
    return AddInConditions(row, {Condition::EmptyShaderCache, Condition::EightCores});
}

Condition MeasuredCondition() {
    return Measured();
}

void SetMeasuredCondition(Condition condition) {
    Measured() = condition;
}

std::map<std::string, std::string> StartEnvironment(const std::filesystem::path& scratch) {
    if (MeasuredCondition() != Condition::EmptyShaderCache) return {};
    static int starts = 0;
    // The number rises with each call, so no start finds a cache that an earlier one has filled.
    const std::filesystem::path cache = scratch / ("shader cache " + std::to_string(++starts));
    std::filesystem::create_directories(cache);
    return {{"MESA_SHADER_CACHE_DIR", cache}};
}

const std::vector<Row>& Rows() {
    return AllRows();
}

double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double MedianMilliseconds(int count, const std::function<void()>& work) {
    // A count of 5 gives one warm-up run, and a count below 5 gives none.
    for (int i = 0; i < count / 5; i++) work();
    std::vector<double> timings(count);
    for (double& timing : timings) timing = Milliseconds(work);
    std::sort(timings.begin(), timings.end());
    // For 5 timings this is the third, and for an even count the upper of the middle two. A count
    // of zero throws.
    return timings.at(count / 2);
}

void FinishDrawing() {
    // Needs a current graphics context.
    glFinish();
}

}  // namespace Bench
