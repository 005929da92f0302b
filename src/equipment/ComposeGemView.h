#pragma once

#include <array>
#include <memory>

#include "player/GemStock.h"
#include "screen/View.h"

namespace velmora {

/// Merges three gems of one kind and level into one of the next level, at the rate that the gem's row gives.
class ComposeGemView : public View {
public:
    static constexpr int kMaterials = 3;
    static constexpr float kFlashSeconds = 0.6f;
    /// The page that opened the view from the bag.
    static constexpr int kFromBag = 1;

    /// `type` is the gem's kind; `page` 1 also redraws the bag's gems on closing.
    void Init(int level, int type, int page);

    /// The gems on offer, less those in the slots.
    const GemList& offered() const { return _offered; }
    int selectCount() const { return _selectCount; }

private:
    /// The player's single gems of this kind and level.
    GemList onOffer() const;
    void UpdateGemList();
    void drawList();
    void fillSlot(int slot);
    void emptySlot(int slot);
    void drawProduct();
    void compose();
    /// The light of a success, for a moment.
    void flash();
    void onClose();

    std::shared_ptr<UserGemVO> ugvo, vo;
    GemList _offered;
    std::array<bool, kMaterials> _filled{};
    int _selectCount = 0;
    int _page = 0;
    bool hadCompose = false;
};

}  // namespace velmora
