#pragma once

#include <string>

#include "common/items/ItemVO.h"
#include "foundation/json/JsonData.h"

namespace velmora {

class Skeleton;

/// How fine a drawn thing is, 1 to 3, which chooses its reveal: by an item's rank, by a piece's grade, and 2 for
/// anything else.
int GetQuality(int itemID, ItemType type);
/// Of an entry of a summon reply's "del".
int qualityOf(const JsonData& drawn);
/// The finest of them, and at least 1.
int bestQualityOf(const JsonData& drawn);
/// What an entry of "del" shows, with its level when it has one.
ItemVO drawnItem(const JsonData& drawn);
/// Empties a slot of a reveal, which stays empty while it plays: the reveals key no attachments.
void HideSlot(Skeleton& skeleton, const std::string& slot);

}  // namespace velmora
