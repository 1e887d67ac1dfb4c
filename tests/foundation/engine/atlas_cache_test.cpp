// The sprite-atlas cache, the shared atlases with their late arrivals, the widget atlases' sprites,
// the use-counted resource loader and the load-handle adapters.
#include <gtest/gtest.h>

#include "foundation/engine/log_capture.hpp"
#include "foundation/engine/resource_loader.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/standins/crash_reporter.hpp"
#include "platform/widgets/canvas.hpp"

namespace bluegray {
namespace {

// Shared, so that a test can keep its own pointer and read how many sprites the atlas has handed
// out after a cacher took it.
std::shared_ptr<SpriteAtlas> Atlas(std::string name, std::vector<std::string> sprites) {
    return std::make_shared<SpriteAtlas>(std::move(name), std::move(sprites));
}

// The atlas hands out a new copy per request, so the cacher's table is what makes two lookups give
// the same sprite. HandedOut counts the copies and shows whether a lookup reached the atlas.
TEST(SpriteAtlasCacher, ResolvesEachNameOnceAndAsksAgainForAClonesName) {
    auto atlas = Atlas("Main UI", {"gold", "wood"});
    SpriteAtlasCacher cacher(atlas);
    SpritePtr gold = cacher.GetSprite("gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->name, "gold(Clone)");
    EXPECT_EQ(cacher.GetSprite("gold"), gold);
    EXPECT_EQ(atlas->HandedOut(), 1);
    EXPECT_EQ(cacher.GetSprite("stone"), nullptr);

    // The picture's own name ends in "(Clone)": it misses the table, and the new copy replaces the entry.
    SpritePtr again = cacher.GetSprite("gold(Clone)");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, gold);
    // One copy for "gold" and one for "gold(Clone)"; the unknown "stone" in between added none.
    EXPECT_EQ(atlas->HandedOut(), 2);
    EXPECT_EQ(cacher.GetSprite("gold"), again);
}

// Changing the atlas goes over the names already in the table. A name the new atlas lacks keeps
// its old sprite, so a smaller atlas does not blank pictures in use.
TEST(SpriteAtlasCacher, ANewAtlasReplacesTheNamesItHasAndKeepsTheOthers) {
    auto first = Atlas("Main UI", {"gold", "wood"});
    SpriteAtlasCacher cacher(first);
    SpritePtr gold = cacher.GetSprite("gold");
    SpritePtr wood = cacher.GetSprite("wood");

    cacher.UpdateAtlas(first);  // the same atlas: nothing changes
    EXPECT_EQ(cacher.GetSprite("gold"), gold);
    // Two names, two copies: passing the same atlas again must not fetch them anew.
    EXPECT_EQ(first->HandedOut(), 2);

    auto second = Atlas("Main UI HD", {"gold"});
    cacher.UpdateAtlas(second);
    EXPECT_NE(cacher.GetSprite("gold"), gold);
    // The sprite's texture tells which atlas it came from.
    EXPECT_EQ(cacher.GetSprite("gold")->texture, "Main UI HD");
    // The second atlas has no "wood", so the sprite of the first one stays.
    EXPECT_EQ(cacher.GetSprite("wood"), wood);

    // No atlas is different from a smaller one: the table is emptied as well, "wood" included.
    cacher.UpdateAtlas(nullptr);
    EXPECT_FALSE(cacher.HasAtlas());
    EXPECT_EQ(cacher.SpriteCount(), 0);
    // Capturing starts after the atlas is taken away, so the one error counted below comes from
    // the lookup.
    testing::LogCapture log;
    EXPECT_EQ(cacher.GetSprite("gold"), nullptr);
    const auto errors = log.Messages(spdlog::level::err);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Atlas is null for sprite: gold.");
}

// CacheAll sets a flag on its first run and does nothing after that, whatever happens to the atlas
// or the table. A cacher that changes its atlas or is disposed of cannot be filled this way again.
TEST(SpriteAtlasCacher, CacheAllFillsTheTableOnceForTheCachersLife) {
    auto atlas = Atlas("Main UI", {"a", "b", "c"});
    SpriteAtlasCacher cacher(atlas);
    cacher.CacheAll();
    EXPECT_TRUE(cacher.IsCached());
    EXPECT_EQ(cacher.CachedSprites().size(), 3u);
    EXPECT_EQ(atlas->HandedOut(), 3);
    cacher.GetSprite("a");
    EXPECT_EQ(atlas->HandedOut(), 3);  // from the table

    auto other = Atlas("Other", {"d"});
    cacher.UpdateAtlas(other);
    cacher.CacheAll();
    // The flag is already set, so "d" is not fetched; nor did the change of atlas fetch it, as
    // only names in the table are looked up.
    EXPECT_EQ(other->HandedOut(), 0);
    // Dispose empties the table, so this copy is what lets the test look at the sprites
    // afterwards.
    std::vector<SpritePtr> before = cacher.CachedSprites();
    cacher.Dispose();
    EXPECT_TRUE(cacher.CachedSprites().empty());
    EXPECT_TRUE(before[0]->destroyed);
    cacher.CacheAll();
    EXPECT_TRUE(cacher.CachedSprites().empty());  // the flag is never reset
}

// A slash, a backslash or ".." in a name is refused before the atlas is asked, with one warning
// per name and none handed out.
TEST(SpriteAtlasCacher, NamesWithPathPartsAreRefused) {
    auto atlas = Atlas("Main UI", {"gold"});
    SpriteAtlasCacher cacher(atlas);
    testing::LogCapture log;
    for (const char* name : {"../gold", "icons/gold", "icons\\gold", ".."}) {
        EXPECT_EQ(cacher.GetSprite(name), nullptr) << name;
    }
    EXPECT_EQ(atlas->HandedOut(), 0);
    EXPECT_EQ(log.Messages(spdlog::level::warn).size(), 4u);
}

// The resources, the keyed assets, the widget sprites and the crash records are shared by the
// whole process. They are cleared before a test as well as after it, so that counts such as Loads
// start from zero.
class AssetsTest : public ::testing::Test {
  protected:
    AssetsTest() {
        Resources::Instance().Clear();
        Addressables::Instance().Clear();
        ResourcesHelper::ClearWidgetSprites();
        CrashReporter::Instance().Clear();
    }
    ~AssetsTest() override {
        // Destroys the newest objects first, while the engine member still exists. The weak
        // references skip objects that a test has already destroyed.
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            if (SceneObject* object = it->Get()) DestroyImmediate(object);
        }
        Resources::Instance().Clear();
        Addressables::Instance().Clear();
        ResourcesHelper::ClearWidgetSprites();
    }
    SceneObject* Make(const std::string& name) {
        SceneObject* object = SceneObject::Create(name);
        made.emplace_back(object);
        return object;
    }
    // Loads move on by frames here, so tests count steps, each 0.1 s long.
    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step(0.1);
    }

