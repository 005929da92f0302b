#pragma once

#include <optional>
#include <string>

#include "foundation/json/JsonData.h"
#include "foundation/time/GameTimer.h"
#include "platform/base/Ref.h"
#include "screen/View.h"

namespace velmora {

class Button;
class ChangePage;
class InputField;
class Label;
class SceneObject;
class TeamGroupShop;
class Toggle;
struct TeamGroupVO;
struct UserVO;

/// The guild's level as its screens count it: at least 1.
int GetGroupLevel(const TeamGroupVO& record);
/// The row of the level table for the guild's level.
JsonData levelRowOf(const TeamGroupVO& record);

/// Destroys every row of a grid at once, so that laying it out again counts none of them.
void emptyGrid(SceneObject& grid);

/// The guild screen. Without a guild: the list of guilds, a search and the founding panel. In one: five pages, the
/// contribution ranking, science, the player's own guild, the shop and the boss, with the coin bar above them.
class TeamGroupView : public View {
public:
    /// The open one, which the science and shop pages refresh the coin bar of.
    static inline Ref<TeamGroupView> instance;

    /// `toggle` 2 opens on the player's own guild, 5 on the boss.
    void Init(int toggle);
    /// From the list to the pages, on the player's guild.
    void ShowMyGroup();
    void ToggleMyGroup();
    /// The list of guilds, or the pages for a member.
    void InitSearchTeam();
    void UpdateCoin();
    void UpdateGroupList(const JsonData& result);
    void OnClose();

    // Members and management.
    void UpdateMembersList();
    void ShowRoleAuth(const UserVO& member);
    void ManagerRequest();
    /// The steppers of the lowest level, which the player has turned, and of approval.
    void OnChangeConditionOne(ChangePage& stepper);
    void OnChangeConditionTwo(ChangePage& stepper);
    void OnChangeName();
    void OnChangeNotice();

    // Donations, salary, the ranking and the boss.
    void ShowDonate();
    void FengluRedPoint();
    void ToggleRank();
    void ToggleBoss();
    void BossInfo();
    /// The boss's name and picture.
    void showBoss();
    void InitBuffs();
    void RankInfo();

    /// The boss may be fought from `start_t` until `end_t`, in server hours.
    static constexpr int start_t = 8, end_t = 24;

protected:
    void onStart() override { instance = Ref(this); }
    void onUpdate() override;
    void onDestroy() override;

private:
    enum class Page { Rank, Science, MyGroup, Shop, Boss };

    Toggle& toggle_(std::string_view name) const;
    /// A shown copy of the pattern, at the end of the grid.
    SceneObject& rowIn(SceneObject& grid, std::string_view pattern) const;

    void buildTabs(int toggle);
    void onTab(Page page, bool on);
    void showPage(Page page);
    void ToggleScience();
    void ToggleShop();
    void OnSearch();
    void openCreatePanel();
    void drawFlag(std::string_view where);
    void createGuild();
    void showNextLevelHint();
    void showExperience();
    void askToLeave();

    // Management.
    void closeManager();
    void showMemberCount();
    void addRequestRow(const JsonData& request);

    void showShownDonations();
    void showRanking(bool ofGuilds);
    void pollBoss();

    int _flag_value = 11;
    bool _init_toogle = false;
    std::string UI_group_200, UI_group_201, UI_group_202, UI_group_45, UI_guild_noRefreshBoss, UI_group_10;

    // The management pop-up, for one opening.
    int condition_level = 0, condition_response = 0;
    bool accepted_ = false;
    int shownMembers_ = 0, maxMembers_ = 0;

    /// The shop page once it has been shown, whose countdown runs on while other pages are shown.
    Ref<TeamGroupShop> shop_;
    std::optional<GameTimer> _gt;
    Ref<Button> _btn_challenge;
    Ref<Label> _Label_noRefreshBoss;
};

}  // namespace velmora
