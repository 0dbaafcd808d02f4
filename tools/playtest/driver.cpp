/*
 * Boots an app on the headless host and plays it frame by frame. In each frame the scripted taps
 * or the player act first, then the host steps the app, and then the observer and the photographer
 * look at the result. The loop ends at the frame limit or earlier, after which the app is shut
 * down and the report completed. Exceptions of the player and the observer are caught and end the
 * playing, but a report is still given.
 */
#include "tools/playtest/driver.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "host/headless/headless_host.h"
#include "host/launch/asset_folders.h"
#include "host/launch/data_folder.h"
#include "host/launch/run.h"
#include "host/launch/scratch_folder.h"
#include "tools/playtest/measurements.h"
#include "tools/playtest/monkey.h"
#include "tools/playtest/photographer.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr std::uint64_t kDefaultSeed = 1;

/// Leaves out the lines that only inform.
class QuietLog final : public ILogSink {
    void Write(const LogLine& line) override {
        if (line.level != LogLevel::Info) {
            Log::ToStandardError(line);
        }
    }
};

// Gives null for PlayerKind::None, which Act allows for. An app without a bot must have been
// turned away before this is called.
std::unique_ptr<Bot> MakePlayer(const PlayableApp& app, PlayerKind kind, std::uint64_t seed) {
    switch (kind) {
        case PlayerKind::Bot: return app.makeBot();
        case PlayerKind::Monkey: return std::make_unique<Monkey>(seed);
        case PlayerKind::None: break;
    }
    return nullptr;
}

/// The playing of an app that has been started.
class Run {
public:
    // The app must have started, because the monkey takes its seed from it. The options are kept
    // by reference and the taps as a span into them, so they have to outlive the run.
    Run(const PlayableApp& app, const Options& options, Host::HeadlessHost& host)
        : _options(options),
          _host(host),
          _hands(host.input),
          _player(MakePlayer(app, options.player, App::Current().Options().seed)),
          _observer(app.makeObserver()),
          _photographer(options),
          _tapsLeft(options.taps) {}

    void PlayToTheEnd() {
        // The length is counted in frames, not in time that has passed: 60 seconds at 60 frames a
        // second are 3600 frames, however fast they are computed.
        const auto lastFrame = std::llround(_options.seconds * _options.fps);
        while (_frames < lastFrame && !EndsEarly()) {
            PlayFrame();
        }
        for (const ScriptedTap& tap : _tapsLeft) {
            Log::Error("The tap on '{}' was never made", tap.button);
        }
    }

    /// Ends the app, since what it does on its way out counts too.
    Json EndAndReport() {
        // The world and the observer's fields are read while the app still runs. Only the two
        // error counts are set after EndRun.
        const WorldSummary world = SummariseWorld();
        Json report = Json::ObjectOf({{"seconds", Seconds()},
                                      {"finished", _finished},
                                      {"error_lines", {}},
                                      {"exceptions", {}},
                                      {"frame_ms_p50", _frameTimes.Percentile(0.5)},
                                      {"frame_ms_p99", _frameTimes.Percentile(0.99)},
                                      {"objects", world.objects},
                                      {"peak_rss_mb", PeakMemoryMb()},
                                      {"state_hash", world.hash}});
        _photographer.Finish(report);
        Guarded({}, [&] { _observer->AddTo(report); });

        App& app = App::Current();
        Host::EndRun(app);
        report.Set("error_lines", app.ErrorLineCount());
        report.Set("exceptions", app.ExceptionCount());
        return report;
    }

private:
    double Seconds() const { return static_cast<double>(_frames) / _options.fps; }

    bool EndsEarly() const {
        // Only the bot stops when the app is finished. The monkey plays on until the time is up,
        // and so does a run without a player.
        return _toolFailed || App::Current().IsQuitRequested() || (_finished && _options.player == PlayerKind::Bot);
    }

