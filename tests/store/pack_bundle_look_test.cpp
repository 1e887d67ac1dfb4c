// What an art bundle's settings asset makes of a pack card, as a table, and the reading of the
// build's bundle file.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/items/promo_pack_config.hpp"
#include "model/state/store_records.hpp"
#include "model/state/texts.hpp"
#include "store/model/art_bundles.hpp"
#include "store/ui/cards/pack_card_look.hpp"

namespace bluegray::store {
namespace {

// Both sides are filled in, and the German entry stands first in titleNorth. A lookup that took
// the first entry instead of matching the language would give "Nord" and fail the north case. The
// specialTitle reads "unused" so that a pack with sides falling back to it shows up as a wrong
// title.
PromoPackConfig Sided() {
    PromoPackConfig config;
    config.hasSide = true;
    config.titleNorth = {{"German", "Nord"}, {"English", "North title"}};
    config.titleSouth = {{"English", "South title"}};
    config.descriptionNorth = {{"English", "North text"}};
    config.descriptionSouth = {{"English", "South text"}};
    config.specialTitle = {{"English", "unused"}};
    return config;
}

// With hasSide left unset, the title and description come from specialTitle and
// specialTitleDescription. The description has a German entry alone, so the cases built from here
// expect an empty text for "English", not the text of another language.
PromoPackConfig Plain(bool oneTime, bool showLimit, PromoPackConfig::LimitType limit) {
    PromoPackConfig config;
    config.showOneTimeOnly = oneTime;
    config.showLimit = showLimit;
    config.limitType = limit;
    config.specialTitle = {{"English", "Plain title"}};
    config.specialTitleDescription = {{"German", "nur deutsch"}};
    return config;
}

TEST(PackBundleLookTest, TheAssetsTextsPictureAndMarksByPackAndSide) {
    // One key gets a template with placeholders, which the subscription row needs; other keys come
    // back in angle brackets, so a term that slipped into a title would stand out. The expected
    // limit terms carry no brackets: the look holds the key itself, untranslated.
    texts::SetTermLookup([](std::string_view key, bool) {
        return key == "SubscriptionDescription" ? "{GOLD_VALUE1} over {DAYS} days, worth {GOLD_VALUE2}"
                                                : "<" + std::string(key) + ">";
    });
    using Limit = PromoPackConfig::LimitType;
    // An empty optional means no picture or no limit term at all, which is a different result from
    // an empty text.
    struct Case {
        const char* what;
        PromoPackConfig config;
        PackTypeEnum type;
        std::int32_t limit;
        bool north;
        const char* title;
        const char* description;
        std::optional<std::string> picture;
        bool oneTime;
        std::optional<std::string> limitTerm;
        bool hideCountdown;
    };
    // The picture is the bundle's name plus a file chosen by side: image1.png for north,
    // image2.png for south, image.png without sides. In the subscription row {GOLD_VALUE1} is 100
    // gold x 30 days = 3,000 and {GOLD_VALUE2} is the worth, 4,500, both with a thousands
    // separator.
    const Case cases[] = {
        {"north", Sided(), PackTypeEnum::SpecialCustom, 0, true, "North title", "North text",
         "art/image1.png", false, std::nullopt, false},
        {"south", Sided(), PackTypeEnum::SpecialCustom, 0, false, "South title", "South text",
         "art/image2.png", false, std::nullopt, false},
        {"no entry for the language: empty", Plain(false, false, Limit::None), PackTypeEnum::SpecialCustom, 0,
         true, "Plain title", "", "art/image.png", false, std::nullopt, false},
        {"one time only", Plain(true, false, Limit::None), PackTypeEnum::SpecialCustom, 1, true,
         "Plain title", "", "art/image.png", true, std::nullopt, false},
        {"never one time with a limit above 1", Plain(true, false, Limit::None), PackTypeEnum::SpecialCustom,
         5, true, "Plain title", "", "art/image.png", false, std::nullopt, false},
        {"daily limit", Plain(false, true, Limit::Daily), PackTypeEnum::SpecialCustom, 0, true, "Plain title",
         "", "art/image.png", false, "IncrementalPacksDailyLimit", false},
        {"lifetime limit hides the countdown", Plain(false, true, Limit::Lifetime),
         PackTypeEnum::SpecialCustom, 0, true, "Plain title", "", "art/image.png", false,
         "IncrementalPacksLifetimeLimit", true},
        {"a limit type without showLimit", Plain(false, false, Limit::Daily), PackTypeEnum::SpecialCustom, 0,
         true, "Plain title", "", "art/image.png", false, std::nullopt, false},
        {"a subscription: no picture, its own description", Sided(), PackTypeEnum::Subscription, 0, true,
         "North title", "3,000 over 30 days, worth 4,500", std::nullopt, false, std::nullopt, false},
    };
    for (const Case& c : cases) {
        IAPStoreProductAssetBundle pack;
        pack.BundleName = "art";
        pack.PackType = c.type;
        pack.Limit = c.limit;
        // The amounts are the same in each row, but only the subscription's expected text contains
        // them.
        pack.GoldAmount = 100;
        pack.DaysSubscription = 30;
        pack.GoldWorth = 4500;
        const PackBundleLook look = BundleLookOf(pack, c.config, "English", c.north);
        EXPECT_EQ(look.title, c.title) << c.what;
        EXPECT_EQ(look.description, c.description) << c.what;
        EXPECT_EQ(look.picture, c.picture) << c.what;
        EXPECT_EQ(look.isOneTimeOnly, c.oneTime) << c.what;
        EXPECT_EQ(look.limitTerm, c.limitTerm) << c.what;
        EXPECT_EQ(look.hideCountdown, c.hideCountdown) << c.what;
    }
    // The lookup outlives this test, so the bracketed terms are replaced by plain keys for
    // whatever runs next in the same program.
    texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
}

TEST(ArtBundlesTest, TheBuildsBundleFileWithUnsafeNamesRefused) {
    // A name that leads out of its folder is refused at its own level: "../outside" costs the
    // whole bundle, "../image2.png" only that picture.
    const auto bundles = ArtBundles::Parse(R"({"bundles": {
        "spring": {"showOneTimeOnly": true, "showLimit": true, "limitType": "lifetime", "hasSide": true,
                   "titleNorth": [{"key": "English", "value": "Spring"}, {"key": "German", "value": "Fruehling"}],
                   "pictures": ["image1.png", "../image2.png", "image2.png"]},
        "../outside": {"specialTitle": [{"key": "English", "value": "no"}]},
        "bad": {"showLimit": "yes", "limitType": 7, "specialTitle": "not a list", "pictures": {}}
    }})");
    // Three bundles go in and two come out. This must stop the test on failure, as both indexes
    // are read below.
    ASSERT_EQ(bundles.size(), 2u);
    const ArtBundle& spring = bundles[0];
    EXPECT_EQ(spring.name, "spring");
    EXPECT_TRUE(spring.config.showOneTimeOnly);
    EXPECT_TRUE(spring.config.showLimit);
    EXPECT_EQ(spring.config.limitType, PromoPackConfig::LimitType::Lifetime);
    EXPECT_TRUE(spring.config.hasSide);
    ASSERT_EQ(spring.config.titleNorth.size(), 2u);
    EXPECT_EQ(spring.config.titleNorth[1].key, "German");
    EXPECT_EQ(spring.config.titleNorth[1].value, "Fruehling");
    // The pictures that remain keep their order in the file.
    EXPECT_EQ(spring.pictures, (std::vector<std::string>{"image1.png", "image2.png"}));
    // Bad values read as their defaults.
    const ArtBundle& bad = bundles[1];
    // Values of the wrong type do not cost the bundle its place in the list.
    EXPECT_EQ(bad.name, "bad");
    EXPECT_FALSE(bad.config.showLimit);
    EXPECT_EQ(bad.config.limitType, PromoPackConfig::LimitType::None);
    EXPECT_TRUE(bad.config.specialTitle.empty());
    EXPECT_TRUE(bad.pictures.empty());
    // A text that does not parse and a "bundles" that is a list instead of an object both give an
    // empty result, not an exception.
    EXPECT_TRUE(ArtBundles::Parse("not json").empty());
    EXPECT_TRUE(ArtBundles::Parse(R"({"bundles": []})").empty());
}

}  // namespace
}  // namespace bluegray::store
