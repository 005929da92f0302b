#pragma once

#include <vector>

namespace velmora {

class Panel;
class SceneObject;

/// The order of everything shown.
///
/// Screens lie on each other whole, so nothing of one shows through the next. They go by queue, then by depth, then in
/// tree order, which is the order they were opened in. The panels of one screen are ordered among themselves in the
/// same way, and its figures fall between them by queue. A figure outside any screen falls between the screens.
namespace panelStack {

/// Every running panel, in the order it is drawn.
std::vector<Panel*> backToFront();

/// Whether a walk of the scene, parents first, meets `first` before `second`.
bool precedesInTree(const SceneObject& first, const SceneObject& second);

void add(Panel& panel);
void remove(Panel& panel);

}  // namespace panelStack
}  // namespace velmora
