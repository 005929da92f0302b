#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "platform/base/OrderedMap.h"
#include "player/UserModel.h"
#include "player/records/LevelFeed.h"
#include "screen/View.h"

namespace velmora {

class FightRoleModel;
class Label;

/// The main character's panel: the figure with its stars and four pieces of equipment, and the pages of attributes
/// and levels, advance, skills and break-through. Another player's main character is shown read-only: nothing on it
/// changes anything, and owned counts are taken as none.
class AvatarPanelVL : public View {
public:
    /// The pages, by the numbers that the tabs carry.
    static constexpr int kAttributes = 0, kAdvance = 2, kSkills = 3, kBreakThrough = 6;

    void init();
    void installData(RoleList roles, EquipList equips, SkillList skills);
    /// `AvatarPanelController::kWithFigure` also dresses the figure again and fills the equipment slots.
    void RefreshRoleInfo(int t);
    void SwitchPage();
    void OnItemChange(UserChangeType uct);
    void OpenChangeRoleAtk();
    /// The strengthening screen, in place of this panel.
    void OnStrength();
    void OnRunes();

    // The role area, beside every page.
    void InitRole();
    void UpdateRunesRed();
    void InitTogglePage();
    /// The star row.
    void Toggle4();
    void Update4Equips();
    /// The pieces that could go into a body position, the best first.
    EquipList GetFilterEquips(int position) const;

    // The attributes page and its level-up block: AvatarPanelAttributes.cpp.
    void UpdateBaseAtt();
    void OtherAtt();
    void Toggle0();
    void BaseAttribute(int row, const std::string& value, const std::string& key, std::string_view damageType);
    void Toggle1();

    // The advance, skills and break-through pages: AvatarPanelGrowth.cpp.
    void Toggle2();
    std::string GetAdvancedStr(int index) const;
    void AdvanceChangeEff(int index);
    void FlyEff(const std::string& text, float delay);
    void Toggle3();
    void Toggle6();
    void Effect6();

    int pageIndex() const { return _page_index; }
    /// The fighter of the last computation of the attributes.
    const std::shared_ptr<FightRoleModel>& fighter() const { return frm; }

protected:
    void onUpdate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    /// One of the experience items of the level-up block.
    struct Tonic {
        int type = 0;
        int experience = 0;
        /// Held, counting down while it is fed; and held when the block was built.
        int count = 0, count2 = 0;
    };

    void bindTab(int tab, int page, std::string_view caption, std::string_view gate);
    void releaseFigures();
    void showSlot(int child, int position);
    void AddEquipTips(SceneObject& icon, int position, const std::shared_ptr<UserEquipVO>& piece);
    void ShowTips(SceneObject& icon, int position, const std::shared_ptr<UserEquipVO>& piece);
    void OnReturn();
    /// 0 for another player's character, whose counts are not the player's.
    int owned(int itemType) const;
    int levelCap(int breakThrough) const;

    // Level-up.
    void showBar();
    void feed(int index);
    void release(int index);
    void afterLevelUp(int code);
    void restorePreview();

    // Pages 2, 3 and 6.
    void showAdvanceSlot(int index, const JsonData& rune);
    void OnAdvance();
    void selectSkill(int index);
    void showBreakThroughMaterials();
    void showComparison();
    void OnBreakThrough();

    RoleList _roles;
    EquipList _equips;
    SkillList _skills;
    std::shared_ptr<UserRoleVO> _currentRole, _hero_vo;
    bool _isOtherRole = false;
    int _page_index = kAttributes;
    bool _toggle_page = false;
    std::vector<std::string> max_level_arr;
    OrderedMap<std::string, double> dict;
    std::shared_ptr<FightRoleModel> frm;
    float test_v = 0.6f;
    Ref<SceneObject> red_point_breakthrough;
    Ref<SceneObject> btn_runes_redpoint;
    Ref<Label> label_role_power;

    // The level-up block, rebuilt by `Toggle1`.
    std::vector<Tonic> tonics_;
    std::optional<LevelFeed> feed_;
    int eat_item_num = 0;
    int eat_item_index = 0;
    std::string exp_overflow;
    /// The record's level and experience before the preview.
    int start_level = 0, start_exp = 0;

    // The break-through page.
    JsonData jd_next;
    OrderedMap<int, int> need_dict;
};

}  // namespace velmora
