"""With any one file damaged or gone, a game starts, says so, and has all that the last good copy held."""

import os
import random
import shutil
from functools import partial

from . import playtest
from .apps import GAMES
from .trial import Trial, require


def trials(short):
    for app in GAMES:
        yield Trial(f"damage {app.name}", partial(_damage_each_file, app, 1 if short else 10))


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
    strangers = [_plain_keys, _folder, _link, _pipe, _drafts_in_the_way]
    harms = [_empty, _delete, *strangers] + [_truncate, _flip_a_bit] * repeats
    for path in paths:
        last_good = last_good_state(app, played, path)
        holds_progress = is_encrypted(played / path) and not path.name.startswith(".")
        for harm in harms:
            case = f"{harm.__name__.strip('_')} {path}"
            data = playtest.copy_of(played, "damaged")
            harm(data / path, dice)
            run = playtest.look(app, data, errors_allowed=True)
            require(not app.losses(last_good, run.report), f"{case}: {app.losses(last_good, run.report)}")
            is_reported = any(path.name in line for line in playtest.error_lines(run.log))
            # A plain migration file is what a build from before encryption leaves, and the start takes it as such.
            is_old_migration = harm is _plain_keys and path.name == "FileMigration"
            require(is_reported or not holds_progress or is_old_migration, f"{case}: the log does not name the file")
            refused = [line for line in playtest.error_lines(run.log) if "Could not save" in line]
            require(not refused, f"{case}: saving failed: {refused[:3]}")
    return f"{len(paths)} files, each harmed in {len(harms)} ways"
