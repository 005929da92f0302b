/*
 * Fills the contents of the reward pop-up, one class for each kind of news. The level, equipment
 * and hero blocks gather their lines in a `Comparison`, which writes them as parallel columns into
 * three labels, and the two hero blocks share `presentHero` for the figure and its badge.
 * Attribute lines come from a record before and one after, and for heroes and equipment only what
 * rose is listed. `AwardsBlock` works in two passes: `showAwards` builds and places the icons, and
 * `popIn` then animates those that are active.
 */
#include "common/rewards/RewardBlocks.h"

#include <algorithm>
#include <ranges>

#include "battle/core/model/FightRoleModel.h"
#include "common/CommonHooks.h"
#include "common/figures/RoleCreate.h"
#include "common/items/ItemRender.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "platform/base/Format.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/layout/Grid.h"
#include "platform/widgets/tween/Tweens.h"
#include "player/UserModel.h"
#include "player/records/AttributeSet.h"
#include "player/records/RuneAttributes.h"
#include "player/records/UserHeroVO.h"
#include "screen/list/MostRows.h"

namespace velmora {

/// Three columns of text, built line by line.
struct Comparison {
    // The same index in all three makes one row, so they are to grow only through `add`. No entry
    // should hold a line break, as it would push the rows below it out of step with the other
    // columns.
    std::vector<std::string> names, left, right;

