"""Runs the playtest driver and reads what it prints."""

import json
import os
import shlex
import shutil
import stat
import subprocess
from dataclasses import dataclass

from .trial import Failure, require

# Game seconds that take any app past its splash and into its level.
START_SECONDS = 5
# Real seconds after which a run counts as hanging.
HANG_SECONDS = 3600
QUOTED_LINES = 25


@dataclass(frozen=True)
class Run:
    interim_reports: list
    report: dict
    log: str


def command(app, data, player, seconds, preset="release", **options):
    """Without `data`, the run starts afresh and leaves nothing behind."""
    words = [f"build/{preset}/bin/playtest", app.name, "--quiet"]
    for name, value in {"data_dir": data, "player": player, "seconds": seconds, **options}.items():
        if value is not None:
            words += ["--" + name.replace("_", "-"), str(value)]
    return words


def error_lines(log):
    return [line for line in log.splitlines() if line.startswith(("[Error]", "[Exception]"))]


def fail(words, complaint, lines):
    raise Failure("\n     ".join([f"{shlex.join(words)}: {complaint}", *lines[:QUOTED_LINES]]))


def play(app, data, player, seconds, errors_allowed=False, **options):
    """One run to its end. A crash, a failed callback or a sanitizer's report is a failure."""
    words = command(app, data, player, seconds, **options)
    done = subprocess.run(words, capture_output=True, text=True, errors="replace", timeout=HANG_SECONDS, check=False)
    if done.returncode != 0:
        lines = [line for line in done.stderr.splitlines() if not line.startswith("[Warning]")]
        fail(words, f"exit code {done.returncode}", lines)
    *interim_reports, report = map(json.loads, done.stdout.splitlines())
    if report["error_lines"] and not errors_allowed:
        fail(words, "errors were logged", error_lines(done.stderr))
    return Run(interim_reports, report, done.stderr)


def finish(app, data, **options):
    """Lets the bot play to the end, and returns the report."""
    report = play(app, data, "bot", app.bot_seconds, **options).report
    require(report["finished"], f"the bot did not finish with {options}: {report}")
    return report


def look(app, data, **options):
    """Starts the app on a copy of the data, to see what is saved there."""
    copy = copy_of(data, "look")
    return play(app, copy, "none", START_SECONDS, **options)


def copy_of(data, purpose):
    """A fresh copy beside the folder, in place of the last one for that purpose. Links and pipes stay what they are."""
    copy = data.with_name(f"{data.name}-{purpose}")
    shutil.rmtree(copy, ignore_errors=True)
    shutil.copytree(data, copy, symlinks=True, copy_function=_copy_entry)
    return copy


def _copy_entry(source, target):
    if stat.S_ISFIFO(os.lstat(source).st_mode):
        os.mkfifo(target)
    else:
        shutil.copy2(source, target)