    void PlayFrame() {
        _toolFailed |= !Guarded({}, [this] { Act(); });

        // Only the step is timed, and in processor time of this thread, so neither the work of the
        // bot and the observer nor waiting for other processes distorts the figures.
        const double start = ThreadMilliseconds();
        _host.Step(1.0 / _options.fps);
        const double took = ThreadMilliseconds() - start;
        _frameTimes.Add(took);
        _periodFrameTimes.Add(took);
        ++_frames;

        _toolFailed |= !Guarded({}, [this] {
            _observer->Watch();
            _finished = _observer->IsFinished();
        });
        _photographer.AfterFrame(Seconds());
        _host.ForgetRecords();
        // With a report every 10 seconds the first is due at 10 and the second at 20. A frame
        // gives one at most, and 0 turns them off.
        if (_options.reportEvery > 0 && Seconds() >= _options.reportEvery * (_interimReports + 1)) {
            ReportInterim();
        }
    }

    void ReportInterim() {
        ++_interimReports;
        Json report = Json::ObjectOf({{"seconds", Seconds()},
                                      {"objects", SummariseWorld().objects},
                                      {"peak_rss_mb", PeakMemoryMb()},
                                      {"frame_ms_p99", _periodFrameTimes.Percentile(0.99)}});
        // Starts the next period afresh, while _frameTimes goes on collecting for the final
        // report.
        _periodFrameTimes = {};
        _toolFailed |= !Guarded({}, [&] { _observer->AddTo(report); });
        fmt::print("{}\n", report.Dump());
        // The reader may be waiting for it, or about to kill this process.
        std::fflush(stdout);
    }

    void Act() {
        // A wait holds back the scripted taps as well as the player.
        if (_hands.IsWaiting()) {
            return;
        }
        // Only the first tap left is considered, so a later one waits for it even when its own
        // time has come. If the button cannot be tapped yet, the player acts instead and the tap
        // is tried again in the next frame.
        if (!_tapsLeft.empty() && _tapsLeft.front().at <= Seconds() && _hands.TapButton(_tapsLeft.front().button)) {
            _tapsLeft = _tapsLeft.subspan(1);
        } else if (_player) {
            _player->Act(_hands);
        }
    }

    const Options& _options;
    Host::HeadlessHost& _host;
    Hands _hands;
    std::unique_ptr<Bot> _player;
    std::unique_ptr<Observer> _observer;
    Photographer _photographer;
    std::span<const ScriptedTap> _tapsLeft;
    Durations _frameTimes;
    /// Those since the last interim report.
    Durations _periodFrameTimes;
    std::int64_t _frames = 0;
    int _interimReports = 0;
    bool _finished = false;
    /// The player or the observer has thrown, as it would again in every frame.
    bool _toolFailed = false;
};

} // namespace

Json Play(const PlayableApp& app, const Options& options) {
    const AppDefinition definition = app.define();
    // Checked before any folder is made or the host is started.
    if (options.player == PlayerKind::Bot && !app.makeBot) {
        throw std::runtime_error(definition.name + " has no bot; choose --player monkey or --player none");
    }
    // Filled only when no data folder was given. It is declared ahead of the data folder and the
    // host, so it is destroyed after both.
    std::optional<Host::ScratchFolder> scratch;
    const Host::LaunchOptions& launch = options.launch;
    const Host::DataFolder dataFolder(launch.dataDir.empty() ? scratch.emplace().Path() : launch.dataDir,
                                      definition.name);

    // Declared before the host, so that it outlives the host it is provided to.
    QuietLog quietLog;
    Host::HeadlessHost host;
    if (options.quiet) {
        host.platform.Provide<ILogSink>(quietLog);
    }
    if (launch.size) {
        host.screen.size = {launch.size->width, launch.size->height};
    }
    std::vector<std::string> assetFolders = Host::AssetFoldersOf(definition.name);
    if (!options.assets.empty()) {
        assetFolders.insert(assetFolders.begin(), options.assets);
    }
    // Without a seed on the command line a fixed one is used, so that repeated runs start alike.
    host.Start(definition, {.dataFolder = dataFolder.Path(),
                            .assetFolders = std::move(assetFolders),
                            .seed = launch.seed.value_or(kDefaultSeed)});

    Run run(app, options, host);
    run.PlayToTheEnd();
    return run.EndAndReport();
}

} // namespace Playtest
