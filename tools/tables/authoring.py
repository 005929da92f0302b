"""What the sample tables in devserver/data/tables are written with. docs/devserver.md has an example."""

from dataclasses import dataclass

ITEM, EQUIPMENT, SKILL, RUNE, GEM = 0, 1, 2, 3, 5
PHYSICAL, FIRE, ICE, THUNDER, CHAOS, HOLY = range(1, 7)


class T:
    """A text in English, simplified Chinese and traditional Chinese; the last may be left out when it is the same."""

    def __init__(self, english, simplified, traditional=None):
        self.texts = (english, simplified, traditional or simplified)

    def format(self, *arguments):
        return T(*(text.format(*in_language(arguments, index)) for index, text in enumerate(self.texts)))

    def __add__(self, other):
        return T(*(text + in_language(other, index) for index, text in enumerate(self.texts)))


def in_language(value, index):
    """The value with every T inside it replaced by its text in one language."""
    if isinstance(value, T):
        return value.texts[index]
    if isinstance(value, dict):
        return {key: in_language(member, index) for key, member in value.items()}
    if isinstance(value, (list, tuple)):
        return [in_language(element, index) for element in value]
    return round(value, 6) if isinstance(value, float) else value


class Table(dict):
    """Rows by id, in the order they were added."""

    def add(self, id, **columns):
        """A list or dictionary in a column is sent as JSON text, and a T is translated on the client."""
        if id in self:
            raise ValueError(f"there is already a row {id}")
        self[id] = {"id": id, **columns}
        return id


tables = {}


def table(name):
    return tables.setdefault(name, Table())


def constant(name, value):
    table("config_base").add(name, value=str(value) if isinstance(value, (int, float)) else value)


def joined(values, separator=","):
    return separator.join(f"{value:.6g}" if isinstance(value, float) else str(value) for value in values)


def award(id, count=1, type=ITEM):
    return {"type": type, "id": id, "count": count}


@dataclass
class Loot:
    id: int
    least: int = 1
    most: int = 0
    type: int = ITEM
    weight: int = 100
    stars: int = 0


def drop(id, *loot, pick_one=False, level=1):
    """A drop rule: one of the entries by weight, or else each entry with its weight as a chance in a hundred."""
    return table("config_drop").add(
        id,
        weightType=2 if pick_one else 1,
        dropType=joined(entry.type for entry in loot),
        dropId=joined(entry.id for entry in loot),
        minCount=joined(entry.least for entry in loot),
        maxCount=joined(max(entry.least, entry.most) for entry in loot),
        weight=joined(entry.weight for entry in loot),
        stars=joined(entry.stars for entry in loot),
        lv=level,
    )
