"""On a full, then read-only disk a game plays on as on a roomy one, and saves again once there is room."""

import hashlib
import hmac
import json
import os
import shutil
import subprocess
import time
from contextlib import contextmanager
from functools import partial
from pathlib import Path

from . import damage, playtest
from .apps import GAMES, SHOPS
from .trial import Trial, require, require_each, require_root

# Room for any app's saves, which is then filled up.
MOUNT_BYTES = 4 << 20
REPORT_SECONDS = 1
# Parts of the play: on a roomy disk, on a full one, on a read-only one, and with room again.
FILL_AT, READ_ONLY_AT, ROOM_AT = 0.2, 0.5, 0.8
# A frame on the failing disk may cost this much more than on the roomy one, in the 99th percentile.
FRAME_SLACK, FRAME_SLACK_MS = 1.5, 1.0
# At most this many reports of failed saves for each file that failed, since each streak is reported once.
REPORTS_PER_FILE = 4
# When a data folder that could not be written from the start takes writes again, as a part of the play.
WRITABLE_AT = 0.5
# A disk is made read-only once no save holds a file on it open for writing, which may take this long.
REMOUNT_TRIES, REMOUNT_PAUSE_SECONDS = 200, 0.01


def trials(short):
    for app in GAMES:
        # Twice this much play, which leaves the bot well short of the end.
        seconds = app.bot_seconds // (20 if short else 12)
        yield Trial(f"full {app.name}", partial(_play_on_a_failing_disk, app, seconds))
        yield Trial(f"full {app.name} read-only start", partial(_start_where_nothing_can_be_written, app, seconds))
        yield Trial(f"full {app.name} old saves", partial(_encrypt_old_saves_on_a_full_disk, app, seconds))


def _play_on_a_failing_disk(app, seconds, folder):
    require_root(f"full {app.name}: the small disk it mounts")
    started = folder / "started"
    playtest.play(app, started, "bot", seconds)
    roomy = playtest.copy_of(started, "roomy")
    with _small_disk(folder, started, "data") as (disk, data):
        failing, failing_seconds = _play_while_the_disk_fails(app, data, disk, seconds, folder / "failing.log")
        drafts = sorted(str(path.relative_to(data)) for path in data.rglob(".*.new"))
        kept_data = shutil.copytree(data, folder / "kept")
        kept = playtest.look(app, kept_data).report
        shutil.rmtree(data)
        cut = _start_with_each_save_cut_short(app, kept_data, disk)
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

    refusals, files = _judge_refusals(app, failing.log)
    peak = max(line["objects"] for line in failing.interim_reports)
    return (
        f"{cut} saves cut short on a full disk; failing disk: {objects} objects (at most {peak}), "
        f"frames p50 {report['frame_ms_p50']} ms p99 {frame_ms} ms, "
        f"{failing_seconds:.1f} s; roomy disk: {roomy_objects} objects, frames p50 {roomy_report['frame_ms_p50']} ms "
        f"p99 {roomy_frame_ms} ms, {roomy_seconds:.1f} s; {len(refusals)} reports for {len(files)} files"
    )


def _judge_refusals(app, log):
    """Failed saves are the only errors, and each file's are reported a few times, not at every save."""
    # The shops save all the time; the runner may not save while the disk fails.
    require("Could not save" in log or app not in SHOPS, "no failed save was reported")
    errors = playtest.error_lines(log)
    refusals = [line for line in errors if "Could not save" in line]
    others = [line for line in errors if line not in refusals]
    require(not others, f"other errors were logged: {others[:3]}")
    files = {line.split("'")[1] for line in refusals}
    require(len(refusals) <= REPORTS_PER_FILE * len(files), f"{len(refusals)} reports for {len(files)} files")
    return refusals, files


def _play_while_the_disk_fails(app, data, disk, seconds, log):
    """Fills the disk, then makes it read-only, then gives it room again, as the play goes on."""
    steps = [(FILL_AT, _fill), (READ_ONLY_AT, partial(_remount, "ro")), (ROOM_AT, _make_room)]
    return playtest.play_in_steps(app, data, seconds, log, [(at, partial(step, disk)) for at, step in steps], REPORT_SECONDS)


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


def _start_where_nothing_can_be_written(app, seconds, folder):
    """A data folder that takes no write from the first start on: a card mounted read-only, and a folder that the
    player may not write to. The game starts with all it had, plays, and saves once the folder takes writes."""
    require_root(f"full {app.name}: the read-only disk it mounts")
    started = folder / "started"
    playtest.play(app, started, "bot", seconds)
    at_start = playtest.look(app, started).report
    seen = []
    forms = [(_on_a_read_only_disk,), (_in_a_folder_without_write_permission,)]
    require_each(forms, lambda form: seen.append(form(app, started, seconds, folder, at_start)))
    return "; ".join(seen)


def _on_a_read_only_disk(app, started, seconds, folder, at_start):
    with _small_disk(folder, started, "read-only") as (disk, data):
        _remount("ro", disk)
        steps = [(WRITABLE_AT, partial(_remount, "rw", disk))]
        return "a read-only disk: " + _judge_a_start_without_writes(app, data, seconds, folder, steps, at_start)


