#pragma once

#include <array>

// The shape that every level of the tower has, and what its cells may hold.

namespace velmora::tower {

inline constexpr std::array kCellsOnFloor{1, 2, 3, 2, 3, 2, 3, 2, 3, 2, 1};
inline constexpr int kFloors = int(kCellsOnFloor.size());
/// Cells are numbered upwards, and from the left.
inline constexpr int kNoCell = 0, kStartCell = 1, kTopCell = 24;

enum class CellType { Fight = 1, Building = 2 };
enum class Building { Heal = 1, Runes = 2, Level = 3, Skill = 4 };

/// Where a cell is; both count from 0.
struct Place {
    int floor = 0, boxid = 0;
};

constexpr int cellAt(Place place) {
    int cell = kStartCell + place.boxid;
    for (int floor = 0; floor < place.floor && floor < kFloors; ++floor)
        cell += kCellsOnFloor[floor];
    return cell;
}

constexpr Place placeOf(int cell) {
    Place place{.boxid = cell - kStartCell};
    while (place.floor < kFloors - 1 && place.boxid >= kCellsOnFloor[place.floor])
        place.boxid -= kCellsOnFloor[place.floor++];
    return place;
}

/// Floors are staggered, and a cell leads to the one or two that touch it from above.
constexpr bool leadsTo(int from, int to) {
    const Place lower = placeOf(from), upper = placeOf(to);
    if (from < kStartCell || upper.floor != lower.floor + 1) return false;
    const bool widens = kCellsOnFloor[upper.floor] > kCellsOnFloor[lower.floor];
    return upper.boxid == lower.boxid || upper.boxid == lower.boxid + (widens ? 1 : -1);
}

enum class CardRarity { Blue, Purple, Gold };

constexpr CardRarity rarityOf(int cardId) {
    constexpr int kFirstPurple = 17000, kFirstGold = 18000;
    return cardId >= kFirstGold ? CardRarity::Gold : cardId >= kFirstPurple ? CardRarity::Purple : CardRarity::Blue;
}

}  // namespace velmora::tower
