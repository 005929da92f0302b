#pragma once

#include "screen/View.h"

namespace velmora {

/// One attribute row of the rune level-up dialog, on the rune of the open dialog: the strengthening rows with what the
/// next level adds, and the enchanting rows that choose an extra attribute.
class SonItemAttribLvUp : public View {
public:
    /// A strengthening row. The index is that of the rune's attribute lines: 1 the main one, 2 the prefix, 3 on the
    /// extras, 7 and 8 the set's.
    void InitData(int index);
    /// An enchanting row.
    void InitRuneEnchantData(int index);
    void UpdateSelect();
    void OnBtnClick();

    int attrib_index = 0;

    static void describe(Members<SonItemAttribLvUp>& members);
};

}  // namespace velmora
