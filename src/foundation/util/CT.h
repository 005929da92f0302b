#pragma once

#include <string>
#include <string_view>

#include "foundation/json/JsonData.h"
#include "platform/base/Geometry.h"

namespace velmora {

class SceneObject;

/// Small helpers for screens and their texts.
struct CT {
    /// Tries the children of `parent`, then each child's subtree in turn. `path` is a name or names joined by "/".
    static SceneObject* DeepChildSearch(const SceneObject& parent, std::string_view path);

    /// "1,5K" and "1,5M" in English; "15K" and "15.0万" in Chinese.
    static std::string FormatMoney(int money);
    /// In English, "12.00" becomes "12" and "12.50" becomes "12,50".
    static std::string FrTxtReplace(std::string source);
    /// `b` may be absent.
    static double JsonSum(const JsonData& a, const JsonData& b);

    /// The place of a cell in a grid of `count` cells centred on the origin; a short last line is centred too.
    static Vec3 GetPosWithZero(int cellWidth, int cellHeight, int perLine, int count, int index);
    static Vec3 GetStarsPos(int cellWidth, int count, int index);

    static void describe(Members<CT>& members);
};

}  // namespace velmora
