"""A finished salon that is left alone goes on giving every care, and stays as light as it was after two minutes."""

from functools import partial

from . import playtest
from .apps import SALON
from .stalls import LONGEST_STALL_SECONDS
from .trial import Trial, require

PERIOD_SECONDS = 900
# The number of customers in the house and of things in the air varies from one look to the next.
MOST_GROWTH = 1.15
# The salon a little after it was left, which the long stay is measured against.
EARLY_SECONDS = 120
# How much heavier the long stay may be than the early one, on the same saves.
LIMITS = {"draw_ms_p50": 1.25, "triangles": 1.25, "frame_ms_p99": 1.5}
MOST_MEMORY_MB = 80


def trials(short):
    hours = 1 if short else 8
    yield Trial(f"alone salon for {hours} h", partial(_leave_alone, hours))


def _other_objects(report):
    return report["objects"] - report["objects_in_bills"]


def _leave_alone(hours, folder):
    playtest.finish(SALON, folder / "data")
    early_data = playtest.copy_of(folder / "data", "early")
    run = playtest.play(
        SALON, folder / "data", "none", hours * 3600, report_every=PERIOD_SECONDS, shot=folder / "late.png"
    )
    # Drawn right after the late one, since the speed of a shared machine drifts over minutes.
    early = playtest.play(SALON, early_data, "none", EARLY_SECONDS, shot=folder / "early.png").report
    first, *_, last_but_one, last = run.interim_reports

    ended = [care for care, count in last["cares"].items() if count == last_but_one["cares"][care]]
    require(not ended, f"not given in the last {PERIOD_SECONDS} s: {ended}")
    require(last["longest_stall_s"] <= LONGEST_STALL_SECONDS, f"somebody was stuck for {last['longest_stall_s']} s")
    counts = [_other_objects(report) for report in run.interim_reports]
    require(counts[-1] <= counts[0] * MOST_GROWTH, f"the objects that are no bills grew: {counts}")
    bills = [report["objects_in_bills"] for report in run.interim_reports]
    require(bills[-1] <= bills[0] * MOST_GROWTH, f"the bills grew without bound: {bills}")
    late = run.report
    for field, most in LIMITS.items():
        require(late[field] <= early[field] * most, f"{field} went from {early[field]} to {late[field]}")
    require(late["peak_rss_mb"] <= MOST_MEMORY_MB, f"{late['peak_rss_mb']} MB at the end")
    return (
        f"{last['customers_served']} customers; {min(counts)} to {max(counts)} objects besides "
        f"{min(bills)} to {max(bills)} in bills; draw_ms_p50 {early['draw_ms_p50']} to {late['draw_ms_p50']}, "
        f"triangles {early['triangles']} to {late['triangles']}, frame_ms_p99 {early['frame_ms_p99']} to "
        f"{late['frame_ms_p99']}, {early['peak_rss_mb']} to {late['peak_rss_mb']} MB"
    )
