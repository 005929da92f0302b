"""What main characters carry: the weight points shared out among them, on top of each one's base."""

from authoring import constant

constant("baseWeight", 10)
constant("weightPoints", 30)
