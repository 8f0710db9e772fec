/*
 * Builds on the hub scenario with what a photo studio test needs: script lines to play, direct
 * access to live studio objects, and measurements of the result. The string helpers only compose
 * text, which does nothing until it is played. The accessors dereference whatever the singletons
 * or the node search return, so the studio must be open before they are called. Pictures go from a
 * screenshot file through decoding to a pixel comparison, where an unreadable picture counts as
 * wholly different.
 */
#pragma once

#include "avatar/MainSceneAvatarController.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/WidgetRect.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "studio/page/PhotoStudioMenuScene.h"
#include "studio/stage/DecorationBGController.h"
#include "studio/stage/DecorationUIItemController.h"
#include "studio/stage/DecorationUIListController.h"
#include "tests/scenarios/HubScenario.h"

namespace Drive {

/// A scenario in the photo studio, with the built-in content.
class StudioScenario : public HubScenario {
protected:
    using Tab = Lumo::PhotoStudioMenuType;

    static inline const std::string ToStudio = "until page Main\n" + ToPage(Lumo::MainType::Deco);
    static inline const std::string OpenMenu = "tap PhotoStudioMenuScene.OnClickToggleMenuEnable\n";
    // The wait after the popup has gone gives the page beneath a moment before the next line acts
    // on it.
    static inline const std::string Yes = "tap MessageBox.ClickConfirmBtn\nuntil not popup MessageBox\nwait 0.3\n";

    /// The lines that open a tab and tap its n-th cell. Among the backgrounds the import cell does not count.
    static std::string Choose(Tab tab, int cell) {
        // The tab's number is the index here, so the order must follow the enum, and a new tab
        // needs its own entry. Tab number 2 with cell 3 gives "tap
        // PhotoStudioMotionScrollItemUI.OnClickSelectItem#3".
        constexpr const char* handlers[] = {
            "PhotoStudioCharacterItemUI.OnClickCharacterBtn", "PhotoStudioBgScrollItemUI.OnClickSelectItem",
            "PhotoStudioMotionScrollItemUI.OnClickSelectItem", "PhotoStudioDecoScrollItemUI.OnClickItem",
            "PhotoStudioDecoScrollItemUI.OnClickItem"};
        return Open(tab) + fmt::format("tap {}#{}\n", handlers[static_cast<int>(tab)], cell);
    }
    static std::string Open(Tab tab) {
        return fmt::format("tap PhotoStudioMenuScrollItem.OnClickSelect({})\n", static_cast<int>(tab));
    }

    static Lumo::AvatarController& Doll() { return *Lumo::MainSceneAvatarController::Instance()->Avatar(); }
    static Lumo::DecorationBGController& Background() { return *Lumo::DecorationBGController::Instance(); }
    static const auto& Items() { return Lumo::DecorationUIListController::Instance()->UIItemList(); }
    static Engine::Node& Named(std::string_view name) { return *Engine::World::Root().FindBelow(name); }
    static std::vector<int> SetupIndices() {
        std::vector<int> indices;
        for (const auto& setup : Saves().DecorationInfo().DecorationInfoDataList) indices.push_back(setup.Index);
        return indices;
    }

    /// In pixels from the bottom left, as the camera of its canvas shows it.
    static Engine::Vec2 OnScreen(Engine::Vec3 world, const Engine::Node& seenIn) {
        const auto* canvas = seenIn.GetAbove<Engine::Canvas>();
        // Without a canvas or a camera on it, the world position is taken to be in pixels already.
        const Engine::Camera* camera = canvas ? canvas->GetCamera() : nullptr;
        return camera ? Engine::Vec2(camera->WorldToScreen(world)) : Engine::Vec2(world);
    }
    static Engine::Rect OnScreen(const Engine::WidgetRect& rect) {
        const auto corners = rect.WorldCorners();
        // Corners 0 and 2 lie diagonally opposite, lower left and upper right, so they are enough
        // to span an upright rectangle.
        const Engine::Vec2 low = OnScreen(corners[0], rect.GetNode()), high = OnScreen(corners[2], rect.GetNode());
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    /// The area of their overlap.
    static float Shared(const Engine::Rect& a, const Engine::Rect& b) {
        // Clamped at zero because rectangles apart on both axes would otherwise give two negative
        // sides: gaps of 3 and 2 would multiply to an overlap of 6.
        const Engine::Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min()), Engine::Vec2(0));
        return size.x * size.y;
    }

    static Engine::Bitmap ReadPicture(const std::filesystem::path& file) {
        return Engine::Bitmap::Decode(Testing::ReadFile(file)).value_or(Engine::Bitmap());
    }
    Engine::Bitmap Screenshot() {
        // Each shot overwrites the last one's file, but the bitmap returned is already decoded, so
        // two shots can be compared.
        Play("shot " + (_folder / "screen.png").string());
        return ReadPicture(_folder / "screen.png");
    }
    /// The share of pixels that clearly differ.
    static double Difference(const Engine::Bitmap& a, const Engine::Bitmap& b) {
        // This also keeps the division below from meeting a picture with no pixels.
        if (a.Empty() || a.Width() != b.Width() || a.Height() != b.Height()) return 1;
        double count = 0;
        for (size_t i = 0; i < a.Pixels().size(); ++i) count += !IsLike(a.Pixels()[i], b.Pixels()[i]);
        return count / static_cast<double>(a.Pixels().size());
    }
    static bool IsLike(Engine::Pixel a, Engine::Pixel b) {
        // The channel that differs most decides, alpha included: 100 against 140 is still alike,
        // 100 against 141 is not.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= 40;
    }
};

}  // namespace Drive
