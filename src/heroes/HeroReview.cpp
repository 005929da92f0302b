/*
 * Builds a side-by-side list of heroes from a comma-separated text of hero types. `open` replaces
 * the list shown before and passes the text to `Init`, which finds or makes a record for each
 * type, fills one child of the grid with its card and hands both to `Toggle3` for the name and
 * skills. Entries and skill lines are children that the template already has, so heroes or skills
 * beyond their number are not shown.
 */
#include "heroes/HeroReview.h"

#include "battle/core/model/FightRoleModel.h"
#include "battle/core/model/FightSkillModel.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/text/Lan.h"
#include "lineup/ParterRender.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "player/RoleMercenaryModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

/// The places in a hero's skill list that the review leaves out: its plain attack and the skills of later grades.
bool isLeftOut(std::size_t place) {
    // Places count from 0: of six skills, those at 1, 2 and 5 stay.
    return place == 0 || place == 3 || place == 4;
}

std::shared_ptr<UserHeroVO> heroOfType(int heroType) {
    if (auto owned = RoleMercenaryModel::instance().hero(heroType)) return owned;
    auto fresh = std::make_shared<UserHeroVO>();
    fresh->heroType = heroType;
    fresh->star = tables().heroDic.at(heroType)->initialStar;
    return fresh;
}

}  // namespace

VELMORA_COMPONENT(HeroReview);

HeroReview& HeroReview::open(const std::string& heroIds) {
    // `_this` still refers to the earlier list here, so closing has to come before it is
    // overwritten below.
    closeScreen(_this);
    HeroReview& list = openScreen<HeroReview>(kTemplate);
    _this = list;
    list.Init(heroIds);
    return list;
}

void HeroReview::Init(const std::string& heroIds) {
    onClick("btn_close", [this] { close(); });
    label("label_title").setText(lan("UI_hero_desc_1"));

    SceneObject& entries = object("Grid_all");
    // Empty pieces are dropped, so "1002,,3013," gives two entries and no gap between them.
    const std::vector<std::string> types = text::withoutEmpty(text::split(heroIds, ','));
    int entry = 0;
    // `entry` outlives this loop, because the next one goes on from it to hide the rest. With
    // three types and five children, 0 to 2 are filled and 3 and 4 are switched off.
    for (; entry < std::ssize(types) && entry < entries.childCount(); ++entry) {
        SceneObject& render = entries.childAt(entry);
        render.setActive(true);
        const auto hero = heroOfType(parseInt(types[std::size_t(entry)]));
        auto& card = findNamed(render, "other").getOrAdd<ParterRender>();
        card.installSelectedData(hero, {});
        // The card only shows.
        Button& face = card.button("image");
        // Has to follow `installSelectedData`, so that any handler set by that call is cleared
        // too.
        face.onClick.clear();
        face.onPress.clear();
        face.onRelease.clear();
        face.setEnabled(false);
        Toggle3(*hero, render);
    }
    for (; entry < entries.childCount(); ++entry)
        entries.childAt(entry).setActive(false);
}

void HeroReview::Toggle3(const UserHeroVO& _hero_vo, SceneObject& render) {
    const config_hero& row = _hero_vo.requiredConfig();
    findNamed(render, "label_hero").require<Label>().setText(row.name());

    const std::vector<UserHeroSkillVo> learned = _hero_vo.GetSkills();
    std::vector<UserHeroSkillVo> listed;
    const std::vector<std::string> ids = text::withoutEmpty(text::split(row.skills, ','));
    for (std::size_t place = 0; place < ids.size(); ++place) {
        if (isLeftOut(place)) continue;
        // Level 0 stands unless the loop below finds the same skill id among the learned ones.
        UserHeroSkillVo skill{tables().skillDic.at(parseInt(ids[place])), 0};
        for (const UserHeroSkillVo& own : learned)
            if (own.skillc->id == skill.skillc->id) skill.level = own.level;
        listed.push_back(skill);
    }

    // One fighter serves all the lines. It is built from a copy of the record, since `initHero`
    // takes a shared pointer and this method has only a const reference.
    const auto fighter = std::make_shared<FightRoleModel>();
    fighter->initHero(std::make_shared<UserHeroVO>(_hero_vo));
    SceneObject& lines = findNamed(render, "Grid");
    for (int n = 0; n < std::ssize(listed) && n < lines.childCount(); ++n) {
        const UserHeroSkillVo& skill = listed[std::size_t(n)];
        SceneObject& line = lines.childAt(n);
        line.setActive(true);
        Picture& icon = findNamed(line, "skill_icon").require<Picture>();
        icon.setImage(ResUtil::getIconTexture(skill.skillc->icon));
        icon.useNaturalSize();
        // The level in the skill's row is the cap. With a cap of 10, level 9 shows its number and
        // level 10 shows the limit text.
        const std::string level =
            skill.level >= skill.skillc->level ? lan("UI_limit_max") : lan("UI_role_level", skill.level);
        findNamed(line, "label_name")
            .require<Label>()
            .setText(fmt::format("[b]{0}  [00ff00]{1}[-]", skill.skillc->name(), level));
        FightSkillModel model;
        model.frm = *fighter;
        model.initHeroSkill(skill);
        findNamed(line, "label_money").require<Label>().setText(model.getStr());
    }
}

void HeroReview::describe(Members<HeroReview>& members) {
    members.inherit<Component>();
}

}  // namespace velmora
