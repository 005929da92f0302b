#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/json/JsonData.h"
#include "foundation/records/NoZero.h"
#include "player/records/UserEquipVO.h"
#include "screen/View.h"

namespace velmora {

/// The re-roll page: the current attributes beside the rolled ones, the locks, the payment and the two buttons.
class ReadyResetView : public View {
public:
    static constexpr int kRows = 6;

    /// `bOrR` 1 the base list, 2 the random one. Locks and the payment outlive a change of piece, as far as they fit.
    void Init(std::shared_ptr<UserEquipVO> uevo, int bOrR, int quality);

    /// The cost of one re-roll with the locks held, in item 48 or in diamonds.
    int cost() const;
    /// The locked entries of the held piece's random list, as the request sends them.
    std::string lockAtts();
    int lockCount() const { return int(lock_dict.size()); }

    std::shared_ptr<UserEquipVO> _source_vo, _reset_vo;
    bool isWeapon = false;
    int baseOrRandom = -1;
    bool itemOrMoney = true;
    std::array<int, 2> equipRestAttBaseCost{};
    std::map<std::string, double> lock_dict;
    JsonData lock_jd;

private:
    void RenderList(const std::shared_ptr<UserEquipVO>& piece, bool isLeft);
    void SetRender(std::string_view grid, int row, const NoZero* line, bool isCanLock, const std::string& score);
    void toggleLock(const NoZero& line, std::string_view grid, int row);
    void ShowConsume();
    void reset();
    void rolled(const JsonData& data);
    void save();
    void saved();
    void closePage();
    void OnOpenSelect();
    void OnHideSelect();
    void showCount(bool base);
    /// Drops the locks that the held piece's random list does not have.
    void keepFittingLocks();

    std::string UI_equip_reset_1;
    int equipQuality = 0;
};

/// The sprite of a picture tag "[pic=name]"; empty for anything else.
std::string pictureOfTag(const std::string& tag);
/// A name of the attribute table by its row id, empty for an unknown one.
std::string attributeNameOf(int attributeRow);

}  // namespace velmora
