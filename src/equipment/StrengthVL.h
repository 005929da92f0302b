#pragma once

#include <map>
#include <memory>

#include "player/records/UserEquipVO.h"
#include "screen/View.h"
#include "screen/list/UIListRender.h"

namespace velmora {

struct config_equip;

/// The strengthening screen: a tab for each role with the pieces it wears, and one for the pieces nobody wears.
class StrengthVL : public View {
public:
    static constexpr int kUnwornTab = 4, kEmptyTab = 5;

    void Init();
    void UpdateRoles();
    void OnRoleSelect(int index);
    /// Rebuilds the tabs and the list after any change of what can be strengthened.
    void RefreshIcon();
    static bool isFilterEquip(int equipType);
    void destroy();

    /// The list shows a role's pieces, which cannot be sold.
    static inline bool currentSelectRole = false;
    /// By kind of piece, whether it is listed; a kind without an entry is.
    static inline std::map<int, bool> filter;

protected:
    void onDestroy() override { destroy(); }

private:
    int _index = 0;
};

/// A row of the strengthening screen: the piece, its attributes, what its next advance needs, and what to do with it.
class StrengthItemRender : public ListCell<std::shared_ptr<UserEquipVO>> {
public:
    /// What the tooltip button tells; empty when it is hidden.
    std::string tips;

    void init() override;
    void BtnTipsVisible();
    void OnTipsClick();
    void InitNeedMaterial(const std::string& typeID);
    /// Reports what breaking down the piece gave.
    static void sellCallBack(const JsonData& data);
    /// What breaking down a piece of that kind gives, in a row under `parent`.
    static void ShowDrop(const config_equip& dg, SceneObject& parent);

protected:
    void installData(const std::shared_ptr<UserEquipVO>& piece, bool onlyRefreshData) override;
    /// A recycled cell comes back with its material icons where the grid had left them.
    void onEnable() override;

private:
    void AddSelectEquip(SceneObject& icon);
    void sell();

    const UserEquipVO* _shown = nullptr;
};

}  // namespace velmora
