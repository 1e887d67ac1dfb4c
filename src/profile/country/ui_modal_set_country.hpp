// "Modal - Set Country": the country table's rows that have a flag, in table order, in a recycling
// list; the current choice marked; a tap sends the row's code for the player's flag or, in the
// alliance mode, for the alliance's, and closes the list while the request goes on.
//
// Points of attention:
// - Without a loaded flags atlas every row is listed (the flag pictures then come with the atlas).
// - Closing the list returns it to the player mode: the alliance's opener sets the mode each time.
// - On a 200 the player's code is set on the player record and both announce the new code
//   (GameManager::UpdateUserCountry, UpdateAllianceCountry); another code changes nothing.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/country/country_data.hpp"
#include "ui/screens/base_screen.hpp"
#include "ui/widgets/recycling_list.hpp"

namespace bluegray {

struct Alliance;
class Button;
class Image;
class Text;

class UIPlayerCountryFlagListing : public RecyclingCellView {
  public:
    Weak<Image> _flag;
    Weak<Image> _selected;
    Weak<Button> _button;
    Weak<Text> _name;
    std::optional<CountryInfo> _countryInfo;
    bool _isAllianceFlagSelector = false;

    void Set(const CountryInfo& countryInfo, bool isAllianceFlagSelector, const Alliance* currentAlliance);
    void OnChangeCountry();

    static RecyclingCellView* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
};

class UIModalSetCountry : public BaseScreen, public IRecyclingListSource {
  public:
    static constexpr const char* kScreenName = "Modal - Set Country";
    static constexpr float kRowHeight = 150;

    Weak<RecyclingList> _scroller;
    Weak<Button> _closeButton;
    std::vector<CountryInfo> _data;
    bool IsAllianceFlagSelector = false;
    std::shared_ptr<Alliance> CurrentAlliance;

    void SetData();
    std::int32_t GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, std::int32_t dataIndex) override;
    RecyclingCellView* GetCellView(RecyclingList& list, std::int32_t dataIndex) override;

    // The player's flag choice, as the profile tab opens it.
    static void OpenForPlayer();
    // The alliance's, only for its leader (a member of rank 5 of that alliance); false otherwise.
    static bool OpenForAlliance(const std::shared_ptr<Alliance>& alliance);
    // GameManager::SetCountryCode: sends the code, and on a 200 sets and announces it.
    static void SetCountryCode(const std::string& code, bool isAlliance);
    // The table's rows in table order that the flags atlas holds (all without an atlas).
    static std::vector<CountryInfo> FlaggedCountries();

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bluegray
