"""With one number, key, list or object of a shipped table changed, or the file padded, an app names the file and
key, or plays in a new game and in a finished one."""

import copy
import json
import random
import re
import resource
import shutil
import signal
import subprocess
from dataclasses import dataclass
from functools import partial, reduce
from operator import getitem
from pathlib import Path

from . import playtest
from .apps import GAMES, SALON
from .trial import Failure, Trial, require

# Written in place of a number; no double holds it, so only the parser can refuse it.
OVERFLOWING = "1e400"
_OVERFLOWING_MARK = "\0overflowing"
_DELETED = object()
LONG_LIST = 10_000
LENGTHENED = f"made {LONG_LIST} long"
NUMBER_CHANGES = {
    "huge": lambda was: type(was)(1e9),
    "negative": lambda was: type(was)(-1),
    "zero": lambda was: type(was)(0),
    "overflowing": lambda was: _OVERFLOWING_MARK,
}
# A member that no reader knows, which the refusal has to name without breaking its line.
STRAY_KEY = "stray\n\0key"
STRAYED = "given a stray key with a line break and a NUL"
SHAPE_CHANGES = {
    "deleted": lambda was: _DELETED,
    "emptied": lambda was: type(was)(),
    STRAYED: lambda was: {**was, STRAY_KEY: 1},
    # A list of numbers repeats its numbers, and a list of objects its objects.
    LENGTHENED: lambda was: [was[index % len(was)] for index in range(LONG_LIST)],
}
# A name, an ID, a title or a path made far longer than any shown, yet short of a table that may be refused for its size
# alone, or given what no file name or line of text holds.
LONG_TEXT = 1 << 19
TEXT_CHANGES = {
    "made 512 KiB long": lambda was: was + "x" * LONG_TEXT,
    "given '..', a line break and a NUL": lambda was: f"../{was}\n\0",
}
CHANGES = {**NUMBER_CHANGES, **SHAPE_CHANGES, **TEXT_CHANGES}
# Whitespace inside the root value, which a reader that loads the whole file before it parses has to hold.
PADDED = "padded to 300 MB"
PADDED_BYTES = 300 << 20
# A table past this size, far above the largest one shipped, may be refused for its size alone, before any key of it
# is read.
LARGE_TABLE_BYTES = 1 << 20
# The changes of one kind that the short form tries below the top of each table, the same ones in every run.
SHORT_SAMPLE = 3
# Without its log level, the SDK logs at its default, and so reports each request that fails for want of a backend,
# as the SDK's demo does in ordinary use: those lines are none of the table's doing.
SDK_SETTINGS = Path("Tandril/Settings.json")
SDK_REQUEST_ERRORS = ("[Error] [TandrilSDK]",)
# What a phone can spare for the game; the apps need a tenth of it.
MEMORY_CEILING_MB = 512
# Beyond the ceiling the allocations fail, so that a runaway count shows as an exception and not as a swapping machine.
ADDRESS_SPACE_BYTES = 4 << 30
# Real seconds for one run, which takes well under one; a table that makes the game crawl fails here.
TIME_LIMIT_SECONDS = 30
# Cases to a trial, so that the long files are shared out among the jobs.
CASES_A_TRIAL = 60
ASSETS = Path("apps")
# They are read by every app; one of them stands for all.
COMMON = ("common", SALON)


