/*
 * Turns coded announcements into sentences and passes finished texts to a banner strip.
 * `getBroadCast` splits the record into a key, a player and further arguments, and replaces row
 * ids with names for the keys that carry them. `showOneBroadCast` does no translating, so a coded
 * message has to go through `getBroadCast` first.
 */
#include "common/banners/BroadCastController.h"

#include "common/banners/BroadCastVL.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "platform/base/Encodings.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "screen/Screens.h"

namespace velmora {
namespace {

// The key and up to five arguments.
constexpr std::size_t kMostPieces = 6;
constexpr Vec3 kBannerPlace{0, 230, 0};

// `rune` is JSON whose "t" names the kind. The whole record travels on in Base64 as the last
// argument, after "runes__". An unknown kind gives an empty sentence.
std::string runeSentence(const std::string& key, const std::string& player, const std::string& rune) {
    const auto kind = tables().runesDict.find(parseInt(JsonMapper::ToObject(rune)["t"].toText()));
    return kind ? lan(key, player, kind->name(), "runes__" + toBase64(rune)) : "";
}

}  // namespace

BroadCastController& BroadCastController::instance() {
    static BroadCastController controller;
    return controller;
}

std::string BroadCastController::getBroadCast(const std::string& msg) {
    // Empty pieces are dropped, so an argument left blank moves the later ones forward by one
    // place.
    const std::vector<std::string> pieces = text::withoutEmpty(text::split(msg, "$@&$"));
    if (pieces.size() < 2) return msg;
    const std::string &key = pieces[0], &player = pieces[1];
    const auto nameIn = [&](const auto& table) { return table.at(parseInt(pieces.at(2)))->name(); };

    if (key == "Arean_somebodyReachxxx") return lan(key, player, nameIn(tables().areaAwardDic));
    if (key == "Lottery_gotSomeEquip") return lan(key, player, nameIn(tables().equipDic));
    if (key == "Lottery_gotSomeHero") return lan(key, player, nameIn(tables().heroDic), "hero__" + pieces.at(2));
    if (key == "Strength_someBodyStrengthHeroToSpecialLevel" || key == "Strength_someBodyStrengthHeroToSpecialStar")
        return lan(key, player, nameIn(tables().heroDic), pieces.at(3));
    // Here the arguments choose the text instead of filling it: a key ending in "in_x" with 1 and
    // 2 looks up "in_x_1_2".
    if (key.starts_with("UI_SkyArean_notice_in_")) return lan(key + "_" + pieces[1] + "_" + pieces.at(2));
    if (key == "Strength_Rune_MaxLv") return runeSentence(key, player, pieces.at(2));
    if (pieces.size() > kMostPieces) return msg;
    // Keys without a rule of their own get their arguments unchanged, in the order they came.
    return Lan::instance().getLan(key, Value::List(pieces.begin() + 1, pieces.end()));
}

void BroadCastController::showOneBroadCast(std::string msg) {
    // An open strip is reused and the text joins its queue; the place is set just once for each
    // strip opened.
    if (!isOpen(_view)) {
        _view = openScreen<BroadCastVL>("common/Panel_guangbo");
        _view->object().setLocalPosition(kBannerPlace);
    }
    _view->addMsg(std::move(msg));
}

}  // namespace velmora