    int size() const { return int(names.size()); }
    void add(std::string name, std::string leftValue, std::string rightValue) {
        names.push_back(std::move(name));
        left.push_back(std::move(leftValue));
        right.push_back(std::move(rightValue));
    }
    /// Into the labels "<prefix>desc", "<prefix>before" and "<prefix>after".
    void writeTo(const View& block, const std::string& prefix) const {
        // With no rows the three labels are emptied, which also clears any text they had before.
        block.label(prefix + "desc").setText(text::join(names, "\n"));
        block.label(prefix + "before").setText(CT::FrTxtReplace(text::join(left, "\n")));
        block.label(prefix + "after").setText(CT::FrTxtReplace(text::join(right, "\n")));
    }
};

namespace {

// A rise has to exceed this to get a line, so that the rounding noise of floating-point sums does
// not count as one.
constexpr double kLeastRise = 1e-5f;
constexpr int kMostEquipLines = 5, kMostHeroLines = 6;
constexpr float kHalfEquipLine = 13;
constexpr int kStars = 5;
constexpr int kFigureZIndex = 3330;

struct AwardLayout {
    int cellWidth, cellHeight, perRow;
};
// Up to 10 awards stand in at most two rows of 5; from 11 on the narrower cells take 10 to a row.
constexpr int kFewAwards = 10;
constexpr AwardLayout kRoomy{130, 120, 5}, kTight{100, 120, 10};
/// More rows than this are scaled down to fit.
constexpr float kRowsInView = 2.5f;
/// Room under an icon's frame: for the names, between the rows, and above the description.
constexpr float kIconHalf = 44, kRowGap = 10, kDescriptionGap = 18;
/// Between the names of two icons side by side.
constexpr int kNameGap = 10;
/// The icons arrive one after another.
constexpr float kFirstIconDelay = 0.15f, kAllIconsSeconds = 0.4f, kIconPopSeconds = 0.3f;

// Takes a ratio and not a percentage: 0.125 stands for 12.5 percent.
std::string percentText(double ratio) {
    return formatText("{0:P2}", ratio);
}

// For an attribute counted in whole numbers 12.7 reads 12 here, but 13 in `roundedText`. Runes and
// equipment use this one, heroes the other.
std::string truncatedText(std::string_view attribute, double value) {
    return IsBaseAttInt(attribute) ? std::to_string(truncateToInt(value)) : percentText(value);
}

std::string roundedText(std::string_view attribute, double value) {
    return IsBaseAttInt(attribute) ? std::to_string(roundToInt(value)) : percentText(value);
}

/// What one more level adds to a rune's main attribute.
double growthOf(const RuneVO& rune) {
    // The rune names its main attribute, while the growth table is keyed by the rune's `s` and the
    // attribute's id, as in "3_7". The dictionary therefore has to be searched by name first to
    // find the id.
    for (const auto& attribute : tables().runesAttDict.rows()) {
        if (attribute->name != rune.m["n"].toText()) continue;
        if (const auto growth = tables().runesMainAtt.find(fmt::format("{}_{}", rune.s, attribute->id)))
            return growth->growVal;
    }
    // With no growth on record the rune's two columns show the same value.
    return 0;
}

/// In the order of `UserEquipVO::atts`.
std::array<double, UserEquipVO::atts.size()> fighterValues(const UserHeroVO& hero) {
    // The values come from a fighter set up as for battle, so they are the hero's final ones and
    // not those stored in the record. It gets a copy of the hero, as the caller's is only
    // borrowed.
    const auto fighter = std::make_shared<FightRoleModel>();
    fighter->initHero(std::make_shared<UserHeroVO>(hero));
    // `raisedStats` pairs these with `atts` by position alone, so a change of order there has to
    // be made here too. Were `atts` longer than this list, the rest would be zero for both heroes
    // and never show as a rise.
    return {fighter->hpMax(),          fighter->finalAtk(),    fighter->defence(),    double(fighter->speedV()),
            fighter->criOddsV(),       fighter->criMore(),     fighter->effectHitR(), fighter->effectEesistanceR(),
            fighter->deGetDamageRev(), fighter->getDamageRev()};
}

/// The new value on the left, and the gain on the right.
Comparison raisedStats(const UserHeroVO& after, const UserHeroVO& before) {
    const auto now = fighterValues(after), was = fighterValues(before);
    Comparison lines;
    // Stops at the sixth rise, so attributes that come early in `atts` win the room. A value going
    // from 100 to 112 gives "112" and "(+12)"; one that fell or stayed gives no line.
    for (std::size_t i = 0; i < now.size() && lines.size() < kMostHeroLines; ++i) {
        const std::string_view attribute = UserEquipVO::atts[i];
        if (const double gain = now[i] - was[i]; gain > kLeastRise)
            lines.add(attributeName(attribute), roundedText(attribute, now[i]),
                      "(+" + roundedText(attribute, gain) + ")");
    }
    return lines;
}

const config_hero& rowOf(const UserHeroVO& hero) {
    return *tables().heroDic.at(hero.heroType);
}

/// The hero strikes a blow and then stands idle, beside the badge of its rank. A button opens its details.
void presentHero(View& block, const UserHeroVO& hero) {
    // The button keeps its own copy, as it may be pressed long after the caller's reference has
    // gone.
    block.onClick("btn_details", [shown = hero.copy()] { RewardHooks::showHeroDetails(shown); });
    block.sprite("sprite_x").setSprite(fmt::format("iconx_{}", rowOf(hero).rank));
    SceneObject* figure = RoleCreate::createHero(rowOf(hero).model, &block.object("roles"));
    // Without a figure the badge and the button are already in place, and only the animation is
    // left out.
    if (!figure) return;
    auto& animation = figure->require<SkeletonAnimation>();
    animation.zIndex = kFigureZIndex;
    animation.play("attack7", false);
    // Queued on the same track behind the blow, so it has to follow `play`; the idle then loops
    // until the figure goes.
    animation.state().addAnimation(0, "Idle7", true);
}

}  // namespace

void LevelUpBlock::showPlayer() {
    UserModel& store = UserModel::instance();
    // Both are references, and `oldInfo` has to be set before this is called.
    const UserVO &was = *store.oldInfo, &now = store.profile();
    // One translated text holds the row names, a line each: level, energy and the limit of
    // friends, in that order. A translation with too few lines makes `names.at` throw.
    const std::vector<std::string> names = text::split(lan("UI_level_up"), '\n');

    Comparison lines;
    const auto add = [&](std::size_t name, int before, int after) {
        lines.add(names.at(name), std::to_string(before), std::to_string(after));
    };
    // The level is listed in any case, the other two only if they rose.
    add(0, was.level, now.level);
    if (was.energy < now.energy) add(1, was.energy, now.energy);
    const int oldCap = tables().levelDic.at(was.level)->friendMax, newCap = tables().levelDic.at(now.level)->friendMax;
    if (oldCap < newCap) add(2, oldCap, newCap);
    showLines(lines);

    const std::vector<std::string> opened = RewardHooks::newlyOpenedFeatures();
    show("label_module", !opened.empty());
    if (!opened.empty())
        label("label_module").setText(lan("UI_open_new_module") + "[00ff00]" + text::join(opened, ",") + "[-]");
    // Has to stay last: it brings the old profile up to date, and `was` refers to that old
    // profile, so the comparison above would find no rise after it.
    store.DiffUserInfo();
}

void LevelUpBlock::showRune(const RuneVO& rune) {
    Comparison lines;
    // Only the main attribute grows with the level, so the others show the same value on both
    // sides. A main value of 20 with a growth of 3 reads 20 and 23.
    for (const auto& [attribute, amount] : RunesToAtt({rune.copy()}).members()) {
        const double value = attributeValue(amount);
        const double gain = attribute == rune.m["n"].toText() ? growthOf(rune) : 0;
        lines.add(attributeName(attribute), truncatedText(attribute, value), truncatedText(attribute, value + gain));
    }
    showLines(lines);
    // The label that names new features for a player carries the two levels here. The empty
    // strings are padded to 17 and 19 blanks, which set the levels apart on either side of the
    // arrow.
    label("label_module")
        .setText(fmt::format("{:17}{}{:19}{}", "", lan("UI_role_level", rune.l), "", lan("UI_role_level", rune.l + 1)));
    show("arrow_level");
}

void LevelUpBlock::showLines(const Comparison& lines) {
    lines.writeTo(*this, "label_");
    // The arrows are already in the grid, and the first ones stay on, one for each line: with two
    // lines the third and later ones are hidden. The grid is laid out after that, when it is
    // settled which of them count.
    for (int line = 0; SceneObject * arrow : object("Grid").children())
        arrow->setActive(line++ < lines.size());
    grid("Grid").reposition();
}

void EquipUpBlock::compare(const UserEquipVO& before, const UserEquipVO& after) {
    showPiece("ItemPrefab", before);
    showPiece("ItemPrefab_after", after);

    const JsonData old = before.getStrengthAtt();
    Comparison lines;
    for (const auto& [attribute, amount] : after.getStrengthAtt().members()) {
        // The set also holds the entries that the sums were made from.
        if (amount.IsObject() || lines.size() == kMostEquipLines) continue;
        // Compares the exact values, though the text drops fractions: a whole-number attribute
        // going from 12.2 to 12.8 gets a line that reads 12 on both sides.
        const double was = attributeValue(old[attribute]), now = attributeValue(amount);
        if (now - was <= kLeastRise) continue;
        lines.add(attributeName(attribute), truncatedText(attribute, was), truncatedText(attribute, now));
        // One arrow is added for each line that is kept, so this has to stay below the checks that
        // skip an attribute.
        addCopyOf("dajiantou");
    }
    lines.writeTo(*this, "label_att_");
    // Raises the arrows by half the height of the text so that they stay level with its lines: 3
    // lines give 39, and the full 5 give 65.
    object("Grid").setLocalPosition({0, kHalfEquipLine * float(lines.size()), 0});
    grid("Grid").reposition();
}

void EquipUpBlock::showPiece(std::string_view iconName, const UserEquipVO& piece) {
    auto& icon = component<ItemRender>(iconName);
    // The icon gets a record of its own, independent of the caller's.
    icon.initWithVO(std::make_shared<UserEquipVO>(piece));
    icon.AddEquipTips();
    icon.caption("label_name").setText(piece.name());
}

void AwardsBlock::showAwards(const GoodsList& awards, std::string description) {
    // Those past the most that are drawn still reach the store.
    const int count = int(std::min(awards.size(), kMostRowsDrawn));
    // Chosen by the number asked for, before it is known whether each can be drawn.
    const AwardLayout layout = count <= kFewAwards ? kRoomy : kTight;
    // Other languages' names are too long to stand under an icon.
    const bool showsNames = Lan::instance().getLannguage().starts_with("zh");

    std::vector<SceneObject*> cells;
    float namesReach = 0;
    // An award that cannot be drawn, of a kind that the tables lack, leaves the others; its cell goes.
    drawEach(awards | std::views::take(count), [&](const Goods& award) {
        SceneObject& cell = addCopyOf("ItemPrefab");
        try {
            auto& icon = cell.require<ItemRender>();
            icon.showAward(award);
            Label& name = icon.caption("label_name");
            // The width comes before the text, because the height read below depends on how the
            // name wraps within it.
            name.setWidth(float(layout.cellWidth - kNameGap));
            name.setText(showsNames ? icon.itemName : "");
            if (!name.text().empty())
                namesReach = std::max(namesReach, name.height() - name.object().localPosition().y);
        } catch (...) {
            // Switched off as well as destroyed, because `popIn` counts and animates whatever is
            // active under "icons". The error then goes on to `drawEach`.
            cell.setActive(false);
            cell.destroy();
            throw;
        }
        // Reached only by a cell that was filled, so the positions given out below leave no gap
        // for a failed one.
        cells.push_back(&cell);
    });

    // A name on two lines moves the next row down, rather than into its icons.
    const int rowPitch = std::max(layout.cellHeight, int(std::ceil(namesReach + kRowGap + kIconHalf)));
    const int drawn = int(cells.size());
    for (int i = 0; i < drawn; ++i)
        cells[std::size_t(i)]->setLocalPosition(
            CT::GetPosWithZero(layout.cellWidth, rowPitch, layout.perRow, drawn, i));
    // Rounds up: 20 icons at 10 to a row make 2 rows, 21 make 3. Three rows are scaled by 2.5 / 3,
    // to about 0.83, while two keep their size.
    const int rows = (drawn + layout.perRow - 1) / layout.perRow;
    if (rows > kRowsInView) object("icons").setLocalScale(Vec3::all(kRowsInView / float(rows)));

    // Asked before the next line moves the text away.
    show("label_att_desc", !description.empty());
    label("label_att_desc").setText(std::move(description));
    // Measured after the icons are placed and scaled, so that the description hangs below their
    // final edge. With nothing to measure it stays where it was.
    if (const auto icons = Widget::boundsOf(object("icons"), object()))
        object("label_att_desc").setLocalPosition({0, icons->min.y - kDescriptionGap, 0});
}

void AwardsBlock::popIn() {
    const std::vector<SceneObject*> cells = object("icons").children();
    // Leaves out the inactive children, which would otherwise stretch the pauses. It cannot be
    // zero where it divides, as that line is reached only for an active cell.
    const auto shown = float(std::ranges::count_if(cells, &SceneObject::isActiveSelf));
    float index = 0;
    for (SceneObject* cell : cells) {
        if (!cell->isActiveSelf()) continue;
        // Shrunk to nothing at once, so that the icon is unseen until its delay is over.
        cell->setLocalScale({});
        TweenScale& arrival = TweenScale::begin(*cell, kIconPopSeconds, Vec3::all(1));
        arrival.ease = Ease::BounceIn;
        // The starts share 0.4 seconds however many icons there are. Four of them start at 0.15,
        // 0.25, 0.35 and 0.45, and all have arrived within 0.85.
        arrival.delay = kFirstIconDelay + kAllIconsSeconds * index++ / shown;
    }
}

// Here and below the later hero comes first. Both have the same type, so swapped arguments would
// still compile, but the rises would turn into falls and be left out.
void HeroUpBlock::showAdvance(const UserHeroVO& after, const UserHeroVO& before) {
    showStep(fmt::format("{} + {}", rowOf(before).name(), before.evolveLv), fmt::format(" + {}", after.evolveLv));
    showHero(after, raisedStats(after, before));
}

void HeroUpBlock::showLevel(const UserHeroVO& after, const UserHeroVO& before) {
    showStep(rowOf(before).name() + " " + lan("UI_role_level", before.lv), lan("UI_role_level", after.lv));
    showHero(after, raisedStats(after, before));
}

void HeroUpBlock::showStar(const UserHeroVO& after, const UserHeroVO& before) {
    showStars(after);
    showHero(after, raisedStats(after, before));
}

void HeroUpBlock::showSublimation(const UserHeroVO& hero) {
    // Each level of sublimation brings the same number of points, so the hero before is not
    // needed: with 5 points a level, level 3 reads 15 in all and "+5" for this step.
    const int points = rowOf(hero).sublimation_Json()["getPoint"].toInt();
    Comparison lines;
    lines.add(lan("UI_hero_shenghua_att"), std::to_string(points * hero.superStar["lv"].toInt()),
              fmt::format("+{}", points));
    showStars(hero);
    showHero(hero, lines);
}

void HeroUpBlock::showStep(std::string from, std::string to) {
    // Advances and levels use these two labels, while star and sublimation steps turn on the row
    // of stars instead.
    show("label_name1");
    label("label_name1").setText(std::move(from));
    label("label_name2").setText(std::move(to));
}

void HeroUpBlock::showStars(const UserHeroVO& hero) {
    show("Grid_stars_1");
    // Stars not yet earned stay in the row, blackened: a hero of 3 has the last two black. The
    // grid must have at least five children.
    for (int i = 0; i < kStars; ++i)
        object("Grid_stars_1").childAt(i).require<Sprite>().setColor(i < hero.starInt() ? Color() : Color::black());
}

void HeroUpBlock::showHero(const UserHeroVO& hero, const Comparison& lines) {
    presentHero(*this, hero);
    lines.writeTo(*this, "label_");
}

void NewHeroBlock::introduce(const UserHeroVO& hero) {
    presentHero(*this, hero);
    // Unlike in `HeroUpBlock`, stars not earned are hidden, so the grid is laid out again to close
    // up the rest.
    for (int i = 0; i < kStars; ++i)
        object("stars").childAt(i).setActive(i < hero.starInt());
    grid("stars").reposition();
    sprite("damage_type").setSprite(UserHeroVO::GetAttackIconName(hero.GetRoleAttackType()));
    label("label_name").setText(rowOf(hero).name());
}

}  // namespace velmora