def trials(short):
    seconds = 60 if short else 600
    owners = [(app.name, app) for app in GAMES] + [COMMON]
    for folder, app in owners:
        for file in sorted((ASSETS / folder / "assets").rglob("*.json")):
            document = json.loads(file.read_text())
            numbers, shapes, texts = [], [], []
            for path, value in _values(document):
                numbers += [(path, change) for change in _number_changes(value)]
                shapes += [(path, change) for change in _shape_changes(path, value)]
                texts += [(path, change) for change in TEXT_CHANGES if isinstance(value, str)]
            relative = file.relative_to(ASSETS / folder / "assets")
            if short:
                shapes = _sample(document, shapes, random.Random(f"{folder}/{relative}"))
                texts = _sample(document, texts, random.Random(f"{folder}/{relative} texts"))
            for walk, cases in (("numbers", numbers), ("shapes", shapes), ("texts", texts)):
                for first in range(0, len(cases), CASES_A_TRIAL):
                    part = cases[first : first + CASES_A_TRIAL]
                    name = f"tables {app.name} {relative} {walk} {first // CASES_A_TRIAL + 1}"
                    yield Trial(name, partial(_try_each, app, file, relative, part, seconds))


def _values(value, path=()):
    """Each value in the document, the document itself first, with its path as keys and indices."""
    yield path, value
    if isinstance(value, dict):
        for key, item in value.items():
            yield from _values(item, (*path, key))
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from _values(item, (*path, index))


def _number_changes(value):
    return NUMBER_CHANGES if isinstance(value, (int, float)) and not isinstance(value, bool) else ()


def _shape_changes(path, value):
    if path and isinstance(path[-1], str):
        yield "deleted"
    if isinstance(value, (dict, list)):
        yield "emptied"
    if isinstance(value, dict):
        yield STRAYED
    if isinstance(value, list) and value:
        yield LENGTHENED
    if not path:
        yield PADDED


def _sample(document, cases, dice):
    """Each change at the top of the table, where a whole part of the game goes missing, and below it a few cases of
    each kind of change, an emptied list being of another kind than an emptied object."""
    kinds = {}
    for path, change in cases:
        if len(path) > 1:
            kinds.setdefault((change, type(reduce(getitem, path, document))), []).append((path, change))
    top = [(path, change) for path, change in cases if len(path) <= 1]
    return top + [case for kind in kinds.values() for case in dice.sample(kind, min(SHORT_SAMPLE, len(kind)))]


def _key_path(path):
    """As the readers write it: `levels[2].price`."""
    text = ""
    for step in path:
        text += f"[{step}]" if isinstance(step, int) else f"{'.' if text else ''}{step}"
    return text


@dataclass(frozen=True)
class _Case:
    name: str
    relative: Path
    # What a refusal must name one of; `None` where the table may be refused for its size alone.
    names: list | None
    # The start of the error lines that are none of the table's doing.
    excused: tuple = ()


def _write(target, document, path, change):
    """Writes the table with the change made, and says how many bytes it has and what it holds."""
    target.parent.mkdir(parents=True, exist_ok=True)
    if change == PADDED:
        text = json.dumps(document, indent=4)
        with target.open("w") as out:
            out.write(text[0])
            for _ in range((PADDED_BYTES - len(text)) >> 20):
                out.write(" " * (1 << 20))
            out.write(text[1:])
        return target.stat().st_size, document
    changed = copy.deepcopy(document)
    if path:
        holder = reduce(getitem, path[:-1], changed)
        value = CHANGES[change](holder[path[-1]])
        if value is _DELETED:
            del holder[path[-1]]
        else:
            holder[path[-1]] = value
    else:
        changed = CHANGES[change](changed)
    # Without indentation, so that a long list stays below the size that may be refused as a whole.
    text = json.dumps(changed, separators=(",", ":")).replace(json.dumps(_OVERFLOWING_MARK), OVERFLOWING)
    target.write_text(text)
    return len(text), changed


def _case(relative, original, path, change, size, changed):
    name = f"{relative} {_key_path(path) or 'as a whole'} {change}"
    names = None if size > LARGE_TABLE_BYTES else _names(original, path, change)
    sdk_logs = relative == SDK_SETTINGS and isinstance(changed, dict) and "logLevel" not in changed
    return _Case(name, relative, names, SDK_REQUEST_ERRORS if sdk_logs else ())


