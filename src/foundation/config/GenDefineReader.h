#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/config/BaseRecords.h"
#include "platform/base/OrderedMap.h"

namespace velmora {

/// One cell of the mine map.
struct pit_config : base_config {
    pit_config(int pitId, int kind, std::string pitAward, int guard, int power, std::string pitName)
        : base_config{pitId},
          type(kind),
          award(std::move(pitAward)),
          monster(guard),
          name(std::move(pitName)),
          zhandouli(power) {}

    int type;
    std::string award;
    int monster;  ///< The `config_monster_group` that guards it.
    int player_id = 0;
    std::string name;
    int zhandouli;  ///< Recommended power.
};

/// Reads the built-in define files, of which there is one: the mine map.
struct GenDefineReader {
    static inline bool inited = false;
    /// The kind of each pit.
    static inline OrderedMap<int, int> dict_minelist;
    static inline std::vector<std::shared_ptr<pit_config>> pit_config_list;

    /// Reads the files unless that has been done.
    static void Ready();
    static void ReadAll();
    /// Each line is an id, a tab and a kind; faulty lines are skipped. Without the file nothing changes.
    static void ReadMineList();
};

}  // namespace velmora
