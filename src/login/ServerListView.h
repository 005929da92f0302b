#pragma once

#include <string>
#include <vector>

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

/// The sprite that shows how busy the server of that list entry is.
std::string stateLightOf(const JsonData& entry);

/// The game servers to choose from, with those that the account has played on first.
class ServerListView : public View {
public:
    /// `recent` and `chosen` are server ids. Cells that exist already stay as they are.
    void fill(const JsonData& entries, const std::vector<std::string>& recent, const std::string& chosen);
    void clear();

    /// Given the list entry.
    CallbackOf<const JsonData&> onChoose;
    Callback onDismiss;

private:
    void addCell(const JsonData& entry, SceneObject& grid, bool isChosen);
};

}  // namespace velmora
