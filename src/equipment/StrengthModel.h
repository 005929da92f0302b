#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/items/ItemVO.h"
#include "foundation/json/JsonData.h"
#include "platform/base/Callback.h"
#include "player/records/UserEquipVO.h"
#include "player/records/UserRoleVO.h"

namespace velmora {

/// What the next advance of a body part of the main character asks for.
struct BodyPartStage {
    /// 0 while the piece must still be strengthened, 1 when the advance is the next step.
    int page = 0;
    int needMoney = 0;
    std::vector<ItemVO> materials;
};

/// Strengthens, levels, stars and breaks down pieces, and levels and advances the main character's body parts. The
/// requests call back on success only; a refusal leaves every record as it was.
class StrengthModel {
public:
    using Piece = std::shared_ptr<UserEquipVO>;

    static StrengthModel& instance();

    /// Weapon, hair, top, low: the order of a row of four body parts.
    static constexpr std::array<int, 4> iterArr{7, 4, 5, 6};
    /// The letter of body parts 4 to 7 in the names of their level pictures.
    static constexpr std::array<const char*, 4> prefix{"m", "k", "x", "w"};
    /// One bit per colour button of the single-piece view; kept for the whole run.
    static inline int filterColor = 3;
    /// The level a piece may reach, above which the quick choice stops.
    static constexpr int kQuickChoiceTop = 100;

    /// The tab last shown: a role's index, 4 the pieces nobody wears, 5 nothing.
    int playerIndex = 0;

    /// "bodyLv/w3" for the weapon at advance level 3.
    static std::string GetBodyLevelIcon(int pos, int evolveLevel);
    /// For a piece that `role` wears on a body part; empty otherwise.
    static std::string GetBodyLevelIcon(const UserEquipVO* piece, const UserRoleVO& role);

    // The rules by which the screens prepare a strengthening.
    /// The level the piece would reach with that much more experience. Unscaled by the piece's tier.
    static int LevelReached(const UserEquipVO& piece, int addedExp);
    /// The first reason not to send a strengthening, or empty. The feature test speaks for itself and gives "-".
    static std::string StrengthRefusal(const UserEquipVO& piece, int addedExp);
    /// What may feed the piece: unworn pieces of its kind, the piece itself left out, materials first.
    static EquipList SparePieces(const UserEquipVO& piece);
    /// Fills the feeding choice with spare materials up to eight, stopping short of the level cap.
    static void QuickChoice(const UserEquipVO& piece);
    /// Sets the piece's advance and strengthening texts for the next stage of the body part where the main character
    /// wears it.
    static BodyPartStage CheckBodyPartStage(UserEquipVO& piece, int pos);

    // Requests.
    void StrengthOneEquip(int equipId, int isEvolve, const std::vector<ItemVO>& need, CallbackOf<Piece> callback,
                          const std::string& equips = "");
    void StrengthOneEquipUntilStop(int equipId, CallbackOf<Piece> callback);
    /// Feeds the piece the ids in `equips`, "7,9". The pieces sent are the ones removed.
    void EquipLevelUp(int equipId, const std::string& equips, CallbackOf<Piece> callback);
    void StarUp(int equipId, CallbackOf<Piece> callback);
    void InheritEquip(const Piece& equip, const Piece& material, CallbackOf<Piece> callback);
    void LevelUpOneRolePart(int part, const std::string& equips, Callback callback);
    /// The items of `need` are taken off by the client itself.
    void EvoloveOneRolePart(int part, const std::vector<ItemVO>& need, Callback callback);
    /// Breaks down a piece that nobody wears. The callback receives the reply's data.
    void DecomposeEquip(const Piece& equip, CallbackOf<JsonData> callback);
};

}  // namespace velmora