    // Declared before the objects' list, so it is destroyed after it.
    Engine engine;
    std::vector<Weak<SceneObject>> made;
};

// The helper picks a cacher by the atlas's name and tells the pictures, which take their sprite
// again by the name they show. The answer says whether some cacher took the atlas.
TEST_F(AssetsTest, ALateAtlasGoesToTheCacherItsNamePicksAndRefreshesTheShownPictures) {
    auto* helper = Make("ResourcesHelper")->AddComponent<ResourcesHelper>();
    helper->CityMapBuildings.UpdateAtlas(Atlas("CityMap Buildings SD", {"castle"}));

    // Pictures set up as a scene sets them: the fields first, then the object wakes.
    SceneObject* picture = Make("Castle");
    // Asleep while the fields are set, because the component would otherwise wake before its atlas
    // source is known.
    picture->SetActive(false);
    auto* image = picture->AddComponent<Image>();
    image->spriteName = "castle";
    auto* dynamic = picture->AddComponent<DynamicAtlasSprite>();
    dynamic->_atlas = SpriteAtlasSource::CityMapBuildings;
    picture->SetActive(true);
    SceneObject* empty = Make("Empty");
    empty->SetActive(false);
    auto* emptyImage = empty->AddComponent<Image>();
    empty->AddComponent<DynamicAtlasSprite>()->_atlas = SpriteAtlasSource::CityMapBuildings;
    empty->SetActive(true);

    // The suffix does not matter to the choice: SD, HD and XL all go to the buildings' cacher.
    EXPECT_TRUE(helper->HandOverAtlas(Atlas("CityMap Buildings HD", {"castle"})));
    EXPECT_EQ(image->spriteName, "castle(Clone)");
    EXPECT_EQ(image->atlasName, "CityMap Buildings HD");
    EXPECT_TRUE(emptyImage->spriteName.empty());  // no picture shown: the event is ignored

    // This name starts much like the buildings' one, yet must reach its own cacher and leave the
    // buildings' atlas in place.
    EXPECT_TRUE(helper->HandOverAtlas(Atlas("CityMap Building Animations", {"smoke"})));
    EXPECT_EQ(helper->CityMapBuildingAnimations.Atlas()->Name(), "CityMap Building Animations");
    EXPECT_EQ(helper->CityMapBuildings.Atlas()->Name(), "CityMap Buildings HD");
    EXPECT_FALSE(helper->HandOverAtlas(Atlas("Flags", {"us"})));

    // A disabled picture no longer follows.
    dynamic->SetEnabled(false);
    // Still true, as the cacher took the atlas; only the disabled picture stays with the HD one.
    EXPECT_TRUE(helper->HandOverAtlas(Atlas("CityMap Buildings XL", {"castle"})));
    EXPECT_EQ(image->atlasName, "CityMap Buildings HD");
}

