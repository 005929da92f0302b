"""What main characters carry: the weight points on top of each one's base."""

from authoring import constant

constant("baseWeight", 10)
