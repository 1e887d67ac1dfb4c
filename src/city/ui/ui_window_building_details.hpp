// The building details window ("Window - Building Details"): one built building of the city, the
// one on the active tile: its name, the status panel, and the content view of its kind (barracks,
// hospital, garrison, prison camp, college, rally point, watchtower, marketplace, castle or the
// basic statistics), loaded by name the first time it is needed and kept for reuse.
//
// Points of attention:
// - A content view is a screen built by its subsystem's builder; the window hosts it: it starts the
//   content's show when the window shows and its hide when the window hides, so at most one content
//   view is active, and a content view is never destroyed by the window.
// - A second show while the first load of the same kind is on its way builds nothing twice: the
//   load that ends builds the view, and shows it only if the window still shows that kind.
// - The setters that wait for a content view (college tab, rally tab, castle skins) run on the
//   controller's routine host, so they work before the window is enabled; each ends when the window
//   hides, or after ten seconds without its view, instead of waiting for ever.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "city/ports/city_screens.hpp"
#include "platform/loop/routine.hpp"
#include "platform/scene/engine_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Text;
class UIBuildingsStatusHelper;

class UIWindowBuildingDetails final : public BaseScreen, public BuildingDetailsRallyTabs {
  public:
    static constexpr const char* kScreenName = city_screens::BuildingDetails;

    enum class BuildingContentType : std::int32_t {
        None = -1,
        Basic = 0,
        Barracks = 1,
        Hospital = 2,
        Garrison = 3,
        PrisonCamp = 4,
        College = 5,
        RallyPoint = 6,
        Watchtower = 7,
        Marketplace = 8,
        Castle = 9,
    };

    Weak<Text> _buildingName;
    Weak<SceneObject> _buildingHolder;
    Weak<UIBuildingsStatusHelper> _buildingsStatusHelper;

    // The registered window of the screen manager, or none.
    static UIWindowBuildingDetails* Find();

    static BuildingContentType GetBuildingType(std::int32_t buildingId);
    static const char* ContentViewPrefabName(BuildingContentType type);
    static const char* ContentName(BuildingContentType type);
    const char* GetContentViewPrefabName() const { return ContentViewPrefabName(_contentType); }
    bool IsCastleActive() const { return _contentType == BuildingContentType::Castle; }
    BuildingContentType ContentType() const { return _contentType; }
    bool IsAvAHospital() const { return _isAvAHospital; }

    void SetCastleLeaders();
    void ViewCastleSkins();
    // The castle's tile becomes the active one, every screen goes, and the window opens on the
    // castle's skins. Without a castle on the tiles the active tile stays as it was.
    static void OpenOnCastleSkins();
    // The university's tile becomes the active one, every screen goes, and the window opens on
    // the university's research view of `category`; false (nothing shown) without a university.
    static bool OpenOnUniversity(std::int32_t category);
    // Shows the window on the highest hospital of the city in its battlefield mode; false (and
    // nothing shown) without a hospital or the window.
    static bool OpenOnAvAHospital();
    // Every screen goes and the window opens on the first built building whose content view is of
    // that kind, as a tap on its tile does; false (nothing shown) when the city has none.
    static bool OpenOnContent(BuildingContentType type);
    void SetAvAHospital() { _isAvAHospital = true; }
    void SetUniversity(std::int32_t viewType, bool isGuide);
    void SetRallyWindowActiveTab(std::int32_t rallyType) override;

    // The content view of the kind, once made.
    SceneObject* ContentView(BuildingContentType type) const;
    std::size_t ContentViewCount() const { return _buildingTypes.size(); }
    // The setters' routines still running.
    std::size_t RunningSetters() const;

    void OnShow() override;
    void OnHide() override;

    static SceneObject* Build(SceneObject& parent);

  private:
    Routine InstantiateOrEnable(BuildingContentType type);
    void ShowContent(SceneObject& view);
    void HideContent(SceneObject& view);
    void ApplyAvAHospital(SceneObject& view);
    template <typename T, typename F>
    void WhenContentExists(BuildingContentType type, double delay, F call);

    std::map<BuildingContentType, Weak<SceneObject>> _buildingTypes;
    std::set<BuildingContentType> loading_;
    bool _isAvAHospital = false;
    BuildingContentType _contentType = BuildingContentType::None;
    std::vector<RoutineHandle> setters_;
};

}  // namespace bluegray
