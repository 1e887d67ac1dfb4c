// The packs on offer kept in step with the server's pushes through the store module's handler, and
// the store window's section lists with the featured pack taken out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "model/items/booster_catalogue.hpp"
#include "model/ports/item_catalogue_port.hpp"
#include "model/state/game.hpp"
#include "model/state/texts.hpp"
#include "store/manager/store_pack_refresh.hpp"
#include "store/store_module.hpp"
#include "support/push_recorder.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"

namespace bluegray {
namespace {

using store::StorePackRefresh;
using Packs = StorePackRefresh::Packs;

// Counts the item catalogue's requests for the temporary items.
struct TemporaryItemsAsked final : ItemCataloguePort {
    // Counts instead of refreshing, so a test can tell how often the code under test asked without
    // a real catalogue behind it.
    void UpdateTemporaryItems() override { ++asked; }
    int asked = 0;
};

// Drives the real push handler and reads the results from two places: the packs on offer from the
// shared Game instance, and the section lists from the controller. PreparePackData fills the
// lists, so a test must call it before looking at a section.
class StorePackRefreshTest : public testing::SceneTest {
  protected:
    // The scene and its controller come first and get two frames before the handlers are defined
    // on the recorder. The term lookup echoes its key, so no test depends on translated texts. The
    // subscription comes last and counts only what is raised after the set-up.
    StorePackRefreshTest() {
        BuildScene<StoreModule>();
        controller = MakeController();
        Steps(2);
        pushes.DefineAll(recorder);
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        updates = GameManager::UpdateStorePacks.Subscribe([this] { ++raised; });
    }
    // Game::Instance() and the term lookup are shared by the tests in the process, so packs,
    // configurations or a lookup left behind would leak into the next one.
    ~StorePackRefreshTest() override {
        Game::Instance().m_storePacksInfo.clear();
        Game::Instance().m_InAppPurchaseStoreItems.clear();
        texts::SetTermLookup({});
    }
    // A configured pack: its entry under its internal id.
    static void Configure(int id, const std::string& members) {
        // For id 1 with a position of 3 the text is {"internalId": 1, "externalId": {"android":
        // "p.1"}, "position": 3}. The comma is added only when there are members, because a
        // trailing one would not parse.
        const std::string json = R"({"internalId": )" + std::to_string(id) +
                                 R"(, "externalId": {"android": "p.)" + std::to_string(id) + "\"}" +
                                 (members.empty() ? "" : ", " + members) + "}";
        Game::Instance().m_storePacksInfo.Add(boost::json::parse(json));
    }
    // The push as the connection delivers it, then the frames of the rebuild.
    void Push(const char* json) {
        // The rebuild does not run inside the push but in a later frame. Reading Offered() before
        // the steps could still show the earlier packs.
        recorder.Push("onRefreshStorePacks", json);
        Steps(2);
    }
    static std::vector<std::string> Ids(const Packs& packs) {
        std::vector<std::string> ids;
        for (const auto& pack : packs) ids.push_back(pack->ProductBackEndId);
        return ids;
    }
    static std::vector<std::string> Offered() { return Ids(Game::Instance().m_InAppPurchaseStoreItems); }
    // "(none)" stands for a section with no entry in the controller's data, which the tests must
    // tell apart from an entry with an empty list. The lookup uses find, since operator[] would
    // create the missing entry.
    std::vector<std::string> Section(StoreSection section) const {
        const auto& data = controller->StorePackData;
        const auto found = data.find(section);
        return found == data.end() ? std::vector<std::string>{"(none)"} : Ids(found->second);
    }

