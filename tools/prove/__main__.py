"""Shows that nothing is lost and nothing gets stuck. See docs/prove.md."""

import argparse
import itertools
import os
import signal
import subprocess
import sys

from . import alone, damage, finish, full, fuzz, kills, monkey, stalls, tables
from .trial import run_trials

# The slow ones first, so that no core is left waiting for them at the end.
CHECKS = {
    "fuzz": fuzz,
    "monkey": monkey,
    "alone": alone,
    "kills": kills,
    "finish": finish,
    "stalls": stalls,
    "damage": damage,
    "full": full,
    "tables": tables,
}


def parse_arguments():
    listing = "\n".join(f"  {name:8}{check.__doc__}" for name, check in CHECKS.items())
    parser = argparse.ArgumentParser(
        prog="scripts/prove", epilog="checks:\n" + listing, formatter_class=argparse.RawDescriptionHelpFormatter
    )
    parser.add_argument("checks", nargs="*", metavar="CHECK", help="what to run (default: everything)")
    parser.add_argument("--short", action="store_true", help="the forms that CI runs")
    parser.add_argument("--only", default="", metavar="TEXT", help="only the trials with this text in their name")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="trials at once")
    parser.add_argument("--no-build", action="store_true", help="use the executables as they are")
    arguments = parser.parse_args()
    for name in set(arguments.checks) - set(CHECKS):
        parser.error(f"there is no check '{name}'")
    return arguments


def build(trials):
    needs = sorted({need for trial in trials for need in trial.needs})
    for preset, group in itertools.groupby(needs, key=lambda need: need[0]):
        targets = [target for _, target in group]
        if subprocess.run(["scripts/build", preset, *targets], check=False).returncode != 0:
            sys.exit("prove: the build failed")


def main():
    # A stop by signal unwinds like an error, so that a trial still cleans up: the full check unmounts its disk.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    arguments = parse_arguments()
    trials = [
        trial
        for name in arguments.checks or CHECKS
        for trial in CHECKS[name].trials(arguments.short)
        if arguments.only in trial.name
    ]
    if not trials:
        sys.exit(f"prove: no trial has '{arguments.only}' in its name")
    if not arguments.no_build:
        build(trials)
    sys.exit(0 if run_trials(trials, arguments.jobs) else 1)


main()
