// The rows the country choice lists from the country table, and the flag displays that follow the
// player's and the alliance's country.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game/game_manager_events.hpp"
#include "foundation/engine/resources_helper.hpp"
#include "model/country/country_data.hpp"
#include "platform/assets/assets.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/canvas.hpp"
#include "profile/country/country_flag_displays.hpp"
#include "profile/country/ui_modal_set_country.hpp"
#include "profile/profile_fixture.hpp"

namespace bluegray {
namespace {

// Compares the listed country rows with the shared table, then drives flag displays through the
// scene and the country events. The display test builds its objects inactive, activates them, and
// reads back the sprite name each event leaves behind. Flag names go through the atlas held by the
// shared ResourcesHelper, so the last test asks for a name without an atlas before it fills one
// in.
TEST(CountryChoiceTest, WithoutAFlagsAtlasEveryRowIsListedInTableOrder) {
    const auto rows = UIModalSetCountry::FlaggedCountries();
    ASSERT_EQ(rows.size(), CountryData::Shared().countryInfo().size());
    EXPECT_EQ(rows[1].countryCode, "AE");
    EXPECT_EQ(rows.back().countryCode, "XX");
}

class CountryFlagDisplaysTest : public testing::ProfileSceneTest {};

TEST_F(CountryFlagDisplaysTest, APlayersFlagStartsFromTheOwnCodeAndFollowsOnlyItsOwnMode) {
    Own().CountryCode = "DE";
    SceneObject* player = SceneObject::Create("Player Flag");
    player->SetActive(false);
    player->AddComponent<Image>();
    player->AddComponent<UIComponentCountryFlag>();
    SceneObject* alliance = SceneObject::Create("Alliance Flag");
    // Like the player's object, this one stays inactive while it is put together, so isAlliance is
    // already set when the display is first activated.
    alliance->SetActive(false);
    alliance->AddComponent<WidgetSprite>();
    alliance->AddComponent<UISetCountryFlag>()->isAlliance = true;
    player->SetActive(true);
    alliance->SetActive(true);
    const Image* image = player->GetComponent<Image>();
    const WidgetSprite* sprite = alliance->GetComponent<WidgetSprite>();
    EXPECT_EQ(image->spriteName, "DE");
    EXPECT_EQ(sprite->spriteName, "") << "an alliance's flag waits for a code";

    // After each event both displays are read: FR reaches the alliance sprite while the player's
    // image has to stay at DE.
    GameManagerEvents::UpdateAllianceCountry.Invoke("FR");
    EXPECT_EQ(image->spriteName, "DE");
    EXPECT_EQ(sprite->spriteName, "FR");
    GameManagerEvents::UpdateUserCountry.Invoke("IT");
    EXPECT_EQ(image->spriteName, "IT");
    EXPECT_EQ(sprite->spriteName, "FR");
    GameManagerEvents::UpdateAllianceCountry.Invoke("../secret");
    EXPECT_EQ(sprite->spriteName, "") << "a name the atlas refuses shows no flag";

    player->SetActive(false);
    GameManagerEvents::UpdateUserCountry.Invoke("ES");
    EXPECT_EQ(image->spriteName, "IT") << "a hidden display follows nothing";
}

TEST_F(CountryFlagDisplaysTest, ACanvasFlagShowsOnlyCodesTheFlagsAtlasHolds) {
    ResourcesHelper* resources = ResourcesHelper::Instance();
    if (resources == nullptr) resources = SceneObject::Create("Resources")->AddComponent<ResourcesHelper>();
    // The helper is shared, so it may already hold an atlas; this check applies only while it
    // holds none.
    if (!resources->FlagsAtlas.HasAtlas()) {
        EXPECT_EQ(country_flags::FlagSpriteName("ZZ"), "ZZ") << "without an atlas the code is the name";
    }
    resources->FlagsAtlas.UpdateAtlas(
        std::make_shared<SpriteAtlas>("Flags", std::vector<std::string>{"DE", "FR"}));
    // With DE and FR in the atlas, DE comes back as itself, while ZZ, the empty code and ".." come
    // back as an empty name.
    const struct {
        const char* code;
        const char* shown;
    } kCases[] = {{"DE", "DE"}, {"ZZ", ""}, {"", ""}, {"..", ""}};
    for (const auto& c : kCases) EXPECT_EQ(country_flags::FlagSpriteName(c.code), c.shown) << c.code;
}

}  // namespace
}  // namespace bluegray