    GameManager* controller = nullptr;
    // Declared before the port that refers to it, so it is constructed earlier and destroyed later
    // than the port.
    TemporaryItemsAsked temporaryItems;
    testing::ScopedPort<ItemCataloguePort> catalogue{temporaryItems};
    testing::PushRecorder recorder;
    int raised = 0;
    // Declared after the counter that its callback increments, so the subscription is destroyed
    // while the counter still exists.
    Subscription updates;
};

// Positions 3, 1 and 2 for packs 1, 2 and 3 give the order 2, 3, 1, which differs from both the
// push and the ids.
TEST_F(StorePackRefreshTest, APushRebuildsThePacksByPositionLeavingOutThoseWithoutConfiguration) {
    Configure(1, R"("position": 3)");
    Configure(2, R"("position": 1)");
    Configure(3, R"("position": 2)");
    // Of the five entries, one has no id and 77 has no configuration, so three become packs.
    // Neither of the two stops the entries after it from being read.
    Push(
        R"([{"internalId": 1}, {"internalId": 2}, {"timesPurchased": 4}, {"internalId": 77}, {"internalId": 3}])");
    EXPECT_EQ(Offered(), (std::vector<std::string>{"2", "3", "1"}));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(Game::Instance().StorePacks.size(), 5u) << "the array as pushed";
    EXPECT_EQ(temporaryItems.asked, 1) << "each push asks for the temporary items";

    // An empty array is a valid push: it empties the offer and asks for the temporary items again,
    // which brings the count to 2.
    Push("[]");
    EXPECT_TRUE(Offered().empty());
    StorePackRefresh::PreparePackData();
    EXPECT_EQ(temporaryItems.asked, 2) << "preparing the lists asks for nothing";
    // With nothing on offer the sections differ: promotions get no entry at all, while gold packs
    // and the resource trove get an empty list. Code that reads the data has to cope with both.
    EXPECT_EQ(Section(StoreSection::Promos), std::vector<std::string>{"(none)"}) << "no promotions, no entry";
    EXPECT_TRUE(Section(StoreSection::GoldPacks).empty());
    EXPECT_TRUE(Section(StoreSection::ResourceTrove).empty());
}

TEST_F(StorePackRefreshTest, ABadPushLeavesThePacks) {
    Configure(1, "");
    Push(R"([{"internalId": 1}])");
    // An object where an array is expected. The offer stays as it was and the update is not raised
    // again, so listeners see nothing of the bad push.
    Push(R"({"internalId": 1})");
    EXPECT_EQ(Offered(), std::vector<std::string>{"1"});
    EXPECT_EQ(raised, 1);
}

TEST_F(StorePackRefreshTest, TheResetBeforeALoginDropsThePacksOnOffer) {
    Configure(1, "");
    Push(R"([{"internalId": 1}])");
    // Checked first, since an empty offer after the reset would prove nothing if the push had not
    // filled it.
    ASSERT_EQ(Offered(), std::vector<std::string>{"1"});
    lifecycle.Reset.Invoke();
    EXPECT_TRUE(Offered().empty()) << "the next player's packs come with the next push";
}

TEST_F(StorePackRefreshTest, TwoQuickPushesRebuildFromTheLaterOne) {
    Configure(1, "");
    Configure(2, "");
    // Both go straight to the recorder, with no frame between them, so the second arrives before
    // the first is rebuilt. The result is pack 2 alone, not both packs.
    recorder.Push("onRefreshStorePacks", R"([{"internalId": 1}])");
    recorder.Push("onRefreshStorePacks", R"([{"internalId": 2}])");
    Steps(2);
    EXPECT_EQ(Offered(), std::vector<std::string>{"2"});
}

TEST_F(StorePackRefreshTest, ADownloadPathMakesAnArtBundlePackAndTheBoostMapsAreRenewed) {
    Configure(1, R"("downloadPath": "bundles/spring")");
    Configure(2, "");
    // An entry that no pushed pack accounts for. Only a rebuild that clears the map first can make
    // it disappear.
    BoosterCatalogue::BoostsInActiveStorePacks()["9"] = "researchSpeedBooster";
    Push(R"([{"internalId": 1}, {"internalId": 2}])");
    // Stops the test here if a pack is missing, because the lines below index the list directly.
    ASSERT_EQ(Offered().size(), 2u);
    EXPECT_TRUE(Game::Instance().m_InAppPurchaseStoreItems[0]->IsAssetBundle);
    EXPECT_NE(dynamic_cast<IAPStoreProductAssetBundle*>(Game::Instance().m_InAppPurchaseStoreItems[0].get()),
              nullptr);
    EXPECT_FALSE(Game::Instance().m_InAppPurchaseStoreItems[1]->IsAssetBundle);
    EXPECT_TRUE(BoosterCatalogue::BoostsInActiveStorePacks().empty()) << "no pack holds the boost now";
}

// The promotions sort by tier, then position: pack 4 (1, 2), pack 2 (1, 5), pack 1 (2, 1). In the
// gold packs 7 comes before 5, and 6 is hidden. Packs 2, 3 and 8 are all marked featured, so the
// choice between them is tested too.
TEST_F(StorePackRefreshTest, SectionListsByTierAndPositionWithTheFeaturedPackTakenOut) {
    Configure(1, R"("storeSection": "promos", "tierType": 2, "position": 1)");
    Configure(2, R"("storeSection": "promos", "tierType": 1, "position": 5, "isFeatured": true)");
    Configure(3, R"("storeSection": "beginnerPacks", "isFeatured": true)");
    Configure(4, R"("storeSection": "promos", "tierType": 1, "position": 2)");
    Configure(5, R"("storeSection": "goldPacks", "position": 2)");
    Configure(6, R"("storeSection": "goldPacks", "position": 1, "isHidden": true)");
    Configure(7, R"("storeSection": "goldPacks", "position": 1)");
    Configure(8, R"("storeSection": "promos", "isFeatured": true, "shownOnce": true)");
    Push(R"([{"internalId": 1}, {"internalId": 2}, {"internalId": 3}, {"internalId": 4}, {"internalId": 5},
            {"internalId": 6}, {"internalId": 7}, {"internalId": 8}])");
    int prepared = 0;
    // The subscription is held in a local so that it is still alive when the preparation raises
    // the event.
    Subscription listening =
        controller->instanceEvents.OnRefreshStorePacks.Subscribe([&prepared] { ++prepared; });
    StorePackRefresh::PreparePackData();
    EXPECT_EQ(prepared, 1);
    ASSERT_NE(controller->FeaturedProduct, nullptr);
    EXPECT_EQ(controller->FeaturedProduct->ProductBackEndId, "3") << "the beginner pack comes first";
    EXPECT_TRUE(Section(StoreSection::BeginnerPacks).empty());
    EXPECT_EQ(Section(StoreSection::Promos), (std::vector<std::string>{"4", "2", "1"}))
        << "tier 1 first; the featured promotion stays; a pack shown once is in no list";
    EXPECT_EQ(Section(StoreSection::GoldPacks), (std::vector<std::string>{"7", "5"}));
    EXPECT_EQ(StorePackRefresh::GetStorePacks(StoreSection::Promos).size(), 3u);

