// The skills page of the hero screen.

#include <fmt/format.h>

#include <optional>

#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleMercenaryPages.h"
#include "heroes/RoleMercenaryView.h"
#include "lineup/pickers/SelectOne.h"
#include "platform/base/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ScrollView.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

// The page draws exactly this many slots, and slotsOf pads its list to at least this length.
constexpr int kSlots = 4;
// The value of config_skill's type that marks a leader's skill. That it equals kSlots has no
// bearing on either.
constexpr int kLeaderSkillType = 4;
/// The third ordinary skill waits for the first break-through.
constexpr int kLockedSlot = 2;
// Heroes of this rank are turned away by OnSkillUp with a message.
constexpr int kRankWithoutBooks = 1;

using Slot = std::optional<UserHeroSkillVo>;

/// What stands in for words that a skill's row lacks.
JsonData placeholderWords() {
    // Carries both keys that describe looks for, so the text goes through the same steps as a
    // row's own words.
    return JsonMapper::ToObject(R"({"skill_desc": "暂时写死在代码的一句测试的话,这个技能的配置出错啦!!!!",
        "skill_level": [{"level": 2, "desc": "伤害提升10%"}, {"level": 3, "desc": "cd减少1回合"},
                        {"level": 4, "desc": "伤害提升10%"}, {"level": 5, "desc": "伤害提升10%"},
                        {"level": 6, "desc": "耗蓝减少1"}, {"level": 7, "desc": "效果命中增加10%"},
                        {"level": 8, "desc": "伤害提升10%"}, {"level": 9, "desc": "伤害提升10%"}]})");
}

/// The hero's skills in the four slots, the leader's skill last.
std::vector<Slot> slotsOf(const UserHeroVO& hero) {
    // Listed as after a break-through, so that the third skill shows, locked, before it.
    const std::shared_ptr<UserHeroVO> listed = hero.copy();
    // Raised on the copy only. The hero keeps its real value, by which Toggle3 decides whether the
    // third skill is locked.
    listed->breakThrough = std::max(1, hero.breakThrough);
    std::vector<Slot> slots;
    for (const UserHeroSkillVo& skill : listed->GetSkills())
        slots.emplace_back(skill);
    // Asked before the padding starts, while the last entry is still a skill. Gaps then go in
    // front of a leader's skill, which stays last: two ordinary skills and a leader's become
    // skill, skill, gap, leader. Without a leader's skill the gaps go at the end.
    const bool endsWithLeader = !slots.empty() && slots.back()->skillc->type == kLeaderSkillType;
    while (std::ssize(slots) < kSlots)
        slots.insert(endsWithLeader ? slots.end() - 1 : slots.end(), std::nullopt);
    return slots;
}

std::string slotName(int slot) {
    return fmt::format("Grid/skill{}", slot);
}

}  // namespace

// Builds two texts for a skill: plain, with the description and the cooldown, and full, which adds
// the level steps. Words that do not parse give nullopt; words that parse but have no skill_desc
// are replaced by the placeholder.
std::optional<HeroSkillsPage::Words> HeroSkillsPage::describe(const config_skill& skill, int level) {
    JsonData words;
    try {
        words = JsonMapper::ToObject(skill.str());
    } catch (const Error& error) {
        log::warning("The words of skill {} are not JSON: {}", skill.id, error.what());
        return std::nullopt;
    }
    if (!words.Contains("skill_desc")) words = placeholderWords();

    Words shown;
    shown.full = words["skill_desc"].toText();
    // The text counts one turn more than the row: a cd of 2 reads as 3. A cd of 0 adds nothing.
    if (skill.cd > 0) shown.full += lan("UI_trun_cooldown", skill.cd + 1);
    // Copied at this point so that it has the cooldown but not the level steps added below.
    shown.plain = shown.full;
    shown.hasLevels = words.Contains("skill_level");
    if (!shown.hasLevels) return shown;

    // Steps are sorted by the skill's level. At level 4, the steps for levels 2 to 4 go to
    // reached, in white, and those from 5 on to pending, in the second colour.
    std::string reached, pending;
    for (const JsonData& step : words["skill_level"].elements()) {
        const std::string line =
            fmt::format("{} : {}\n", lan("UI_role_level", step["level"].toInt()), step["desc"].toText());
        (step["level"].toInt() <= level ? reached : pending) += line;
    }
    // Only pending is trimmed, as it ends the text. The line break at the end of reached is what
    // parts the two.
    while (pending.ends_with('\n'))
        pending.pop_back();
    shown.full += fmt::format("\n\n[ffffff]{0}[-][c8a967]{1}[-]", reached, pending);
    return shown;
}

// Draws the four slots from the current hero. It runs again after a skill-up, since the tap
// handlers hold the levels they were built with.
void HeroSkillsPage::Toggle3() {
    const std::shared_ptr<UserHeroVO> hero = screen().hero() ? screen().hero() : untrained(screen().row());
    const std::vector<Slot> slots = slotsOf(*hero);
    for (int i = 0; i < kSlots; ++i) {
        const std::string name = slotName(i);
        const Slot& slot = slots[std::size_t(i)];
        show(name, slot.has_value());
        if (!slot) continue;
        // A leader's skill is never locked, even if it falls in the third slot.
        const bool isLocked = i == kLockedSlot && hero->breakThrough < 1 && slot->skillc->type != kLeaderSkillType;
        label(name + "/label_name").setText(lan("UI_role_level", slot->level));
        show(name + "/label_name", !isLocked);
        show(name + "/black", isLocked);
        Picture& icon = picture(name + "/skill_icon");
        icon.setImage(ResUtil::getIconTexture(slot->skillc->icon));
        icon.useNaturalSize();
        // One handler serves the tap and the first showing. A locked skill is still described,
        // after a message on how to unlock it.
        const Callback describeIt = bind(this, [this, i, skill = slot->skillc, level = slot->level, isLocked] {
            if (isLocked) MessageText::AddMessageText(lan("UI_break_through_unlock", 1));
            showSkill(i, *skill, level);
        });
        button(name + "/skill_icon").onClick = describeIt;
        // Opens the slot that the screen remembers; if that slot is empty, no skill is described.
        if (i == screen().skill_up_id) describeIt();
    }
    caption("btn_skill_up").setText(lan("UI_skill_up"));
    onClick("btn_skill_up", &HeroSkillsPage::OnSkillUp);
}

void HeroSkillsPage::showSkill(int slot, const config_skill& skill, int level) {
    object("sprite_selected").setWorldPosition(object(slotName(slot) + "/skill_icon").worldPosition());
    label("label_skill_name").setText(skill.name());
    const std::optional<Words> words = describe(skill, level);
    if (!words) return;
    label("label_a").setText(words->full);
    label("label_b").setText(words->plain);
    show("Sprite_bbbb", words->hasLevels);
    scrollView("scrollv (2)").resetPosition();
}

// A hero of the barred rank gets a message, and one the player lacks gets no answer at all.
void HeroSkillsPage::OnSkillUp() {
    if (screen().row().rank == kRankWithoutBooks) {
        MessageText::AddMessageText(lan("UI_c_cannot_level_up_skill"));
        return;
    }
    if (!screen().hero()) return;
    SelectOne::ShowView(SelectOne::Purpose::HeroSkill, bind(this, [this] {
                            // The screen takes up the new record first, because Toggle3 reads the
                            // skill levels from it.
                            screen().UpdateHeroVo();
                            screen().UpdateBaseAtt();
                            Toggle3();
                        }));
}

}  // namespace velmora
