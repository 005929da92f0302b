#pragma once

#include <memory>

#include "screen/View.h"

namespace velmora {

class UserEquipVO;

/// A piece's icon, name and attribute lines: `<Include template="CommonPrefabs/PieceDetails"/>`.
class PieceDetails : public View {
public:
    /// Null asks the player to choose one.
    void showPiece(const std::shared_ptr<UserEquipVO>& piece);

protected:
    void onUpdate() override;
};

}  // namespace velmora
