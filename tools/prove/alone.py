"""A finished salon that is left alone goes on giving every care, and only its bills pile up."""

from functools import partial

from . import playtest
from .apps import SALON
from .stalls import LONGEST_STALL_SECONDS
from .trial import Trial, require

PERIOD_SECONDS = 900
# The number of customers in the house and of things in the air varies from one look to the next.
MOST_GROWTH = 1.15


def trials(short):
    hours = 1 if short else 8
    yield Trial(f"alone salon for {hours} h", partial(_leave_alone, hours))


def _other_objects(report):
    return report["objects"] - report["objects_in_bills"]


def _leave_alone(hours, folder):
    playtest.finish(SALON, folder / "data")
    run = playtest.play(SALON, folder / "data", "none", hours * 3600, report_every=PERIOD_SECONDS)
    first, *_, last_but_one, last = run.interim_reports

    ended = [care for care, count in last["cares"].items() if count == last_but_one["cares"][care]]
    require(not ended, f"not given in the last {PERIOD_SECONDS} s: {ended}")
    require(last["longest_stall_s"] <= LONGEST_STALL_SECONDS, f"somebody was stuck for {last['longest_stall_s']} s")
    counts = [_other_objects(report) for report in run.interim_reports]
    require(counts[-1] <= counts[0] * MOST_GROWTH, f"the objects that are no bills grew: {counts}")
    return (
        f"{last['customers_served']} customers; {min(counts)} to {max(counts)} objects besides "
        f"{last['objects_in_bills']} in bills; from {first['peak_rss_mb']} to {last['peak_rss_mb']} MB"
    )
