"""Reads as much of a skeleton file as it takes to list its animations and to pose it for a portrait."""

import cmath
import math
import re
from xml.etree import ElementTree


def _pair(text):
    numbers = [float(word) for word in text.split()]
    return complex(numbers[0], numbers[-1])


class Rig:
    def __init__(self, assets, root):
        self.bones, self.slots, self.poses, self.lengths = {}, {}, {}, {}
        self._assets = assets
        self._read(root, "")

    def slots_of(self, layer):
        """A layer such as "arm" is drawn on both the near and the far limb."""
        slots = [name for name in self.slots if name in (layer, layer + "Near", layer + "Far")]
        if not slots:
            raise ValueError(f"the rig has no slot for the layer {layer}")
        return slots

    def placement(self, slot, pose):
        """The mapping from a slot's space to the figure's."""
        settings = self.slots[slot]
        origin = _pair(settings.get("origin", "0"))
        steps = list(self._steps(settings.get("bone", slot), self.poses[pose]))

        def place(point):
            point += origin
            for scale, turn, shift in steps:
                point = complex(point.real * scale.real, point.imag * scale.imag) * turn + shift
            return point

        return place

    def _steps(self, name, pose):
        while name:
            bone = self.bones[name]
            moved = {key: float(value) for key, value in re.findall(r"\b([rxy])(-?[\d.]+)", pose.get(name, ""))}
            turn = cmath.rect(1, math.radians(float(bone.get("rotation", 0)) + moved.get("r", 0)))
            shift = _pair(bone.get("at", "0")) + complex(moved.get("x", 0), moved.get("y", 0))
            yield _pair(bone.get("scale", "1")), turn, shift
            name = bone.get("parent")

    def _read(self, root, variant):
        for element in root:
            name = element.get("name")
            if element.tag == "include":
                file = self._assets / (element.get("skeleton") + ".skeleton")
                self._read(ElementTree.parse(file).getroot(), element.get("variant", variant))
            elif element.tag == "bone":
                self._read_bone(element, None)
            elif element.tag == "slot":
                self.slots.setdefault(name, {}).update(element.attrib)
            elif element.tag == "pose":
                self.poses[name] = self.poses.get(element.get("pose"), {}) | element.attrib
            elif element.tag == "animation":
                self.lengths[name.replace("*", variant)] = float(element.get("length"))

    def _read_bone(self, element, parent):
        self.bones.setdefault(element.get("name"), {"parent": parent}).update(element.attrib)
        for child in element.findall("bone"):
            self._read_bone(child, element.get("name"))
