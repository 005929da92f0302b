#pragma once

namespace velmora {

class SceneObject;
struct RuneVO;

/// Shows a rune on an object that holds "icon_rune", "label_level", "runebg" and the six "list_stars". A slot keeps its
/// own background.
void BindItemRender(SceneObject& icon, const RuneVO& runeVO, bool isslot);

}  // namespace velmora
