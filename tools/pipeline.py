"""What the asset pipelines share: their command lines, the sources that authors write in Python, and their output.

A pipeline in a folder below this one reaches it with `sys.path.append(str(Path(__file__).resolve().parent.parent))`.
"""

import importlib
import sys
import traceback
from pathlib import Path


def arguments(usage, count, open_ended=False):
    """The command line's paths, `count` of them or, when `open_ended`, at least that many.

    With any other number the script stops and shows `usage`."""
    paths = [Path(argument) for argument in sys.argv[1:]]
    if len(paths) < count or len(paths) > count and not open_ended:
        sys.exit(usage)
    return paths


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def run_sources(folder):
    """Runs every Python file in the folder, in the order of their names. Each adds what it describes to the tables or
    stories that it imports. A mistake stops the pipeline with the source's file and line."""
    sys.path.insert(0, str(folder))
    for source in sorted(folder.glob("*.py")):
        try:
            importlib.import_module(source.stem)
        except Exception as error:  # whatever an author's code raises is theirs to see, with its place
            message = error.msg if isinstance(error, SyntaxError) else error
            sys.exit(f"{_place_in(folder, source, error)}: error: {message}")


def _place_in(folder, source, error):
    if isinstance(error, SyntaxError):
        return f"{error.filename}:{error.lineno}"
    folder = folder.resolve()
    frames = [frame for frame in traceback.extract_tb(error.__traceback__)
              if Path(frame.filename).resolve().parent == folder]
    return f"{frames[-1].filename}:{frames[-1].lineno}" if frames else str(source)
