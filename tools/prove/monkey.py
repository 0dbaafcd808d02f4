"""Random touches cause no exception, no sanitizer's report and no leak, in a new game or a finished one."""

from functools import partial

from . import playtest
from .apps import APPS
from .trial import Trial

NEEDS = (("release", "playtest"), ("sanitize", "playtest"))


def trials(short):
    seconds = 120 if short else 1800
    for app in APPS:
        for state in ("finished", "new"):
            yield Trial(f"monkey {app.name} {state}", partial(_let_loose, app, state, seconds), NEEDS)


def _let_loose(app, state, seconds, folder):
    data = folder / "data"
    if state == "finished" and app.bot_seconds:
        playtest.finish(app, data)
    elif state == "finished":
        playtest.play(app, data, "monkey", 60, errors_allowed=True)

    # The monkey may find a button that quits, and then gets another go.
    played = runs = 0
    while played < seconds:
        runs += 1
        left = max(seconds - played, playtest.START_SECONDS)
        run = playtest.play(app, data, "monkey", left, app.logs_errors, preset="sanitize", seed=runs)
        played += run.report["seconds"]
    return f"{played:.0f} game seconds in {runs} run(s)"
