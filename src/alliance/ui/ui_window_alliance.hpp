// "Window - Alliance": one screen hosting the alliance's pages. A member opens on the alliance menu,
// a player outside an alliance on the page that chooses or founds one; the menu's entries switch the
// window to the warehouse, the gifts, the help requests, the management with its recruitment pages,
// the other alliances and the alliance buildings. Each page is created in its slot the first time it
// is asked for and reused afterwards. Main thread only.
//
// Points of attention:
// - A page lies over the menu and the pages shown before it: those are set aside while it is shown
//   and come back, the last first, once it has closed itself.
// - The member-list views (Reinforce, Members, MembersStats) share one slot: the member list,
//   shown as its own screen with the asked view; the applicants and invitations share the
//   recruitment page's slot.
// - Without an alliance the slot is always the choosing page, whatever was asked.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "alliance/ports/alliance_windows.hpp"
#include "model/state/alliance_records.hpp"
#include "platform/scene/scene_object.hpp"
#include "ui/screens/base_screen.hpp"

namespace bluegray {

class Button;
class Text;
class UIWindowAllianceMenu;

class UIWindowAlliance : public BaseScreen, public UIWindowAllianceSetup {
  public:
    static constexpr const char* kScreenName = alliance_screens::Alliance;
    // Builds a page under the holder (inactive), returning its root.
    using PageTemplate = std::function<SceneObject*(SceneObject& holder)>;

    Weak<Text> _windowName;
    Weak<SceneObject> _windowHolder;
    Weak<Button> _closeButton;
    std::map<AllianceWindowType, PageTemplate> _templates;
    std::map<AllianceWindowType, Weak<SceneObject>> _windowTypes;
    AllianceWindowType _windowType = AllianceWindowType::Menu;
    // The alliance last shown by a menu; the recruitment settings change its status.
    static inline std::shared_ptr<Alliance> SelectedAlliance;

    void SetWindowContentType(AllianceWindowType windowType) override;
    void DisableActiveWindows();
    void DisableActiveWindows(AllianceWindowType leaveActive);
    void DisableWindow(AllianceWindowType windowType);
    // The template and the title term of the requested page.
    const PageTemplate* GetWindowPrefab() const;
    std::string GetWindowTitle() const;
    // The slot a page is kept in, for a member or not.
    static AllianceWindowType SlotOf(AllianceWindowType windowType, bool inAlliance);

    // The page in a slot, once created; nullptr before.
    SceneObject* PageObject(AllianceWindowType slot) const;
    template <typename T>
    T* Page(AllianceWindowType slot) const {
        SceneObject* object = PageObject(slot);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    UIWindowAllianceMenu* Menu() const;

    static SceneObject* Build(SceneObject& parent);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    SceneObject* CreatePage(AllianceWindowType slot);
    void PreparePage(AllianceWindowType slot, SceneObject& page);
    bool PageOverMenu() const;
    // The pages a later page lies over, the last one on top.
    std::vector<AllianceWindowType> setAside_;
};

}  // namespace bluegray
