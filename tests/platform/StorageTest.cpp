/*
 * Puts the file, crypto, settings, folder lock and configuration code to work on real files and
 * known data. Tests that touch the disk make their own TemporaryFolder, so they share no files and
 * can run in any order. Failure shows in three ways: an error text from writing, an empty result
 * from reading, path and crypto calls, and an exception from LockedFolder and Config. Stores are
 * often opened twice on one path, so that a value has to pass through the file to be found again.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <limits>

#include "platform/Config.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/SettingsStore.h"
#include "platform/desktop/LockedFolder.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using namespace Platform;
using namespace Testing;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, ARefusedWriteLeavesTheOldFileAndNoLitter) {
    const TemporaryFolder folder;
    WriteFile(folder / "deep/file", "old");

    // Crossing RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that Files::Write can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Lowering the soft limit alone lets an ordinary process raise it again afterwards. The 1000
    // bytes written next run into it at 100.
    rlimit limit{100, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    const ErrorText error = Files::Write(folder / "deep/file", Bytes(1000));
    // The limit holds for the whole process, so it is lifted before anything else writes.
    limit.rlim_cur = RLIM_INFINITY;
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_THAT(error, HasSubstr("deep/file"));
    EXPECT_EQ(ReadFile(folder / "deep/file"), "old");
    // The one entry is the file itself; a temporary file left behind would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "deep"), {}), 1);
}

TEST(Files, ReadsOnlyRegularFilesWithinTheLimit) {
    const TemporaryFolder folder;
    WriteFile(folder / "file", "12345");
    // Opening a pipe that has no writer normally blocks, so reading it without a look at its type
    // would hang the test.
    mkfifo((folder / "pipe").c_str(), 0600);
    // The limit is inclusive: five bytes pass with 5 and fail with 4.
    EXPECT_TRUE(Files::Read(folder / "file", 5));
    EXPECT_FALSE(Files::Read(folder / "file", 4));
    EXPECT_FALSE(Files::Read(folder / "pipe"));
    EXPECT_FALSE(Files::Read(folder.Path()));
}

TEST(Files, ANameFromOutsideStaysBelowItsFolder) {
    EXPECT_EQ(Files::Below("/cache", "a/b..c"), "/cache/a/b..c");
    // A ".." is refused as a whole path part, at the start or further in, while the "b..c" above
    // is an ordinary name.
    for (const std::string_view name : {"", "/etc/passwd", "..", "../x", "a/../../x", "a/", "a//b", ".", "..\\x"}) {
        EXPECT_FALSE(Files::Below("/cache", name)) << name;
    }
    // The explicit length keeps the zero byte and the x behind it; made from the bare literal, the
    // view would end after the two dots.
    EXPECT_FALSE(Files::Below("/cache", std::string_view("..\0x", 4)));
}

TEST(Crypto, AesMatchesTheStandardsExampleAndRejectsDamage) {
    // Key bytes 00 to 1f and plain bytes 00, 11, 22 up to ff are the AES-256 example of FIPS 197,
    // so the first cipher bytes are known.
    Bytes key(32);
    std::iota(key.begin(), key.end(), 0);
    Bytes plain;
    for (int i = 0; i < 16; ++i) plain.push_back(i * 0x11);

    const Bytes cipher = Crypto::AesEncrypt(plain, key).value();
    // The input fills one block exactly, and still a second block of padding follows.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 4), (Bytes{0x8e, 0xa2, 0xb7, 0xca}));
    EXPECT_EQ(Crypto::AesDecrypt(cipher, key), plain);
    // No data, a first block cut off from its padding, and a length that is no multiple of 16.
    for (const std::size_t length : {0, 16, 31}) EXPECT_FALSE(Crypto::AesDecrypt({cipher.data(), length}, key));
    EXPECT_FALSE(Crypto::AesEncrypt(plain, Bytes(16)));
}

TEST(SettingsStore, KeepsValuesAndTheirTypesAndSurvivesDamage) {
    const TemporaryFolder folder;
    {
        // The inner scope destroys the store before the file is read, so its writing is done by
        // then.
        SettingsStore store(folder / "settings");
        store.SetInt("int", -2);
        store.SetFloat("whole", 1);
        store.SetFloat("part", 0.3f);
        store.SetText("text", "한\n\"");
    }
    // The float 0.3f is written in its short form, and 1 keeps a decimal point that marks it as a
    // float. "whole" stands last although it was set second.
    EXPECT_THAT(ReadFile(folder / "settings"),
                testing::AllOf(HasSubstr("\"part\": 0.3,"), HasSubstr("\"whole\": 1.0\n")))
        << "as set, and a number";
    const SettingsStore store(folder / "settings");
    EXPECT_EQ(store.GetInt("int"), -2);
    EXPECT_EQ(store.GetFloat("whole"), 1);
    EXPECT_EQ(store.GetFloat("part"), 0.3f);
    EXPECT_EQ(store.GetText("text"), "한\n\"");
    // A text asked for as an integer counts as absent and gives the fallback.
    EXPECT_EQ(store.GetInt("text", 7), 7);

    for (const float odd :
         {0.7f, 1e-7f, 16777216.0f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
        // Both stores are temporaries that die at the end of their statement, so the value is read
        // back from the file and must match exactly.
        SettingsStore(folder / "settings").SetFloat("part", odd);
        EXPECT_EQ(SettingsStore(folder / "settings").GetFloat("part"), odd);
    }

    // A cut-off object, valid JSON that is no object, and nesting deep enough to exhaust the stack
    // of a parser that recurses without a bound.
    for (const std::string& damage : {std::string("{\"int\": 1"), std::string("[1]"), std::string(100000, '[')}) {
        WriteFile(folder / "settings", damage);
        EXPECT_FALSE(SettingsStore(folder / "settings").Has("int"));
    }
}

TEST(LockedFolder, HasOneHolderAtATime) {
    const TemporaryFolder folder;
    {
        const LockedFolder first(folder / "data");
        // The second holder is in the same process, so a lock owned per process, as with fcntl,
        // would wrongly let it in.
        EXPECT_THAT([&] { LockedFolder(folder / "data"); }, ThrowsMessage<DeviceError>(HasSubstr("another copy")));
    }
    // This succeeds because the first holder released the folder at the end of its scope.
    EXPECT_GT(LockedFolder(folder / "data").FreeBytes(), 0u);
}

TEST(Config, AFileIsLaidOverTheDefaultsWithPathsFromItsFolder) {
    const TemporaryFolder folder;
    WriteFile(folder / "my.yaml", "content_root: my content\ngame_services: {leaderboard: top}\n");
    Config config = Config::Defaults();
    config.Overlay(folder / "my.yaml");
    // The relative path is resolved against the folder of the YAML file, its space becomes %20 and
    // a closing slash is added.
    EXPECT_EQ(config.ContentRoot(), "file://" + (folder / "my%20content/").string());
    EXPECT_EQ(config.Get("game_services.leaderboard"), "top");
    EXPECT_EQ(config.Get("platform"), "Android");
}

TEST(Config, AMistakeIsOneLineThatNamesIt) {
    const TemporaryFolder folder;
    // Pairs of file content and a part of the expected message. Line numbers in messages count
    // from 1, and a key without a value is still reported as a misused group.
    const std::pair<const char*, const char*> cases[] = {
        {"colour: red", "unknown setting 'colour'"},
        {"save_key: short", "'save_key' must be"},
        {"content_root: http://example.com", "'content_root' must be"},
        {"app_version: 1..0", "'app_version' must be"},
        {"platform: [a]", "single value"},
        {"ca_file: missing.pem", "'ca_file' must be"},
        {"a: {", "line 1"},
        {"words", "key: value"},
        {"platform: iOS\nlanguage: de_DE\nplatform: OSX", "line 3: setting 'platform' is given twice, first on line 1"},
        {"advertising: {banner_unit: a}\nadvertising:\n  banner_unit: b", "setting 'advertising' is given twice"},
        {"game_services: {leaderboard: a, leaderboard: b}", "'game_services.leaderboard' is given twice"},
        {"game_services: top", "setting 'game_services' is a group, not a single value"},
        {"game_services:", "setting 'game_services' is a group"},
        {"language: {code: de}", "setting 'language' must be a single value"},
    };
    for (const auto& [content, expected] : cases) {
        WriteFile(folder / "my.yaml", content);
        // Overlay starts from fresh defaults for each case, so no case sees the settings of the
        // one before.
        EXPECT_THAT([&] { Config::Defaults().Overlay(folder / "my.yaml"); },
                    ThrowsMessage<ConfigError>(testing::AllOf(HasSubstr(expected), testing::Not(HasSubstr("\n")))));
    }
}

}  // namespace