// The first sprite asked for loads the whole texture, and later ones come from what was loaded.
// Loads therefore stays at 1 through a hit, a miss and a refused name.
TEST_F(AssetsTest, AWidgetAtlasLoadsItsTexturesSpritesOnceAndReportsAMiss) {
    // The path is the texture's name twice, as folder and as file, under the widget atlases'
    // folder.
    Resources::Instance().RegisterSprites("WidgetAtlases/items_tex/items_tex", "items_tex",
                                          {"sword", "shield"});
    const WidgetAtlas items{"GameItems", "items_tex"};
    SpritePtr sword = ResourcesHelper::CreateSpriteFromWidgetSpriteData(items, "sword");
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->texture, "items_tex");
    EXPECT_EQ(ResourcesHelper::CreateSpriteFromWidgetSpriteData(items, "shield")->name, "shield");
    EXPECT_EQ(Resources::Instance().Loads(), 1);

    EXPECT_EQ(ResourcesHelper::CreateSpriteFromWidgetSpriteData(items, "bow"), nullptr);
    const auto records = CrashReporter::Instance().Records();
    ASSERT_FALSE(records.empty());
    // The report uses the atlas's name, GameItems, and not the texture's, which the path is made
    // from.
    EXPECT_EQ(records.back().text, "Could not find sprite bow on GameItems atlas");

    // A texture name from outside cannot reach outside the folder.
    EXPECT_EQ(ResourcesHelper::CreateSpriteFromWidgetSpriteData(WidgetAtlas{"Evil", "../../etc"}, "passwd"),
              nullptr);
    EXPECT_EQ(Resources::Instance().Loads(), 1);
}

// Each GetObject counts one use and needs one OnRemoveActiveObjectInstance to match it. The object
// is created at the first use and unloaded when the count returns to zero.
TEST_F(AssetsTest, TheResourceLoaderCountsUsesAndUnloadsWithTheLast) {
    int created = 0;
    Resources::Instance().Register<VideoClip>("Videos/intro", [&created] {
        ++created;
        return std::make_shared<VideoClip>(VideoClip{"intro", 12});
    });
    auto* loader = Make("ResourceLoader")->AddComponent<ResourceLoader>();
    EXPECT_EQ(loader->GetObject<VideoClip>("Videos/intro")->length, 12);
    EXPECT_NE(loader->GetObject<VideoClip>("Videos/intro"), nullptr);
    // Two requests, one creation: the second is answered from what the loader holds.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(loader->UseCount("Videos/intro"), 2);
    // The count goes from 2 to 1, so the clip stays loaded for the other user.
    loader->OnRemoveActiveObjectInstance("Videos/intro");
    EXPECT_TRUE(loader->IsLoaded("Videos/intro"));
    loader->OnRemoveActiveObjectInstance("Videos/unknown");  // not held: nothing
    loader->OnRemoveActiveObjectInstance("Videos/intro");
    EXPECT_FALSE(loader->IsLoaded("Videos/intro"));
    EXPECT_EQ(Resources::Instance().Unloads(), 1);

    // The helper holds one path at a time and gives it back when disabled.
    auto* helper = Make("Holder")->AddComponent<ResourceLoaderHelper>();
    // The clip was unloaded above, so this loads it again and the count starts over at 1, on the
    // same loader.
    EXPECT_NE(helper->GetObject<VideoClip>("Videos/intro"), nullptr);
    EXPECT_EQ(loader->UseCount("Videos/intro"), 1);
    helper->SetEnabled(false);
    EXPECT_EQ(loader->UseCount("Videos/intro"), 0);
    EXPECT_FALSE(helper->loadedObjectPath.has_value());

    // Another type answers none and still counts a use; an empty or outside path answers none.
    EXPECT_EQ(loader->GetObject<SpriteAtlas>("Videos/intro"), nullptr);
    EXPECT_EQ(loader->UseCount("Videos/intro"), 1);
    EXPECT_EQ(loader->GetObject<VideoClip>(""), nullptr);
    EXPECT_EQ(loader->GetObject<VideoClip>("../secret"), nullptr);
}

