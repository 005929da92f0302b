#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "lineup/MainDamage.h"
#include "platform/base/OrderedMap.h"
#include "screen/View.h"

// The pages of the hero screen. Each is a component on its page's object, and works on the hero that the screen shows.
namespace velmora {

class FightRoleModel;
class ItemRender;
class RoleMercenaryView;
class UserHeroVO;
struct config_hero;
struct config_hero_relationship;
struct config_level;
struct config_skill;

/// A record of a hero that the player does not have, as it would start.
std::shared_ptr<UserHeroVO> untrained(const config_hero& row);

/// A page of the hero screen.
class HeroPage : public View {
protected:
    RoleMercenaryView& screen() const;
};

/// "p0": the five values by which a fighter is judged, with the share of its runes, and every other attribute.
class HeroAttributePanel : public HeroPage {
public:
    /// Works the fighter out, shows it and gives it back; `damage` is its element and attack.
    std::shared_ptr<FightRoleModel> UpdateBaseAtt(const UserHeroVO& hero, MainDamage& damage);

    /// A fighter's value by the name of the attribute that raises it; 0 for one it does not have.
    static double valueOf(const FightRoleModel& fighter, std::string_view attKey);

private:
    void BaseAttribute(int row, const std::string& value, const std::string& key, std::string_view damageType);
    void OtherAtt();

    /// The other attributes that are not zero: "1_" before a whole number, "2_" before a share.
    OrderedMap<std::string, double> dict;
};

/// "p1": the experience items. A tap feeds one, holding feeds more and more, and letting go sends what was eaten.
class HeroLevelUpPage : public HeroPage {
public:
    void Toggle1();

    /// How many of an item one step eats, once so many have been eaten since the page was built.
    static int itemsPerStep(int eaten, int held);

private:
    struct Item {
        int type = 0;
        int experience = 0;
        /// Held now, and when the page was built.
        int count = 0, count2 = 0;
    };

    void showProgress();
    void showBar();
    ItemRender& iconOf(int index) const;
    void eat(int index);
    void release(int index);
    void tutorialFeed(int index);
    /// Puts back what the page showed before the refused request, and builds it again.
    void undoPreview();
    void afterLevelUp();

    std::vector<Item> items_;
    Row<config_level> config_lv, config_lv_next;
    int now_exp = 0, curr_need = 1, max_lv = 0;
    int eat_item_num = 0, eat_item_index = 0;
    int start_level = 1, start_exp = 0;
    std::string exp_overflow;
};

/// "p2": the five items of the next evolve grade, put in one by one, and then the advance.
class HeroAdvancePage : public HeroPage {
public:
    void Toggle2();
    /// The attributes that a slot of the next grade adds, a line each.
    std::string GetAdvancedStr(int index_adv) const;

private:
    void AdvanceChangeEff(int index_adv);
    void OnAdvance();
    JsonData slotsOfNextGrade() const;
};

/// "p3": four skill slots, the chosen skill's words and its levels, and the book picker.
class HeroSkillsPage : public HeroPage {
public:
    void Toggle3();

    struct Words {
        /// With what each level adds: those reached in white, the others in gold.
        std::string full;
        /// Without the levels.
        std::string plain;
        bool hasLevels = false;
    };
    /// Empty when the skill's words are not JSON.
    static std::optional<Words> describe(const config_skill& skill, int level);

private:
    void showSkill(int slot, const config_skill& skill, int level);
    void OnSkillUp();
};

/// "p6": what the next break-through needs and gives.
class HeroBreakThroughPage : public HeroPage {
public:
    void Toggle6();

private:
    void previewValues(const UserHeroVO& hero);
    void OnBreakThrough();
    void Effect6();

    JsonData jd_next;
    /// Item type to how many are missing.
    OrderedMap<int, int> need_dict;
};

/// "recover_root": sends a hero back to level 1, for what it cost to raise.
class HeroSendBackPanel : public View {
public:
    /// What sending back costs for a hero so grown: in diamonds it is 30 times that.
    static int cost(int level, int breakThrough, int evolveLv);

    void ShowRecover(const JsonData& jd);

private:
    RoleMercenaryView& screen() const;
    void addRow(const std::string& name, const std::string& count);
    void OnConfirm();
};

/// "link_root": the bonds that the shown hero belongs to.
class HeroBondPanel : public View {
public:
    void ShowLinkRecommond(int heroType);

private:
    void LinkRenderList(const config_hero_relationship* chr);
};

}  // namespace velmora
