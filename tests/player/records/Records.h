#pragma once

#include "foundation/json/JsonMapper.h"
#include "foundation/text/Lan.h"
#include "support/InstallTable.h"

namespace velmora {

template <class T>
std::shared_ptr<T> record(std::string_view json) {
    return JsonMapper::ToObject<T>(json);
}

/// A language with short, fixed words, whatever the game's own texts say.
inline void useTestWords(std::string_view language) {
    Lan::instance().nowLan = language;
    Lan::instance().setLanData(R"({"atts":{"hpMaxV":"HP","atkV":"Atk","atkR":"Might","criOddsV":"Crit"},
        "UI_not_inlay":"empty","UI_runes_5":"Set of {0}","UI_runes_6":"Rune"})");
}

}  // namespace velmora
