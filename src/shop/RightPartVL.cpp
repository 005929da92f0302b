/*
 * Runs the draw panel, from setting it up for a summon row to showing what was drawn. A granted
 * draw starts a chain: the opening animation, the reveal for the quality, then the tiles one at a
 * time, each stage begun by the end of the one before or, for the first, by a press that skips it.
 * The stages share `awards`, which the reply fills before the chain starts, and `isCanClick`,
 * which keeps the result open until the chain is through. A row has to be installed before a draw,
 * because `buy` reads the row's id through `_cl`.
 */
#include "shop/RightPartVL.h"

#include <fmt/format.h>

#include "common/items/ItemRender.h"
#include "common/rewards/AwardList.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "foundation/util/CT.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/engine/ComponentType.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/controls/Button.h"
#include "player/records/UserEquipVO.h"
#include "screen/ResUtil.h"
#include "shop/LotteryModel.h"
#include "shop/SummonQuality.h"
#include "shop/VIPModel.h"

namespace velmora {
namespace {

// These are codes for the type of draw, not counts: ten draws are type 2.
constexpr int kOne = 1, kTen = 2;
constexpr int kTileDepth = 38, kCell = 110, kPerLine = 5, kPropertyRows = 4;
// Seconds to wait before each tile, so ten tiles take about two seconds to appear.
constexpr float kBetweenTiles = 0.2f;
constexpr Vec2 kFirstOfMany{-216, 106}, kOnlyOne{0, 68};
constexpr Vec3 kRevealPlace{0, 63, 0}, kQualityBadgePlace{0, 140, 0};
constexpr int kReviewRow = 1;

/// The finest piece that a rule of the summon table can forge, to be shown on the card.
Row<config_equip> finestOf(int dropId) {
    // Stays empty when the rule is missing or names no piece that the equipment table has.
    Row<config_equip> finest;
    const auto rule = tables().dropDic.find(dropId);
    if (!rule) return finest;
    const auto types = text::split(rule->dropType, ','), ids = text::split(rule->dropId, ',');
    // The two lists run in parallel, the type at one position belonging to the id at the same
    // position, so the loop ends with the shorter one.
    for (std::size_t i = 0; i < ids.size() && i < types.size(); ++i) {
        if (tryParseInt(types[i]) != int(ItemType::equip)) continue;
        const auto piece = tables().equipDic.find(tryParseInt(ids[i]).value_or(0));
        // An equal level does not replace the piece already found: of levels 2, 4 and 4, the
        // second piece wins.
        if (piece && (!finest || piece->lv > finest->lv)) finest = piece;
    }
    return finest;
}

// The amount is the second field: "1_280" gives "280", and so does "1_280_5". A price without "_"
// gives an empty text.
std::string amountOf(const std::string& price) {
    const auto fields = text::split(price, '_');
    return fields.size() > 1 ? fields[1] : "";
}

}  // namespace

VELMORA_COMPONENT(RightPartVL);

// The order matters, since `PlayEffectBomb` takes the entry at quality minus 1: quality 2 plays
// "xiyou".
RightPartVL::RightPartVL() : effects_{"jingliang", "xiyou", "shishi"} {}

SceneObject& RightPartVL::part(std::string_view name) const {
    SceneObject* found = CT::DeepChildSearch(object(), name);
    if (!found) return findNamed(object(), name);
    return *found;
}

// Each run adds the listeners again, so a second one would make a single press draw twice. `host`
// checks `isInitialised_` to prevent that.
void RightPartVL::init() {
    isInitialised_ = true;
    part("btn_buyOne").require<Button>().onClick.add(bind(this, [this] { buy(kOne); }));
    part("btn_buyten").require<Button>().onClick.add(bind(this, [this] {
        if (VIPModel::instance().IsCanLotteryTen()) buy(kTen);
    }));
    part("loteryResult").setActive(false);
    part("loteryResult").require<Button>().onClick.add(bind(this, &RightPartVL::dismiss));
    part("label_next").require<Label>().setKey("UI_next_free_lottery");
    for (const char* idle : {"btn_review_one", "btn_review_ten"})
        part(idle).require<Button>().onClick.add([] {});
    // Found, and kept as the template has them.
    for (const char* kept :
         {"effectMask", "items", "texture_haibao", "sprite_zhuangbei", "btn_activity_desc", "active_other",
          "label_ten_desc", "btn_get", "texture_guanggao", "review", "label_count", "label_time"})
        part(kept);
}

void RightPartVL::installData(const config_lottery& cl) {
    // Looked up again by its id, because the panel keeps a `Row` of its own, while `cl` is only
    // the caller's reference.
    _cl = tables().lotteryDic.at(cl.id);
    installHaibao(cl);
    // The review row returns early and leaves its notice icons as they were. For other rows the
    // icons and the review buttons are hidden, which also undoes what an earlier review row had
    // shown.
    const bool isReviewed = cl.id == kReviewRow;
    if (isReviewed) {
        part("btn_review_one").setActive(true);
        part("btn_review_ten").setActive(true);
        return;
    }
    for (const char* hidden : {"btn_buyOne/notice_icon", "btn_buyten/notice_icon", "btn_review_one", "btn_review_ten"})
        findNamed(object(), hidden).setActive(false);
}

void RightPartVL::installHaibao(const config_lottery&) {
    // Reads `_common`, so `host` has to parse that before it calls `installData`. Without the key,
    // the poster stays as it is.
    if (!_common.Contains("haibaoTexture")) return;
    part("texture_haibao").require<Picture>().setImage(ResUtil::getOtherTexture(_common["haibaoTexture"].toText()));
}

void RightPartVL::installEquip(const config_equip& ce) {
    SceneObject& card = part("sprite_zhuangbei");
    const auto piece = std::make_shared<UserEquipVO>();
    piece->equipType = ce.id;
    const auto grades = text::split(ce.evolveCS, ',');
    // The piece is shown at its highest evolution, which is the index of the last grade: "a,b,c"
    // has three grades and gives level 2. With fewer than two grades the level keeps its default.
    if (!ce.evolveCS.empty() && grades.size() > 1) piece->evolveLevel = int(grades.size()) - 1;
    findNamed(card, "ItemPrefab").require<ItemRender>().initWithVO(piece);

    std::string name = piece->name();
    // Cuts the "+n" that stands before the closing colour tag: "[ff0000]Sword+2[-]" becomes
    // "[ff0000]Sword[-]". A name with no tag after its plus is left whole.
    const std::size_t colourEnd = name.rfind('['), plus = name.find('+');
    if (plus != std::string::npos && colourEnd != std::string::npos && plus < colourEnd)
        name.erase(plus, colourEnd - plus);
    findNamed(card, "label_name").require<Label>().setText(name);
    findNamed(card, "label_level").require<Label>().setText(fmt::format("Lv{}", piece->level));

    const std::vector<NoZero> lines = piece->getNoZeroAtts();
    SceneObject& properties = *card.child("properties");
    for (int row = 1; row <= kPropertyRows; ++row) {
        Label& key = findNamed(properties, fmt::format("label_name{}", row)).require<Label>();
        Label& value = findNamed(properties, fmt::format("label_value{}", row)).require<Label>();
        // Rows without an attribute are blanked, or they would still show those of the piece
        // installed before. Attributes past the fourth are not shown.
        if (row > int(lines.size())) {
            key.setText("");
            value.setText("");
            continue;
        }
        const NoZero& line = lines[row - 1];
        // Wraps a text in the label's colour markup: "12" with the colour "ff0000" becomes
        // "[ff0000]12[-]". Without a colour the text goes in bare.
        const auto coloured = [&](const std::string& text) {
            return line.color.empty() ? text : fmt::format("[{0}]{1}[-]", line.color, text);
        };
        key.setText(coloured(line.key));
        value.setText(coloured(line.value()));
    }
}

void RightPartVL::buy(int type) {
    TutorialGuideController::Instance().ToggleView(false);
    LotteryModel::instance().doLottery(_cl->id, type, bind(this, [this, type](const Response& reply) {
                                           if (!reply.isSuccess()) return;
                                           // Has to be set before `PlayEffect`, which works out
                                           // the quality from it. A refused reply has returned by
                                           // now, so it leaves the last awards alone and starts no
                                           // animation.
                                           awards = drawnAwards(reply.data["del"]);
                                           onDrawn();
                                           PlayEffect(type);
                                       }));
}

void RightPartVL::PlayEffect(int type) {
    isCanClick = false;
    const Ref<SceneObject> effect = ResUtil::LoadAndAdd("SpineRes/UIEffects/lottery/jmtx3", &object());
    SkeletonAnimation& forge = *effect->getInChildren<SkeletonAnimation>();
    // A single draw goes by its one entry, or by 1 if the reply was empty. Ten draws go by the
    // finest: qualities 1, 3 and 2 give 3.
    const int quality = type == kOne ? (awards.Count() > 0 ? qualityOf(awards[0]) : 1) : bestQualityOf(awards);
    for (int other = 1; other <= 3; ++other)
        if (other != quality) HideSlot(forge.skeleton(), fmt::format("one_____{}", other));

    // Both a press on the mask and the end of the animation call `skip`. Its copies share this
    // flag, so whichever comes first starts the reveal and the other does nothing.
    const auto hasRun = std::make_shared<bool>(false);
    const Callback skip = bind(this, [this, effect, hasRun, quality] {
        if (!effect || std::exchange(*hasRun, true)) return;
        effect->destroy();
        PlayEffectBomb(quality);
    });
    SceneObject& mask = part("effectMask");
    mask.setActive(true);
    Button& press = mask.require<Button>();
    // The mask outlives the draw, so the handler of the previous one has to go before this one is
    // added.
    press.onClick.clear();
    press.onClick.add(skip);
    forge.state().setAnimation(1, "CJ02", false);
    // Starts the reveal for a player who never presses the mask. Ends on other tracks are ignored.
    forge.state().onEnd.add([skip](int track) {
        if (track == 1) skip();
    });
}

void RightPartVL::PlayEffectBomb(int quality) {
    part("effectMask").setActive(false);
    SceneObject& result = part("loteryResult");
    result.setActive(true);
    Picture& backdrop = result.require<Picture>();
    // The backdrop is loaded at the first reveal and kept for later ones.
    if (!backdrop.image()) backdrop.setImage(ResUtil::getUITexture("Textures/UI/矿洞抽奖"));

    // Scripts can call this method with any number, so the quality is clamped before it becomes an
    // index: 0 plays the first reveal and 5 the third.
    const Ref<SceneObject> shown =
        ResUtil::LoadAndAdd("SpineRes/UIEffects/" + effects_.at(std::clamp(quality, 1, 3) - 1), &part("items"));
    shown->setLocalPosition(kRevealPlace);
    AnimationState& state = shown->getInChildren<SkeletonAnimation>()->state();
    state.addAnimation(0, "ani", false);
    // Only the first end of track 0 counts. A second one would start `ShowItem` again and lay out
    // every tile twice.
    const auto listening = std::make_shared<bool>(true);
    state.onEnd.add(bind(this, [this, shown, listening](int track) {
        if (track != 0 || !shown || !std::exchange(*listening, false)) return;
        shown->getInChildren<SkeletonAnimation>()->state().addAnimation(1, "ani_1", true);
        startRoutine(ShowItem());
    }));
}

// Lays out one tile after each pause. It reads `awards` as it goes, so they must stay unchanged
// until it is done.
Routine RightPartVL::ShowItem() {
    const int count = awards.Count();
    const Vec2 start = count >= 2 ? kFirstOfMany : kOnlyOne;
    const std::string frames = "light_0", badges = "quality_0";
    for (int i = 0; i < count; ++i) {
        co_await seconds(kBetweenTiles);
        const JsonData entry = awards[i];
        ItemRender& tile = ItemRender::CreateWithDepth(part("items"), kTileDepth, drawnItem(entry));
        const int quality = qualityOf(entry);
        Sprite& light = SceneObject::create("light", &tile.object()).add<Sprite>();
        light.setSprite(frames + std::to_string(quality));
        light.setDepth(0);
        // Only a lone tile gets the quality badge above it; in a grid, the light behind each tile
        // is the sign of its quality.
        if (count == 1) {
            SceneObject& badge = SceneObject::create("quality", &tile.object());
            badge.add<Sprite>().setSprite(badges + std::to_string(quality));
            badge.setLocalPosition(kQualityBadgePlace);
        }
        tile.SetLabel(std::to_string(entry["count"].toInt()));
        tile.object().setLocalPosition(
            {start.x + float(i % kPerLine * kCell), start.y - float(i / kPerLine * kCell), 0});
        tile.AddEquipTips();
    }
    // From here on a press may close the result. Earlier, `dismiss` would destroy the tiles while
    // this routine was still adding more.
    isCanClick = true;
}

void RightPartVL::dismiss() {
    if (!isCanClick) return;
    part("loteryResult").setActive(false);
    // The reveal and the tiles are both children of "items", so this clears them together and the
    // next draw starts with an empty place.
    part("items").destroyChildren();
    TutorialGuideController::Instance().ToggleView(true);
}

void RightPartVL::host(int lotteryId) {
    if (!isInitialised_) init();
    _common = JsonMapper::ToObject(tables().constant("lotteryCommon"));
    const config_lottery& cl = *tables().lotteryDic.at(lotteryId);
    installData(cl);
    part("label_priceOne").require<Label>().setText(amountOf(cl.normalPrice));
    part("label_priceTen").require<Label>().setText(amountOf(cl.advancePrice));
    // When the row can forge no piece, the card is left with what it showed before.
    if (const auto finest = finestOf(cl.normalDropId)) installEquip(*finest);
}

void RightPartVL::describe(Members<RightPartVL>& members) {
    members.inherit<Component>();
    VELMORA_METHODS(members, init, buy, PlayEffect, PlayEffectBomb);
}

}  // namespace velmora
