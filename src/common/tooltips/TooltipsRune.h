#pragma once

#include <memory>
#include <string>

#include "common/tooltips/Tooltip.h"

namespace velmora {

struct RuneVO;

/// A rune with its name and attributes. Opening one closes any other tooltip.
class TooltipsRune : public Tooltip {
public:
    /// Shows a copy of the tapped widget; `isHeroInfo` is for the larger slots of a hero's page.
    static void ShowTips(const SceneObject& target, std::string runeName, std::string attStr, bool isHeroInfo);
    static void ShowTips(Vec3 pos, const std::shared_ptr<RuneVO>& rune, float lastTime);
    static void HideTips();

    /// Every attribute line, with no line break at the end.
    static std::string attributeText(const RuneVO& rune);

protected:
    void onUpdate() override;

private:
    static TooltipsRune& open(Vec3 position, std::string name, std::string attributes, float seconds);

    static inline Ref<TooltipsRune> _go;
};

}  // namespace velmora
