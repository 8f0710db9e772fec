#pragma once

#include <gmock/gmock.h>

#include "tests/support/HttpsServer.h"
#include "tests/support/TestGame.h"

namespace Lumo {

/// A content server with a small tree, and a data folder that lasts over several launches of the game.
class DeliveryTest : public testing::Test {
protected:
    /// Text assets by their path, for each bundle by its name.
    using Bundles = std::vector<std::pair<std::string, std::map<std::string, std::string>>>;
    using Fault = Testing::HttpsServer::Fault;

    static inline const std::string Live = "corvane2-live/Android/";

    /// Publishes `bundles`.
    DeliveryTest();

    /// Writes a platform folder. `preferences` are rows to add to the remote table.
    void Publish(const std::string& preferences = {}, const std::string& platformFolder = Live) const;
    /// Starts the game without a scene, in a process of its own, and lets `play` check it.
    void Launch(const std::function<void(Testing::TestGame&)>& play) const;
    /// Runs a routine on the application object to its end.
    static void Finish(Testing::TestGame& game, Engine::Routine routine);

    /// The files in the cache, with what they hold.
    std::map<std::string, std::string> Cache() const;
    /// The same of the named files on the server.
    std::map<std::string, std::string> Published(const std::vector<std::string>& names) const;
    /// The files of the live folder that were asked for since the last call.
    std::vector<std::string> TakeRequests() const;

    Bundles bundles{{"sound", {{"Sound/Note.txt", "la"}}},
                    {"parts/my hats", {{"Parts/My Hats/Cap.txt", "cap"}}},
                    {"csvdata", {{"CSVData/ADCount.csv", "ADType,ViewADCount\ntext,int\nFROM_BUNDLE,7\n"}}}};
    Testing::TemporaryFolder folder;
    const std::filesystem::path content = folder / "content";
    const std::filesystem::path data = folder / "data";
    Testing::HttpsServer server{content};
    std::map<std::string, std::string> settings{{"content_root", server.Url()}, {"ca_file", server.Certificate()}};
};

}  // namespace Lumo
