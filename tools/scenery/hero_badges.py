"""The frames around heroes' portraits on the hero screens: the list's ("m") and the header's ("b") share the frames over
heroes' heads."""

from functools import partial

import hero_frames

KINDS = ("m", "b")
FRAMES = {f"Icons/herobg/yxk{kind}_{grade}_{count}": partial(hero_frames.frame, grade=grade, break_throughs=count)
          for kind in KINDS for grade in range(hero_frames.GRADES) for count in range(hero_frames.MOST_BREAK_THROUGHS + 1)}

PAINTS = [(FRAMES, hero_frames.SIZE, hero_frames.SIZE)]
