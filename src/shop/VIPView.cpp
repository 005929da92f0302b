/*
 * Fills the VIP screen, and opens and closes it. ShowView opens the screen and runs Init, which
 * wires the buttons, draws the player's own progress and sets up the pager. The pager's change
 * handler, showLevel, stores the chosen level's row in cfg and lists its privileges; showAward
 * then reads cfg and fills awards. Claiming needs cfg, so it does nothing until a level has been
 * shown.
 */
#include "shop/VIPView.h"

#include <cmath>

#include "common/items/ItemRender.h"
#include "common/items/ItemVO.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Format.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/Slider.h"
#include "screen/ResUtil.h"
#include "screen/Screens.h"
#include "screen/list/UIList.h"
#include "screen/widgets/ChangePage.h"
#include "shop/LotteryController.h"
#include "shop/LotteryVL.h"
#include "shop/VIPController.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

constexpr int kRechargePage = 2;
constexpr int kAwardCells = 10;

std::shared_ptr<Image> vipPicture(int level) {
    return ResUtil::getIconTexture(fmt::format("viplv/VIP_{}", level));
}

}  // namespace

VELMORA_COMPONENT(VIPRender);
VELMORA_COMPONENT(VIPView);

std::vector<std::string> privilegeLines(std::string_view desc, bool chinese) {
    std::vector<std::string> lines;
    if (desc.empty()) return lines;
    int longest = 0;
    for (const auto& part : text::split(desc, ',')) {
        lines.emplace_back(part);
        longest = std::max(longest, text::utf16Length(part));
    }
    // Widths are counted in UTF-16 units, so "ab,abcd" becomes "ab  " and "abcd". longest is at
    // least the length of each line, which keeps the number of spaces from going negative.
    if (!chinese)
        for (std::string& line : lines)
            line.append(std::size_t(longest - text::utf16Length(line)), ' ');
    return lines;
}

void VIPRender::installData(const JsonData& line, bool) {
    const int index = line["index"].toInt();
    // One-digit numbers get a leading space, so that 9 and 10 both take two characters.
    label("label_desc")
        .setText(formatText("[ffc600]{0}{1}[-]  {2}", index < 10 ? " " : "", index, line["content"].toText()));
    object().require<Sprite>().setSprite(index % 2 == 1 ? "VIP_21" : "VIP_22");
}

void VIPView::Init() {
    label("btn_getvip/label_btn").setText(lan("UI_label_vip_buy_new_4"));
    onClick("btn_return", [] { VIPController::instance().HideView(); });
    onClick("btn_getvip", &VIPView::GetVip);
    onClick("btn_awards", &VIPView::claim);
    showMyVip();
    setUpPager();
}

void VIPView::GetVip() {
    VIPController::instance().HideView();
    LotteryController::instance().showLottery(kRechargePage, false);
}

void VIPView::showMyVip() {
    const VIPModel& vip = VIPModel::instance();
    const int level = vip.myVipLv;
    picture("tex_curr").setImage(vipPicture(level));
    // A bar needs both rows, since the span runs from this level's need_exp to the next one's.
    // With either missing, only the level is written and the bar stays hidden.
    const auto cur = tables().vipDic.find(level), next = tables().vipDic.find(level + 1);
    show("tex_next", bool(next));
    if (!next || !cur) {
        hide("lvbar");
        label("label_lvbar").setText(formatText("[ffc600]{1}[00ff00]{0}[-][-]", level, lan("UI_top_vip")));
        return;
    }
    picture("tex_next").setImage(vipPicture(level + 1));
    // With need_exp 100 and 300 and perVipExp 150, span is 200 and past is 50: the slider stands
    // at 0.25, and the 150 left is multiplied by rmb2xb. A past of 0 hides the bar, and a span of
    // 0 or less skips the division.
    const double span = next->need_exp - cur->need_exp;
    const double past = std::abs(double(cur->need_exp) - double(vip.perVipExp));
    show("lvbar", past != 0);
    if (span > 0) component<Slider>("lvbar").setValue(float(past / span));
    // To the cent, and without cents when there are none.
    const double missing = std::round((span - past) * tables().intConstant("rmb2xb") * 100) / 100;
    label("label_lvbar").setText(lan("UI_vip_value", level, missing, level + 1));
}

