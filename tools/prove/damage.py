"""With any one file damaged or gone, a game starts, says so, and has all that the last good copy held."""

import json
import os
import random
import re
import shutil
from collections import Counter
from functools import partial
from pathlib import Path

from . import playtest
from .apps import GAMES
from .trial import Trial, require, require_each, require_root

# The folders in which the apps and the SDK keep their files, inside the app's own.
FOLDERS = ("Vesk", "Tandril", "Native")
RETRY_FILE = "Tandril/TandrilDataQueue.json"
# What a failed save, or a folder that files cannot be written to, leaves in the log.
# The least play from which every game saves its progress again.
WRITES_SECONDS = 60
REFUSALS = ("Could not save", "Could not create", "outside the data folder")
# The parts of the play at which a folder of saves goes from the disk, and at which it comes back.
GONE_AT, BACK_AT = 0.25, 0.75
REPORT_SECONDS = 1


def trials(short):
    for app in GAMES:
        yield Trial(f"damage {app.name}", partial(_damage_each_file, app, 1 if short else 10))
        yield Trial(f"damage {app.name} writes", partial(_damage_what_is_written, app))
        yield Trial(f"damage {app.name} in play", partial(_take_folders_away_in_play, app))


def _truncate(file, dice):
    content = file.read_bytes()
    file.write_bytes(content[: dice.randrange(len(content))])


def _flip_a_bit(file, dice):
    content = bytearray(file.read_bytes())
    content[dice.randrange(len(content))] ^= 1 << dice.randrange(8)
    file.write_bytes(content)


def _empty(file, _dice):
    file.write_bytes(b"")


def _delete(file, _dice):
    file.unlink()


def _plain_keys(file, _dice):
    """What another app, or a hand, could leave: a file that this app's own settings cannot read."""
    file.write_text("{}")


def _folder(file, _dice):
    file.unlink()
    (file / "inside").mkdir(parents=True)


def _link(file, _dice):
    """A link to a copy of the file, which must never be written through."""
    target = file.with_name(f"{file.name}.target")
    file.rename(target)
    file.symlink_to(target.name)


def _pipe(file, _dice):
    file.unlink()
    os.mkfifo(file)


def _unreadable(file, _dice):
    file.chmod(0)


def _root_owned(file, _dice):
    """What a run of the game by root leaves, as the player sees it."""
    os.chown(file, 0, 0)
    file.chmod(0o600)


# Harms that only a player without root's privileges can feel.
UNPRIVILEGED_HARMS = (_unreadable, _root_owned)


def _drafts_in_the_way(file, _dice):
    """Folders where the file's draft and spare are written, the file itself untouched."""
    if file.name.startswith("."):
        return
    for helper in (_spare_of(file), file.with_name(f".{file.name}.new")):
        if helper.exists():
            helper.unlink()
        helper.mkdir()


def _spare_of(file):
    return file.with_name(f".{file.name}.spare")


def kept_aside(file, content):
    """Whether a damaged copy beside the file holds the content."""
    return any("damaged" in other.name and other.read_bytes() == content for other in file.parent.iterdir())


def is_encrypted(file):
    return file.read_bytes().startswith(b"\0SAVE")


def last_good_state(app, played, path):
    """The report of a start with the file's spare, if it has one, in its place."""
    data = playtest.copy_of(played, "last-good")
    if _spare_of(data / path).exists():
        shutil.copyfile(_spare_of(data / path), data / path)
    return playtest.look(app, data).report


def _damage_each_file(app, repeats, folder):
    played = folder / "played"
    playtest.finish(app, played)
    paths = sorted(file.relative_to(played) for file in played.rglob("*") if file.is_file())
    require(any(is_encrypted(played / path) for path in paths), f"no save file is among {paths}")

    dice = random.Random(1)
    strangers = [_plain_keys, _folder, _link, _pipe, _drafts_in_the_way, *UNPRIVILEGED_HARMS]
    harms = [_empty, _delete, *strangers] + [_truncate, _flip_a_bit] * repeats
    require_root("damage: a file that the player may not read")
    last_good = {path: last_good_state(app, played, path) for path in paths}
    require_each([(path, harm) for path in paths for harm in harms], partial(_harm_one, app, played, last_good, dice))
    return f"{len(paths)} files, each harmed in {len(harms)} ways"


