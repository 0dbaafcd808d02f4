"""Each bot finishes its game, the same way for the same seed, and a restart keeps what it won."""

from functools import partial

from . import playtest
from .apps import GAMES
from .trial import Trial, require


def trials(short):
    for app in GAMES:
        for seed in [1] if short else [1, 2, 3]:
            yield Trial(f"finish {app.name} seed {seed}", partial(_finish_twice, app, seed))


def _finish_twice(app, seed, folder):
    first, second = (playtest.finish(app, folder / name, seed=seed) for name in ("first", "second"))
    require(first["state_hash"] == second["state_hash"], f"one seed gave two games: {first} and {second}")

    won, kept = app.progress_in(first), app.progress_in(playtest.look(app, folder / "first").report)
    require(all(field in first for field in app.progress), f"the report lacks one of {app.progress}")
    require(kept == won, f"a restart turned {won} into {kept}")
    return f"finished after {first['seconds']:.0f} game seconds with {won}"
