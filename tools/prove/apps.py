"""What the checks need to know of each app."""

from dataclasses import dataclass


@dataclass(frozen=True)
class App:
    name: str
    # The game seconds in which its bot must finish; 0 without a bot.
    bot_seconds: int = 0
    # The fields of its report that are saved and never go down.
    progress: tuple = ()
    # Whether it logs errors in ordinary use.
    logs_errors: bool = False

    def progress_in(self, report):
        """A report from before the level has begun may lack the fields."""
        return {field: report.get(field) or 0 for field in self.progress}

    def losses(self, before, after):
        """What `after` has less of than `before`, in words; empty when nothing is lost."""
        before, after = self.progress_in(before), self.progress_in(after)
        return ", ".join(f"{key} fell from {had} to {after[key]}" for key, had in before.items() if after[key] < had)


SALON = App("salon", 5400, ("areas_bought", "upgrades_bought", "workers", "player_level"))
IDLE = App("idle", 900, ("buildings_bought", "building_levels", "character_levels", "workers"))
RUNNER = App("runner", 600, ("level",))
# It shows each request that fails for want of a backend.
SDK_DEMO = App("sdk_demo", logs_errors=True)

# Those in which things are bought.
SHOPS = [SALON, IDLE]
GAMES = [*SHOPS, RUNNER]
APPS = [*GAMES, SDK_DEMO]
