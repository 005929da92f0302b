"""What strengthening and recasting a rune cost."""

import json

from authoring import constant, joined

# By stars: the gold for each level, from +0 to +1 onwards.
constant("runesStrengthenCost", json.dumps({
    str(star): joined(int(200 * star * (1 + level * 0.6)) for level in range(15)) for star in range(1, 7)
}))

# A thousand gold; the sample tables have no recasting stone.
constant("runeSrecatePrice", "1_1000")
