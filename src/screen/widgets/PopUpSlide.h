#pragma once

namespace velmora {

class SceneObject;

/// Slides a pop-up in with the `TweenPosition` that its template gives it, running a little past its place first, or
/// back out along a straight line, after which it is hidden.
void slidePopUp(SceneObject& popUp, bool in);

}  // namespace velmora
