#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/Row.h"
#include "lineup/MainDamage.h"
#include "platform/base/OrderedMap.h"
#include "player/records/UserHeroVO.h"
#include "screen/View.h"

namespace velmora {

class FightRoleModel;
class Label;
class RoleMercenaryRender;
enum class Reward;
enum class UserChangeType;
struct config_hero;

/// The hero screen. In its list mode it shows the collection, filtered by element; in its hero mode one hero, with
/// its figure, its attributes, the experience items and the growth tabs (advance, skills, break-through). The pages are
/// components of their own on the objects "p0" to "p6" (RoleMercenaryPages.h); they reach the shown hero through this.
class RoleMercenaryView : public View {
public:
    /// The growth tabs.
    enum Page { kAdvance = 2, kSkills = 3, kBreakThrough = 6 };
    /// What `UPdateValue` is told by the screens that change a hero.
    static constexpr int kEquipmentChanged = 0, kStarAdded = 4, kEquipmentMoved = 10;

    /// `specifiedId` is a hero type to open on, or -1.
    void Init(int specifiedId, int pageIndex);
    /// After another screen changed the shown hero.
    void UPdateValue(int togValue);

    /// From the list, or with null for `RoleMercenaryModel::currSelected`.
    void SelectOneRender(RoleMercenaryRender* cell);

    // What the pages share.
    /// The roster's own record, which the level-up page edits while it previews; null for a hero not owned.
    const std::shared_ptr<UserHeroVO>& hero() const { return _hero_vo; }
    const config_hero& row() const;
    /// Takes a copy of the shown hero as "before", then fetches its record again.
    void UpdateHeroVo();
    /// The name, level, grade, element and power above the figure.
    void UpdateRoleInfo();
    /// The attribute panel, which also works out the fighter.
    void UpdateBaseAtt();
    void SwitchPage();
    void UpdateRunesRed();
    void UpdateStarBox();
    /// The result pop-up of an advance, a star or a level-up, comparing `hero()` with the copy taken before.
    void ShowDiffAtt(Reward kind);
    /// The copy of the hero taken by the last `UpdateHeroVo`.
    UserHeroVO& oldHero() { return *_oldAttHero; }
    /// The shown hero as a fighter, worked out by the attribute panel.
    const FightRoleModel& fighter() const { return *frm; }
    /// The highest level for so many break-throughs; 0 when the constant lacks that entry.
    int levelCap(int breakThroughs) const;
    int levelCapCount() const { return int(max_level_arr.size()); }
    /// Lets a line of text rise from the attribute panel.
    void FlyEff(const std::string& str, float delay);

    // The send-back panel.
    void OnRecover();
    void ShowLinkRecommond();

    /// The element filter, kept for the whole run.
    static inline RoleAttackType rat = RoleAttackType::None;

    /// The slot that the skills page opens on, and the beat of the break-through effect.
    int skill_up_id = 0;
    float test_v = 0.6f;

protected:
    void onEnable() override;
    void onDisable() override { isHidden_ = true; }
    void onUpdate() override;
    void onDestroy() override;

private:
    void wireButtons();
    void wireFilter();
    void UpdatePage(int index);
    void InitSelectOneRole();
    void OnCellChosen(RoleMercenaryRender& cell);
    std::vector<Row<config_hero>> listOrder();
    void wireTabs();
    void UpdateRoleModel();
    void OnClickReturn();
    void OnNext() { stepThroughHeroes(1); }
    void OnBefore() { stepThroughHeroes(-1); }
    void stepThroughHeroes(int direction);
    void OnRunes();
    void OnRunesClosed();
    void OnTujian();
    void OnDetails();
    void Lihui();
    void OnStar();
    void OnItemChange(UserChangeType uct);
    void rebuildAfterItems();
    bool isHeroMode() const;

    int _specifiedId = -1;
    int _page_index = kSkills;
    std::shared_ptr<UserHeroVO> _hero_vo;
    std::shared_ptr<UserHeroVO> _oldAttHero = std::make_shared<UserHeroVO>();
    /// The owned heroes in list order, after the filter: the ones that next and before step through.
    std::vector<std::shared_ptr<UserHeroVO>> hadHeros;
    std::shared_ptr<FightRoleModel> frm;
    MainDamage type_damage;
    std::vector<std::string> max_level_arr;
    std::string had_lihui;
    bool first_flag = false;
    int dwagsID = 0;
    float dragValue = 0;
    bool _toggle_page = false;
    bool isHidden_ = false;
    /// Found once, for the power that every frame shows.
    Ref<Label> label_role_power;
};

}  // namespace velmora
