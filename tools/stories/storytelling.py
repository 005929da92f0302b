"""What the stories in assets/Stories are written with."""

from dataclasses import dataclass

from authoring import T

SCROLL, DIALOGUE, CHOICE, SHAKE = range(1, 5)

stories = {}


@dataclass
class Character:
    """`model` names a figure of the cast; one without it speaks from off stage."""

    model: str
    name: T | str


PLAYER = Character("", "{user_name}")


class Story:
    """A scene. Each method adds to it and returns it, so that a story reads from top to bottom."""

    def __init__(self, id, background):
        if id in stories:
            raise ValueError(f"there is already a story {id}")
        self.actions = stories[id] = []
        self._background = background
        self._stage = [None] * 3

    def stage(self, left=None, middle=None, right=None):
        self._stage = [left, middle, right]
        return self

    def scroll(self, text):
        return self._add(SCROLL, content=text)

    def say(self, character, line):
        # The player is never drawn, so the stage empties while they speak: no one else seems to be them.
        portraits = {"speaker": 0} if character is PLAYER else self._portraits(character)
        return self._add(DIALOGUE, name=character.name, content=line, **portraits)

    def shake(self, character):
        return self._add(SHAKE, **self._portraits(character))

    def choose(self, first, first_story, second, second_story):
        return self._add(CHOICE, option1=first, groupID1=first_story, option2=second, groupID2=second_story)

    def then(self, story):
        self.actions[-1]["option1"] = str(story)

    def _portraits(self, speaker):
        shown = {f"image{place}": f"Icons/Figure/{who.model}" for place, who in enumerate(self._stage, start=1) if who}
        return {**shown, "speaker": self._stage.index(speaker) + 1 if speaker in self._stage else 0}

    def _add(self, event, **fields):
        self.actions.append({"eventType": event, "bg": "" if self.actions else self._background, **fields})
        return self