def _harm_one(app, played, last_good, dice, path, harm):
    case = f"{harm.__name__.strip('_')} {path}"
    data = playtest.copy_of(played, "damaged")
    if harm in UNPRIVILEGED_HARMS:
        playtest.hand_to_nobody(data)
        harm(data / path, dice)
        run = playtest.play(app, data, "none", playtest.START_SECONDS, errors_allowed=True, unprivileged=True)
        # A spare is written anew at the next save in any case; what the file held must not be lost.
        is_spare = path.name.startswith(".")
        content = (played / path).read_bytes()
        require(is_spare or kept_aside(data / path, content), f"{case}: the file is not kept aside as damaged")
    else:
        harm(data / path, dice)
        run = playtest.look(app, data, errors_allowed=True)
    require(not app.losses(last_good[path], run.report), f"{case}: {app.losses(last_good[path], run.report)}")
    holds_progress = is_encrypted(played / path) and not path.name.startswith(".")
    is_reported = any(path.name in line for line in playtest.error_lines(run.log))
    # A plain migration file is what a build from before encryption leaves, and the start takes it as such.
    is_old_migration = harm is _plain_keys and path.name == "FileMigration"
    require(is_reported or not holds_progress or is_old_migration, f"{case}: the log does not name the file")
    refused = [line for line in playtest.error_lines(run.log) if "Could not save" in line]
    require(not refused, f"{case}: saving failed: {refused[:3]}")


