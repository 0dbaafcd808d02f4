"""A finished salon that is left alone goes on giving every care, and stays as light as it was after two minutes."""

from functools import partial
from statistics import median

from . import playtest
from .apps import SALON
from .stalls import LONGEST_STALL_SECONDS
from .trial import Failure, Trial, require

PERIOD_SECONDS = 900
# The frame times of the long stay are read a minute at a time, so that a moment when a shared machine is busy spoils a
# minute and not the figure.
WINDOW_SECONDS = 60
# The number of customers in the house and of things in the air varies from one look to the next.
MOST_GROWTH = 1.15
# The salon a little after it was left, which the long stay is measured against.
EARLY_SECONDS = 120
# Looks at the early salon, one before the long stay and the rest after it, of which the middle one counts.
EARLY_LOOKS = 3
# How much heavier the long stay may be than the early one, on the same saves.
LIMITS = {"draw_ms_p50": 1.25, "triangles": 1.25, "frame_ms_p99": 1.5}
MOST_MEMORY_MB = 80
# A shared machine can be busy for seconds on end, and the long stay draws only once: a speed over its limit counts
# only if a second stay, with looks of its own, is over it too.
STAYS = 2


def trials(short):
    hours = 1 if short else 8
    yield Trial(f"alone salon for {hours} h", partial(_leave_alone, hours))


def _other_objects(report):
    return report["objects"] - report["objects_in_bills"]


def _leave_alone(hours, folder):
    finished = folder / "data"
    playtest.finish(SALON, finished)
    overs = []
    for stay in range(1, STAYS + 1):
        summary, over = _stay(hours, finished, folder / f"stay-{stay}")
        if not over:
            return summary + "".join(f"; measured again, since in stay {n} {what}" for n, what in enumerate(overs, 1))
        overs.append(over)
    raise Failure("; ".join(f"in stay {n} {what}" for n, what in enumerate(overs, 1)))


def _look_early(finished, folder, look):
    data = playtest.copy_of(finished, f"early-{look}")
    return playtest.play(SALON, data, "none", EARLY_SECONDS, shot=folder / f"early-{look}.png").report


def _stay(hours, finished, folder):
    """Leaves a copy of the finished salon alone. Fails on what it counts; returns what is over a speed limit."""
    folder.mkdir()
    looks = [_look_early(finished, folder, 1)]
    run = playtest.play(
        SALON,
        playtest.copy_of(finished, "late"),
        "none",
        hours * 3600,
        report_every=WINDOW_SECONDS,
        shot=folder / "late.png",
    )
    # Also right after the late one, since the speed of a shared machine drifts over minutes.
    looks += [_look_early(finished, folder, look) for look in range(2, EARLY_LOOKS + 1)]
    early = {field: median(look[field] for look in looks) for field in LIMITS}

    # Each quarter of an hour, and the last quarter's minutes.
    reports = [report for report in run.interim_reports if report["seconds"] % PERIOD_SECONDS == 0]
    minutes = run.interim_reports[-PERIOD_SECONDS // WINDOW_SECONDS :]
    last_but_one, last = reports[-2:]
    ended = [care for care, count in last["cares"].items() if count == last_but_one["cares"][care]]
    require(not ended, f"not given in the last {PERIOD_SECONDS} s: {ended}")
    require(last["longest_stall_s"] <= LONGEST_STALL_SECONDS, f"somebody was stuck for {last['longest_stall_s']} s")
    counts = [_other_objects(report) for report in reports]
    require(counts[-1] <= counts[0] * MOST_GROWTH, f"the objects that are no bills grew: {counts}")
    bills = [report["objects_in_bills"] for report in reports]
    require(bills[-1] <= bills[0] * MOST_GROWTH, f"the bills grew without bound: {bills}")
    late = {**run.report, "frame_ms_p99": median(minute["frame_ms_p99"] for minute in minutes)}
    require(late["peak_rss_mb"] <= MOST_MEMORY_MB, f"{late['peak_rss_mb']} MB at the end")

    over = [
        f"{field} went from {early[field]} to {late[field]} (early looks: {[look[field] for look in looks]}"
        + (f", late minutes: {[minute['frame_ms_p99'] for minute in minutes]})" if field == "frame_ms_p99" else ")")
        for field, most in LIMITS.items()
        if late[field] > early[field] * most
    ]
    summary = (
        f"{last['customers_served']} customers; {min(counts)} to {max(counts)} objects besides "
        f"{min(bills)} to {max(bills)} in bills; draw_ms_p50 {early['draw_ms_p50']} to {late['draw_ms_p50']}, "
        f"triangles {early['triangles']} to {late['triangles']}, frame_ms_p99 {early['frame_ms_p99']} to "
        f"{late['frame_ms_p99']}, {looks[0]['peak_rss_mb']} to {late['peak_rss_mb']} MB"
    )
    return summary, "; ".join(over)
