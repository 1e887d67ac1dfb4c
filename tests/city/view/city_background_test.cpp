/*
 * Dresses a city background and its environment scenes from small hand-made atlases and checks
 * which pictures end up drawn. The fixture builds a background with five disabled images and a
 * flag animator. Art reaches it in three ways: it is already in the cacher when Set is called, it
 * is handed over later through ResourcesHelper, or it is loaded by name from Addressables while
 * the engine steps. When it comes late, the side asked last decides what is shown.
 * UICityViewHelper keeps sprites beyond a single test, so the fixture clears them before and
 * after.
 */
#include "city/view/ui_city_background.hpp"

#include "foundation/engine/local_atlases.hpp"
#include "platform/assets/assets.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/view/ui_city_view_helper.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "platform/assets/assets.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "ui/widgets/ui_image_animator.hpp"

namespace bluegray {
namespace {

// A side's atlas: the five pictures and the flag's frames but frame 3.
std::shared_ptr<SpriteAtlas> SideAtlas(const std::string& name, const std::string& mark) {
    std::vector<std::string> sprites;
    for (const char* picture :
         {"city_bg", "city_fg_left", "city_fg_right", "city_mg_left", "city_mg_right"}) {
        sprites.push_back(picture);
    }
    // Leaving frame 3 out lets a test see that a missing frame keeps its place in the animation
    // instead of moving the later frames up.
    for (int i = 0; i < UICityBackgroundComponent::FlagFrames; ++i) {
        if (i != 3) sprites.push_back("fg_city_flag-animation-" + std::to_string(i));
    }
    sprites.push_back(mark);  // tells the atlases apart
    return std::make_shared<SpriteAtlas>(name, sprites);
}

class CityBackgroundTest : public ::testing::Test {
  protected:
    CityBackgroundTest() {
        // Sprites remembered from an earlier test would otherwise answer lookups here before this
        // test's atlases are consulted.
        UICityViewHelper::ForgetSprites();
        resources_ = SceneObject::Create("Resources")->AddComponent<ResourcesHelper>();
        SceneObject* object = SceneObject::Create("Background");
        object->AddComponent<RectTransform>();
        background_ = object->AddComponent<UICityBackgroundComponent>();
        // The order of these pairs is the order of pictures_, and so of Shown() and AllPictures().
        // A change in one of them needs the same change in the others.
        for (auto [field, name] :
             {std::pair{&background_->_cityBg, "Bg"}, std::pair{&background_->_cityFgLeft, "Fg Left"},
              std::pair{&background_->_cityFgRight, "Fg Right"},
              std::pair{&background_->_cityMgLeft, "Mg Left"},
              std::pair{&background_->_cityMgRight, "Mg Right"}}) {
            SceneObject* child = SceneObject::Create(name, object);
            child->AddComponent<RectTransform>();
            Image* image = child->AddComponent<Image>();
            // The images start disabled, so one that is enabled later was switched on by the
            // background.
            image->SetEnabled(false);
            *field = image;
            pictures_.push_back(image);
        }
        SceneObject* flagObject = SceneObject::Create("Flag", object);
        flagObject->AddComponent<RectTransform>();
        flagImage_ = flagObject->AddComponent<Image>();
        flag_ = flagObject->AddComponent<UIImageAnimator>();
        flag_->image = flagImage_;
        // The flag is kept apart from pictures_; Shown() does not report it and the tests check it
        // through flag_.
        background_->_cityFgFlagImageAnimator = flag_;
    }
    // The destructor body runs before the members are destroyed, so the sprites are forgotten
    // while engine_ still exists.
    ~CityBackgroundTest() override { UICityViewHelper::ForgetSprites(); }

    // The pictures' sprite names, "-" for one not drawn.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Image* image : pictures_) shown.push_back(image->Enabled() ? image->spriteName : "-");
        return shown;
    }
    static std::vector<std::string> AllPictures() {
        return {"city_bg", "city_fg_left", "city_fg_right", "city_mg_left", "city_mg_right"};
    }