def _damage_what_is_written(app, folder):
    """Harms what a game in play writes: the spares of the files that it saves, the folders that hold them, and links
    that a backup of them makes. The game must go on, say what it found, and save all that is played from there on."""
    require_root("damage: a spare that the player may not write")
    # Long enough for the runner to win a level, which is when it saves.
    seconds = max(app.bot_seconds // 20, WRITES_SECONDS)
    started = folder / "started"
    playtest.play(app, started, "bot", seconds)
    reference = playtest.copy_of(started, "reference")
    playtest.play(app, reference, "bot", seconds)
    written = [
        path
        for path in sorted(file.relative_to(started) for file in started.rglob("*") if file.is_file())
        if is_encrypted(started / path)
        and not path.name.startswith(".")
        and (started / path).read_bytes() != (reference / path).read_bytes()
    ]
    require(written, "the play saved no save file")
    cases = [(harm, path) for path in written for harm in (_spare_read_only, _spare_root_owned, _linked_backups)]
    cases += [(_spare_linked, path) for path in written]
    own = Path(app.name)
    folder_harms = (_folder_a_file, _folder_a_dangling_link, _folder_elsewhere)
    cases += [(harm, own / name) for name in FOLDERS for harm in folder_harms]
    cases.append((_retry_file_cut_short, own / RETRY_FILE))
    at_start = playtest.look(app, started).report
    require_each(cases, partial(_harm_a_write, app, started, seconds, at_start))
    return f"{len(written)} files that the play saves, {len(cases)} harms"


def _harm_a_write(app, started, seconds, at_start, harm, path):
    case = f"{harm.__name__.strip('_')} {path}"
    data = playtest.copy_of(started, "harmed")
    unprivileged = harm in (_spare_read_only, _spare_root_owned)
    if unprivileged:
        playtest.hand_to_nobody(data)
    judge = harm(data, data / path)
    run = playtest.play(app, data, "bot", seconds, errors_allowed=True, unprivileged=unprivileged)
    saved = playtest.play(app, data, "none", playtest.START_SECONDS, errors_allowed=True, unprivileged=unprivileged)
    if harm not in (_folder_a_file, _folder_a_dangling_link):
        require(not app.losses(at_start, run.report), f"{case}: at the start {app.losses(at_start, run.report)}")
    require(not app.losses(run.report, saved.report), f"{case}: not saved, {app.losses(run.report, saved.report)}")
    refused = [line for line in _log_lines(run.log) if any(words in line for words in REFUSALS)]
    require(not refused, f"{case}: saving failed: {refused[:3]}")
    if judge:
        judge(case, run.log)


def _take_folders_away_in_play(app, folder):
    """Takes the folders of saves from the disk while a game plays: on a card behind a link that the player made, which
    is taken out and put back in the play or only after it, or by the player's hand. The game must play on as if
    nothing had happened, and start again with all that it played."""
    seconds = max(app.bot_seconds // 20, WRITES_SECONDS)
    started = folder / "started"
    playtest.play(app, started, "bot", seconds)
    reference = playtest.copy_of(started, "reference")
    untouched, _ = playtest.play_in_steps(app, reference, seconds, folder / "reference.log", [], REPORT_SECONDS)
    own = Path(app.name)
    cases = [(_on_a_card, own / "Vesk", True), (_on_a_card, own / "Vesk", False), (_on_a_card, own, True)]
    cases += [(harm, own / "Vesk", True) for harm in (_replaced_by_an_empty_folder, _deleted_by_the_player)]
    cases += [(_on_a_card, own / "Tandril", False), (_replaced_by_an_empty_folder, own / "Tandril", True)]
    cases += [(_deleted_by_the_player, own / name, True) for name in ("Tandril", "Native")]
    require_each(cases, partial(_take_away_in_play, app, started, seconds, untouched.report, folder))
    return f"{len(cases)} folders taken away"


def _take_away_in_play(app, started, seconds, untouched, folder, harm, path, back_in_play):
    case = f"{harm.__name__.strip('_')} {path}{'' if back_in_play else ', back after the play'}"
    data = playtest.copy_of(started, "taken")
    take, give_back = harm(data, data / path)
    steps = [(GONE_AT, take)] + ([(BACK_AT, give_back)] if back_in_play and give_back else [])
    run, _ = playtest.play_in_steps(app, data, seconds, folder / "taken.log", steps, REPORT_SECONDS)
    if give_back and not back_in_play:
        give_back()
    saved = playtest.play(app, data, "none", playtest.START_SECONDS, errors_allowed=True)
    require(run.report["state_hash"] == untouched["state_hash"], f"{case}: the play went otherwise than untouched")
    require(not app.losses(run.report, saved.report), f"{case}: not saved, {app.losses(run.report, saved.report)}")
    lost = [name for name, had in _identity(started, app).items() if _identity(data, app)[name] != had]
    require(not lost, f"{case}: the player has a new {' and a new '.join(lost)}")
    # A save that the folder went from halfway fails, and waits like one on a read-only disk, as do all saves while
    # the data folder itself is gone; so the refusals are not held against the game. The save store, the SDK and its
    # plugin each say it once at most.
    told = Counter(line.partition("went from")[0] for line in _log_lines(run.log) if "went from the disk" in line)
    require(all(times <= 1 for times in told.values()), f"{case}: told more than once: {dict(told)}")


def _identity(data, app):
    """What the backend and the plugin know the player by, as the SDK's id file and the plugin's installation say."""
    own = data / app.name
    files = {
        "client id": (own / "Tandril/TandrilId.json", "clientId"),
        "advertising id": (own / "Native/Installation.json", "advertisingId"),
    }
    return {name: json.loads(file.read_text())[key] if file.is_file() else None for name, (file, key) in files.items()}


def _on_a_card(data, folder):
    """The folder lies on a card, behind a link that the player made in its place."""
    card = data.with_name(f"{data.name}-card")
    out = card.with_name(f"{card.name}-out")
    for old in (card, out):
        shutil.rmtree(old, ignore_errors=True)
    card.mkdir()
    folder.rename(card / folder.name)
    folder.symlink_to(card / folder.name)
    return partial(card.rename, out), partial(out.rename, card)


def _replaced_by_an_empty_folder(_data, folder):
    def replace():
        folder.rename(folder.with_name(f"{folder.name}-before"))
        # The game may have made it in the meantime.
        folder.mkdir(exist_ok=True)

    return replace, None


def _deleted_by_the_player(_data, folder):
    def delete():
        # At once, so that no file that the game writes meanwhile keeps the folder from going.
        gone = folder.rename(folder.with_name(f"{folder.name}-deleted"))
        shutil.rmtree(gone)

    return delete, None


def _log_lines(log):
    return [line for line in log.splitlines() if line.startswith(("[Error]", "[Exception]", "[Warning]"))]


def _lines_naming(log, name):
    """The lines that name the file or folder as a part of a path, and not as a part of another word."""
    named = re.compile(rf"(?<![\w.-]){re.escape(name)}(?![\w.-])")
    return [line for line in _log_lines(log) if named.search(line)]


def _spare_read_only(_data, file):
    _spare_of(file).chmod(0o444)


def _spare_root_owned(_data, file):
    os.chown(_spare_of(file), 0, 0)
    _spare_of(file).chmod(0o644)


def _linked_backups(data, file):
    """A backup made with hard links, as some backup tools do, must not change with the game."""
    backups = {data.parent / f"backup-of-{name.name}": name.read_bytes() for name in (file, _spare_of(file))}
    for backup, name in zip(backups, (file, _spare_of(file))):
        backup.unlink(missing_ok=True)
        os.link(name, backup)

    def judge(case, _log):
        changed = [backup.name for backup, content in backups.items() if backup.read_bytes() != content]
        require(not changed, f"{case}: written through the link: {changed} changed")

    return judge


def _spare_linked(_data, file):
    _spare_of(file).unlink()
    os.link(file, _spare_of(file))

    def judge(case, _log):
        require(not os.path.samefile(file, _spare_of(file)), f"{case}: the file and its spare are still one")

    return judge


def _folder_a_file(_data, folder):
    shutil.rmtree(folder)
    folder.write_text("not a folder")
    return partial(_judge_folder_made_anew, folder, b"not a folder")


def _folder_a_dangling_link(_data, folder):
    shutil.rmtree(folder)
    folder.symlink_to("nowhere")
    return partial(_judge_folder_made_anew, folder, None)


def _judge_folder_made_anew(folder, content, case, log):
    require(folder.is_dir() and not folder.is_symlink(), f"{case}: the folder is not made anew")
    require(content is None or kept_aside(folder, content), f"{case}: what stood in its place is not kept aside")
    named = _lines_naming(log, folder.name)
    require(len(named) == 1, f"{case}: the log names the folder {len(named)} times, not once: {named[:3]}")


def _folder_elsewhere(data, folder):
    """A link that the player made to a folder elsewhere, which is followed."""
    elsewhere = data.parent / f"{folder.name}-elsewhere"
    shutil.rmtree(elsewhere, ignore_errors=True)
    folder.rename(elsewhere)
    folder.symlink_to(elsewhere)

    def judge(case, log):
        named = _lines_naming(log, folder.name)
        require(not named, f"{case}: {named[:3]}")

    return judge


def _retry_file_cut_short(_data, file):
    """Cut inside its last record, as a full disk or a power cut leaves it."""
    content = file.read_bytes()
    whole = _records(content)[:-1]
    cut = content[: content.rfind(b'{"type"') + 30]
    file.write_bytes(cut)

    def judge(case, log):
        kept = _records(file.read_bytes())
        missing = len(whole) - sum((Counter(whole) & Counter(kept)).values())
        require(not missing, f"{case}: {missing} of {len(whole)} whole records are lost")
        require(kept_aside(file, cut), f"{case}: no damaged copy is kept")
        named = _lines_naming(log, file.name)
        require(len(named) == 1, f"{case}: the log names the file {len(named)} times, not once: {named[:3]}")

    return judge


def _records(content):
    """The requests of a sound retry file, each by what it asks for; a record's tries and times change."""
    return [(record["method"], record["url"], record["data"]) for record in json.loads(content)["queue"]]