    // Bought: out of its list at the next preparation, still on offer until the next push.
    Game::Instance().m_InAppPurchaseStoreItems[0]->SetIsAvailable(false);
    // The id is read from the pack itself, so the check does not depend on which pack the rebuild
    // placed first.
    const std::string bought = Game::Instance().m_InAppPurchaseStoreItems[0]->ProductBackEndId;
    StorePackRefresh::PreparePackData();
    EXPECT_EQ(Offered().size(), 8u);
    for (const StoreSection section :
         {StoreSection::Promos, StoreSection::GoldPacks, StoreSection::BeginnerPacks}) {
        for (const std::string& id : Section(section)) EXPECT_NE(id, bought);
    }
}

TEST_F(StorePackRefreshTest, TheFeaturedPackStaysWhenNoListHasOne) {
    Configure(1, R"("storeSection": "promos", "isFeatured": true)");
    Configure(2, R"("storeSection": "promos")");
    Push(R"([{"internalId": 1}, {"internalId": 2}])");
    StorePackRefresh::PreparePackData();
    ASSERT_NE(controller->FeaturedProduct, nullptr);
    // The second push takes the featured pack off offer, and the remaining one is not featured.
    // The preparation then finds no replacement and leaves FeaturedProduct set, so it can name a
    // pack that is no longer offered.
    Push(R"([{"internalId": 2}])");
    StorePackRefresh::PreparePackData();
    ASSERT_NE(controller->FeaturedProduct, nullptr);
    EXPECT_EQ(controller->FeaturedProduct->ProductBackEndId, "1") << "a stale pack of an earlier preparation";
    EXPECT_EQ(Section(StoreSection::Promos), std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace bluegray
