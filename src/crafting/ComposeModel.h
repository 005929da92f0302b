#pragma once

#include <string>

#include "platform/base/Callback.h"
#include "player/UserModel.h"
#include "player/records/UserEquipVO.h"

namespace velmora {

/// The workshop's requests: universal shards and books made of essence or broken down into it, a piece made of lesser
/// pieces, and the temple's recipes. It also holds what the workshop's lists have chosen, until a request succeeds.
class ComposeModel {
public:
    /// The essences that universal shards (87) and books (86) are made of, and that breaking down pays out.
    static constexpr int kShardEssence = 87, kBookEssence = 86;

    static ComposeModel& instance();

    /// The pieces chosen to be composed into one.
    EquipList equips;

    /// The stacks chosen to be broken down. Setting them recounts the yield that the workshop shows.
    const ItemList& items() const { return _items; }
    void setItems(ItemList chosen);
    /// Adds the stack, or takes it out when it is chosen already; then the yield is recounted.
    void toggleItem(const std::shared_ptr<UserItemVO>& stack);

    /// `type` 1 shards, 2 books; `rank` and `arrtType` name the kind; `price` is always 0.
    void composePatchAndBook(int type, int rank, int arrtType, int num, int price, Callback callback = {});
    /// `consume` is "stackId_count,stackId_count".
    void decomposePatchAndBook(int type, const std::string& consume, Callback callback = {});
    /// `consume` is the chosen pieces' ids, "id,id,id".
    void composeEvolutionItem(int type, int rank, int attr, const std::string& consume, Callback callback = {});
    /// `heroType` is the item of the temple's recipe to be made.
    void composeHeroPatch(int heroType, Callback callback = {});
    /// Tells the server that the temple was entered.
    void openComposeHeroPath(Callback callback = {});

    /// Clears both choices after a success.
    void forgetChoices();

private:
    ItemList _items;
};

}  // namespace velmora
