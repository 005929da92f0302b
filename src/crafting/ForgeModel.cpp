/*
 * Sends the forge's requests and keeps what they bring: the forge record, the token of a suffix
 * roll and the player's pieces. A reply handler first updates this state and then runs the
 * caller's callback, so a callback can redraw straight from the model. A suffix roll takes two
 * calls in order, Preforge and then Doforgesuffix, joined by the stored token and the exp noted at
 * the start. The badge state at the end is worked out from the recipe table and the player's
 * material, apart from those requests.
 */
#include "crafting/ForgeModel.h"

#include <algorithm>
#include <set>

#include "common/rewards/GetSomethingView.h"
#include "crafting/ForgeController.h"
#include "equipment/StrengthCheckUtil.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "mainpage/tutorial/TutorialGuideController.h"
#include "net/Post.h"
#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"
#include "screen/dialogs/MessageText.h"

namespace velmora {
namespace {

/// A pre-forge that the player cannot pay for ends with this code, and says nothing.
constexpr int kWantsMoney = 15;

std::shared_ptr<ForgeVO> forgeOf(const JsonData& record) {
    return recordIn<ForgeVO>(record);
}

}  // namespace

// The parsed list and its flag stay out of the mapping, because they are derived from
// forgeListForAtt.
void ForgeVO::describe(Members<ForgeVO>& members) {
    VELMORA_FIELDS(members, uid, forgeEnergy, lastForgeTime, todayForge, todayBuyTime, forgeListForAtt);
}

// The recipe's itemCount is a comma list of costs, indexed by how often the piece was forged
// before. A piece missing from the record counts as forged 0 times, and a null recipe costs 0.
int ForgeVO::GetCompCount(const config_forge* cfg, int& forgeTime) {
    forgeTime = 0;
    if (!cfg) return 0;
    if (!forgeListForAtt.empty()) {
        // The text is parsed once per record, so changing forgeListForAtt in place after this call
        // has no effect on the result. A new list has to arrive in a new ForgeVO.
        if (!parsed_) {
            _forgeListForAtt = JsonMapper::ToObject(forgeListForAtt);
            parsed_ = true;
        }
        for (const JsonData& forged : _forgeListForAtt.elements()) {
            if (forged["i"].toInt() == cfg->id) {
                forgeTime = forged["t"].toInt();
                break;
            }
        }
    }
    const std::vector<std::string> counts = text::split(cfg->itemCount, ',');
    if (counts.empty()) return 0;
    // The last cost holds for every later forge: with "5,10,20", a first forge costs 5, a third 20
    // and an eighth still 20. A negative count reads the first entry.
    return parseInt(counts[std::min<std::size_t>(std::size_t(std::max(forgeTime, 0)), counts.size() - 1)]);
}

int ForgeVO::forgedToday(int recipe) const {
    if (todayForge.empty()) return 0;
    for (const JsonData& entry : JsonMapper::ToObject(todayForge).elements())
        if (entry["id"].toInt() == recipe) return std::max(0, entry["t"].toInt());
    return 0;
}

ForgeModel& ForgeModel::instance() {
    return perPlayer<ForgeModel>();
}

// A place past the end of the list gives 0, the same as clearing, and ForgeView::Init takes 0 as
// no tutorial recipe. With "101,205", value 1 gives 205 and value 2 gives 0.
void ForgeModel::setTutorialID(int value) {
    if (value < 0) {
        _tutoId = 0;
        return;
    }
    const std::vector<std::string> ids = text::split(tables().constant("tutorialForgeWeapon"), ',');
    _tutoId = std::size_t(value) < ids.size() ? parseInt(ids[std::size_t(value)]) : 0;
}

void ForgeModel::GetUserForge(Callback cb) {
    post(ActionConfig::USERFORGE_GETUSERFORGE, {}, [this, cb](const Response& reply) {
        forgeVO = forgeOf(reply.data);
        cb();
    });
}

void ForgeModel::Preforge(int forgeId, Callback cb) {
    // Noted before the request leaves, as Doforgesuffix measures the exp gained from this point
    // on.
    _before_exp = UserModel::instance().profile().exp;
    PostOptions options{.alsoSuccess = kWantsMoney};
    post(ActionConfig::USERFORGE_PREFORGE, {{"forgeId", forgeId}}, options, [this, forgeId, cb](const Response& reply) {
        // Just the last two digits of the code count, so 15 and 215 both end here. The callback is
        // not run, and forgeVO and kord keep their former values.
        if (reply.code % 100 == kWantsMoney) return NeedMoney(forgeId, cb);
        forgeVO = forgeOf(reply.data["userForge"]);
        kord = reply.data["kord"].toText();
        cb();
    });
}

void ForgeModel::BuyForgeTime(int forgeId, Callback cb) {
    post(ActionConfig::USERFORGE_BUYFORGETIME, {{"forgeId", forgeId}}, [this, cb](const Response& reply) {
        forgeVO = forgeOf(reply.data);
        cb();
    });
}

void ForgeModel::ForgeOneEquip(int forgeId, Callback cb) {
    post(ActionConfig::USERFORGE_FORGEONEEQUIP, {{"forgeId", forgeId}}, [this, forgeId, cb](const Response& reply) {
        forgeVO = forgeOf(reply.data["userForge"]);
        // The reply holds every piece, the forged one among them: one that holds none is damaged, and the store keeps
        // its own. Those the store knows keep their records, which screens may be holding.
        UserModel& store = UserModel::instance();
        const JsonData& listed = reply.data["equips"];
        const EquipList records = piecesOfKnownKinds(listed);
        // An entry that does not read leaves the list short of a piece that the player has, and one listed twice (a
        // hundred thousand times) says nothing of the others: then the store keeps its own, and takes only the new
        // ones, each once.
        std::set<int> ids;
        // Entries with ids 7, 8, 8 fail the second test, and three entries of which two read fail
        // the first. An empty list passes both, but then pieces stays empty and the store is left
        // alone below.
        const bool isWhole =
            records.size() == std::size_t(listed.Count()) &&
            std::ranges::all_of(records, [&ids](const auto& record) { return ids.insert(record->id).second; });
        // Starting from nothing lets pieces absent from a whole list drop out of the store.
        EquipList pieces = isWhole ? EquipList{} : store.userEquips;
        const auto byId = [](const EquipList& held, int id) {
            return std::ranges::find_if(held, [id](const auto& piece) { return piece->id == id; });
        };
        for (const auto& record : records) {
            if (byId(pieces, record->id) != pieces.end()) continue;
            const auto known = byId(store.userEquips, record->id);
            pieces.push_back(known != store.userEquips.end() ? *known : record);
        }
        if (!pieces.empty()) {
            store.userEquips = std::move(pieces);
            store.addEquips({});
        }
        StrengthCheckUtil::instance().CheckAllStrength();
        auto forged = std::make_shared<UserEquipVO>();
        // The popup gets a bare piece that carries just its kind. The selection may be gone by the
        // time of the reply, since ForgeView clears it when it closes, and then the requested
        // recipe stands in.
        forged->equipType = currSelected ? currSelected->id : forgeId;
        GetSomethingView::showAwards({forged});
        cb();
    });
}

// Needs the kord of a preceding Preforge. An rnum other than 0 is shown as that many of the chosen
// recipe's material; 0 gives a text notice with the exp gained, if there was any.
void ForgeModel::Doforgesuffix(int type, Callback cb) {
    post(ActionConfig::USERFORGE_DOFORGESUFFIX, {{"type", type}, {"kord", kord}}, [this, cb](const Response& reply) {
        UserModel& store = UserModel::instance();
        const int rnum = reply.data["rnum"].toInt();
        if (rnum != 0) {
            TutorialGuideController::Instance().ToggleView(false);
            GetSomethingView::showAwards({ItemVO{.id = currSelected ? currSelected->itemId : 0, .count = rnum}});
        } else {
            std::string notice = lan("UI_forge_nothing");
            // With 120 exp noted by Preforge and 150 now, the notice ends in 30.
            const int gained = store.profile().exp - _before_exp;
            if (gained >= 1) notice += lan("UI_forge_exp") + std::to_string(gained);
            MessageText::AddMessageText(notice);
        }
        if (store.oldInfo->level < store.profile().level) {
            TutorialGuideController::Instance().ToggleView(false);
            GetSomethingView::ShowView(Reward::PlayerLevel);
        }
        cb();
    });
}

void ForgeModel::BuyForgeEnergy(Callback cb) {
    post(ActionConfig::USERFORGE_BUYFORGEENERGY, {}, [cb](const Response&) { cb(); });
}

void ForgeRedState::UpdateForgeEquip() {
    weapon = top = hair = low = false;
    for (const auto& recipe : tables().forge.rows()) {
        const auto piece = tables().equipDic.find(recipe->id);
        if (!piece) continue;
        bool* flag = nullptr;
        switch (piece->type) {
            case 4: flag = &hair; break;
            case 5: flag = &top; break;
            case 6: flag = &low; break;
            case 7: flag = &weapon; break;
            default: break;
        }
        // Once a slot is lit, its remaining recipes skip the material check.
        if (flag && !*flag && ForgeController::IsMaterialEnough(*recipe)) *flag = true;
    }
}

void ForgeRedState::Update() {
    // The slot flags have to be fresh before the joint state is formed from them.
    UpdateForgeEquip();
    state_ = weapon || top || hair || low;
}

bool ForgeRedState::isLit(RedPointFunction what) const {
    switch (what) {
        case RedPointFunction::forge_weapon: return weapon;
        case RedPointFunction::forge_top: return top;
        case RedPointFunction::forge_hair: return hair;
        case RedPointFunction::forge_low: return low;
        default: return state_;
    }
}

}  // namespace velmora
