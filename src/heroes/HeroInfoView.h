#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "platform/base/OrderedMap.h"
#include "player/records/RuneVO.h"
#include "screen/View.h"

namespace velmora {

class FightRoleModel;
class UserHeroVO;
class UserRoleVO;
struct config_skill;
enum class TipsDirection;

/// A fighter's details, read only: a hero or a main character, the player's own or another's. Its attributes come
/// from a fighter built from the record, its skills open their tooltips, and its runes are shown in their slots.
class HeroInfoView : public View {
public:
    using Subject = std::variant<std::shared_ptr<UserHeroVO>, std::shared_ptr<UserRoleVO>>;

    static constexpr std::string_view kTemplate = "HeroInfo/HeroInfo";
    static constexpr int kSkillSlots = 4, kBaseRows = 5;

    /// Does nothing for no record, or while details are open. `closeCallBack` runs once, when they close.
    static void ShowHeroDetails(const Subject& vo, Callback closeCallBack = {}, bool hideName = false);
    static void HideView();
    static bool isShowing();

    void Init(const Subject& obj, Callback closeCallBack);
    /// Sets the portrait; a main character's waits for its owner's details. Then `cb`.
    void ShowheroInfo(Callback cb);
    void UpdateInfo();
    void UpdateRoleInfo();
    void UpdateBaseAtt(const UserHeroVO& hero);
    void UpdateBaseAtt(const UserRoleVO& role);
    /// Fills the attribute grid from `frm`.
    void UpdateBaseAtt();
    void BaseAttribute(int row, const std::string& value, const std::string& key);
    void OtherAtt();
    void ShowRunes();

    /// Its name, description, cooldown and the texts of its levels, those above `level` in grey. Nothing when the
    /// skill's text is no JSON.
    static std::optional<std::string> skillTips(const config_skill& skill, int level);

    bool hideName = false;
    std::shared_ptr<UserHeroVO> uhvo;
    std::shared_ptr<UserRoleVO> rvo;
    RuneList equiped_runes;
    /// What the server tells of a main character's owner.
    JsonData roleJD;
    std::shared_ptr<FightRoleModel> frm;
    /// The secondary attributes to list, by "1_" or "2_" and their key.
    OrderedMap<std::string, double> dict;
    /// The attack's kind and its amount.
    std::array<int, 2> type_damage{};

    static void describe(Members<HeroInfoView>& members);

protected:
    void onDestroy() override;

private:
    void showHeader();
    void showSkill(int slot, const config_skill& skill, int level, std::string levelText, TipsDirection direction);
    void showReview();
    int element() const;
    void runCloseCallBack();

    Callback _closeCallBack;
    static inline Ref<HeroInfoView> _this;
};

}  // namespace velmora
