"""Runs trials side by side and reports on them."""

import os
import shutil
import tempfile
import time
import traceback
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class Failure(Exception):
    """A promise that was not kept."""


def require(condition, complaint):
    if not condition:
        raise Failure(complaint)


def require_each(cases, attempt, quoted=12, lines_each=3):
    """Tries every case, so that one failure does not hide the others, and fails with all that failed."""
    failures = []
    for case in cases:
        try:
            attempt(*case)
        except Failure as failure:
            failures.append("\n     ".join(str(failure).splitlines()[:lines_each]))
    lines = [f"{len(failures)} of {len(cases)} cases failed:", *failures[:quoted]]
    require(not failures, "\n     ".join(lines + (["..."] if len(failures) > quoted else [])))


def require_root(what):
    """A trial that needs root fails where it cannot run, so that a check that proves nothing does not pass."""
    require(os.geteuid() == 0, f"{what} needs root, and this runs as user {os.geteuid()}")
    require(shutil.which("setpriv"), f"{what} needs setpriv to play as an unprivileged user")


@dataclass(frozen=True)
class Trial:
    """`run` works in an empty folder, and returns a line about what it saw or raises `Failure`."""

    name: str
    run: Callable[[Path], str]
    # The presets and targets to build first.
    needs: tuple = (("release", "playtest"),)


def _attempt(trial):
    folder = Path(tempfile.mkdtemp(prefix="prove-"))
    start = time.monotonic()
    try:
        passed, outcome = True, trial.run(folder)
        shutil.rmtree(folder)
    except Exception as error:  # A fault of the trial itself must not hide the other trials' results.
        complaint = error if isinstance(error, Failure) else traceback.format_exc()
        passed, outcome = False, f"{complaint}\n     Its files are kept in {folder}"
    return passed, f"{'ok  ' if passed else 'FAIL'} {trial.name} ({time.monotonic() - start:.0f} s): {outcome}"


def run_trials(trials, jobs):
    """Says whether all have passed."""
    passes = 0
    pool = ThreadPoolExecutor(jobs)
    try:
        for attempt in as_completed([pool.submit(_attempt, trial) for trial in trials]):
            passed, line = attempt.result()
            passes += passed
            print(line, flush=True)
    finally:
        pool.shutdown(cancel_futures=True)
    print(f"prove: {passes} of {len(trials)} trials passed")
    return passes == len(trials)
