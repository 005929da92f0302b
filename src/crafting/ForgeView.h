#pragma once

#include <array>
#include <memory>

#include "foundation/config/rows/ItemRows.h"
#include "player/records/UserRoleVO.h"
#include "screen/list/UIListRender.h"

namespace velmora {

class ChangePage;
class ForgeRender;

/// The forge: the recipes of one body slot per page, the chosen recipe's piece on the character, its material and
/// the day's forges, and the suffix roll.
class ForgeView : public View {
public:
    /// The body slot of each page: weapon, helmet, top, trousers.
    static constexpr std::array<int, 4> groupIndex{7, 4, 5, 6};

    void Init(int specifiedId);
    /// The recipes of a page, in the order shown.
    std::vector<Row<config_forge>> recipesOf(int index) const;
    void UpdateList(int index);
    void SelectOne(ForgeRender* cell);
    void ForgeCount();

    int forgeTimePreDay = 0;
    int bagCount = 0;
    int needCount = 0;
    /// The figure of the preview: the character's looks and pieces, with the chosen piece put on.
    std::shared_ptr<UserRoleVO> avator_vo = std::make_shared<UserRoleVO>();

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void chooseCell(ForgeRender& cell);
    void SuitFlag(int piece);
    void ForgeAtt(bool active);
    void ShowForgeAtt();
    void UpdateAvator(const UserRoleVO& role, bool realRole);
    /// The characters are paged through, without turning round at either end.
    void SwitchRole();
    void OnChange(ChangePage& pager);
    void forge();
    void generate();
    void rollSuffix();
    void leave();
    void RedPoint();

    int _specifiedId = 0;
    bool return_show_before = false;
    double _interval = 0;
};

/// A recipe of the forge's list, with its material progress.
class ForgeRender : public ListCell<Row<config_forge>> {
public:
    void init() override;
    /// Redraws the marks and the progress.
    void SelectOne();

protected:
    void installData(const Row<config_forge>& forge, bool onlyRefreshData) override;
};

}  // namespace velmora
