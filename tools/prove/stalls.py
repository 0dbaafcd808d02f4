"""Nobody in the salon is stuck for long, whatever the seed and the frame rate."""

from functools import partial

from . import playtest
from .apps import SALON
from .trial import Trial, require

LONGEST_STALL_SECONDS = 180


def trials(short):
    games = [(seed, 60) for seed in ([2, 18] if short else range(1, 21))]
    games += [(seed, fps) for fps in (144, 20) for seed in ([1] if short else [1, 2, 3])]
    for seed, fps in games:
        yield Trial(f"stalls salon seed {seed} at {fps} fps", partial(_play, seed, fps))


def _play(seed, fps, folder):
    report = playtest.finish(SALON, folder / "data", seed=seed, fps=fps)
    stall = report["longest_stall_s"]
    require(stall <= LONGEST_STALL_SECONDS, f"somebody was stuck for {stall} s")
    return f"finished after {report['seconds']:.0f} game seconds; the longest stall was {stall} s"