// One load is watched in three ways: through its handle, through a subscription and through an
// awaited task. None of them ends in the call that starts it, so callers must be ready to wait.
TEST_F(AssetsTest, LoadsByKeyEndOnALaterFrameAndReachStreamsAndTasks) {
    // The last argument is the number of frames the load takes, 4 here.
    Addressables::Instance().Register<VideoClip>(
        "IntroVideo-ABtest",
        [] {
            return std::make_shared<VideoClip>(VideoClip{"intro", 30});
        },
        4);
    AssetLoadHandle load = Addressables::Instance().LoadAssetAsync<VideoClip>("IntroVideo-ABtest");
    EXPECT_FALSE(load->IsDone());
    int completions = 0;
    Subscription stream =
        AddressableAssetAsObservable::AsObservable(load, [&](const AssetLoadHandle&) { ++completions; });
    Task<std::shared_ptr<VideoClip>> awaited = IAsyncOperationExtensions::GetAwaiter<VideoClip>(load);
    Steps(2);
    // Two of the four frames have passed, 2 / 4 = 0.5.
    EXPECT_FLOAT_EQ(load->PercentComplete(), 0.5f);
    Steps(2);
    EXPECT_EQ(load->Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(completions, 1);
    // The task is given one more frame after the load's end to pick up its result.
    Steps(1);
    ASSERT_TRUE(awaited.IsCompleted());
    EXPECT_EQ(awaited.Result()->length, 30);

    // An unknown key fails with no result; a disposed subscription emits nothing.
    AssetLoadHandle missing = Addressables::Instance().LoadAssetAsync<VideoClip>("nothing");
    Subscription disposed =
        AddressableAssetAsObservable::AsObservable(missing, [&](const AssetLoadHandle&) { ++completions; });
    // Disposed before the load fails, so the failure does not reach the callback and completions
    // stays at 1.
    disposed.Dispose();
    Steps(2);
    EXPECT_EQ(missing->Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(missing->Result<VideoClip>(), nullptr);
    EXPECT_EQ(completions, 1);

    // LoadAsset emits the result once and completes, unless disposed first.
    std::vector<double> lengths;
    bool done = false;
    // The callback records -1 for a null clip and the cancelled load below would record -2, so a
    // list of just 30 rules out both.
    Subscription once = AddressLoadHelper::LoadAsset<VideoClip>(
        "IntroVideo-ABtest", nullptr,
        [&](std::shared_ptr<VideoClip> clip) { lengths.push_back(clip ? clip->length : -1); },
        [&] { done = true; });
    Subscription cancelled = AddressLoadHelper::LoadAsset<VideoClip>(
        "IntroVideo-ABtest", nullptr, [&](std::shared_ptr<VideoClip>) { lengths.push_back(-2); });
    // Disposed before the first frame. The first subscription loads the same key and must still
    // get its clip.
    cancelled.Dispose();
    // Six frames cover the load's four and leave two for the result to be passed on.
    Steps(6);
    EXPECT_EQ(lengths, std::vector<double>{30});
    EXPECT_TRUE(done);

    // The handle is given back last, since the checks above read their results from it.
    Addressables::Release(load);
    EXPECT_TRUE(load->Released());
}

}  // namespace
}  // namespace bluegray
