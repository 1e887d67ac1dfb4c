// The numbers that float over the travelling group on the fake clock: which stat changes show and
// how (label, sign, colour, icon), the header's food and money punches, how long the numbers of a
// choice stay (until its outcome has been read) against a day's share, a member's attribute
// numbers, and the figures' fades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "foundation/engine/service_locator.hpp"
#include "model/state/texts.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget_transform.hpp"
#include "platform/widgets/canvas.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "trail/model/game_data.hpp"
#include "trail/party/floating_number.hpp"
#include "trail/party/party_and_wagon.hpp"
#include "trail/party/ui_component_character.hpp"
#include "trail/trail_fixture.hpp"
#include "trail/trail_scene_fixture.hpp"
#include "trail/ui/ui_component_header.hpp"
#include "trail/ui/ui_component_outcome_overlay.hpp"

namespace bluegray::ZOLT::Veldtrek {
namespace {

using testing::TrailJson;

// The same red and green as the #ff0000 and #00ff00 in the expected texts, where they colour the
// sign; here they are compared with the colour of the number.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Sets a small trail and a one-word dictionary for every test. The record of shown numbers and the
// term lookup are static, so both are cleared on the way in or out and no test sees another's.
class StatNumbersTest : public testing::TrailSceneTest {
  protected:
    StatNumbersTest() {
        PartyAndWagon::ResetMovementForTests();
        FloatingNumber::Shown().clear();
        // Only the food key has a translation. For other stats the empty answer makes the label
        // fall back to "Party" and the stat's name, as in "Party hour".
        texts::SetTermLookup([](std::string_view key, bool) {
            return key == "VeldPartyFood" ? std::string("Food") : std::string();
        });
        // Ten pounds of food and no money; member 2 has died.
        GameData::Instance().SetCurrentTrail(TrailJson(R"({"trail": {"id": 5, "type": 1, "miles": 0,
            "state": {"characters": {"1": {"id": 1, "name": "Eliza"}, "2": {"id": 2, "name": "Amos", "state": 1}},
                      "items": {"1": 10, "3": 0}, "event": {"id": 7, "miles": 3}}}})"));
    }
    ~StatNumbersTest() override {
        texts::SetTermLookup({});
        FloatingNumber::Shown().clear();
        PartyAndWagon::ResetMovementForTests();
    }

