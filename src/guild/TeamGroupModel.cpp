/*
 * Holds the player's membership and guild as last fetched and wraps the server's guild actions. A
 * typical method posts its request, brings the held records up to date from the reply and then
 * runs the callback, which can so read the new state. Where the reply holds a whole record,
 * takeUserGuild or takeGuild stores it; elsewhere one field is written or the guild is fetched
 * again. Code that needs a record goes through membership or heldGuild, which throw when there is
 * none.
 */
#include "guild/TeamGroupModel.h"

#include "battle/core/model/TeamModel.h"
#include "battle/scene/FightController.h"
#include "common/rewards/AwardList.h"
#include "common/rewards/GetSomethingView.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/json/JsonMapper.h"
#include "guild/TeamGroupController.h"
#include "net/Post.h"
#include "platform/base/Log.h"
#include "player/PlayerScope.h"
#include "player/UserModel.h"

namespace velmora {
namespace {

constexpr int kRulesRow = 1;
constexpr int kJoinAlsoSuccess = 12;
/// The applicant is no longer to be had.
constexpr int kRequestIsStale = 16;

// Parses one text column of the rules row. The column is passed as a member pointer so that the
// four cfg methods can share the lookup.
JsonData rule(std::string config_guild::*column) {
    return JsonMapper::ToObject((*tables().guildDict.at(kRulesRow)).*column);
}

}  // namespace

TeamGroupModel& TeamGroupModel::instance() {
    return perPlayer<TeamGroupModel>();
}

void TeamGroupModel::lendBonusTo(TeamModel& team) const {
    // Both tests are needed: LeaveGuild sets the membership's guild id to 0 but keeps the guild
    // record, so a held guild alone does not prove membership.
    if (isInGuild() && guild) team.installGuildIconAndScience(*guild);
}

JsonData TeamGroupModel::cfgScience() {
    return rule(&config_guild::science);
}

JsonData TeamGroupModel::cfgJuanxian() {
    return rule(&config_guild::juanxian);
}

JsonData TeamGroupModel::cfgBosses() {
    return rule(&config_guild::bosses);
}

JsonData TeamGroupModel::cfgLevels() {
    return rule(&config_guild::levels);
}

float TeamGroupModel::GetScienceValue(std::string_view att, int lv) {
    return float(scienceValue(cfgScience(), att, lv));
}

void TeamGroupModel::GetUserGuild(Callback cb) {
    post(ActionConfig::USERGUILD_GETUSERGUILD, {}, [this, cb](const Response& reply) {
        takeUserGuild(reply.data);
        cb();
    });
}

void TeamGroupModel::GetGuild(int guildId, Callback cb) {
    post(ActionConfig::USERGUILD_GETGUILD, {{"guildId", guildId}}, [this, cb](const Response& reply) {
        takeGuild(reply.data);
        cb();
    });
}

void TeamGroupModel::SearchGuild(const std::string& name, CallbackOf<const JsonData&> cb) {
    post(ActionConfig::USERGUILD_SEARCHGUILD, {{"name", name}}, [cb](const Response& reply) { cb(reply.data); });
}

void TeamGroupModel::CreateGuild(const std::string& name, int icon, Callback cb) {
    post(ActionConfig::USERGUILD_CREATEGUILD, {{"name", name}, {"icon", icon}}, [this, cb](const Response& reply) {
        takeGuild(reply.data);
        // Creation changes the player's own record too, so the membership is fetched next and the
        // guild once more after it. The callback waits for all three requests.
        GetUserGuild([this, cb] { GetGuild(heldGuild().id, cb); });
    });
}

void TeamGroupModel::JoinGuild(int guildId, Callback cb) {
    // The outcome kJoinAlsoSuccess is handled like a success, so it reaches the callback below and
    // not the refusal path.
    post(ActionConfig::USERGUILD_JOINGUILD, {{"guildId", guildId}}, {.alsoSuccess = kJoinAlsoSuccess},
         [this, cb](const Response& reply) {
             // A guild that approves its members has only noted the request.
             if (!reply.data.Contains("userGuild")) return cb();
             // Stored first, because the id for the next fetch is read from it.
             takeUserGuild(reply.data["userGuild"]);
             GetGuild(membership().guildId, cb);
         });
}

void TeamGroupModel::LeaveGuild(Callback cb) {
    post(ActionConfig::USERGUILD_LEAVEGUILD, {}, [this, cb](const Response&) {
        membership().guildId = 0;
        cb();
    });
}

// Answers a request to join, with 1 for yes and 0 for no. A declined request leaves the held list
// here; an accepted one stays in it until the guild is fetched again, which the management pop-up
// does on closing.
void TeamGroupModel::DoRequest(int targetUid, int agree, Callback cb) {
    const auto dropIfStale = [this, targetUid](const Response& reply) {
        // The server refuses an answer to a stale request, but the entry is of no more use and is
        // dropped all the same. The callback does not run in this case.
        if (reply.outcome() == kRequestIsStale) removeJoinRequest(targetUid);
    };
    post(ActionConfig::USERGUILD_DOREQUEST, {{"targetUid", targetUid}, {"agree", agree}}, {.onRefused = dropIfStale},
         [this, targetUid, agree, cb](const Response&) {
             if (agree == 0) removeJoinRequest(targetUid);
             cb();
         });
}

void TeamGroupModel::CleanRequest(Callback cb) {
    post(ActionConfig::USERGUILD_CLEANREQUEST, {}, [this, cb](const Response&) {
        heldGuild().joinRequest.Clear();
        cb();
    });
}

void TeamGroupModel::SetCondition(int level, int needResponse, Callback cb) {
    post(ActionConfig::USERGUILD_SETCONDITION, {{"level", level}, {"needResponse", needResponse}},
         [this, cb](const Response& reply) {
             // The condition is taken from the reply and not from the values sent, so the held
             // guild shows what the server has stored.
             heldGuild().joinCondition = parsedIfText(reply.data);
             cb();
         });
}

void TeamGroupModel::SetManager(int targetUid, Callback cb) {
    post(ActionConfig::USERGUILD_SETMANAGER, {{"targetUid", targetUid}}, [this, cb](const Response& reply) {
        // The reply is the new member list, so the guild need not be fetched again.
        heldGuild().setMembers(reply.data);
        cb();
    });
}

void TeamGroupModel::UnsetManager(int targetUid, Callback cb) {
    post(ActionConfig::USERGUILD_UNSETMANAGER, {{"targetUid", targetUid}}, [this, cb](const Response& reply) {
        heldGuild().setMembers(reply.data);
        cb();
    });
}

void TeamGroupModel::KickOutGuild(int targetUid, Callback cb) {
    post(ActionConfig::USERGUILD_KICKOUTGUILD, {{"targetUid", targetUid}},
         [this, cb](const Response&) { GetGuild(heldGuild().id, cb); });
}

void TeamGroupModel::SetOwner(int targetUid, Callback cb) {
    // No held record changes here, so the member list still names the former owner until the
    // caller fetches the guild.
    post(ActionConfig::USERGUILD_SETOWNER, {{"targetUid", targetUid}}, [cb](const Response&) { cb(); });
}

void TeamGroupModel::ChangeGuildName(const std::string& name, Callback cb) {
    post(ActionConfig::USERGUILD_CHANGEGUILDNAME, {{"name", name}}, [this, name, cb](const Response&) {
        // Written only after the server has accepted the name, so a refused one never shows in the
        // held guild.
        heldGuild().name = name;
        cb();
    });
}

void TeamGroupModel::ChangeFlag(int flag, Callback cb) {
    post(ActionConfig::USERGUILD_CHANGEFLAG, {{"flag", flag}}, [this, flag, cb](const Response&) {
        heldGuild().icon = flag;
        cb();
    });
}

void TeamGroupModel::ChangeNotice(const std::string& notice, Callback cb) {
    post(ActionConfig::USERGUILD_CHANGENOTICE, {{"notice", notice}}, [cb](const Response&) { cb(); });
}

void TeamGroupModel::GetFengLu(Callback cb) {
    post(ActionConfig::USERGUILD_GETFENGLU, {}, [this, cb](const Response& reply) {
        membership().setFenglu(1);
        UserModel::instance().doWithAward(reply.data);
        GetSomethingView::showAwards(withoutPlayerExperience(reply.data["del"]));
        cb();
    });
}

void TeamGroupModel::CreateHongBao(Callback cb) {
    post(ActionConfig::USERGUILD_CREATEHONGBAO, {}, [cb](const Response&) { cb(); });
}

void TeamGroupModel::GetHongBao(int type, Callback cb) {
    post(ActionConfig::USERGUILD_GETHONGBAO, {{"type", type}}, [this, cb](const Response& reply) {
        // The envelope and the member's record are read before the awards are taken.
        const JsonData member = reply.data["userGuild"];
        // A reply without a member record keeps the present one.
        const auto membership = member.IsObject() ? member.GetType<TeamGroupUserVO>() : userGuild;
        const bool bringsEnvelopes = reply.data.Contains("hongbao");
        const JsonData envelopes = bringsEnvelopes ? parsedIfText(reply.data["hongbao"]) : JsonData();
        // heldGuild throws when no guild is held. Asking for it here makes that happen before any
        // award is taken, and only for replies that bring envelopes.
        TeamGroupVO* held = bringsEnvelopes ? &heldGuild() : nullptr;
        UserModel::instance().doWithAward(reply.data);
        userGuild = membership;
        if (held) held->hongbao = envelopes;
        GetSomethingView::showAwardEntries(reply.data["del"]);
        cb();
    });
}

void TeamGroupModel::Juanxian(int priceType, Callback cb) {
    post(ActionConfig::USERGUILD_JUANXIAN, {{"priceType", priceType}}, [this, cb](const Response& reply) {
        // The membership must be stored before its guild id is read for the fetch, which brings
        // the guild as it stands after the payment.
        takeUserGuild(reply.data["userGuild"]);
        GetGuild(membership().guildId, cb);
    });
}

void TeamGroupModel::LevelUpOneScience(const std::string& scienceName, Callback cb) {
    post(ActionConfig::USERGUILD_LEVELUPONESCIENCE, {{"scienceName", scienceName}}, [this, cb](const Response& reply) {
        takeUserGuild(reply.data["userGuild"]);
        // The reply may leave the science out, and the held one then stays as it was.
        if (reply.data.Contains("science")) heldGuild().science = parsedIfText(reply.data["science"]);
        cb();
    });
}

void TeamGroupModel::BuyItem(int index, Callback cb) {
    post(ActionConfig::USERGUILD_BUYONEITEM, {{"index", index}}, [cb](const Response& reply) {
        UserModel::instance().doWithAward(reply.data);
        cb();
    });
}

void TeamGroupModel::RefreshShop(Callback cb) {
    post(ActionConfig::USERGUILD_REFRESHGUILDSHOPBYRMB, {}, [this, cb](const Response& reply) {
        takeUserGuild(reply.data);
        cb();
    });
}

void TeamGroupModel::GetJiFenAward(int jifen, Callback cb) {
    post(ActionConfig::USERGUILD_GETJIFENAWARD, {{"jifen", jifen}}, [this, cb](const Response& reply) {
        UserModel::instance().doWithAward(reply.data);
        // This fetch is not waited for, so the callback may still read the old membership.
        GetUserGuild();
        cb();
        // Without a list of awards, the server's message is shown in their place.
        if (reply.data.Contains("del")) return GetSomethingView::showAwardEntries(reply.data["del"]);
        MessageBox::showMessage(reply.message);
    });
}

void TeamGroupModel::RefreshAllBoss(Callback cb) {
    post(ActionConfig::USERGUILD_REFRESHALLBOSS, {}, [cb](const Response&) { cb(); });
}

void TeamGroupModel::GetUserRank(Callback cb) {
    post(ActionConfig::USERGUILD_GETUSERRANK, {}, [this, cb](const Response& reply) {
        allUserRank = reply.data;
        cb();
    });
}

void TeamGroupModel::GetGuildRank(Callback cb) {
    post(ActionConfig::USERGUILD_GETGUILDRANK, {}, [this, cb](const Response& reply) {
        allGuildRank = reply.data;
        // The callback is passed on to the second request, so it runs only when both rankings are
        // stored.
        GetUserRank(cb);
    });
}

void TeamGroupModel::getMemberProgress(Callback cb) {
    post(ActionConfig::USERGUILD_GETMEMBERPROGRESS, {}, [this, cb](const Response& reply) {
        memberProgress = reply.data;
        cb();
    });
}

void TeamGroupModel::BuyOneFightTime(Callback cb) {
    post(ActionConfig::USERGUILD_BUYONEFIGHTTIME, {}, [this, cb](const Response& reply) {
        takeUserGuild(reply.data);
        cb();
    });
}

void TeamGroupModel::FinishBossFight(int bossid, const std::string& damage, Callback cb) {
    // After a refusal the callback never opens the result, so this box is the way out: closing it
    // hides the fight and returns to the boss page. The refusal is marked Silent because the
    // message is shown here.
    const auto leaveTheFight = [](const Response& reply) {
        MessageBox::showMessage(reply.message, MessageBox::kClose, [] {
            FightController::instance().hideFight();
            TeamGroupController::instance().ShowView(TeamGroupController::kBossPage);
        });
    };
    post(ActionConfig::USERGUILD_FINISHBOSSFIGHT,
         {{"bossid", bossid}, {"damage", damage}, {"fightlog", FightController::instance().takeFightLog()}},
         {.refusal = Refusal::Silent, .onRefused = leaveTheFight}, [this, cb](const Response& reply) {
             // The server has taken the report: a record that does not read is named in the log and the one before it
             // kept, and the fight goes on to its result, which would otherwise wait for ever.
             log::guarded([&] { takeGuild(reply.data["guildInfo"]); });
             // Guarded separately, so a guild that does not read cannot keep the membership from
             // being taken.
             log::guarded([&] { takeUserGuild(reply.data["userGuild"]); });
             cb();
         });
}

TeamGroupUserVO& TeamGroupModel::membership() const {
    // Callers use the result at once, so a missing record ends in a named error and not in a null
    // access.
    if (!userGuild) throw NullError("The player's guild record has not been fetched");
    return *userGuild;
}

TeamGroupVO& TeamGroupModel::heldGuild() const {
    if (!guild) throw NullError("The guild has not been fetched");
    return *guild;
}

void TeamGroupModel::takeUserGuild(const JsonData& record) {
    // Anything but an object leaves the held record as it was. An object replaces the whole
    // record, so a reference from membership should not be kept across a request.
    if (record.IsObject()) userGuild = record.GetType<TeamGroupUserVO>();
}

void TeamGroupModel::takeGuild(const JsonData& record) {
    if (record.IsObject()) guild = record.GetType<TeamGroupVO>();
}

void TeamGroupModel::removeJoinRequest(int uid) {
    // asList gives the list inside the held guild, so erasing changes the guild itself. Only the
    // first entry with this uid goes, and an unknown uid changes nothing.
    std::vector<JsonData>& requests = heldGuild().joinRequest.asList();
    const auto found = std::ranges::find(requests, uid, [](const JsonData& request) { return request["uid"].toInt(); });
    if (found != requests.end()) requests.erase(found);
}

}  // namespace velmora
