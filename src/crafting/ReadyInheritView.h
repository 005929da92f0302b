#pragma once

#include <memory>
#include <string>

#include "foundation/records/NoZero.h"
#include "player/records/UserEquipVO.h"
#include "screen/list/UIListRender.h"

namespace velmora {

/// Inheritance: a donor's attribute list passes to the receiving piece, and the donor is used up.
class ReadyInheritView : public View {
public:
    static constexpr int kRows = 6;
    /// The prefix of the consumption line: this many text units of "UI_equip_reset_1".
    static constexpr int kPrefixUnits = 15;

    void Init(std::shared_ptr<UserEquipVO> uevo);
    void UpdateRender();
    void UpdateNotice();

    /// The first 15 text units, or the whole text when it is shorter.
    static std::string prefixOf(const std::string& text);

    std::shared_ptr<UserEquipVO> _source_vo, _reset_vo;
    bool isWeapon = false;
    int baseOrRandom = 2;
    bool isBaseAtt = false;
    std::string str_pre;

private:
    void RenderList(const std::shared_ptr<UserEquipVO>& piece, bool isLeft);
    void SetRender(std::string_view grid, int row, const NoZero* line, const std::string& score);
    void inherit();
    void inherited(const JsonData& data);
    void OnOpenSelect();
    void OnHideSelect();
    void showCount(bool base);
    void showConsume();
    void closePage();

    std::string UI_equip_reset_1;
};

}  // namespace velmora