    // Declared first and therefore destroyed last. The raw pointers below refer to components in
    // the scene and own nothing.
    Engine engine_;
    ResourcesHelper* resources_ = nullptr;
    UICityBackgroundComponent* background_ = nullptr;
    std::vector<Image*> pictures_;
    Image* flagImage_ = nullptr;
    UIImageAnimator* flag_ = nullptr;
};

// Both atlases are in their cachers before the first Set, so the pictures must be right as soon as
// the call returns, without an engine step.
TEST_F(CityBackgroundTest, EachSideGetsItsAtlasArtAndNoneGetsTheNorths) {
    resources_->CityMapUnionAtlas.UpdateAtlas(SideAtlas("CityMap Union", "north"));
    resources_->CityMapConfederateAtlas.UpdateAtlas(SideAtlas("CityMap Confederate", "south"));
    struct Case {
        PlayerSide side;
        const SpriteAtlasCacher* atlas;
    };
    // South comes first, so the step to North has to replace pictures that are already drawn. None
    // then expects the same atlas as North.
    for (const Case& c : {Case{PlayerSide::South, &resources_->CityMapConfederateAtlas},
                          Case{PlayerSide::North, &resources_->CityMapUnionAtlas},
                          Case{PlayerSide::None, &resources_->CityMapUnionAtlas}}) {
        background_->Set(c.side);
        // The side is stored as it was asked for: None stays None although it wears the north's
        // art.
        EXPECT_EQ(background_->_playerSide, c.side);
        EXPECT_EQ(Shown(), AllPictures()) << static_cast<int>(c.side);
        // Sprite names are equal in both atlases, so only the atlas name shows whose art it is.
        EXPECT_EQ(pictures_[0]->atlasName, c.atlas->Atlas()->Name()) << static_cast<int>(c.side);
        // The flag: 16 frames from the same atlas, the one it lacks without a sprite.
        ASSERT_EQ(flag_->sprites.size(), 16u);
        // A frame's index is its number. Entry 3 is empty and entry 15 is still frame 15.
        EXPECT_EQ(flag_->sprites[0], "fg_city_flag-animation-0");
        EXPECT_EQ(flag_->sprites[3], "");
        EXPECT_EQ(flag_->sprites[15], "fg_city_flag-animation-15");
        // One missing frame does not keep the flag from being drawn and played.
        EXPECT_TRUE(flag_->CanPlay);
        EXPECT_TRUE(flagImage_->Enabled());
    }
}

TEST_F(CityBackgroundTest, AnAtlasThatArrivesLateDressesTheCityForTheLastSideAsked) {
    // Neither atlas is in its cacher yet, so both calls can only note what is wanted, and the
    // second replaces the first.
    background_->Set(PlayerSide::South);
    background_->Set(PlayerSide::North);
    EXPECT_EQ(Shown(), std::vector<std::string>(5, "-")) << "nothing is drawn before the art arrives";

    // The south atlas is no longer awaited; the north one dresses the city when it comes.
    EXPECT_TRUE(resources_->HandOverAtlas(SideAtlas("CityMap Confederate", "south")));
    // The helper accepts the south atlas, yet the background stays bare because the north was
    // asked for last.
    EXPECT_EQ(Shown(), std::vector<std::string>(5, "-"));
    EXPECT_TRUE(resources_->HandOverAtlas(SideAtlas("CityMap Union", "north")));
    EXPECT_EQ(Shown(), AllPictures());
    EXPECT_EQ(pictures_[0]->atlasName, "CityMap Union");

    // An atlas without a picture leaves that picture undrawn. (A replaced atlas is no case of it:
    // the cacher keeps a picture the new atlas lacks, so the city keeps the one it showed.)
    resources_->CityMapConfederateAtlas.UpdateAtlas(
        std::make_shared<SpriteAtlas>("CityMap Confederate", std::vector<std::string>{"city_bg"}));
    // No south picture has been on show so far, so there is no earlier one to keep, and the four
    // names missing from this atlas come out undrawn.
    background_->SetSouth();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"city_bg", "-", "-", "-", "-"}));
    EXPECT_EQ(pictures_[0]->atlasName, "CityMap Confederate");
}