void VIPView::setUpPager() {
    // Has to be asked before getOrAdd, after which the pager is there in any case. Init and the
    // handler are thus applied once, even if the pager is set up again.
    const bool fresh = !object().get<ChangePage>();
    ChangePage& pager = object().getOrAdd<ChangePage>();
    if (fresh) {
        pager.Init(false);
        pager.OnChange = bind(this, &VIPView::showLevel);
    }
    std::vector<int> levels;
    for (int level = 1; level < tables().vipDic.size(); ++level)
        levels.push_back(level);
    pager.setData(levels);
    // Index 0 holds level 1, so the player's own level used as an index lands on the next one: VIP
    // 3 opens on level 4. At the top the last entry is taken.
    pager.setCurrIndex(std::min(VIPModel::instance().myVipLv, int(levels.size()) - 1));
}

void VIPView::showLevel(ChangePage& pager) {
    const ListItem page = pager.currData();
    if (!page) return;
    cfg = tables().vipDic.at(page.as<int>());
    label("label_viplevel").setText(lan("UI_vip_level", cfg->id));
    std::vector<JsonData> lines;
    const bool chinese = Lan::instance().nowLan.starts_with("zh");
    for (const std::string& line : privilegeLines(cfg->authority_desc(), chinese))
        lines.push_back(JsonData::object({{"index", int(lines.size()) + 1}, {"content", line}}));
    component<UIList>("Scroll View").show(std::move(lines));
    showAward();
}

void VIPView::showAward() {
    if (!cfg) return;
    const VIPModel& vip = VIPModel::instance();
    const int level = cfg->id;
    // The button is live in one state only: level reached and not yet in levelAward. A level still
    // out of reach has the same caption as a claimable one, but cannot be pressed.
    const bool reached = vip.myVipLv >= level, claimed = reached && listsNumber(vip.levelAward, level);
    button("btn_awards").setInteractable(reached && !claimed);
    label("btn_awards/label_btn").setText(lan(claimed ? "UI_got" : "UI_task_btn_1"));

    awards = cfg->reach_award.empty() ? JsonData::array() : JsonMapper::ToObject(cfg->reach_award);
    const auto cells = object("Grid_awards").children();
    // With 3 awards and 10 cells, cells 0 to 2 are filled and the rest switched off, so nothing of
    // the level shown before remains.
    for (int i = 0; i < kAwardCells && i < int(cells.size()); ++i) {
        SceneObject& cell = *cells[std::size_t(i)];
        cell.setActive(i < awards.Count());
        if (i >= awards.Count()) continue;
        const JsonData& entry = awards[i];
        ItemVO item;
        item.id = entry["id"].toInt();
        item.type = ItemType(entry["type"].toInt());
        if (entry.Contains("level")) item.level = entry["level"].toInt();
        ItemRender& icon = cell.require<ItemRender>();
        icon.initWithVO(item);
        icon.SetLabel(entry["count"].toText());
        icon.AddEquipTips();
    }
}

void VIPView::claim() {
    if (!cfg) return;
    VIPModel::instance().GetVipLevelAward(cfg->id, bind(this, [this] {
                                              GetSomethingView::showAwards(awardEntries(awards));
                                              showAward();
                                          }));
}

VIPController& VIPController::instance() {
    static VIPController controller;
    return controller;
}

void VIPController::ShowView(Callback jumpCb) {
    // An open view is closed first, because _view holds one screen and is overwritten below.
    // jumpCb is set after Init, which therefore cannot use it.
    HideView();
    _view = openScreen<VIPView>("VIP/VIP");
    _view->Init();
    _view->jumpCb = std::move(jumpCb);
}

void VIPController::HideView() {
    closeScreen(_view);
}

bool VIPController::isShowing() const {
    return isOpen(_view);
}

}  // namespace velmora
