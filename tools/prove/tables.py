"""With any one number of a shipped table made huge, negative or zero, an app names the file and key, or plays
in a new game and in a finished one."""

import json
import re
import resource
import subprocess
from functools import partial
from pathlib import Path

from . import playtest
from .apps import GAMES, SALON
from .trial import Failure, Trial, require

CHANGES = {"huge": 1e9, "negative": -1, "zero": 0}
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
            cases = list(_cases(json.loads(file.read_text())))
            for first in range(0, len(cases), CASES_A_TRIAL):
                part = cases[first : first + CASES_A_TRIAL]
                name = f"tables {app.name} {file.relative_to(ASSETS / folder / 'assets')} {first // CASES_A_TRIAL + 1}"
                yield Trial(name, partial(_try_each, app, file, folder, part, seconds))


def _numbers(value, path=()):
    """The path of each number in the document, as keys and indices."""
    if isinstance(value, dict):
        for key, item in value.items():
            yield from _numbers(item, (*path, key))
    elif isinstance(value, list):
        for index, item in enumerate(value):
            yield from _numbers(item, (*path, index))
    elif isinstance(value, (int, float)) and not isinstance(value, bool):
        yield path


def _cases(document):
    for path in _numbers(document):
        for change in CHANGES:
            yield path, change


def _key_path(path):
    """As the readers write it: `levels[2].price`."""
    text = ""
    for step in path:
        text += f"[{step}]" if isinstance(step, int) else f"{'.' if text else ''}{step}"
    return text


def _changed(document, path, change):
    document = json.loads(json.dumps(document))
    holder = document
    for step in path[:-1]:
        holder = holder[step]
    was = holder[path[-1]]
    holder[path[-1]] = type(was)(CHANGES[change])
    return document


def _limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE_BYTES, ADDRESS_SPACE_BYTES))


def _try_each(app, file, folder, cases, seconds, trial_folder):
    original = json.loads(file.read_text())
    relative = file.relative_to(ASSETS / folder / "assets")
    refused = played = 0
    failures = []
    # A table may also break what only a finished game builds, such as the workers or the upgraded looks.
    finished = trial_folder / "finished"
    playtest.finish(app, finished)
    for path, change in cases:
        assets = trial_folder / "assets"
        (assets / relative).parent.mkdir(parents=True, exist_ok=True)
        (assets / relative).write_text(json.dumps(_changed(original, path, change), indent=4))
        case = f"{relative} {_key_path(path)} {change}"
        try:
            if _try(app, assets, relative, path, seconds, case):
                refused += 1
            else:
                data = playtest.copy_of(finished, "case")
                _try(app, assets, relative, path, seconds, f"{case} in a finished game", data)
                played += 1
        except Failure as failure:
            failures.append(str(failure))
    require(not failures, "\n     ".join(failures))
    return f"{refused} changes refused, {played} played"


def _try(app, assets, relative, path, seconds, case, data=None):
    """Says whether the app refused the table; raises `Failure` when it neither refused it nor played."""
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
        raise Failure(f"{case}: still running after {TIME_LIMIT_SECONDS} s") from timeout
    lines = [line for line in done.stderr.splitlines() if not line.startswith("[Warning]")]
    if done.returncode != 0 and not done.stdout.strip():
        _require_named(relative, path, lines, case)
        return True
    require(done.returncode == 0, f"{case}: exit code {done.returncode}\n     " + "\n     ".join(lines[:10]))
    report = json.loads(done.stdout.splitlines()[-1])
    require(not report["exceptions"] and not report["error_lines"], f"{case}: " + "\n     ".join(lines[:10]))
    require(
        report["peak_rss_mb"] <= MEMORY_CEILING_MB,
        f"{case}: {report['peak_rss_mb']} MB, above the ceiling of {MEMORY_CEILING_MB}",
    )
    return False


def _require_named(relative, path, lines, case):
    """The refusal is one line with the file, the changed key or one that holds it, and what was expected."""
    keys = [_key_path(path[:length]) for length in range(len(path), 0, -1)]
    patterns = [re.compile(rf"(?<![\w.]){re.escape(key)}(?!\w)") for key in keys]
    named = [
        line
        for line in lines
        if relative.name in line and "expected" in line and any(pattern.search(line) for pattern in patterns)
    ]
    require(named, f"{case}: refused without naming its file and key:\n     " + "\n     ".join(lines[:10]))
