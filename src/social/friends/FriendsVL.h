#pragma once

#include "foundation/json/JsonData.h"
#include "screen/View.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// The friends screen: the messages (applications and energy), the friend list, and the search for a player by id.
class FriendsVL : public View {
public:
    enum Page { Messages = 0, FriendList = 1, AddFriend = 2 };

    void Init(int page);
    /// Draws the page that is open again from the model.
    void UpdateList();

private:
    void InitFriendsInformation();
    void InitFriendsList();
    void InitAddFriend();
    void ShowInvitePanel();
    void SayHelloWorld();
    void OnClose();

    /// When the last greeting went out, in real seconds.
    double _cd = 0;
    bool isAddPageBound_ = false;
};

/// A message or a friend in the list of the friends screen.
class FriendsViewRender : public ListCell<JsonData> {
public:
    void init() override;

protected:
    void installData(const JsonData& record, bool onlyRefreshData) override;

private:
    void showMessage(const JsonData& record);
    void showFriend(const JsonData& record);
    void Sure();
    void Cancel();

    int _type = 0;
};

}  // namespace velmora
