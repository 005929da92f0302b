#pragma once

#include <string>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "player/GemStock.h"

namespace velmora {

/// The requests that improve one piece, and those that change the `GemStock`. They call back on success only.
class EquipStrengthenModel {
public:
    static EquipStrengthenModel& Instance();

    /// The loose gems one by one, highest level first, by what they fit: hair, top, trousers and weapon.
    GemList gemList4, gemList5, gemList6, gemList7;
    /// Not 0 when the last composition gave a gem.
    int success = 0;

    /// The material picker forgets its choice here, and an open equipment screen redraws.
    static inline CallbackList<> pieceLevelled;

    /// `materialIds` lists the pieces that it is fed, "7,9".
    void LevelUpOneEquip(int equipId, const std::string& materialIds, Callback callback = {});
    /// The caller removes the used piece and raises the other's resonance. Its gems come back to the player.
    /// `refused` runs once the player has been told of a refusal.
    void resonateOneEquip(int equipId, int useEquipId, Callback callback = {}, Callback refused = {});
    /// `index` counts the sockets from 1.
    void insertOneGem(int equipId, int gemType, int gemLevel, int index, Callback callback = {});
    void unInsertOneGem(int equipId, int index, Callback callback = {});

    void GetUserGem(Callback callback = {});
    void ComposeGem(int type, int level, Callback callback = {});
    void AddGem(int type, int level, int count, Callback callback = {});
    void DelGem(int type, int level, int count, Callback callback = {});

    /// Sorts the stock into the four lists. A gem of an unknown kind is left out.
    void ReLoadGemList();

private:
    void refillGems(const std::string& stacks);
    void takeSockets(int equipId, const JsonData& data);
    GemList& listFor(int slot);
};

}  // namespace velmora
