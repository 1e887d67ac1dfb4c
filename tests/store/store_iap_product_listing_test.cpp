// The store's older pack listings on the widget kit: the bonus text by back-end id and the title's
// place with and without it; at most five content rows under the sorting grid and a "More" button
// that sorts last, the listing growing with them; a subscription's titles from its terms; at the
// countdown's end an art-bundle listing presses its own close button and the pack stops being
// buyable; the winter reward list scrolls down and back between its two turning points.
#include "store/ui/legacy/ui_store_iap_product.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "model/state/texts.hpp"
#include "platform/clock/clock.hpp"
#include "platform/loop/engine.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgetkit/widget_button.hpp"
#include "platform/widgetkit/widget_grid.hpp"

namespace bluegray {
namespace {

// Builds by hand the small tree a listing expects: a root with a sprite, a grid for the rows, and
// two inactive templates for a row and for the "More" button. Make then adds the listing and fills
// its fields, which a loaded scene would otherwise do.
class StoreIapProductListingTest : public ::testing::Test {
  protected:
    StoreIapProductListingTest() {
        // The brackets mark text that went through the lookup, so "<More>" is a looked-up term
        // while "Pack 2" is the pack's own name.
        texts::SetTermLookup([](std::string_view key, bool) { return "<" + std::string(key) + ">"; });
        root = SceneObject::Create("Listing");
        // The height of 400 is the base of the growth sums in the tests.
        root->AddComponent<WidgetSprite>()->SetDimensions(600, 400);
        SceneObject* grid = SceneObject::Create("Rewards", root);
        sorted = grid->AddComponent<WidgetGrid>();
        rowTemplate = SceneObject::Create("Row", root);
        rowTemplate->AddComponent<WidgetSprite>();
        // The part names matter: the tests look up "Name", "Value" and "Icon" by name in the
        // copied rows.
        for (const char* part : {"Name", "Value"})
            SceneObject::Create(part, rowTemplate)->AddComponent<WidgetLabel>();
        SceneObject::Create("Icon", rowTemplate)->AddComponent<WidgetSprite>();
        // The template hangs under the root, not under the grid, so it never appears among the
        // grid's children; the rows there are its copies.
        rowTemplate->SetActive(false);
        more = SceneObject::Create("More Template", root);
        more->AddComponent<WidgetSprite>();
        SceneObject::Create("Label", more)->AddComponent<WidgetLabel>();
        more->SetActive(false);
    }
    // Leaves a lookup that returns bare keys, so the brackets don't leak into later tests.
    ~StoreIapProductListingTest() override {
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
    }
    // Works for the plain listing and the art-bundle one alike, since both offer the same fields.
    // Call it before Set, which needs the grid, the row template and the labels in place.
    template <typename Listing>
    Listing* Make() {
        auto* listing = root->AddComponent<Listing>();
        listing->addedRewardRow = Weak<SceneObject>(rowTemplate);
        listing->rewardsGrid = Weak<WidgetGrid>(sorted);
        // Each pair holds a pointer to a member and an object name, so one loop fills three label
        // fields. The word "template" before AddComponent is needed because the expression depends
        // on the type Listing.
        for (auto [field, name] :
             {std::pair{&Listing::titleLabel, "Title"}, std::pair{&Listing::priceLabel, "Price"},
              std::pair{&Listing::bonusLabel, "Bonus"}})
            listing->*field =
                Weak<WidgetLabel>(SceneObject::Create(name, root)->template AddComponent<WidgetLabel>());
        // The bonus display is the label's own object, so hiding the display hides the text with
        // it.
        listing->bonusDisplay = Weak<SceneObject>(&listing->bonusLabel->Object());
        listing->buyButton = Weak<SceneObject>(SceneObject::Create("Buy", root));
        // The timer label gets a parent of its own because the tests check the two apart: without
        // a timer the whole line is hidden, and when a countdown ends the label's object is.
        SceneObject* timerLine = SceneObject::Create("Timer Line", root);
        listing->timerLabel =
            Weak<WidgetLabel>(SceneObject::Create("Timer", timerLine)->AddComponent<WidgetLabel>());
        return listing;
    }
    // Line i has the text "Line i", the amount i + 1 and the icon "icon_i", so a row can be traced
    // back to its line. The pack sets no timer and no bonus; the bonus follows from the id alone.
    static std::shared_ptr<IAPStoreProduct> Pack(const std::string& id, int lines) {
        auto pack = std::make_shared<IAPStoreProduct>();
        pack->ProductBackEndId = id;
        pack->ProductId = "bg.pack." + id;
        pack->PackName = "Pack " + id;
        pack->price = "$4.99";
        for (int i = 0; i < lines; ++i) {
            StoreProductDisplay line;
            line.displayText = "Line " + std::to_string(i);
            line.displayAmount = std::to_string(i + 1);
            line.displayIcon = "icon_" + std::to_string(i);
            pack->ProductOffering.push_back(line);
        }
        return pack;
    }
    // Returns the names in child order, so a comparison checks both which objects the grid holds
    // and their sequence.
    std::vector<std::string> GridNames() const {
        std::vector<std::string> names;
        for (const SceneObject* child : sorted->Object().Children()) names.push_back(child->Name());
        return names;
    }

