#pragma once

#include <map>

#include "foundation/config/Row.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Ref.h"
#include "screen/View.h"
#include "screen/list/UIListRender.h"

namespace velmora {

struct config_equip;
struct FriendsShareVO;

/// Either a friend's wish or the player's own.
using ShardWish = std::variant<JsonData, std::shared_ptr<FriendsShareVO>>;

/// Shard sharing: the friends' wishes to give to, the choice of a piece to wish for, and the shards that wait.
class FriendsShareVL : public View {
public:
    void Init();
    void ShowFriendsNeedChip();
    void WantClipFromFriends();
    void GetMyRequestInfo();

private:
    void SelectOne(class FriendsShareSelectRender& cell);
    void showKind(int kind);
    void OnReturn();

    /// Offered pieces by kind (4 to 7), then by id.
    std::map<int, std::map<int, Row<config_equip>>> own;
};

class FriendsShareRender : public ListCell<ShardWish> {
protected:
    void installData(const ShardWish& wish, bool onlyRefreshData) override;

private:
    void showProgress(int item, int got, int waiting, int wished);
    void PresentFriendOneChip();

    int _itemId = 0;
    int _friendId = 0;
};

class FriendsShareSelectRender : public ListCell<Row<config_equip>> {
public:
    void init() override { initSelectCallBack(); }
    void SelectOne();
    int equipId() const { return _equipId; }

protected:
    void installData(const Row<config_equip>& row, bool onlyRefreshData) override;

private:
    int _equipId = 0;
};

class FriendsShareController {
public:
    static FriendsShareController& instance();

    /// Opens once the friends' wishes and the player's own are there.
    void ShowVL();
    void RefreshFriendsNeedChip();
    void HideVL();

private:
    Ref<FriendsShareVL> _vl;
};

}  // namespace velmora
