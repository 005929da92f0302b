#pragma once

#include <memory>
#include <string>

#include "guild/TeamGroupUserVO.h"
#include "platform/base/Callback.h"
#include "player/records/TeamGroupVO.h"

namespace velmora {

class TeamModel;

/// The player's guild, and every request that concerns it. Requests call back on success only, and after the last of
/// any that they lead to.
class TeamGroupModel {
public:
    /// The guild coin.
    static constexpr int ITEM_ID_YLB = 63;

    static TeamGroupModel& instance();

    /// Both are null until they are fetched. `guild` stays when the player leaves it, so ask `isInGuild`.
    std::shared_ptr<TeamGroupUserVO> userGuild;
    std::shared_ptr<TeamGroupVO> guild;
    JsonData memberProgress, allGuildRank, allUserRank;

    bool isInGuild() const { return userGuild && userGuild->guildId != 0; }
    /// Gives a member's fighting side the guild's flag and the bonuses of its science; nothing outside a guild.
    void lendBonusTo(TeamModel& team) const;

    // The rules, parsed afresh from `config_guild`.
    static JsonData cfgScience();
    static JsonData cfgJuanxian();
    static JsonData cfgBosses();
    static JsonData cfgLevels();
    static float GetScienceValue(std::string_view att, int lv);

    void GetUserGuild(Callback cb = {});
    void GetGuild(int guildId, Callback cb = {});
    /// Calls back with an array of guilds.
    void SearchGuild(const std::string& name, CallbackOf<const JsonData&> cb = {});
    void CreateGuild(const std::string& name, int icon, Callback cb = {});
    void JoinGuild(int guildId, Callback cb = {});
    void LeaveGuild(Callback cb = {});

    // Running the guild.
    /// `agree` 1 accepts a request to join and 0 refuses it.
    void DoRequest(int targetUid, int agree, Callback cb = {});
    void CleanRequest(Callback cb = {});
    void SetCondition(int level, int needResponse, Callback cb = {});
    void SetManager(int targetUid, Callback cb = {});
    void UnsetManager(int targetUid, Callback cb = {});
    void KickOutGuild(int targetUid, Callback cb = {});
    void SetOwner(int targetUid, Callback cb = {});
    void ChangeGuildName(const std::string& name, Callback cb = {});
    void ChangeFlag(int flag, Callback cb = {});
    void ChangeNotice(const std::string& notice, Callback cb = {});

    // What a member gives and gets.
    /// The daily salary.
    void GetFengLu(Callback cb = {});
    /// A red envelope.
    void CreateHongBao(Callback cb = {});
    void GetHongBao(int type, Callback cb = {});
    /// Donates. `priceType` is a position in `cfgJuanxian`.
    void Juanxian(int priceType, Callback cb = {});
    void LevelUpOneScience(const std::string& scienceName, Callback cb = {});
    void BuyItem(int index, Callback cb = {});
    void RefreshShop(Callback cb = {});
    /// The award for so many points.
    void GetJiFenAward(int jifen, Callback cb = {});

    // The boss and the rankings.
    void RefreshAllBoss(Callback cb = {});
    void GetUserRank(Callback cb = {});
    /// Fetches both rankings.
    void GetGuildRank(Callback cb = {});
    void getMemberProgress(Callback cb = {});
    void BuyOneFightTime(Callback cb = {});
    /// Reports the fight that has just ended. A refusal leads from the fight back to the guild screen.
    void FinishBossFight(int bossid, const std::string& damage, Callback cb = {});

private:
    /// Both throw `NullError` until they are fetched.
    TeamGroupUserVO& membership() const;
    TeamGroupVO& heldGuild() const;
    /// An absent record leaves the held one.
    void takeUserGuild(const JsonData& record);
    void takeGuild(const JsonData& record);
    void removeJoinRequest(int uid);
};

}  // namespace velmora
