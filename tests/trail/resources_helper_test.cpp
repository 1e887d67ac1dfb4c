// The trail scene's atlas holder: it answers the engine's requests for its two late-bound atlases
// from the built-in resources a frame later, leaves other tags alone, answers none for an atlas
// that is not there, and answers nothing while disabled; the trail's pictures come from the bound
// interface atlas and stay empty until it is bound.
#include "trail/ui/resources_helper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/assets.hpp"
#include "platform/assets/sprite_atlas_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

class TrailResourcesTest : public testing::SceneTest {
  protected:
    TrailResourcesTest() {
        SpriteAtlasManager::Instance().Clear();
        ResourcesHelper::RegisterAtlases();
    }
    ~TrailResourcesTest() override { SpriteAtlasManager::Instance().Clear(); }

    // What the binder handed to the holder for `tag` was called with after two frames: "unanswered",
    // "none" or the atlas's name.
    std::string Answer(const std::string& tag) {
        std::optional<std::string> got;
        SpriteAtlasManager::Instance().atlasRequested.Invoke(tag, [&](std::shared_ptr<SpriteAtlas> atlas) {
            got = atlas ? atlas->Name() : std::string("none");
        });
        if (got) return "at once";
        Steps(2);
        return got.value_or("unanswered");
    }
};

TEST_F(TrailResourcesTest, TheTwoTrailAtlasesAreAnsweredFromTheResourcesAFrameLaterAndOtherTagsNot) {
    ResourcesHelper::Build();
    const struct {
        const char* tag;
        const char* answer;
    } cases[] = {
        {"VT Main UI", "VT Main UI"}, {"Characters", "Characters"}, {"Main UI", "unanswered"},
        {"vt main ui", "unanswered"}, {"", "unanswered"},
    };
    for (const auto& c : cases) EXPECT_EQ(Answer(c.tag), c.answer) << c.tag;
}

TEST_F(TrailResourcesTest, AMissingAtlasIsAnsweredWithNoneAndADisabledHolderAnswersNothing) {
    ResourcesHelper* helper = ResourcesHelper::Build();
    Resources::Instance().Register<SpriteAtlas>("Characters", [] { return std::shared_ptr<SpriteAtlas>(); });
    EXPECT_EQ(Answer("Characters"), "none");
    // Another kind of asset under the atlas's name is no atlas either.
    Resources::Instance().Register<VideoClip>("Characters", [] { return std::make_shared<VideoClip>(); });
    EXPECT_EQ(Answer("Characters"), "none");
    helper->SetEnabled(false);
    EXPECT_EQ(Answer("VT Main UI"), "unanswered");
    helper->SetEnabled(true);
    EXPECT_EQ(Answer("VT Main UI"), "VT Main UI");
}

TEST_F(TrailResourcesTest, PicturesComeFromTheBoundInterfaceAtlasAndStayEmptyUntilThen) {
    ResourcesHelper* helper = ResourcesHelper::Build();
    Image* image = SceneObject::Create("Icon")->AddComponent<Image>();
    ResourcesHelper::SetUISprite(*image, "icon_food");
    EXPECT_EQ(image->spriteName, "") << "not bound yet";
    EXPECT_EQ(image->atlasName, "VT Main UI");

    // The engine asks when a scene activates; the holder binds both a frame later.
    SpriteAtlasManager::Instance().RequestLateAtlases();
    Steps(2);
    ASSERT_TRUE(helper->UIAtlas->IsBound());
    EXPECT_TRUE(helper->CharacterAtlas->IsBound());
    EXPECT_EQ(helper->CharacterAtlas->Atlas()->Name(), "Characters");
    ASSERT_NE(helper->CharacterAnimationsAtlas, nullptr);
    for (const char* name : {"icon_food", "icon_water", "icon_currency", "veld_reward_chest", "path_8h",
                             "path_12h", "path_16h", "character_3_avatar"}) {
        ResourcesHelper::SetUISprite(*image, name);
        EXPECT_EQ(image->spriteName, name);
    }
    ResourcesHelper::SetUISprite(*image, "no_such_picture");
    EXPECT_EQ(image->spriteName, "");
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
