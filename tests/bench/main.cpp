/*
 * Measures each chosen row in a fresh child process of this same program and prints the results as
 * text lines or one JSON array. Report walks the rows and asks MeasuredOf for values. That
 * function starts the child with --measure, waits for it, and parses the lines that the child's
 * main wrote. Values stay in a map for the rest of the run, so a baseline shared by several rows
 * is measured once. The lines printed at the end of main and the getline calls in MeasuredOf form
 * one format and must change together.
 */
#include <fmt/format.h>

#include <sched.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>

#include "engine/reflect/Value.h"
#include "tests/bench/Bench.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Bench::Row;
using Engine::Value;

// The reference points into the list of rows itself. An unknown name throws, which main turns into
// a message and exit code 1.
const Row& RowNamed(const std::string& name) {
    for (const Row& row : Bench::Rows())
        if (row.name == name) return row;
    throw std::runtime_error("there is no row '" + name + "'");
}

struct Measured {
    double value = 0;
    /// The first line of the row's note, if any.
    std::string summary;
};

/// The drawing threads of a process on eight cores.
constexpr int SmallMachineCores = 8;

// Declared early because ConditionsOf and MeasuredOf call each other: a row on eight cores first
// needs its usual row measured.
const Measured& MeasuredOf(const std::string& name);

/// The arguments and environment of a row's process, for the row's condition.
Testing::ChildOptions ConditionsOf(const Row& row, const Testing::TemporaryFolder& folder,
                                   std::vector<std::string>& arguments) {
    // The child's output goes to a file in the caller's folder, so that folder must live until
    // MeasuredOf has read it.
    Testing::ChildOptions options{.output = folder / "value"};
    switch (row.condition) {
        case Bench::Condition::Usual: break;
        case Bench::Condition::EmptyShaderCache:
            // A new folder for each child, so Mesa finds no shader compiled by an earlier process.
            options.environment["MESA_SHADER_CACHE_DIR"] = folder / "shader cache";
            std::filesystem::create_directories(folder / "shader cache");
            break;
        case Bench::Condition::EightCores: {
            // Warm, as on a later start: the same row in the usual condition has just filled the shared cache.
            const std::string suffix = Bench::Suffix(row.condition);
            // Called for its effect on the cache; the value is dropped. The row's name must end in
            // the suffix, and what remains must name a row, or RowNamed throws.
            MeasuredOf(row.name.substr(0, row.name.size() - suffix.size()));
            // This limits the software renderer's threads, while --cores limits the cores that the
            // whole child may run on.
            options.environment["LP_NUM_THREADS"] = std::to_string(SmallMachineCores);
            arguments.insert(arguments.end(), {"--cores", std::to_string(SmallMachineCores)});
            break;
        }
    }
    return options;
}

/// Measures the row in a fresh copy of this program, once for each run.
const Measured& MeasuredOf(const std::string& name) {
    // References into a std::map stay valid while other entries are added, so returned references
    // survive later and nested measurements.
    static std::map<std::string, Measured> measured;
    if (measured.contains(name)) return measured[name];
    // A row measured with another has no process of its own. Measuring the other row fills in this
    // entry, unless that child left its third line empty.
    if (const Row& shared = RowNamed(name); !shared.measuredWith.empty()) {
        MeasuredOf(shared.measuredWith);
        if (!measured.contains(name))
            throw std::runtime_error("'" + shared.measuredWith + "' gave no value for '" + name + "'");
        return measured[name];
    }
    const Testing::TemporaryFolder folder;
    std::vector<std::string> arguments = {std::filesystem::read_symlink("/proc/self/exe"), "--measure", name};
    // This may append to the arguments and may measure another row first, so it has to come before
    // the child is started.
    const Testing::ChildOptions options = ConditionsOf(RowNamed(name), folder, arguments);
    Testing::ChildProcess child(arguments, options);
    if (child.Wait() != 0) throw std::runtime_error("cannot measure '" + name + "'");
    std::istringstream output(Testing::ReadFile(folder / "value"));
    Measured& row = measured[name];
    std::string value;
    std::getline(output, value);
    row.value = std::stod(value);
    std::getline(output, row.summary);
    // The value of the rows measured with this one, if it gave one.
    if (std::string also; std::getline(output, also) && !also.empty())
        for (const Row& each : Bench::Rows())
            if (each.measuredWith == name) measured[each.name].value = std::stod(also);
    return measured[name];
}

double ValueOf(const std::string& name) {
    return MeasuredOf(name).value;
}

// No parts choose every row. Otherwise one matching part is enough, with case counting: "walk"
// picks both "frame of the show's walk" and "frame of the show's walk back".
bool IsChosen(const Row& row, const std::vector<std::string>& parts) {
    return parts.empty() || std::any_of(parts.begin(), parts.end(), [&](const std::string& part) {
               return row.name.find(part) != std::string::npos;
           });
}

