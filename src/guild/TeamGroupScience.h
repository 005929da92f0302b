#pragma once

#include <string>

#include "foundation/json/JsonData.h"
#include "screen/View.h"

namespace velmora {

class Label;

/// The guild's science page: nine attributes with their levels, the one chosen with its value now and at the next
/// level, and the button that raises it.
class TeamGroupScience : public View {
public:
    /// Each time the page is chosen.
    void Init();
    void InitScienceList();
    /// How far `exp` has come through `level`, from 0 to 1; the figures go to `label_bar` when there is one.
    float GetSliderValue(int exp, int level, Label* label_bar = nullptr) const;
    void SelectOneSci();
    void OnLevelUp();
    void UpdateView() {}

private:
    /// Experience at which each level is complete.
    JsonData max_data;
    /// None until the player chooses one; kept while the page is away.
    std::string _curr_sci_key;
};

/// The sprite of an attribute that the guild's science raises.
std::string scienceIcon(std::string_view attribute);
/// A science's value as the page shows it: a number with one decimal, or a share with one.
std::string scienceValueText(std::string_view attribute, float value, std::string_view pattern);

}  // namespace velmora
