#pragma once

#include <array>
#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"

namespace velmora {

class BattleAreaAward;
class BattleAreaRank;
class BattleAreaRecords;
class BattleAreaSelect;
class BattleAreaShop;
class BattleAreaView;
class RankVO;

/// Opens and closes the arena's screens, and fights its challenges.
class BattleAreaControl {
public:
    static BattleAreaControl& instance();

    /// The colours of opponents' names, by the kind of weapon in their main character's hand.
    const std::array<std::string, 8> colorName{"000000", "fff948", "45ff3c", "ec73fa",
                                               "3cffef", "3c5cff", "e71212", "ff9b2f"};

    bool isViewOpen() const;
    /// Fetches the opponents and the top three, and then opens the arena in place of the town.
    void ShowBattle();
    void HideBattle();
    void ShowSelect();
    void HideSelect();
    void ShowSelectPanel();
    void HideSelectPanel();
    /// Draws new opponents and shows them.
    void RefreshChallengeList();
    /// The rankings, the shop and the records fetch what they show and then take the opponents' place, which a refused
    /// or unreadable fetch leaves as it was.
    void ShowRank();
    void HideRank();
    void ShowAward();
    void HideAward();
    void ShowShop();
    void HideShop();
    void ShowRecords();
    /// The clears of an activity stage.
    void ShowRecords(int dungeonId);
    void HideRecords();
    /// Moves the arena, its records and its list of opponents out of sight or back. Whether the records or the list
    /// are there.
    bool MoveSelectVisible(bool isVisible);
    /// The arena's own half of the screen, not the tournament's.
    void ShowPanel();
    void HidePanel();
    void ShowSkyBattlePanel();
    void HideSkyBattlePanel();
    /// What the challenge button does, while the arena is open.
    void BuyAndDoChallage();
    /// Tells the open arena screen that the player is back from the sky arena's defence groups.
    void OnBackSkyBattleDefend();

    /// Builds both sides and fights the challenge; the result goes to the server.
    void fightDungeon(std::shared_ptr<RankVO> vo);
    Ref<BattleAreaView> _view;
    /// The award screen that is open, if any.
    Ref<BattleAreaAward> _award;

private:
    void openView();
    void showRecordScreen(const JsonData& data);

    Ref<BattleAreaShop> _shop;
    Ref<BattleAreaRank> _rank;
    Ref<BattleAreaSelect> _select;
    Ref<BattleAreaRecords> _records;
};

/// "Textures/bg_009/tuceng02" by night (before 7 and from 18 on the server's clock), else "Textures/bg_008/tuceng02".
std::string arenaBackground(int hour);

}  // namespace velmora