    // The engine comes first among the members, so it exists before the constructor's body creates
    // any scene object and is destroyed after the destructor's body has run.
    Engine engine;
    SceneObject* root = nullptr;
    WidgetGrid* sorted = nullptr;
    SceneObject* rowTemplate = nullptr;
    SceneObject* more = nullptr;
};

// The id is matched as a whole string: "2a" has no bonus although it begins with 2. The text ends
// in a space because the listing appends a term to it.
TEST_F(StoreIapProductListingTest, TheBonusTextFollowsTheBackEndIdTable) {
    struct Case {
        const char* id;
        std::optional<std::string_view> text;
    };
    for (const Case& c : {Case{"2", "+50% "}, Case{"13", "+300% "}, Case{"8", "+180% "},
                          Case{"5", std::nullopt}, Case{"2a", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(UIStoreIAPProduct::BonusText(c.id), c.text) << c.id;
}

TEST_F(StoreIapProductListingTest, FiveRowsAtMostAndAMoreButtonThatSortsLastWithTheListingGrowing) {
    auto* listing = Make<UIStoreIAPProduct>();
    // The last argument asks the listing to grow with its rows.
    listing->Set(Pack("2", 7), more, true);
    // Seven lines exceed the five-row limit, so the last two get no row and the button takes their
    // place. Its name of Zs keeps it behind the "Row(Clone)" names when the grid sorts by name.
    EXPECT_EQ(GridNames(), (std::vector<std::string>{"Row(Clone)", "Row(Clone)", "Row(Clone)", "Row(Clone)",
                                                     "Row(Clone)", "ZZZZZZZ"}));
    // Each of the five rows adds 60 and the button 80, so 400 becomes 780.
    EXPECT_EQ(root->GetComponent<WidgetSprite>()->Height(), 400 + 5 * 60 + 80);
    const SceneObject* first = sorted->Object().Children().front();
    EXPECT_EQ(first->Find("Name")->GetComponent<WidgetLabel>()->text, "Line 0");
    // The bare amount "1" gets the " x" ending on its way into the row.
    EXPECT_EQ(first->Find("Value")->GetComponent<WidgetLabel>()->text, "1 x");
    EXPECT_EQ(first->Find("Icon")->GetComponent<WidgetSprite>()->spriteName, "icon_0");
    const SceneObject* button = sorted->Object().Children().back();
    EXPECT_EQ(button->GetComponentInChildren<WidgetLabel>(true)->text, "<More>");
    EXPECT_EQ(button->GetComponentInChildren<WidgetLabel>(true)->fontSize, 22);
    // The listing must keep hold of the copied button, not of the template handed to Set.
    EXPECT_EQ(listing->moreButtonScript.Get(), button);
    // With the bonus: its text, and the title placed for it.
    EXPECT_EQ(listing->bonusLabel->text, "+50% <BonusItemsStore>");
    EXPECT_TRUE(listing->bonusDisplay->ActiveSelf());
    EXPECT_EQ(listing->titleLabel->text, "Pack 2");
    // With the bonus the title sits 7 higher than without it (-31 and -83 against -38 and -90).
    // Both anchors move together, so its height stays 52.
    EXPECT_EQ(listing->titleLabel->topAnchor.absolute, -31);
    EXPECT_EQ(listing->titleLabel->bottomAnchor.absolute, -83);
    EXPECT_EQ(listing->priceLabel->text, "$4.99");
    EXPECT_FALSE(listing->timerLabel->Object().Parent()->ActiveSelf()) << "no timer";
}

// Two lines fit within the limit, so no button is made and the 80 for it is not added: the height
// is 400 + 120 = 520.
TEST_F(StoreIapProductListingTest, APackOffTheBonusTableHidesTheBonusAndFewLinesMakeNoMoreButton) {
    auto* listing = Make<UIStoreIAPProduct>();
    listing->Set(Pack("5", 2), more, true);
    EXPECT_EQ(GridNames(), (std::vector<std::string>{"Row(Clone)", "Row(Clone)"}));
    EXPECT_EQ(root->GetComponent<WidgetSprite>()->Height(), 400 + 2 * 60);
    EXPECT_FALSE(listing->bonusDisplay->ActiveSelf());
    EXPECT_EQ(listing->titleLabel->topAnchor.absolute, -38);
    EXPECT_EQ(listing->titleLabel->bottomAnchor.absolute, -90);
}

TEST_F(StoreIapProductListingTest, ASubscriptionsTitlesComeFromItsTerms) {
    // Two terms get real placeholders so that their numbers can be checked; the others keep the
    // brackets.
    texts::SetTermLookup([](std::string_view key, bool) {
        if (key == "SubscriptionPackTitle1") return std::string("{DAILY_GOLD} a day");
        if (key == "SubscriptionPackTitle2") return std::string("{DAYS} days, {TOTAL_GOLD} in all");
        return "<" + std::string(key) + ">";
    });
    auto* listing = Make<UIStoreIAPProduct>();
    // Make leaves these three labels unset, as only a subscription fills them, so they are added
    // before Set.
    for (auto [field, name] : {std::pair{&UIStoreIAPProduct::subscriptionTitleLabel, "Tease"},
                               std::pair{&UIStoreIAPProduct::expirationLabel, "Expiration"},
                               std::pair{&UIStoreIAPProduct::infoLabel, "Info"}})
        listing->*field = Weak<WidgetLabel>(SceneObject::Create(name, root)->AddComponent<WidgetLabel>());
    auto pack = Pack("52", 0);
    pack->PackType = PackTypeEnum::Subscription;
    // The special title is the stem of two terms: "Tease" is added for the subscription title and
    // "Title" for the expiration label.
    pack->SpecialTitle = "secondBuilderSubscription";
    pack->GoldAmount = 1500;
    pack->DaysSubscription = 30;
    listing->Set(pack, more, false);
    EXPECT_EQ(listing->titleLabel->text, "1,500 a day");
    EXPECT_EQ(listing->subscriptionTitleLabel->text, "<secondBuilderSubscriptionTease>");
    EXPECT_EQ(listing->expirationLabel->text, "<secondBuilderSubscriptionTitle>");
    // The total is the daily gold times the days: 1,500 * 30 = 45,000.
    EXPECT_EQ(listing->infoLabel->text, "30 days, 45,000 in all");
    EXPECT_EQ(root->GetComponent<WidgetSprite>()->Height(), 400) << "no growth unless asked";
}

TEST_F(StoreIapProductListingTest, AtTheCountdownsEndTheArtBundleListingPressesItsCloseButton) {
    auto* listing = Make<UIStoreIAPProductAssetBundle>();
    SceneObject* close = SceneObject::Create("Close", root);
    int closed = 0;
    // Counts real presses through the button's own handlers, so closing the listing by another
    // route would leave the count at 0.
    close->AddComponent<WidgetButton>()->onClick.push_back([&closed] { ++closed; });
    listing->closeButton = Weak<SceneObject>(close);
    auto pack = Pack("20", 1);
    pack->HasTimer = true;
    // The remaining 90.5 seconds are cut to 90. The half second also leaves room should a moment
    // pass before the listing works out the time.
    pack->EndDate = Clock::ServerNow() + std::chrono::milliseconds(90'500);
    listing->Set(pack, more, false);
    EXPECT_EQ(listing->timerLabel->text, "90") << "whole seconds";
    EXPECT_TRUE(listing->buyButton->ActiveSelf());
    // The end date is moved on the pack the listing already has, without another Set. The listing
    // must read it again from the shared pack and not keep its first countdown.
    pack->EndDate = Clock::ServerNow();
    // One step of a little over a second is enough for the running countdown to notice the end.
    engine.Step(1.1);
    // Exactly one press: the end of the countdown must not fire again within the step.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(pack->IsAvailable());
    EXPECT_FALSE(listing->buyButton->ActiveSelf());
    // Here the label's own object is hidden, where a pack without a timer hides the parent line.
    EXPECT_FALSE(listing->timerLabel->Object().ActiveSelf());
    listing->SetCloseButtonState(false);
    EXPECT_FALSE(close->ActiveSelf());
}

TEST_F(StoreIapProductListingTest, TheWinterRewardListTurnsAtItsTwoEnds) {
    // Rewards 400 high: it goes down until below -264, then up until above -120.
    UIStoreIAPProductAssetBundle::Scroll scroll;
    // A turn is a change of the reverse flag, which starts out false while the list goes down.
    int turns = 0;
    float lowest = 0;
    bool reverse = false;
    // The step works only on the values passed in, so the result of each frame has to be fed back
    // as the next one's input. The 4,000 frames give room for several full runs.
    for (int frame = 0; frame < 4000; ++frame) {
        scroll = UIStoreIAPProductAssetBundle::WinterScrollStep(scroll, 400, 1.0f);
        lowest = std::min(lowest, scroll.offset);
        if (scroll.reverse != reverse) {
            ++turns;
            reverse = scroll.reverse;
            // The flag becomes true at the lower end and false at the upper one. It changes in the
            // same step that crosses the limit, so the offset is already past it here.
            if (reverse) {
                EXPECT_LT(scroll.offset, -264.0f);
            } else {
                EXPECT_GT(scroll.offset, -120.0f);
            }
        }
    }
    // Three turns mean down, up and down again, so the list keeps moving after its first return.
    EXPECT_GE(turns, 3);
    // The list may pass -264 only by less than 1, so a turn that came late would fail here.
    EXPECT_GT(lowest, -265.0f);
}

}  // namespace
}  // namespace bluegray
