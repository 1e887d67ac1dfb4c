// The older kit's town quest row and its badge of available quests on the test clock: the row's
// texts and skip button, and the badge's count, pulse on a rise only, and fade at 0.
#include "quests/ui/older_quest_rows.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/game_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/widgetkit/widget.hpp"
#include "platform/widgets/rect_transform.hpp"
#include "quests/quest_fixture.hpp"
#include "support/scene_fixture.hpp"

namespace bluegray {
namespace {

// The category is fixed to Build here, whatever the JSON says, so a test that needs another
// category cannot use this helper.
std::shared_ptr<CityQuest> OlderRowQuest(const std::string& json) {
    return std::make_shared<CityQuest>(boost::json::parse(json), CityQuest::Category::Build);
}

class OlderQuestRowsTest : public testing::SceneTest {
  protected:
    OlderQuestRowsTest() { BuildScene<>(); }
    testing::QuestTerms terms{{{"Quest", "Quest"}, {"BuildQuestShortDescription", "Build a {BUILDING}"}}};
    // The fake has to be declared before the port that refers to it: members are destroyed in
    // reverse order, so the port is released while the fake still exists.
    testing::FakeNames names;
    testing::ScopedPort<BuildingsPort> buildingCalls{names};
};

TEST_F(OlderQuestRowsTest, TheRowShowsTheQuestOrSaysItIsNotLocalised) {
    // The first quest finds a name for building "5" and fills {BUILDING}. The second asks for "99"
    // and falls back to a text with the quest's own id, 12. It also leaves out isSkippable, which
    // counts as not skippable.
    const struct {
        const char* json;
        std::string text;
        bool skip;
    } cases[] = {
        {R"({"id":3,"category":"build","requirement":{"type":"build","what":"5","level":1},"isSkippable":true})",
         "Build a House", true},
        {R"({"id":12,"category":"build","requirement":{"type":"build","what":"99","level":1}})",
         "Quest 12 not localised", false},
    };
    // One row serves both cases, so the second SetQuest also has to replace the old texts and hide
    // the skip button that the first one showed.
    QuestDisplay* row = QuestDisplay::Build(*SceneObject::Create("Rows"), "Row");
    for (const auto& c : cases) {
        row->SetQuest(OlderRowQuest(c.json));
        EXPECT_EQ(row->title.Get()->text, c.text) << c.json;
        EXPECT_EQ(row->shortDescription.Get()->text, std::string(QuestDisplay::kDescriptionMark) + c.text)
            << c.json;
        EXPECT_EQ(row->dissmisButton.Get()->ActiveSelf(), c.skip) << c.json;
    }
    // Without a title or a skip button the description is still filled.
    DestroyImmediate(row->title.Get());
    // The objects are destroyed at once and not at the end of the frame, so the next SetQuest
    // already meets a row without them.
    DestroyImmediate(row->dissmisButton.Get());
    row->SetQuest(OlderRowQuest(cases[0].json));
    EXPECT_EQ(row->shortDescription.Get()->text,
              std::string(QuestDisplay::kDescriptionMark) + "Build a House");
    // A tap makes it the active quest, unless it is a header.
    row->OnClick();
    EXPECT_EQ(QuestDisplay::activeQuest, row->GetQuest());
    row->rowType = QuestDisplay::TypeRow::HeaderRow;
    // The header row gets a different quest than the one made active above. Otherwise the
    // comparison could not tell an ignored tap from one that was accepted.
    row->SetQuest(OlderRowQuest(cases[1].json));
    row->OnClick();
    EXPECT_NE(QuestDisplay::activeQuest, row->GetQuest());
    // The active quest is static, so it is cleared here to keep it from reaching the next test.
    QuestDisplay::activeQuest.reset();
}

TEST_F(OlderQuestRowsTest, TheTypingEffectWaitsThenTypesWithACursorAfterEverySecondCharacter) {
    QuestDisplay* row = QuestDisplay::Build(*SceneObject::Create("Rows"), "Row");
    WidgetLabel* label = row->shortDescription.Get();
    label->text = "> ";
    row->typeMessage = "Fort";
    row->StartRoutine(row->TypeText());
    // Nineteen steps end just short of the two-second wait, so any text typed by then would be too
    // early.
    Steps(19);
    EXPECT_EQ(label->text, "> ") << "nothing before 2 seconds";
    // Only changes are recorded, so the check covers the order of the texts and not the number of
    // frames between them. The cursor comes after the second and fourth characters and goes again
    // when the third is typed: "Fo_", then "For". "Fort" has four characters, so its last text
    // keeps the cursor.
    std::vector<std::string> seen{label->text};
    for (int frame = 0; frame < 40; ++frame) {
        Steps(1);
        if (label->text != seen.back()) seen.push_back(label->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"> ", "> F", "> Fo_", "> For", "> Fort_"}));
}

TEST_F(OlderQuestRowsTest, TheBadgePulsesWhenTheCountRisesAndFadesAtZero) {
    UICompletedQuestsNotify* badge = UICompletedQuestsNotify::Build(*SceneObject::Create("View"));
    SceneObject* holder = badge->uncollectedQuestsHolder.Get();
    auto* rect = holder->GetComponent<RectTransform>();
    // The alpha is read anew at each call, because the fade changes it over several frames.
    const auto alpha = [holder] { return holder->GetComponent<Widget>()->alpha; };
    // The badge learns the count through this static event and not by a direct call. One step is
    // enough to see the pulse begin, and 25 more are enough for it to end.
    GameManager::UpdateAvailableQuests.Invoke(2);
    Steps(1);
    EXPECT_GT(rect->localScale.x, 1.0f) << "0 to 2 pulses";
    Steps(25);
    EXPECT_FLOAT_EQ(rect->localScale.x, 1.0f) << "set back once the pulse ends";
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(badge->uncollectedQuestsLabel.Get()->text, "2");

    // Each case starts from the count the one before left, so their order matters: 2 to 3 rises
    // and pulses, 3 to 2 falls and does not, and 2 to 0 fades out.
    const struct {
        int count;
        bool pulse;
        float alphaAfter;
    } cases[] = {{3, true, 1}, {2, false, 1}, {0, false, 0}};
    for (const auto& c : cases) {
        GameManager::UpdateAvailableQuests.Invoke(c.count);
        Steps(1);
        EXPECT_EQ(rect->localScale.x > 1.0f, c.pulse) << c.count;
        Steps(25);
        EXPECT_FLOAT_EQ(alpha(), c.alphaAfter) << c.count;
        // The stored count follows falls as well as rises, so the next change is compared with the
        // latest count and not with the highest.
        EXPECT_EQ(badge->lastUncollectedQuestsNumber, c.count);
    }
    // Hidden, it hears nothing.
    badge->Object().SetActive(false);
    // Going from 0 to 5 would be a rise, so the stored 0 shows that a hidden badge does not take
    // the event.
    GameManager::UpdateAvailableQuests.Invoke(5);
    EXPECT_EQ(badge->lastUncollectedQuestsNumber, 0);
}

}  // namespace
}  // namespace bluegray
