#pragma once

#include <string>
#include <vector>

#include "screen/View.h"

namespace velmora {

/// A new name for the player, at the price of the renames made so far.
class RoleChangeNameView : public View {
public:
    static constexpr int kLongestName = 14;

    void Init();
    void OnChangeName();
    void OnClose();

private:
    void fetchPrice();
    void showPrice();

    /// One price per rename made already; the last one goes on.
    std::vector<std::string> changeNamePrices;
};

}  // namespace velmora