// A side's atlas that is not there is asked for by its name; the city is dressed when it comes,
// for the side asked last, and the cacher keeps it.
TEST_F(CityBackgroundTest, AMissingSideAtlasIsAskedForByName) {
    // The catalogue is a singleton, so what is registered here would stay for later tests; both
    // names are removed again at the end.
    Addressables& catalogue = Addressables::Instance();
    catalogue.Register<SpriteAtlas>(
        "CityMap Union", [] { return SideAtlas("CityMap Union", "north"); }, 2);
    catalogue.Register<SpriteAtlas>(
        "CityMap Confederate", [] { return SideAtlas("CityMap Confederate", "south"); }, 2);
    // Three calls name two different atlases. The third asks for one whose load is already under
    // way and starts no new one, hence the count of 2.
    background_->Set(PlayerSide::North);
    background_->Set(PlayerSide::South);
    background_->Set(PlayerSide::North);
    EXPECT_EQ(local_atlases::LoadsUnderWay(), 2u) << "one load per atlas";
    EXPECT_EQ(Shown(), std::vector<std::string>(5, "-"));
    // Loads complete only while the engine steps. Four frames are enough for both.
    for (int frame = 0; frame < 4; ++frame) engine_.Step(1.0 / 60);
    EXPECT_EQ(local_atlases::LoadsUnderWay(), 0u);
    EXPECT_EQ(Shown(), AllPictures());
    EXPECT_EQ(pictures_[0]->atlasName, "CityMap Union") << "the side asked last";
    // The south load is not dropped when the side changes: its atlas is stored even though nothing
    // shows it now.
    EXPECT_TRUE(resources_->CityMapConfederateAtlas.HasAtlas()) << "kept for the next time";
    catalogue.Unregister("CityMap Union");
    catalogue.Unregister("CityMap Confederate");
}

TEST_F(CityBackgroundTest, AnEnvironmentScenePlaysItsFramesByNumberOrIsNotDrawn) {
    const auto scene = [](UICityViewEnvironmentAnimationComponent::AnimationType type) {
        SceneObject* object = SceneObject::Create("Scene");
        // The object stays inactive until the animator and the type are set, so that the component
        // finds both when it is activated. Activated earlier, it would start without them.
        object->SetActive(false);
        object->AddComponent<RectTransform>();
        Image* image = object->AddComponent<Image>();
        auto* animator = object->AddComponent<UIImageAnimator>();
        animator->image = image;
        auto* component = object->AddComponent<UICityViewEnvironmentAnimationComponent>();
        component->_imageAnimator = animator;
        component->_animationType = type;
        object->SetActive(true);
        return animator;
    };
    using Type = UICityViewEnvironmentAnimationComponent::AnimationType;
    // The building animation atlas is still empty at this point, which is the case of a scene
    // without frames.
    UIImageAnimator* bare = scene(Type::SoldiersAnimation);
    EXPECT_TRUE(bare->sprites.empty());
    EXPECT_FALSE(bare->image->Enabled()) << "no frames: not drawn";

    // The names are out of order and mixed with another scene's. Sorted as text, 10 would come
    // before 2; sorted by number they run 1, 2, 10.
    resources_->CityMapBuildingAnimations.UpdateAtlas(std::make_shared<SpriteAtlas>(
        "CityMap Building Animations",
        std::vector<std::string>{"farmers-animation_2", "soldiers-animation_10", "soldiers-animation_2",
                                 "soldiers-animation_1"}));
    UIImageAnimator* soldiers = scene(Type::SoldiersAnimation);
    EXPECT_EQ(soldiers->sprites, (std::vector<std::string>{"soldiers-animation_1", "soldiers-animation_2",
                                                           "soldiers-animation_10"}));
    EXPECT_TRUE(soldiers->CanPlay);
    EXPECT_TRUE(soldiers->image->Enabled());
    // The single farmers frame is number 2, and no empty entries stand in for 0 and 1. Frames here
    // are taken as found, unlike the flag's fixed 16.
    EXPECT_EQ(scene(Type::FarmersAnimation)->sprites, std::vector<std::string>{"farmers-animation_2"});
    EXPECT_EQ(UICityViewEnvironmentAnimationComponent::Prefix(Type::TrainConductorAnimation),
              "train-conductor-animation");
}

}  // namespace
}  // namespace bluegray