bool HasLimit(const Row& row) {
    return !row.baseline.empty() || row.limit;
}

double LimitOf(const Row& row) {
    return row.baseline.empty() ? row.limit.value() : row.times * ValueOf(row.baseline);
}

void PrintLine(const Row& row) {
    const double value = ValueOf(row.name);
    std::string line = fmt::format("{:<56}{:>10.2f} {:<3}", row.name, value, row.unit);
    // A value equal to its limit still counts as within.
    if (HasLimit(row)) line += fmt::format(" {} {:.2f}", value <= LimitOf(row) ? "within" : "OVER", LimitOf(row));
    if (!row.baseline.empty()) line += fmt::format(" ({} x {})", row.times, row.baseline);
    if (const std::string& summary = MeasuredOf(row.name).summary; !summary.empty()) line += ": " + summary;
    fmt::print("{}\n", line);
    // Each row can take a while, so its line is pushed out at once, even into a pipe.
    std::fflush(stdout);
}

// The limit is set for every row, empty if there is none, while the note is left out when there is
// no summary.
Value ToRecord(const Row& row) {
    Value record = Value::Map();
    record.Set("name", row.name);
    record.Set("value", ValueOf(row.name));
    record.Set("limit", HasLimit(row) ? Value(LimitOf(row)) : Value());
    if (const std::string& summary = MeasuredOf(row.name).summary; !summary.empty()) record.Set("note", summary);
    return record;
}

void Report(const std::vector<std::string>& parts, bool asJson) {
    Value records = Value::List();
    for (const Row& row : Bench::Rows()) {
        if (!IsChosen(row, parts)) continue;
        // This does the measuring for text output too; PrintLine then finds the values in the map.
        records.Add(ToRecord(row));
        if (!asJson) PrintLine(row);
    }
    if (asJson) fmt::print("{}\n", records.ToJson());
}

/// The first `count` of the cores that this process may use.
void KeepToCores(int count) {
    cpu_set_t allowed, kept;
    CPU_ZERO(&kept);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) throw std::runtime_error("cannot read the cores");
    // Starts from the cores already allowed, which need not begin at 0: with 2 to 5 allowed and a
    // count of 2, it keeps 2 and 3. If fewer are allowed than asked for, it keeps them all.
    for (int core = 0; core < CPU_SETSIZE && CPU_COUNT(&kept) < count; ++core)
        if (CPU_ISSET(core, &allowed)) CPU_SET(core, &kept);
    if (sched_setaffinity(0, sizeof kept, &kept) != 0) throw std::runtime_error("cannot keep to the cores");
}

}  // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): only running out of memory escapes, and that may end a tool.
int main(int argc, char** argv) {
    bool asJson = false;
    std::string single;
    std::vector<std::string> parts;
    std::string launch;
    std::vector<std::string> profile;
    int cores = 0;
    CLI::App program("Measures Corvane against baselines taken in the same run.");
    try {
        program.add_flag("--json", asJson, "Prints an array of {name, value, limit}");
        program.add_option("--measure", single,
                           "Prints one row's value, measured in this process, the value of a row measured with it, and "
                           "each of its changes (for profiling)");
        program.add_option("rows", parts, "Only the rows whose names contain one of these");
        // An empty group hides an option from the help text.
        program.add_option("--launch", launch, "Starts the game on this data folder, draws one frame and ends")
            ->group("");
        program.add_option("--fill-profile", profile, "Fills this data folder with a full profile")
            ->expected(2)
            ->group("");
        program.add_option("--cores", cores, "Runs on this many of the machine's first cores")->group("");
        CLI11_PARSE(program, argc, argv);
        // Affinity set for the calling thread is inherited by threads it starts later, so this
        // must precede any work that starts threads.
        if (cores > 0) KeepToCores(cores);
        if (!launch.empty()) Bench::LaunchAndDraw(launch);
        if (!profile.empty()) return Bench::FillProfileAndEnd(profile[0], profile[1]);
        if (single.empty()) {
            Report(parts, asJson);
        } else {
            const Row& row = RowNamed(single);
            Bench::SetMeasuredCondition(row.condition);
            const double value = row.measure();
            const std::optional<double>& also = Bench::AlsoValue();
            // The summary must be a single line, and a missing second value still takes up an
            // empty line, or MeasuredOf would read the details as a number. The default format of
            // a double reads back as the same value.
            fmt::print("{}\n{}\n{}\n{}", value, Bench::NoteSummary(), also ? fmt::format("{}", *also) : "",
                       Bench::NoteDetails());
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