def _in_a_folder_without_write_permission(app, started, seconds, folder, at_start):
    data = folder / "locked"
    shutil.copytree(started, data)
    playtest.hand_to_nobody(data)
    folders = [data, *(entry for entry in data.rglob("*") if entry.is_dir())]
    for entry in folders:
        entry.chmod(0o555)
    steps = [(WRITABLE_AT, lambda: [entry.chmod(0o755) for entry in folders])]
    judged = _judge_a_start_without_writes(app, data, seconds, folder, steps, at_start, unprivileged=True)
    return "a folder that the player may not write to: " + judged


def _judge_a_start_without_writes(app, data, seconds, folder, steps, at_start, unprivileged=False):
    run, _ = playtest.play_in_steps(app, data, seconds, folder / f"{data.name}.log", steps, REPORT_SECONDS, unprivileged)
    first = next((report for report in run.interim_reports if report["seconds"] >= playtest.START_SECONDS), None)
    require(first, f"{data.name}: the play ended before it began: {run.report}")
    require(not app.losses(at_start, first), f"{data.name}: lost at the start: {app.losses(at_start, first)}")
    kept = playtest.play(app, data, "none", playtest.START_SECONDS, unprivileged=unprivileged).report
    lost = app.losses(run.report, kept)
    require(not lost, f"{data.name}: not saved once it could be: {lost}")
    refusals, files = _judge_refusals(app, run.log)
    return f"{len(refusals)} reports for {len(files)} files"


def _encrypt_old_saves_on_a_full_disk(app, seconds, folder):
    """A build from before encryption left its saves plain, and the first start of this one has no room to encrypt
    them. Nothing may be taken for damage: the game plays from the plain files, and encrypts them once there is room."""
    require_root(f"full {app.name}: the small disk it mounts")
    started = folder / "started"
    playtest.play(app, started, "bot", seconds)
    at_start = playtest.look(app, started).report
    with _small_disk(folder, started, "data") as (disk, data):
        plain = _as_an_old_build_saved(app, data)
        _fill(disk)
        try:
            full = playtest.play(app, data, "none", playtest.START_SECONDS, errors_allowed=True)
        finally:
            (disk / "filler").unlink()
        roomy = playtest.play(app, data, "none", playtest.START_SECONDS, errors_allowed=True)
        damaged = sorted(str(path.relative_to(data)) for path in data.rglob("*damaged*"))
        encrypted = [file for file in plain if file.is_file() and damage.is_encrypted(file)]
        still_plain = [str(file.relative_to(data)) for file in plain if file not in encrypted]
    require(not app.losses(at_start, full.report), f"on the full disk: {app.losses(at_start, full.report)}")
    require(not app.losses(at_start, roomy.report), f"once there was room: {app.losses(at_start, roomy.report)}")
    require(not damaged, f"plain saves were taken for damage: {damaged}")
    require(not still_plain, f"gone or not encrypted once there was room: {still_plain}")
    return f"{len(plain)} plain saves kept on the full disk and encrypted once there was room"


def _as_an_old_build_saved(app, data):
    """Makes the save folder what a build from before encryption and spares leaves: plain files and nothing else."""
    folder = next(data.rglob("FileMigration")).parent
    settings = json.loads(Path(f"apps/{app.name}/assets/GameSettings.json").read_text())
    for file in sorted(folder.iterdir()):
        if file.name.startswith(".") or file.name == "FileMigration":
            file.unlink()
        elif damage.is_encrypted(file):
            file.write_bytes(_decrypt(file.read_bytes(), settings["savePassword"]))
    return sorted(folder.iterdir())


def _decrypt(content, password):
    """An encrypted save's text: the signature, the nonce, the text under AES-256-GCM, its tag and a checksum. The
    key is the extract step of HKDF on the password, and the text runs in counter mode from the nonce's second block."""
    key = hmac.new(b"Engine::Cipher 1", password.encode(), hashlib.sha256).digest()
    sealed = content[len(b"\0SAVE\0\1\0") : -8]
    nonce, encrypted = sealed[:12], sealed[12:-16]
    words = ["openssl", "enc", "-d", "-aes-256-ctr", "-K", key.hex(), "-iv", (nonce + (2).to_bytes(4, "big")).hex()]
    return subprocess.run(words, input=encrypted, capture_output=True, check=True).stdout


@contextmanager
def _small_disk(folder, saves, name):
    """A small tmpfs in the trial's folder with a copy of the saves on it, which is gone afterwards."""
    disk = folder / "disk"
    disk.mkdir()
    _mount(disk)
    try:
        data = disk / name
        shutil.copytree(saves, data)
        yield disk, data
    finally:
        _unmount(disk)


def _mount(disk):
    words = ["mount", "-t", "tmpfs", "-o", f"size={MOUNT_BYTES},mode=0700", "tmpfs", str(disk)]
    done = subprocess.run(words, capture_output=True, text=True, check=False)
    require(done.returncode == 0, f"a small tmpfs cannot be mounted here: {done.stderr.strip()}")


def _unmount(disk):
    if subprocess.run(["umount", str(disk)], check=False).returncode != 0:
        subprocess.run(["umount", "--lazy", str(disk)], check=True)


def _remount(mode, disk):
    """A disk is made read-only only while no file on it is open for writing, and the game's saves open one now and
    then, for a moment: so the remount is tried again for a while."""
    for _ in range(REMOUNT_TRIES):
        done = subprocess.run(["mount", "-o", f"remount,{mode}", str(disk)], capture_output=True, text=True, check=False)
        if done.returncode == 0:
            return
        time.sleep(REMOUNT_PAUSE_SECONDS)
    require(False, f"the disk cannot be remounted {mode}: {done.stderr.strip()}")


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
