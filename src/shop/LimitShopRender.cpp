/*
 * Draws one offer of the break-through shop as a list cell and builds the two texts, pack name and
 * time left, that the shop's pop-up uses as well. The cell keeps its offer so that each update can
 * write the remaining time anew.
 */
#include "shop/LimitShopRender.h"

#include "foundation/config/ConfigManager.h"
#include "foundation/text/Lan.h"
#include "foundation/time/TimeFormatUtil.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ComponentType.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"
#include "screen/ResUtil.h"

namespace velmora {
namespace {

/// The pack's picture by the hero's element; physical, and any other, keep the template's.
std::string_view packPicture(int attrType) {
    switch (attrType) {
        case 2: return "Icons/item/ls_tubiao_02";
        case 3: return "Icons/item/ls_tubiao_01";
        case 4: return "Icons/item/ls_tubiao_03";
        case 5: return "Icons/item/ls_tubiao_05";
        case 6: return "Icons/item/ls_tubiao_04";
        default: return {};
    }
}

}  // namespace

VELMORA_COMPONENT(LimitShopRender);

void LimitShopRender::installData(const JsonData& offer, bool) {
    shopDataJD = offer;
    label("label_price").setText(offer["price"].toText());
    label("label_name").setText(breakShopPackName(offer));

    Picture& pack = picture("baoxiang");
    if (!offer.Contains("attrType")) {
        // An offer without an element gets a fixed icon; an element that packPicture does not list
        // gives an empty name and leaves the picture as it is.
        pack.setImage(ResUtil::getIconTexture("ls_tubiao_01"));
    } else if (const std::string_view name = packPicture(parseInt(offer["attrType"].toText())); !name.empty()) {
        pack.setImage(ResUtil::getUITexture(name));
    }
    // Comes after the picture is set, since the size is taken from it.
    pack.useNaturalSize();
}

void LimitShopRender::onUpdate() {
    // Before installData has run there is no offer to count down.
    if (shopDataJD.isPresent()) label("label_remain").setText(breakShopTimeLeft(shopDataJD));
}

std::string breakShopPackName(const JsonData& offer) {
    const std::string hero = tables().heroDic.at(offer["heroid"].toInt())->name();
    // Words stand apart in English.
    const std::string_view gap = Lan::instance().nowLan == Lan::kEnglish ? " " : "";
    return hero + std::string(gap) + lan("UI_frist_buy");
}

std::string breakShopTimeLeft(const JsonData& offer) {
    // With closetime at 5000 and the server at 4940, left is 60 and is formatted; from 5000 on,
    // left is 0 or less and the fixed zero text is used.
    const int left = offer["closetime"].toInt() - TimeFormatUtil::serverTime();
    const std::string_view gap = Lan::instance().nowLan == Lan::kEnglish ? " " : "";
    const std::string time = left > 0 ? "[00ff43]" + TimeFormatUtil::FormatTimeToHMS(left) : "[00ff43]00:00:00";
    return lan("UI_remain_time") + std::string(gap) + time;
}

}  // namespace velmora