    // Relies on the trail set in the constructor. The single frame at the end lets the new group
    // settle before a test sends it changes.
    PartyAndWagon* Group() {
        PartyAndWagon* party = PartyAndWagon::Build();
        party->Object().SetActive(true);
        party->DisplayCharacters();
        Steps(1, 0.02);
        return party;
    }
    // The numbers alive under `object`.
    static std::vector<FloatingNumber*> NumbersUnder(const SceneObject& object) {
        // Looks at direct children only and finds numbers that still exist, so one that has run
        // out drops from the result. FloatingNumber::Shown() keeps records instead, which is why
        // tests about how long numbers last use this function.
        std::vector<FloatingNumber*> numbers;
        for (SceneObject* child : object.Children())
            if (auto* number = child->GetComponent<FloatingNumber>()) numbers.push_back(number);
        return numbers;
    }
    testing::FreshTrailModel fresh_;
};

TEST_F(StatNumbersTest, EachChangeShowsItsLabelSignColourAndIconAndFoodPunchesTheHeader) {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    UIComponentHeader::Build(*canvas);
    // The header is fetched from the service locator, so it has to be built first.
    auto* header = ServiceLocator::Get<UIComponentHeader>();
    PartyAndWagon* party = Group();

    // One change of each kind: a loss, a gain that counts as a cost (two more hours show in red),
    // a zero that is dropped, and a real gain.
    party->UpdatePartyStats({{"Food", -3}, {"hour", 2}, {"Water", 0}, {"Currency", 5}});
    // The starts are staggered at random; 15 frames, or 0.3 s, are enough for all of them to have
    // appeared.
    Steps(15, 0.02);
    struct Expected {
        const char* text;
        Color colour;
    };
    // The sign sits in its own colour tag. For -3 the tag is empty because the minus already comes
    // with the number; for 2 and 5 the plus is added there.
    const std::vector<Expected> expected = {
        {"Food <color=#ff0000></color>-3<sprite name=\"icon_food\">", kRed},
        {"Party hour <color=#ff0000>+</color>2<sprite name=\"icon_hour\">", kRed},
        {"Party Currency <color=#00ff00>+</color>5<sprite name=\"icon_currency\">", kGreen},
    };
    std::vector<FloatingNumber::Record> shown = FloatingNumber::Shown();
    ASSERT_EQ(shown.size(), expected.size()) << "water's 0 shows nothing";
    // The starts are staggered at random: compare by text.
    for (const Expected& want : expected) {
        const auto found = std::find_if(shown.begin(), shown.end(),
                                        [&](const FloatingNumber::Record& r) { return r.text == want.text; });
        ASSERT_NE(found, shown.end()) << want.text;
        EXPECT_EQ(found->numberColor, want.colour) << want.text;
        EXPECT_EQ(found->color, Color::White()) << want.text;
        EXPECT_EQ(found->spamGroup, "spam");
        EXPECT_TRUE(found->permanent);
    }
    EXPECT_EQ(NumbersUnder(party->Object()).size(), 3u) << "they travel with the group";

    // Food is held, so its group punches half a second later and ends at its size; there is no
    // money, so the money group stays as it is.
    ASSERT_NE(header->_foodPunch, nullptr);
    EXPECT_EQ(header->_currencyPunch, nullptr);
    // The punch scales the label's parent, so the whole food group swells and not just its text.
    RectTransform* food = header->_foodLabel->Object().Parent()->GetComponent<RectTransform>();
    // Ten more frames bring the time since the change to 0.3 + 0.2 = 0.5 s, the last moment before
    // the punch.
    Steps(10, 0.02);
    EXPECT_EQ(food->localScale, Vector3::One()) << "still waiting at 0.5 s";
    bool punched = false;
    // 40 steps of 0.007 s cover 0.28 s. The flag is latched because the scale returns to exactly 1
    // at the end, so looking only afterwards would miss the movement.
    for (int frame = 0; frame < 40; ++frame) {
        Steps(1, 0.007);  // finer than the swings of the punch
        punched = punched || std::abs(food->localScale.x - 1) > 0.01f;
    }
    EXPECT_TRUE(punched);
    EXPECT_EQ(food->localScale, Vector3::One());
    EXPECT_FALSE(header->_foodPunch->IsActive());
}

TEST_F(StatNumbersTest, AChoicesNumbersStayUntilItsOutcomeHasBeenReadWhileADaysShareRunsOut) {
    auto* overlay = SceneObject::Create("Overlay")->AddComponent<UIComponentOutcomeOverlay>();
    PartyAndWagon* party = Group();

    // The two calls differ in their second argument: ComingOutcome ties the food number to the
    // outcome overlay, while the default lets the money number run out by itself.
    party->UpdatePartyStats({{"Food", -2}}, PartyAndWagon::StatsFor::ComingOutcome);
    party->UpdatePartyStats({{"Currency", 4}});
    Steps(15, 0.02);
    ASSERT_EQ(NumbersUnder(party->Object()).size(), 2u);
    // The day's share runs out; the choice's number waits for its outcome to be typed.
    ASSERT_TRUE(StepUntil([&] { return NumbersUnder(party->Object()).size() == 1; }, 3));
    EXPECT_EQ(NumbersUnder(party->Object()).front()->number, -2);
    Steps(100, 0.02);
    // The flag was false while the number waited and will be false again when it may go, so the
    // number has to see it turn true in between. Setting it only to false would change nothing.
    overlay->IsOutcomeDisplayed = true;
    Steps(150, 0.02);
    ASSERT_EQ(NumbersUnder(party->Object()).size(), 1u) << "kept while the outcome is read";
    // Full alpha after 3 s of reading shows that the number has not even begun to fade.
    EXPECT_FLOAT_EQ(NumbersUnder(party->Object()).front()->alpha, 1);
    // The number's lifetime starts counting here, when the outcome closes; the 0.2 s in the limit
    // below is slack.
    overlay->IsOutcomeDisplayed = false;
    ASSERT_TRUE(StepUntil([&] { return NumbersUnder(party->Object()).empty(); },
                          FloatingNumber::kLifetimeSeconds + 0.2));
}

TEST_F(StatNumbersTest, AMembersAttributeNumbersShowTheirWholePartAndADeadMemberShowsNone) {
    PartyAndWagon* party = Group();
    GameData& data = GameData::Instance();
    // A reference into the live trail, looked up by the member's id, so the changes set below are
    // the ones that UpdateCharacter sees.
    auto& eliza = *data.ActiveTrail->Characters.at(1);
    struct Case {
        float change;
        const char* text;  // "" when none shows
        Color colour;
    };
    // Fractions are rounded down, not towards zero: 0.5 becomes 0 and shows nothing, -0.5 becomes
    // -1, and 3 stays 3.
    const std::vector<Case> cases = {
        {0.5f, "", kGreen},
        {-0.5f, "<sprite name=\"icon_health\"> -1", kRed},
        {3, "<sprite name=\"icon_health\"> +3", kGreen},
    };
    for (const Case& c : cases) {
        FloatingNumber::Shown().clear();
        // The whole collection is replaced, so nothing is carried over from the case before.
        eliza.OnDemandUpdatedAttributes = {{CharacterAttribute::Health, c.change}};
        party->UpdateCharacter(eliza);
        Steps(15, 0.02);
        if (std::string(c.text).empty()) {
            EXPECT_TRUE(FloatingNumber::Shown().empty()) << c.change;
            continue;
        }
        ASSERT_EQ(FloatingNumber::Shown().size(), 1u) << c.change;
        EXPECT_EQ(FloatingNumber::Shown().front().text, c.text);
        EXPECT_EQ(FloatingNumber::Shown().front().numberColor, c.colour) << c.change;
        // Each member's numbers have a group of their own, apart from the "spam" group of the
        // party's stats, so the two do not push each other up.
        EXPECT_EQ(FloatingNumber::Shown().front().spamGroup, "Character 1");
        EXPECT_FALSE(FloatingNumber::Shown().front().permanent);
    }
    FloatingNumber::Shown().clear();
    auto& amos = *data.ActiveTrail->Characters.at(2);
    // A loss of 8 is large enough to survive the rounding, so only the member's death can explain
    // that no number appears.
    amos.OnDemandUpdatedAttributes = {{CharacterAttribute::Morale, -8}};
    party->UpdateCharacter(amos);
    Steps(15, 0.02);
    EXPECT_TRUE(FloatingNumber::Shown().empty());
}

TEST_F(StatNumbersTest, NumbersOfOneGroupStackAndAFigureFadesOutAndInWithItsShadow) {
    PartyAndWagon* party = Group();
    // One look is reused for all three numbers. Its group name is changed only between the second
    // and the third, so the first two share a group and the last stands apart.
    FloatingNumber::Look look;
    look.spamGroup = "spam";
    look.permanent = true;
    // All three start at the same spot. The second is raised by one kSpamStep because its group
    // already has a number there, while the third stays at y 3.
    const FloatingNumber* first = FloatingNumber::Spawn(look, party->Object(), {3, 3, 0}, 1);
    const FloatingNumber* second = FloatingNumber::Spawn(look, party->Object(), {3, 3, 0}, 2);
    look.spamGroup = "other";
    const FloatingNumber* apart = FloatingNumber::Spawn(look, party->Object(), {3, 3, 0}, 3);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(first->Object()).localPosition.y, 3);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(second->Object()).localPosition.y, 3 + FloatingNumber::kSpamStep);
    EXPECT_FLOAT_EQ(WidgetTransform::Of(apart->Object()).localPosition.y, 3);

    UIComponentCharacter* figure = party->GetCharacterById(1);
    SceneObject* shadow = SceneObject::Create("Shadow", &figure->Object());
    // The shadow is made by hand and handed to the figure as a weak handle, so the fade has one to
    // switch off and on.
    figure->_shadow = Weak<SpriteRenderer>(shadow->AddComponent<SpriteRenderer>());
    SpriteRenderer* sprite = figure->Object().GetComponent<SpriteRenderer>();
    figure->FadeOut();
    // 0.24 s in, the figure is about half faded, and the wide bounds leave room for the exact
    // curve. The 15 frames further down bring the total to 0.54 s, by which time the fade has
    // ended.
    Steps(12, 0.02);
    EXPECT_GT(sprite->color.a, 0.3f);
    EXPECT_LT(sprite->color.a, 0.7f);
    EXPECT_TRUE(shadow->ActiveSelf()) << "hidden once the fade has ended";
    Steps(15, 0.02);
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    EXPECT_FALSE(shadow->ActiveSelf());
    figure->FadeIn();
    // 27 frames are again 0.54 s, the same time that the fade out was given in two parts.
    Steps(27, 0.02);
    EXPECT_FLOAT_EQ(sprite->color.a, 1);
    EXPECT_TRUE(shadow->ActiveSelf());
}

}  // namespace
}  // namespace bluegray::ZOLT::Veldtrek