def _names(document, path, change):
    """The changed key or one that holds it, or for the whole table any key at its top. Where the change takes out
    the name of something else of the table, the refusal may instead quote that name, as it names a reference that
    is left with nothing to refer to at the entry that refers."""
    if path:
        keys = [_key_path(path[:length]) for length in range(len(path), 0, -1)]
    else:
        keys = [_key_path((key,)) for key in document] if isinstance(document, dict) else []
    names = [re.compile(rf"(?<![\w.]){re.escape(key)}(?!\w)") for key in keys]
    if change in ("deleted", "emptied", *TEXT_CHANGES):
        lost = {text for _, text in _values(reduce(getitem, path, document)) if isinstance(text, str) and text}
        names += [re.compile(re.escape(f"'{text}'")) for text in sorted(lost)]
    return names


def _limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE_BYTES, ADDRESS_SPACE_BYTES))


def _try_each(app, file, relative, cases, seconds, trial_folder):
    original = json.loads(file.read_text())
    refused = played = 0
    failures = []
    # A table may also break what only a finished game builds, such as the workers or the upgraded looks.
    finished = trial_folder / "finished"
    playtest.finish(app, finished)
    for index, (path, change) in enumerate(cases, 1):
        # Each in a folder of its own, which stays behind when its case fails, unless it is padded.
        assets = trial_folder / "cases" / str(index)
        case = _case(relative, original, path, change, *_write(assets / relative, original, path, change))
        try:
            if _try(app, assets, case, seconds):
                refused += 1
            else:
                _try(app, assets, case, seconds, playtest.copy_of(finished, "case"))
                played += 1
        except Failure as failure:
            kept = change != PADDED
            failures.append(f"{failure}\n     its table: cases/{index}/{relative}" if kept else str(failure))
            if kept:
                continue
        shutil.rmtree(assets)
    require(not failures, "\n     ".join(failures))
    return f"{refused} changes refused, {played} played"


def _try(app, assets, case, seconds, data=None):
    """Says whether the app refused the table; raises `Failure` when it neither refused it nor played."""
    name = f"{case.name} in a finished game" if data else case.name
    words = playtest.command(app, data, "bot", seconds, assets=assets)
    try:
        done = subprocess.run(
            words,
            capture_output=True,
            text=True,
            errors="replace",
            timeout=TIME_LIMIT_SECONDS,
            preexec_fn=_limit_memory,
            check=False,
        )
    except subprocess.TimeoutExpired as timeout:
        raise Failure(f"{name}: still running after {TIME_LIMIT_SECONDS} s") from timeout
    lines = [line for line in done.stderr.splitlines() if not line.startswith("[Warning]")]
    ending = _ending(done.returncode)
    if done.returncode != 0 and not done.stdout.strip():
        _require_named(case, lines, f"{name}: {ending}")
        return True
    require(done.returncode == 0, f"{name}: {ending}\n     " + "\n     ".join(lines[:10]))
    report = json.loads(done.stdout.splitlines()[-1])
    excused = sum(line.startswith(case.excused) for line in lines) if case.excused else 0
    errors = report["error_lines"] - excused
    require(not report["exceptions"] and not errors, f"{name}: " + "\n     ".join(lines[:10]))
    require(
        report["peak_rss_mb"] <= MEMORY_CEILING_MB,
        f"{name}: {report['peak_rss_mb']} MB, above the ceiling of {MEMORY_CEILING_MB}",
    )
    return False


def _ending(code):
    if code >= 0:
        return f"exit code {code}"
    names = {number.value: number.name for number in signal.Signals}
    return f"killed by {names.get(-code, f'signal {-code}')}"


def _require_named(case, lines, complaint):
    """The refusal is one line with the file, one of the case's names unless the size alone may be the reason, and
    what was expected."""
    named = [
        line
        for line in lines
        if case.relative.name in line
        and "expected" in line
        and (case.names is None or any(name.search(line) for name in case.names))
    ]
    require(named, f"{complaint}, refused without naming its file and key:\n     " + "\n     ".join(lines[:10]))
