#!/usr/bin/env python3
"""Turns assets/Figures into skeletons, templates, part atlases, portraits and the table of animation lengths.

Usage: build.py ASSETS_FOLDER OUTPUT_FOLDER
"""

import json
import sys
from pathlib import Path
from xml.etree import ElementTree

sys.path.append(str(Path(__file__).resolve().parent.parent))

import drawing
import portraits
import sources
from pipeline import arguments, write
from rigs import Rig

SEXES = ("m", "w")
# The parts that a doll has of its own, for when it is given none.
BODY_PARTS = ("body_skin_001", "body_hair_001", "body_face_001")
HEAD_RADIUS = 59


def attributes(settings):
    return " ".join(f'{name}="{value}"' for name, value in settings.items())


class Builder:
    def __init__(self, assets, output):
        self._assets, self._output = assets, output
        self._blocks = sources.read_blocks(assets / "Figures")
        self._lengths = {}
        self._parts = {}

    def build(self):
        for kind in ("hero", "monster", "part", "doll", "likeness"):
            for block in self._blocks.values():
                if block.kind == kind:
                    self._build_block(block)
        # The resource is called "spine.json", and like every resource its file has an extension on top.
        self._write("SpineRes/spine.json.txt", json.dumps(self._lengths, indent=1))

    def _build_block(self, block):
        try:
            getattr(self, "_build_" + block.kind)(block, sources.draw(self._blocks, block.name))
        except (ValueError, LookupError) as error:
            what = f"{block.kind} {block.name}"
            raise sources.ArtError(f"{block.place}: error: in {what}: {sources.describe(error)}") from error

    def _build_hero(self, block, art):
        pictures, hero = self._build_fighter(block, art), block.options["id"]
        self._write_icon(f"HeroIcon/{hero}_a", pictures.square_head(96))
        self._write_icon(f"HeroIcon/{hero}_b", pictures.square_head(82))
        self._write_icon(f"HeroIcon/{hero}_c", pictures.card())
        self._write_icon(f"HeroIcon/s_{hero}", pictures.banner())
        self._write_icon(f"suipian/{hero}", pictures.round_head(88))
        self._write_icon(f"HeroChip/{hero}", pictures.shard_tile(88))
        self._write_icon(f"lihui/{hero}_d", pictures.full_screen())

    def _build_monster(self, block, art):
        pictures = self._build_fighter(block, art)
        self._write_icon(f"MonsterIcon/{block.name}", pictures.square_head(96))
        self._write_icon(f"suipian/{block.name}", pictures.round_head(88))

    def _build_fighter(self, block, art):
        rig = self._rig(block, art)
        attachments = [
            self._attachment(rig, layer, key, f"{layer}_{key}" if key else layer, marks)
            for (layer, key), marks in sorted(art.layers.items())
        ]
        self._write_figure(f"monster/{block.name}/{block.name}", block, art, attachments)
        pictures = self._portraits(block, art, rig, art.layers)
        self._write_icon(f"Figure/{block.name}", pictures.whole())
        return pictures

    def _build_part(self, block, art):
        for name in [block.name] if block.name.startswith(("m_", "w_")) else [f"{s}_{block.name}" for s in SEXES]:
            self._parts[name] = art
            regions = "\n".join(
                f'<region name="{self._region(name, *layer)}">{drawing.part_svg(marks)}</region>'
                for layer, marks in art.layers.items()
            )
            self._write(f"SpineRes/{name}/AtlasAsset.atlas", f"<atlas>\n{regions}\n</atlas>\n")
            if "_equip_" in name:
                self._write_icon(f"Equip/{name}", portraits.fitted(self._laid_out(name, art), 80 + 80j))

    def _build_doll(self, block, art):
        sex, rig = block.options["sex"], self._rig(block, art)
        attachments = {}
        for name, part in sorted(self._parts.items()):
            for (layer, key), marks in sorted(part.layers.items()) if name.startswith(sex) else ():
                region, own = self._region(name, layer, key), marks if name[2:] in BODY_PARTS else None
                if own or region not in attachments:
                    attachments[region] = self._attachment(rig, layer, key, region, own)
        wardrobe = f' with="ChangeSkin" isw="{str(sex == "w").lower()}"'
        self._write_figure(block.options["path"], block, art, attachments.values(), wardrobe)

    def _build_likeness(self, block, art):
        """The head pictures of the main character in one outfit."""
        layers = {}
        for part in art.worn:
            layers |= self._parts[f"{block.options['sex']}_{part}"].layers
        pictures = self._portraits(block, art, self._rig(block, art), layers)
        if "card" in block.options:
            self._write_icon(f"HeroIcon/{block.options['card']}", pictures.card())
        self._write_icon(f"PlayerHeadIconF/{block.name}", pictures.square_head(96))
        for folder in ("PlayerHeadIconY", "suipian"):
            self._write_icon(f"{folder}/{block.name}", pictures.round_head(88))

    def _laid_out(self, name, art):
        """A piece of equipment as it would sit on a figure that stands at ease."""
        rig = Rig(self._assets, ElementTree.parse(self._assets / "SpineRes/rigs/humanoid.skeleton").getroot())
        return [
            mark.mapped(rig.placement(slot, "display"))
            for slot in rig.slots
            for (layer, _), marks in art.layers.items()
            if slot in rig.slots_of(layer) and slot not in (*portraits.LEFT_OUT, "cape")
            for mark in marks
        ]

    @staticmethod
    def _region(part, layer, key):
        return "_".join(filter(None, (part.rsplit("_", 1)[0], layer, key)))

    @staticmethod
    def _attachment(rig, layer, key, name, marks):
        settings = {"slot": " ".join(rig.slots_of(layer)), "name": name, "key": key or "usual"}
        return f"<attachment {attributes(settings)}>{drawing.part_svg(marks) if marks else ''}</attachment>"

    @staticmethod
    def _skeleton(block, art, attachments=()):
        rigs = (rig.partition(":") for rig in art.rigs)
        includes = [f'<include skeleton="SpineRes/rigs/{name}" variant="{variant or 7}"/>' for name, _, variant in rigs]
        bones = [f"<bone {attributes(bone)}/>" for bone in art.bones]
        body = "\n".join([*includes, *bones, *attachments])
        return f'<skeleton scale="{block.options.get("scale", 1)}">\n{body}\n</skeleton>\n'

    def _rig(self, block, art):
        return Rig(self._assets, ElementTree.fromstring(self._skeleton(block, art)))

    @staticmethod
    def _portraits(block, art, rig, layers):
        aura = sources.colour_of("aura", art.colours)
        return portraits.Portraits(rig, layers, aura, float(block.options.get("head", HEAD_RADIUS)))

    def _write_figure(self, path, block, art, attachments, extras=""):
        self._lengths[block.name] = self._rig(block, art).lengths
        self._write(f"SpineRes/{path}.skeleton", self._skeleton(block, art, attachments))
        template = f'<SkeletonAnimation source="SpineRes/{path}" animation="Idle7" loop="true"{extras}/>\n'
        self._write(f"SpineRes/{path}.xml", template)

    def _write_icon(self, name, svg):
        self._write(f"Icons/{name}.svg", svg)

    def _write(self, name, text):
        write(self._output / name, text)


if __name__ == "__main__":
    try:
        Builder(*arguments(__doc__, 2)).build()
    except sources.ArtError as error:
        sys.exit(str(error))
