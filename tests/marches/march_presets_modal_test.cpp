// The march presets panel's locked slot: it asks first, and OK leads to the college's combat
// research, or, in a city without a college, ends in a toast saying so.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "city/ports/city_research_port.hpp"
#include "city/ports/city_university_port.hpp"
#include "marches/marches_module.hpp"
#include "marches/presets/ui_modal_march_presets.hpp"
#include "model/state/game.hpp"
#include "model/state/neighbour_records.hpp"
#include "model/state/texts.hpp"
#include "support/scene_fixture.hpp"
#include "support/scoped_port.hpp"
#include "ui/widgets/ui_window_general_popup.hpp"

namespace bluegray {
namespace {

// The march-preset research gives one slot a level.
class PresetsModalResearch final : public CityResearchPort {
  public:
    // Type 41 at level 3 gives 3 and every other type gives 0, so the level set in the fixture is
    // what leaves slots 1 to 3 open.
    float GetTotalBenefits(std::int32_t type, std::int32_t level) const override {
        return type == 41 ? static_cast<float>(level) : 0;
    }
};

// The university's research view, opened when the city has a college.
class PresetsModalUniversity final : public CityUniversityPort {
  public:
    // The category is recorded before the answer, so a refused request shows up in asked just like
    // a granted one.
    bool OpenUniversityResearch(std::int32_t category) override {
        asked.push_back(category);
        return hasCollege;
    }
    bool hasCollege = false;
    std::vector<std::int32_t> asked;
};

class MarchPresetsModalTest : public testing::SceneTest {
  protected:
    MarchPresetsModalTest() {
        BuildScene<MarchesModule>();
        Steps(1);
        // The lookup echoes each key, which lets the test expect keys such as NoCollegeTitle
        // instead of translated text.
        texts::SetTermLookup([](std::string_view key, bool) { return std::string(key); });
        auto research = std::make_shared<Research>();
        research->level = 3;
        Game::Instance().m_Researches[41] = research;
    }
    ~MarchPresetsModalTest() override {
        // Game and the term lookup outlive the fixture, so both are put back here or later tests
        // would see them.
        Game::Instance().m_Researches[41] = nullptr;
        texts::SetTermLookup({});
    }

    // The doubles stand before the scoped ports that refer to them: members are destroyed in
    // reverse, so the ports go first.
    PresetsModalResearch research_;
    PresetsModalUniversity university_;
    testing::ScopedPort<CityResearchPort> researchPort_{research_};
    testing::ScopedPort<CityUniversityPort> universityPort_{university_};
};

TEST_F(MarchPresetsModalTest, ALockedSlotLeadsToTheCollegeOrSaysThereIsNone) {
    struct Case {
        bool hasCollege;
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases = {
        {true, {}},
        {false, {"NoCollegeTitle | NoCollegeDescription"}},
    };
    // Both cases share one scene and one double, hence the cleared list at the top and the hidden
    // screens at the bottom of each round.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hasCollege ? "a college" : "no college");
        university_.hasCollege = c.hasCollege;
        university_.asked.clear();
        Screens()->Show(UIModalMarchPresets::kScreenName);
        auto* panel = Current<UIModalMarchPresets>();
        ASSERT_NE(panel, nullptr) << CurrentScreen();
        // Slot 4 is the first beyond the research's three.
        UIMarchPresetItem* locked = panel->_presetsButtons[3].Get();
        ASSERT_FALSE(locked->_isAvailable);
        locked->_button.Get()->Press();
        Steps(2);
        auto* question = dynamic_cast<UIWindowGeneralPopup*>(Screens()->Current.Get());
        ASSERT_NE(question, nullptr) << CurrentScreen();
        // Tapping the slot may only raise the question; the university is asked after OK.
        EXPECT_TRUE(university_.asked.empty());
        // Toasts are compared from this count on, so those of an earlier round don't matter.
        const std::size_t before = Toasts().size();
        question->okButton->Press();
        Steps(2);
        // Category 3 is asked for exactly once in both cases, since the lack of a college is
        // learnt from the port's answer.
        EXPECT_EQ(university_.asked, std::vector<std::int32_t>{3});
        const std::vector<std::string> all = Toasts();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                  c.toasts);
        Screens()->HideAll();
        Steps(3);
    }
}

}  // namespace
}  // namespace bluegray
