#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "player/records/PlainRecords.h"
#include "player/records/RuneVO.h"
#include "screen/View.h"

namespace velmora {

/// Works on one rune, the rune model's current one: strengthening, once or up to a chosen level, and recasting its
/// extra attributes.
class DialogRuneLvUp : public View {
public:
    static constexpr int kMaxLevel = 15;
    /// Recasting and enchanting need this level.
    static constexpr int kCraftLevel = 12;
    static constexpr float kFillTime = 1.5f, kDrainTime = 0.3f;

    /// The open one, which the rune controller opens and closes; null when none is open.
    static DialogRuneLvUp* instance();

    void Init();
    void InitStrengthInfo();
    int GetRuneLvCost() const;
    bool IsCanLevelUp();
    void OnClickLvUp();
    void OnClickAutoLvUp();
    void OnClickStopLvUp();
    void RuneStrengthToTargetLv(int lv);
    /// The outcome of an attempt, played on the bar; `callback` runs at the bar's end.
    void CallBackResult(int result, Callback callback);

    void InitBathInfo();
    void GetBathCost(int& coin, int& itemid, int& itemnum) const;
    void OnClickBath();
    void OnClickSave();

    void InitEnchantInfo();
    void UpdateAttrib(bool isRefresh);
    void UpdateStoneList(bool isRefresh);
    void UpdateRuneVo() { takeRune(); }
    int GetRuneEnchantCost() const;
    bool IsCanEnchant() const;
    bool IsCanChange() const;
    void OnClickEnchant();
    void OnClickChange();
    /// A tap on an attribute row: chooses it, or lets it go.
    void OnAttribClick(int index);
    /// A tap on a stone: chooses it, or lets it go.
    void OnStoneClick(int stackId);

    /// Taken at the start of an auto run, for the comparison; no recast proposal ever lands here.
    std::shared_ptr<RuneVO> old_runeVO;
    /// The recast proposal: a copy of the rune whose extras are what was rolled, or empty text.
    std::shared_ptr<RuneVO> bath_runeVO;
    std::shared_ptr<RuneVO> runeVO;
    int target_lv = 3;
    int _result = 0;
    /// 1 makes an extra attribute grow, 2 changes it.
    int cur_Select_Type = 1;
    /// 0, or the row of the chosen extra attribute, from 3.
    int cur_Select_Attrib = 0;
    /// 0, or the stack id of the chosen stone; below 0 for one that the player lacks.
    int cur_Select_Stone = 0;
    bool isShow = false, isFailedShow = false, IsAuto = false, IsLvUp = false, isShowRes = false;
    /// A save is on its way.
    bool isSaving = false;

private:
    void takeRune();
    void showTab(std::string_view container);
    void captionTabs(int open);
    void wireTab(std::string_view toggle, std::string_view feature, void (DialogRuneLvUp::*opened)());
    void OnEnd(float value);
    void ShowFailedEffect();
    void OnFailedEnd(float value);
    void ShowResult();
    void stopTweens();
    void setEnchantMode(int mode);
    bool canSendEnchant(bool growth) const;
    /// The configuration entries of the current mode.
    JsonData stoneEntries() const;
    void drawStone(SceneObject& cell, const UserItemVO& stack);
    std::string attribRange(const JsonData& attribute, const JsonData& entry) const;

    /// The stones listed, one stack or placeholder for each configured kind.
    std::vector<UserItemVO> stones_;

    Callback _c;
};

}  // namespace velmora
