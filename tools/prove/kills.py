"""A game that is killed at random moments always starts again, has all it bought, and can be finished."""

import json
import random
import shutil
import signal
import subprocess
import time
from functools import partial

from . import playtest
from .apps import SHOPS
from .trial import Trial, require

KILLS_PER_TRIAL = 25
REPORT_SECONDS = 0.5
# A start reads, migrates and writes files, so it gets its share of the kills.
START_UP_CHANCE = 0.2
START_UP_REAL_SECONDS = 0.1
# Spreads the kills over the frames that follow a report.
JITTER_REAL_SECONDS = 0.005


def trials(short):
    for app in SHOPS:
        for number in range(1, 2 if short else 9):
            yield Trial(f"kills {app.name} #{number}", partial(_kill_again_and_again, app, number))


def _kill_again_and_again(app, number, folder):
    data = folder / "data"
    dice = random.Random(number)
    kills = games = 0
    best = None
    while kills < KILLS_PER_TRIAL:
        data.mkdir(exist_ok=True)
        playtest.copy_of(data, "before")
        reports, was_killed = _play_until_killed(app, data, dice, folder / "log")
        saved = playtest.look(app, data).report
        for earlier in [best, *reports] if best else reports:
            require(not app.losses(earlier, saved), f"after kill {kills + 1}, {app.losses(earlier, saved)}")
        kills += was_killed
        best = saved
        if not was_killed:
            require(reports[-1]["finished"], f"the bot did not finish: {reports[-1]}")
            shutil.rmtree(data)
            games += 1
            best = None
    playtest.finish(app, data)
    return f"{kills} kills in {games + 1} game(s), each played to its end"


def _play_until_killed(app, data, dice, log):
    """Returns the reports that the process printed, and whether the kill came before its end."""
    words = playtest.command(app, data, "bot", app.bot_seconds, seed=dice.randrange(10**6), report_every=REPORT_SECONDS)
    with log.open("w") as errors, subprocess.Popen(words, stdout=subprocess.PIPE, stderr=errors, text=True) as process:
        if dice.random() < START_UP_CHANCE:
            reports_to_wait_for, delay = 0, START_UP_REAL_SECONDS
        else:
            reports_to_wait_for = dice.randrange(int(app.bot_seconds / KILLS_PER_TRIAL / REPORT_SECONDS))
            delay = JITTER_REAL_SECONDS
        lines = [process.stdout.readline() for _ in range(reports_to_wait_for)]
        time.sleep(dice.uniform(0, delay))
        process.kill()
        lines += process.stdout.readlines()

    errors = playtest.error_lines(log.read_text(errors="replace"))
    if errors or process.returncode not in (0, -signal.SIGKILL):
        playtest.fail(words, f"exit code {process.returncode}", errors)
    return [json.loads(line) for line in lines if line.endswith("\n")], process.returncode != 0
