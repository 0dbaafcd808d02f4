"""Each fuzzer finds nothing in ten minutes of processor time. CTest has the short form."""

import os
import re
import subprocess
from functools import partial
from pathlib import Path

from .trial import Trial, require

PROCESSOR_SECONDS = 600
SEEDS = Path("tests/fuzz/seeds")
# What the fuzzers have learnt is kept for the next time.
CORPORA = Path("build/fuzz-corpora")
# The code under test waits for the disk, which a folder in memory spares it.
MEMORY_FOLDER = Path("/dev/shm")
# Real seconds. A round asks for all the processor time still missing, since each new round first runs the whole
# corpus again; on a busy machine it takes more rounds to get it.
SHORTEST_ROUND_SECONDS = 60
HANG_SECONDS = 120


def trials(short):
    for name in [] if short else sorted(seeds.name for seeds in SEEDS.iterdir()):
        yield Trial(f"fuzz {name}", partial(_fuzz, name), (("sanitize", f"{name}_fuzzer"),))


def _fuzz(name, folder):
    corpus = CORPORA / name
    corpus.mkdir(parents=True, exist_ok=True)
    words = [f"build/sanitize/bin/{name}_fuzzer", corpus, SEEDS / name, f"-artifact_prefix={folder}/"]
    words += [f"-timeout={HANG_SECONDS}"]
    environment = {**os.environ, "TMPDIR": MEMORY_FOLDER if MEMORY_FOLDER.is_dir() else folder}

    used = inputs = 0
    log = folder / "log"
    while used < PROCESSOR_SECONDS:
        seconds = max(SHORTEST_ROUND_SECONDS, round(PROCESSOR_SECONDS - used))
        round_words = [*words, f"-max_total_time={seconds}"]
        with log.open("w") as output, subprocess.Popen(round_words, stderr=output, env=environment) as process:
            _, status, usage = os.wait4(process.pid, 0)
        require(status == 0, f"a finding after {used:.0f} s; see {log}")
        used += usage.ru_utime + usage.ru_stime
        runs, coverage = re.search(r"#(\d+)\s+DONE\s+cov: (\d+)", log.read_text(errors="replace")).groups()
        inputs += int(runs)
    return f"{inputs} inputs in {used:.0f} s of processor time reached {coverage} edges"
