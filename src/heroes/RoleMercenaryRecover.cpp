// The panels that open over a hero: sending it back, and its bonds. Also the pages' common ground.

#include <fmt/format.h>

#include <algorithm>

#include "foundation/config/ConfigManager.h"
#include "foundation/config/rows/FighterRows.h"
#include "foundation/config/rows/ItemRows.h"
#include "foundation/config/rows/SkillRows.h"
#include "foundation/text/Lan.h"
#include "heroes/RoleMercenaryPages.h"
#include "heroes/RoleMercenaryView.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/ScrollView.h"
#include "platform/widgets/controls/Toggle.h"
#include "platform/widgets/layout/Grid.h"
#include "player/RoleMercenaryModel.h"
#include "player/UserModel.h"
#include "player/records/UserHeroVO.h"
#include "screen/ResUtil.h"
#include "screen/dialogs/MessageBox.h"

namespace velmora {
namespace {

/// The charm that pays for sending a hero back, in place of diamonds.
constexpr int kRecallCharm = 73;
// What one step of HeroSendBackPanel::cost comes to in diamonds: 7 steps are offered for 210.
constexpr int kDiamondsPerStep = 30;
// OnRecover turns away a hero below this level: 9 is refused, 10 goes through.
constexpr int kLeastLevel = 10;
// The toggle group in which the player picks how to pay; OnConfirm asks it which toggle is on.
constexpr int kCostToggles = 18;
constexpr int kBondSlots = 5;
// Keys of the preview reply. Each holds a map from item id to count, and ShowRecover lists them in
// this order, after the coins.
constexpr std::array kRefunds{"btItem", "evItem", "expItem"};

// An id without a config row is shown as the bare number, so the line never comes out blank.
std::string itemName(int id) {
    const Row<config_item> item = tables().itemDic.find(id);
    return item ? item->name() : std::to_string(id);
}

/// A hero's frame, by how far it has come; a hero that the player lacks has the plainest.
std::string frameOf(int heroType) {
    // Null for a hero the player lacks, in which case both grades count as 0.
    const std::shared_ptr<UserHeroVO> hero = RoleMercenaryModel::instance().hero(heroType);
    return UserHeroVO::GetRankSpriteName(hero ? hero->evolveLv : 0, hero ? hero->breakThrough : 0, "s");
}

}  // namespace

// Makes a record for a hero from its config row alone. Only the type and the starting star are
// filled in; the other fields keep the defaults of UserHeroVO. The skills page falls back on it
// when the player lacks the hero.
std::shared_ptr<UserHeroVO> untrained(const config_hero& row) {
    auto hero = std::make_shared<UserHeroVO>();
    hero->heroType = row.id;
    hero->star = row.initialStar;
    return hero;
}

// Found by walking up the scene tree and dereferenced at once, so a page must sit somewhere below
// a RoleMercenaryView.
RoleMercenaryView& HeroPage::screen() const {
    return *object().getInParents<RoleMercenaryView>();
}

// Sending back.

int HeroSendBackPanel::cost(int level, int breakThrough, int evolveLv) {
    // Summed in floating point and rounded once at the end, so part steps add up: level 35,
    // breakThrough 2 and evolveLv 3 give 3.5 + 2 + 1.5 = 7.
    const float steps = float(level) / 10 + float(breakThrough) + float(evolveLv) * 0.5f;
    return roundToInt(steps);
}

RoleMercenaryView& HeroSendBackPanel::screen() const {
    return *object().getInParents<RoleMercenaryView>();
}

// The first of two calls to BackOneHero. The last number tells them apart: 1 here, where the reply
// is shown as a preview, and 0 in OnConfirm, after the player has agreed.
void RoleMercenaryView::OnRecover() {
    if (!_hero_vo) return;
    if (_hero_vo->lv < kLeastLevel) {
        MessageBox::showMessage(lan("UI_need_role_level", kLeastLevel), MessageBox::kOk);
        return;
    }
    RoleMercenaryModel::instance().BackOneHero(
        _hero_vo->heroType, 0, 1, bind(this, [this](const JsonData& preview) {
            object("recover_root").getOrAdd<HeroSendBackPanel>().ShowRecover(preview);
        }));
}

// Fills the panel from two sources: the hero chosen on the screen gives the portrait, the grades
// and the price, and the reply gives the list of refunds.
void HeroSendBackPanel::ShowRecover(const JsonData& jd) {
    const std::shared_ptr<UserHeroVO>& hero = screen().hero();
    if (!hero) return;
    object().setActive(true);
    onClick("btn_close", [this] { object().setActive(false); });
    caption("btn_recover").setText(lan("UI_recover"));
    onClick("btn_recover", &HeroSendBackPanel::OnConfirm);
    picture("ditu_").setPicture("Textures/UI/ditu31");
    sprite("other/sprite_kuang").setSprite(UserHeroVO::GetRankSpriteName(hero->evolveLv, hero->breakThrough, "s"));
    picture("other/image").setImage(ResUtil::getIconTexture(fmt::format("HeroIcon/{}_b", hero->heroType)));

    label("label_t1").setText(lan("UI_recover_result"));
    label("label_t2").setText(lan("UI_recover_result_items"));
    label("label_t3").setText(lan("UI_need"));
    label("label_t6").setText(fmt::format("    {0}       {1}", lan("UI_group_2"), hero->lv));
    label("label_t7").setText(fmt::format("    {0}       {1}", lan("UI_role_mercenary_page_6"), hero->breakThrough));
    // The same step count is priced both ways: times kDiamondsPerStep in label_t4, and as charms
    // in label_t5, written as needed/held.
    const int steps = cost(hero->lv, hero->breakThrough, hero->evolveLv);
    label("label_t4").setText(std::to_string(steps * kDiamondsPerStep));
    label("label_t5").setText(fmt::format("{}/{}", steps, UserModel::instance().GetItemsCount(kRecallCharm)));

    // Rows left from an earlier opening go first, or the refunds of two heroes would stand in one
    // list.
    for (SceneObject* row : object("Scroll View/Grid").children()) {
        row->setActive(false);
        row->destroy();
    }
    // Coins come as a plain number rather than a map, and borrow their name from item 4.
    if (jd.Contains("coin")) addRow(itemName(4), jd["coin"].toText());
    for (const char* kind : kRefunds)
        for (const auto& [item, count] : jd[kind].members())
            if (count.toDouble() != 0) addRow(itemName(parseInt(item)), count.toText());
    // The rows are placed first, so that the scroll view is reset against the content it now
    // holds.
    grid("Scroll View/Grid").reposition();
    scrollView("Scroll View").resetPosition();
}

// Clones the "render" template into the grid. The copy is switched on explicitly, so it shows
// whatever state the template is in.
void HeroSendBackPanel::addRow(const std::string& name, const std::string& count) {
    SceneObject& row = object("render").clone(&object("Scroll View/Grid"));
    row.setActive(true);
    findNamed(row, "label_s").require<Label>().setText(name);
    findNamed(row, "label_e").require<Label>().setText(count);
}

void HeroSendBackPanel::OnConfirm() {
    const std::shared_ptr<UserHeroVO>& hero = screen().hero();
    if (!hero) return;
    const Toggle* chosen = Toggle::activeIn(kCostToggles, object());
    // The choice is read from the toggle's name: an ending of 1 gives 1, while another ending, or
    // no toggle switched on, gives 0.
    const int itemType = chosen && chosen->object().name().ends_with('1') ? 1 : 0;
    RoleMercenaryModel::instance().BackOneHero(hero->heroType, itemType, 0, bind(this, [this](const JsonData&) {
                                                   object().setActive(false);
                                                   // No card is passed, because the hero that was
                                                   // chosen is the one just sent back.
                                                   screen().SelectOneRender(nullptr);
                                               }));
}

// Bonds.

void RoleMercenaryView::ShowLinkRecommond() {
    // Goes by the config row and not by the player's record, so the bonds also open for a hero
    // that is not owned.
    object("link_root").getOrAdd<HeroBondPanel>().ShowLinkRecommond(row().id);
}

// Collects the bonds that name this hero, builds a tab for each, and lets the first tab draw its
// bond through LinkRenderList.
void HeroBondPanel::ShowLinkRecommond(int heroType) {
    object().setActive(true);
    onClick("btn_close", [this] { object().setActive(false); });

    std::vector<Row<config_hero_relationship>> bonds;
    for (const Row<config_hero_relationship>& bond : tables().heroRelationShip.rows())
        if (text::listHas(bond->heroIds, std::to_string(heroType))) bonds.push_back(bond);

    SceneObject& tabs = object("Grid");
    for (SceneObject* tab : tabs.children()) {
        tab->setActive(false);
        tab->destroy();
    }
    for (int i = 0; i < std::ssize(bonds); ++i) {
        SceneObject& tab = object("btn_p3 (1)").clone(&tabs);
        tab.setActive(true);
        findNamed(tab, "label_btn").require<Label>().setText(lan("UI_recommend_desc_2", i + 1));
        Toggle& choice = tab.require<Toggle>();
        // The bond is captured by value, since the vector that holds it is gone by the time a tab
        // is tapped.
        choice.onChange = bind(this, [this, bond = bonds[std::size_t(i)]](bool isOn) {
            if (isOn) LinkRenderList(bond.get());
        });
        // Has to follow the setting of onChange, as it is the switching on that draws the first
        // bond.
        if (i == 0) choice.setValue(true);
    }
    // With no tab to set off the drawing, the slots are cleared here; otherwise the bond shown
    // before would stay.
    if (bonds.empty()) LinkRenderList(nullptr);

    picture("ditu_ (1)").setPicture("Textures/UI/jxjb_kuang_06");
    picture("ditu_").setPicture("Textures/UI/jxjb_kuang_05");
    label("label_desc (1)").setText(lan("UI_recommend_desc"));
    grid("Grid").reposition();
}

// Pairs the two lists of the row by position: heroIds is split at commas, and atts at semicolons
// into one group of buff ids per hero. With heroIds "11,12" and atts "5,6;7", hero 11 shows the
// texts of buffs 5 and 6, hero 12 that of buff 7, and the slots from 2 on are hidden. A null row
// empties the slots and the title.
void HeroBondPanel::LinkRenderList(const config_hero_relationship* chr) {
    const std::vector<std::string> heroes = chr ? text::split(chr->heroIds, ',') : std::vector<std::string>();
    const std::vector<std::string> parts = chr ? text::split(chr->atts, ';') : std::vector<std::string>();
    for (int k = 0; k < kBondSlots; ++k) {
        const std::string slot = fmt::format("Grid_heros/hero{}", k);
        SceneObject& cell = object(slot);
        const bool isMember = k < std::ssize(heroes);
        cell.setActive(isMember);
        Picture& face = findNamed(cell, "image").require<Picture>();
        Sprite& frame = findNamed(cell, "sprite_kuang").require<Sprite>();
        Label& buffs = findNamed(cell, "label_s").require<Label>();
        if (!isMember) {
            face.setImage(nullptr);
            frame.setColor(Color::white());
            buffs.setText("");
            continue;
        }
        const int member = parseInt(heroes[std::size_t(k)]);
        face.setImage(ResUtil::getIconTexture(fmt::format("HeroIcon/{}_b", member)));
        frame.setSprite(frameOf(member));
        std::string lines;
        // A hero without a group of its own keeps an empty text, and buff ids that have no config
        // row are passed over.
        if (k < std::ssize(parts)) {
            for (const std::string& buff : text::split(parts[std::size_t(k)], ','))
                if (const auto row = tables().buffDic.find(parseInt(buff))) lines += row->desc() + "\n";
        }
        // Each description was added with a line break, so the last one would leave an empty line
        // below the text.
        while (lines.ends_with('\n'))
            lines.pop_back();
        buffs.setText(lines);
    }
    label("label_desc").setText(chr && !heroes.empty() ? chr->name() : "");
}

}  // namespace velmora
