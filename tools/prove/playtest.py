"""Runs the playtest driver and reads what it prints."""

import atexit
import json
import os
import shlex
import shutil
import stat
import subprocess
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

from .trial import Failure, require

# Game seconds that take any app past its splash and into its level.
START_SECONDS = 5
# Real seconds after which a run counts as hanging.
HANG_SECONDS = 3600
QUOTED_LINES = 25
# How a run is started as a player without any privilege, who owns neither root's files nor the system's.
UNPRIVILEGED = ("setpriv", "--reuid=65534", "--regid=65534", "--clear-groups")
NOBODY = 65534


@dataclass(frozen=True)
class Run:
    interim_reports: list
    report: dict
    log: str


def command(app, data, player, seconds, preset="release", unprivileged=False, **options):
    """Without `data`, the run starts afresh and leaves nothing behind."""
    driver = [*UNPRIVILEGED, _driver_for_nobody(preset)] if unprivileged else [f"build/{preset}/bin/playtest"]
    words = [*driver, app.name, "--quiet"]
    for name, value in {"data_dir": data, "player": player, "seconds": seconds, **options}.items():
        if value is not None:
            words += ["--" + name.replace("_", "-"), str(value)]
    return words


_drivers_for_nobody = {}
_drivers_lock = threading.Lock()


def _driver_for_nobody(preset):
    """A copy of the driver and its assets that the unprivileged player can reach, wherever this tree lies."""
    with _drivers_lock:
        if preset not in _drivers_for_nobody:
            folder = Path(tempfile.mkdtemp(prefix="prove-driver-"))
            folder.chmod(0o755)
            shutil.copy2(f"build/{preset}/bin/playtest", folder)
            shutil.copytree(f"build/{preset}/bin/assets", folder / "assets")
            atexit.register(shutil.rmtree, folder, True)
            _drivers_for_nobody[preset] = str(folder / "playtest")
        return _drivers_for_nobody[preset]


def error_lines(log):
    return [line for line in log.splitlines() if line.startswith(("[Error]", "[Exception]"))]


def unwarned_lines(log):
    """All but the warnings, which say why a run that stopped did so."""
    return [line for line in log.splitlines() if not line.startswith("[Warning]")]


def fail(words, complaint, lines):
    raise Failure("\n     ".join([f"{shlex.join(words)}: {complaint}", *lines[:QUOTED_LINES]]))


def play(app, data, player, seconds, errors_allowed=False, **options):
    """One run to its end. A crash, a failed callback or a sanitizer's report is a failure."""
    words = command(app, data, player, seconds, **options)
    done = subprocess.run(words, capture_output=True, text=True, errors="replace", timeout=HANG_SECONDS, check=False)
    if done.returncode != 0:
        fail(words, f"exit code {done.returncode}", unwarned_lines(done.stderr))
    *interim_reports, report = map(json.loads, done.stdout.splitlines())
    if report["error_lines"] and not errors_allowed:
        fail(words, "errors were logged", error_lines(done.stderr))
    return Run(interim_reports, report, done.stderr)


def finish(app, data, **options):
    """Lets the bot play to the end, and returns the report."""
    report = play(app, data, "bot", app.bot_seconds, **options).report
    require(report["finished"], f"the bot did not finish with {options}: {report}")
    return report


def play_in_steps(app, data, seconds, log, steps, report_every, unprivileged=False):
    """Lets the bot play, and takes each step once the play has reached its part of the seconds. Returns the run and
    the real seconds that it took."""
    words = command(app, data, "bot", seconds, report_every=report_every, unprivileged=unprivileged)
    lines = []
    start = time.monotonic()
    with log.open("w") as errors, subprocess.Popen(words, stdout=subprocess.PIPE, stderr=errors, text=True) as process:
        try:
            for line in process.stdout:
                lines.append(line)
                report = json.loads(line)
                while steps and report["seconds"] >= steps[0][0] * seconds:
                    steps.pop(0)[1]()
        finally:
            process.kill()
    elapsed = time.monotonic() - start
    text = log.read_text(errors="replace")
    if process.returncode != 0:
        fail(words, f"exit code {process.returncode}", unwarned_lines(text))
    require(not steps, f"the play ended before its last step: {lines[-1:]}")
    *interim, report = map(json.loads, lines)
    return Run(interim, report, text), elapsed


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


def hand_to_nobody(data):
    """Gives the folder and all in it to the unprivileged player, and lets that player reach it."""
    for entry in [data, *data.rglob("*")]:
        os.lchown(entry, NOBODY, NOBODY)
    for folder in data.parents:
        if folder.stat().st_mode & 0o001 == 0:
            folder.chmod(folder.stat().st_mode | 0o001)


def _copy_entry(source, target):
    if stat.S_ISFIFO(os.lstat(source).st_mode):
        os.mkfifo(target)
    else:
        shutil.copy2(source, target)
