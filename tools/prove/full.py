"""On a full, then read-only disk a game plays on as on a roomy one, and saves again once there is room."""

import json
import os
import shutil
import subprocess
import time
from functools import partial

from . import damage, playtest
from .apps import GAMES, SHOPS
from .trial import Trial, require

# Room for any app's saves, which is then filled up.
MOUNT_BYTES = 4 << 20
REPORT_SECONDS = 1
# Parts of the play: on a roomy disk, on a full one, on a read-only one, and with room again.
FILL_AT, READ_ONLY_AT, ROOM_AT = 0.2, 0.5, 0.8
# A frame on the failing disk may cost this much more than on the roomy one, in the 99th percentile.
FRAME_SLACK, FRAME_SLACK_MS = 1.5, 1.0
# At most this many reports of failed saves for each file that failed, since each streak is reported once.
REPORTS_PER_FILE = 4


def trials(short):
    for app in GAMES:
        # Twice this much play, which leaves the bot well short of the end.
        seconds = app.bot_seconds // (20 if short else 12)
        yield Trial(f"full {app.name}", partial(_play_on_a_failing_disk, app, seconds))


def _play_on_a_failing_disk(app, seconds, folder):
    if os.geteuid() != 0:
        print(f"prove: full {app.name} is skipped, since only root can mount the small disk it needs", flush=True)
        return "skipped: mounting a small tmpfs needs root"
    started = folder / "started"
    playtest.play(app, started, "bot", seconds)
    roomy = playtest.copy_of(started, "roomy")
    disk = folder / "disk"
    disk.mkdir()
    _mount(disk)
    try:
        data = disk / "data"
        shutil.copytree(started, data)
        failing, failing_seconds = _play_while_the_disk_fails(app, data, disk, seconds, folder / "failing.log")
        drafts = sorted(str(path.relative_to(data)) for path in data.rglob(".*.new"))
        kept_data = shutil.copytree(data, folder / "kept")
        kept = playtest.look(app, kept_data).report
        shutil.rmtree(data)
        cut = _start_with_each_save_cut_short(app, kept_data, disk)
    finally:
        _unmount(disk)
    start = time.monotonic()
    roomy_report = playtest.play(app, roomy, "bot", seconds, report_every=REPORT_SECONDS).report
    roomy_seconds = time.monotonic() - start

    report = failing.report
    require(not drafts, f"drafts were left behind: {drafts}")
    progress, roomy_progress = app.progress_in(report), app.progress_in(roomy_report)
    require(progress == roomy_progress, f"the game went otherwise than on a roomy disk: {progress}, {roomy_progress}")
    require(not app.losses(report, kept), f"lost once the disk had room again: {app.losses(report, kept)}")
    objects, roomy_objects = report["objects"], roomy_report["objects"]
    require(abs(objects - roomy_objects) <= 1, f"{objects} objects against {roomy_objects} on a roomy disk")
    frame_ms, roomy_frame_ms = report["frame_ms_p99"], roomy_report["frame_ms_p99"]
    require(
        frame_ms <= roomy_frame_ms * FRAME_SLACK + FRAME_SLACK_MS,
        f"a frame took {frame_ms} ms against {roomy_frame_ms} ms on a roomy disk",
    )

    # The shops save all the time; the runner may not save while the disk fails.
    require("Could not save" in failing.log or app not in SHOPS, "no failed save was reported")
    errors = playtest.error_lines(failing.log)
    refusals = [line for line in errors if "Could not save" in line]
    others = [line for line in errors if line not in refusals]
    require(not others, f"other errors were logged: {others[:3]}")
    files = {line.split("'")[1] for line in refusals}
    require(len(refusals) <= REPORTS_PER_FILE * len(files), f"{len(refusals)} reports for {len(files)} files")
    peak = max(line["objects"] for line in failing.interim_reports)
    return (
        f"{cut} saves cut short on a full disk; failing disk: {objects} objects (at most {peak}), "
        f"frames p50 {report['frame_ms_p50']} ms p99 {frame_ms} ms, "
        f"{failing_seconds:.1f} s; roomy disk: {roomy_objects} objects, frames p50 {roomy_report['frame_ms_p50']} ms "
        f"p99 {roomy_frame_ms} ms, {roomy_seconds:.1f} s; {len(refusals)} reports for {len(files)} files"
    )


def _play_while_the_disk_fails(app, data, disk, seconds, log):
    """Fills the disk, then makes it read-only, then gives it room again, as the play goes on."""
    words = playtest.command(app, data, "bot", seconds, report_every=REPORT_SECONDS)
    steps = [(FILL_AT, _fill), (READ_ONLY_AT, partial(_remount, "ro")), (ROOM_AT, _make_room)]
    lines = []
    start = time.monotonic()
    with log.open("w") as errors, subprocess.Popen(words, stdout=subprocess.PIPE, stderr=errors, text=True) as process:
        try:
            for line in process.stdout:
                lines.append(line)
                report = json.loads(line)
                while steps and report["seconds"] >= steps[0][0] * seconds:
                    steps.pop(0)[1](disk)
        finally:
            process.kill()
    elapsed = time.monotonic() - start
    text = log.read_text(errors="replace")
    if process.returncode != 0:
        playtest.fail(words, f"exit code {process.returncode}", playtest.error_lines(text))
    require(not steps, f"the play ended before the disk had room again: {lines[-1:]}")
    *interim, report = map(json.loads, lines)
    return playtest.Run(interim, report, text), elapsed


def _start_with_each_save_cut_short(app, played, disk):
    """A save cut short, as a full disk leaves one, with no room to put its last good copy back in its place."""
    paths = [
        file.relative_to(played)
        for file in sorted(played.rglob("*"))
        if file.is_file() and damage.is_encrypted(file) and not file.name.startswith(".")
    ]
    for path in paths:
        last_good = damage.last_good_state(app, played, path)
        data = disk / "cut"
        shutil.rmtree(data, ignore_errors=True)
        shutil.copytree(played, data)
        content = (data / path).read_bytes()
        (data / path).write_bytes(content[: len(content) // 2])
        _fill(disk)
        try:
            run = playtest.play(app, data, "none", playtest.START_SECONDS, errors_allowed=True)
        finally:
            (disk / "filler").unlink()
        require(not app.losses(last_good, run.report), f"{path} cut short: {app.losses(last_good, run.report)}")
        named = any(path.name in line for line in playtest.error_lines(run.log))
        require(named, f"{path} cut short: the log does not name the file")
    return len(paths)


def _mount(disk):
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={MOUNT_BYTES},mode=0700", "tmpfs", str(disk)], check=True)


def _unmount(disk):
    if subprocess.run(["umount", str(disk)], check=False).returncode != 0:
        subprocess.run(["umount", "--lazy", str(disk)], check=True)


def _remount(mode, disk):
    subprocess.run(["mount", "-o", f"remount,{mode}", str(disk)], check=True)


def _fill(disk):
    """Writes until not one more byte fits."""
    handle = os.open(disk / "filler", os.O_WRONLY | os.O_CREAT, 0o600)
    try:
        for size in (1 << 16, 1 << 12, 1):
            try:
                while True:
                    os.write(handle, bytes(size))
            except OSError:
                pass
    finally:
        os.close(handle)


def _make_room(disk):
    _remount("rw", disk)
    (disk / "filler").unlink()
