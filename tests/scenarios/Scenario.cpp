/*
 * Runs drive scripts against the game, either in this process through one Driver or in a child
 * process on the same data folder. Started creates the driver on first use, and Play sends it one
 * line at a time and throws on the first that fails. PlayAnotherRun drops the driver, writes the
 * script and settings to the temporary folder and returns the child's last answer.
 */
#include "tests/scenarios/Scenario.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/Files.h"
#include "tests/support/ChildProcess.h"

namespace Drive {

using Engine::Value;

namespace {

// Serves as a file name, so the slashes of parameterized tests are replaced; they would read as
// folders. Works only while a test is running.
std::string NameOfTest() {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
    std::replace(name.begin(), name.end(), '/', '-');
    return name;
}

/// The options' file with their single settings laid over it. JSON serves, being YAML too.
std::string SettingsOf(const Testing::TestDeviceOptions& options) {
    Value settings = Value::Map();
    if (!options.configFile.empty())
        settings = Value::FromYaml(Testing::ReadFile(options.configFile), options.configFile);
    for (const auto& [key, value] : options.settings) {
        // The first dot parts group from key: "a.b" sets b inside a, and a is made if the file has
        // none. Values set here replace those of the file.
        const size_t dot = key.find('.');
        if (dot == std::string::npos) {
            settings.Set(key, value);
            continue;
        }
        const std::string group = key.substr(0, dot);
        if (!settings.Find(group)) settings.Set(group, Value::Map());
        settings.Find(group)->Set(key.substr(dot + 1), value);
    }
    return settings.ToJson();
}

}  // namespace

Scenario::Scenario() {
    _options.device.dataDir = _folder / "data";
}

void Scenario::Play(std::string_view script) {
    std::istringstream lines{std::string(script)};
    for (std::string line; std::getline(lines, line);) {
        if (!Driver::IsCommand(line)) continue;
        const Value answer = Try(line);
        if (answer["ok"].AsBool()) continue;
        const std::string picture = Driver::ShotsFolder() / (NameOfTest() + "-failure.png");
        // The answer is ignored, so a failed screenshot does not hide the error that is thrown
        // next.
        Try("shot " + picture);
        throw Failure(fmt::format("{}: {} (see {})\nThe targets were {}", Words(line).Rest(""),
                                  answer["error"].AsText(), picture, Dump()["targets"].ToJson()));
    }
}

Value Scenario::PlayAnotherRun(std::string_view script) {
    // The game here has to end before the child opens the same data folder.
    _driver.reset();
    const auto file = _folder / (NameOfTest() + ".drive"), answers = _folder / "answers";
    Testing::WriteFile(file, script);
    Testing::WriteFile(_folder / "settings.yaml", SettingsOf(_options.device));
    Testing::ChildProcess child(ChildArguments(file), {.folder = Driver::ShotsFolder(), .output = answers});
    const int status = child.Wait();

    std::istringstream lines(Testing::ReadFile(answers));
    // Stands in when the child wrote no answers, so that an empty map is returned.
    std::string last = "{}";
    for (std::string line; std::getline(lines, line);) last = line;
    if (status != 0) throw Failure(fmt::format("the other run ended with status {} after {}", status, last));
    return Value::FromJson(last);
}

Driver& Scenario::Started() {
    static bool hasStarted = false;
    if (_driver) return *_driver;
    // The flag is static and stays set after the driver is gone, so Play after Play and
    // PlayAnotherRun throws here.
    if (std::exchange(hasStarted, true))
        throw Failure("the game has already run in this process: run one test at a time, as ctest does");
    _driver = std::make_unique<Driver>(_options);
    return *_driver;
}

std::vector<std::string> Scenario::ChildArguments(const std::filesystem::path& script) const {
    const Testing::TestDeviceOptions& device = _options.device;
    return {Platform::Files::ProgramFolder() / "corvane-drive",
            "--data-dir=" + device.dataDir.string(),
            "--config=" + (_folder / "settings.yaml").string(),
            fmt::format("--size={}x{}", device.size.x, device.size.y),
            "--now=" + device.now,
            fmt::format("--seed={}", _options.game.seed),
            "--scene",
            _options.game.firstScene,
            script};
}

}  // namespace Drive
