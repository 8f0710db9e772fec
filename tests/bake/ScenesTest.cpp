/*
 * Bakes a tiny project whose scene Town uses the template sign, and looks at the baked scene or
 * the complaint. The component Signpost is described here so that the templates can name it.
 * BakeSign rewrites the template and bakes, so each call changes one line of input.
 */
#include <gmock/gmock.h>

#include "bake/scenes/ScenesStep.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "tests/bake/BakeFixture.h"

namespace Bake {
namespace {

using testing::HasSubstr;

// Has a text key, a node reference, a template and an event, so that a bad value of each kind can
// be tried.
class Signpost : public Engine::Component {
    Engine::TextKey _text;
    Engine::Ref<Engine::Node> _place;
    std::shared_ptr<Engine::Template> _picture;
    Engine::Event<> _onRead;

    REFLECTED(Signpost)
};

DESCRIBE(Signpost, Engine::Component) {
    MEMBERS(_text, _place, _picture, _onRead);
}

class ScenesTest : public BakeFixture {
protected:
    ScenesTest() {
        Source("assets/tables/Language/English.yaml", "HELLO: Hello");
        Source("assets/scenes/Town.yaml", "- {name: Well}\n- {use: templates/sign}\n");
    }

    std::string BakeSign(const std::string& line) {
        Source("assets/templates/sign.yaml", "name: Sign\n" + line);
        return BakeWith(PlanScenes);
    }
};

TEST_F(ScenesTest, ASceneFollowsItsTemplatesAndTheCheckFollowsTheTexts) {
    ASSERT_EQ(BakeSign("Signpost: {place: /Well}"), "");
    ASSERT_EQ(BakeSign("Signpost: {text: HELLO}"), "");
    // Town.yaml was not touched between the bakes, so HELLO is here only if the scene was baked
    // again for its template.
    EXPECT_THAT(Baked("resources/scenes/Town.nodes"), HasSubstr("HELLO"));

    Source("assets/tables/Language/English.yaml", "GOODBYE: Goodbye");
    EXPECT_THAT(BakeWith(PlanScenes), HasSubstr("HELLO"));
}

TEST_F(ScenesTest, RefusesWhatDoesNotExistWithFileAndLine) {
    for (const std::string line :
         {"Nothing: {}", "Signpost: {nothing: 1}", "Signpost: {onRead: Nothing}", "Signpost: {picture: nothing}",
          "Signpost: {place: Nothing}", "Signpost: {text: NOTHING}", "children: [{use: templates/nothing}]"}) {
        EXPECT_THAT(BakeSign(line), testing::StartsWith("assets/templates/sign.yaml:2: ")) << line;
    }
}

}  // namespace
}  // namespace Bake
