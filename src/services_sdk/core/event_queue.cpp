#include "services_sdk/core/event_queue.h"

#include <map>
#include <set>

#include "services_sdk/core/queue_file.h"
#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/models/tandril_event.h"
#include "services_sdk/sessions/diagnostic_utils.h"
#include "services_sdk/storage/file_utils.h"
#include "services_sdk/utilities/enum_extensions.h"
#include "services_sdk/utilities/utils.h"

namespace TandrilSDK {
namespace {

constexpr std::size_t kBatchSize = 10;
/// A full list comes due all at once, which would make one frame stutter.
constexpr std::size_t kRetriesPerFrame = 10;
constexpr float kSecondsBetweenBatches = 3;
/// The pause doubles from one second with each try, and starts over after this many.
constexpr unsigned kBackOffSteps = 6;
constexpr std::int64_t kFirstPauseMilliseconds = 1000;

bool IsDue(const Request& request, std::int64_t now) {
    const std::int64_t pause = kFirstPauseMilliseconds << (static_cast<unsigned>(request.tryCount) % kBackOffSteps);
    // A last try in the future means that the clock was put back, and would hold the request for as long.
    return request.lastTryTs < now - pause || request.lastTryTs > now;
}

bool Refuse(std::string_view warning) {
    TandrilLogger::LogWarning(warning);
    return false;
}

/// The plugin tells only of failures. A retry that it has not given back within this time has arrived; no send of
/// the plugin takes as long.
constexpr std::int64_t kMillisecondsToArrive = 60'000;

/// The method of each endpoint, by `RequestType`.
constexpr std::array<std::string_view, 4> kMethods = {"GET", "POST", "PUT", "POST"};

/// Two records with the same address and payload are one request.
std::string KeyOf(const Request& request) {
    return request.url + request.data;
}

/// A record keeps its event's name and kind only in its payload, and the gate needs them.
void RestoreEvent(Request& request) {
    if (request.type != RequestType::Events) {
        return;
    }
    const Json payload = Json::TryParse(request.data).value_or(Json());
    if (const std::string* name = payload["eventName"].AsString()) {
        request.EventName = *name;
    }
    if (const std::string* kind = payload["activityKind"].AsString()) {
        request.ActivityKind = *kind;
    }
}

/// A saved request addressed to today's backend, at the endpoint it names; nothing when it names none.
/// Its payload stays as it was; the signature is made afresh when it is sent.
std::optional<Request> ForTodaysBackend(Request saved) {
    const auto index = static_cast<std::size_t>(saved.type);
    if (index >= kMethods.size() || saved.method != kMethods.at(index) ||
        !saved.url.ends_with(TandrilAPIEnvironment::EndpointPath(saved.type))) {
        TandrilLogger::LogWarning(
            fmt::format("Dropped a saved request that names no endpoint: {} {}", saved.method, saved.url));
        return std::nullopt;
    }
    saved.url = TandrilAPIEnvironment::RequestUrl(saved.type);
    saved.tryCount = 0;
    RestoreEvent(saved);
    return saved;
}

/// The requests of both, each once, in its newest form and at the place where it first stood. Beyond the cap, the
/// newest are dropped.
std::vector<Request> Merge(std::vector<Request> older, const std::vector<Request>& newer) {
    older.insert(older.end(), newer.begin(), newer.end());
    std::map<std::string, std::size_t> placeOf;
    std::vector<Request> merged;
    for (Request& request : older) {
        const auto [place, isFirst] = placeOf.try_emplace(KeyOf(request), merged.size());
        if (isFirst) {
            merged.push_back(std::move(request));
        } else {
            merged[place->second] = std::move(request);
        }
    }
    if (merged.size() > TandrilAPI::kMaxFailedCount) {
        TandrilLogger::LogWarning(fmt::format("Failed queue size ${}, {} dropped", merged.size(),
                                              merged.size() - TandrilAPI::kMaxFailedCount));
        merged.resize(TandrilAPI::kMaxFailedCount);
    }
    return merged;
}

} // namespace

EventQueue::EventQueue(TandrilPlugin& plugin, const AppSettings& appSettings)
    : _appSettings(appSettings),
      _api(TandrilSettings::Required().AppId(), TandrilSettings::Required().AppSecret(), plugin, _failedQueue) {}

bool EventQueue::CanSendEvent(std::string_view eventName, std::optional<ActivityKind> kind) const {
    const TandrilSettings& settings = TandrilSettings::Required();
    if (settings.AppId().empty() || settings.AppSecret().empty()) {
        return Refuse("App id or app secret is not filled, make sure you enter keys to Tandril settings.");
    }
    if (!_appSettings.isEventCollectionEnabled) {
        return Refuse("Event collection was disabled from app settings.");
    }
    if (!kind) {
        return !_appSettings.HasDisabledEventName(eventName) ||
               Refuse(fmt::format("Event {} was disabled from remote app settings.", eventName));
    }
    const bool isAppOpen = kind == ActivityKind::Event && eventName == TandrilEvent::kAppOpen;
    return isAppOpen || !_appSettings.HasDisabledActivityKind(*kind) ||
           Refuse(fmt::format("Activity kind {} was disabled from remote app settings.", EnumName(*kind)));
}

void EventQueue::SendCustomEvent(std::string_view eventName, LevelData level, std::optional<Params> parameters) {
    SendActivityEvent(ActivityKind::Event, eventName, std::move(level), std::move(parameters));
}

void EventQueue::SendActivityEvent(ActivityKind kind, std::string_view eventName, LevelData level,
                                   std::optional<Params> parameters) {
    if (CanSendEvent(eventName, kind)) {
        Enqueue(std::make_shared<EventPayload>(kind, eventName, std::move(level), std::move(parameters)));
    }
}

void EventQueue::ProgressionEvent(LevelStatus status, LevelData level, std::optional<Params> parameters) {
    SendCustomEvent(ToLower(EnumName(status)), std::move(level), std::move(parameters));
}

void EventQueue::TransactionEvent(std::string_view eventName, int level, std::string source, std::int64_t amount,
                                  std::int64_t remainAmount, std::optional<Params> parameters) {
    if (CanSendEvent(eventName, ActivityKind::Event)) {
        const LevelData& current = DiagnosticUtils::Instance().CurrentLevel();
        Enqueue(std::make_shared<TransactionPayload>(eventName, LevelData{level, current.levelName, current.levelTime},
                                                     std::move(parameters), std::move(source), amount, remainAmount));
    }
}

void EventQueue::SendDiagnosticEvent(std::string_view eventName) {
    if (CanSendEvent(eventName, ActivityKind::Event)) {
        Enqueue(DiagnosticPayload::New(eventName));
    }
}

void EventQueue::EnqueueRequest(Request request) {
    TandrilLogger::Log("Event queue " + request.ToString());
    _queue.push_back(std::move(request));
}

void EventQueue::EnqueueOpenRequest(Request request) {
    if (!_hasSavedOpenRequest) {
        EnqueueRequest(std::move(request));
    }
}

void EventQueue::ProcessQueue(bool forceToSend, bool isRequestLogicEnabled) {
    Settle(Utils::TimestampMilliseconds() - kMillisecondsToArrive);
    if (!forceToSend && !_isProcessQueue) {
        return;
    }
    if (!isRequestLogicEnabled) {
        for (Request& request : TakeDue(_failedQueue.size(), forceToSend ? _failedQueue.size() : kRetriesPerFrame)) {
            CallApi(std::move(request), true);
        }
    } else if (_batchPost.IsDone()) {
        _batchPost = StartRoutine(this, BatchPost());
    }
    while (!_queue.empty()) {
        Request request = std::move(_queue.front());
        _queue.pop_front();
        CallApi(std::move(request), false);
    }
}

void EventQueue::SaveQueue() {
    _failedQueue.insert(_failedQueue.end(), _queue.begin(), _queue.end());
    _queue.clear();
    if (!_isSavedRead) {
        LoadSaved();
    }
    // What the plugin has may still fail, and must outlast a kill until it has arrived.
    std::vector<Request> outstanding;
    outstanding.reserve(_handed.size() + _failedQueue.size());
    for (const Handed& handed : _handed) {
        outstanding.push_back(handed.request);
    }
    outstanding.insert(outstanding.end(), _failedQueue.begin(), _failedQueue.end());
    std::vector<Request> kept = Merge(_saved, outstanding);
    if (FileUtils::SaveToFile(FileType::TandrilDataQueue, QueueData{kept})) {
        _saved = std::move(kept);
        _failedQueue.clear();
    }
}

void EventQueue::RebuildQueue() {
    _isProcessQueue = true;
    if (!FileUtils::IsFileExists(FileType::TandrilDataQueue)) {
        TandrilLogger::Log(fmt::format("File not exist {} yet.", EnumName(FileType::TandrilDataQueue)));
        _saved.clear();
        _isSavedRead = true;
        return;
    }
    LoadSaved();
    TandrilLogger::Log(fmt::format("Queue {}", _saved.size()));
    std::set<std::string_view> handed;
    for (const Handed& request : _handed) {
        handed.insert(request.key);
    }
    std::vector<Request> waiting;
    for (const Request& request : _saved) {
        _hasSavedOpenRequest |= request.type == RequestType::UserOpen;
        // One that the plugin has is not sent again while it may still arrive.
        if (!handed.contains(KeyOf(request))) {
            waiting.push_back(request);
        }
    }
    _failedQueue = Merge(std::move(waiting), _failedQueue);
}

void EventQueue::OnFailedRequest(std::string_view json) {
    Request request;
    try {
        request = Request::FromJson(json);
    } catch (const JsonError& error) {
        TandrilLogger::LogError(error.what());
        return;
    }
    RestoreEvent(request);
    if (const auto handed = std::ranges::find(_handed, KeyOf(request), &Handed::key); handed != _handed.end()) {
        _handed.erase(handed);
    }
    if (!_api.EnqueueFailRequest(request)) {
        Forget(request);
    }
}

void EventQueue::SettleAll() {
    Settle(std::numeric_limits<std::int64_t>::max());
}

void EventQueue::LoadSaved() {
    const QueueFile read = ReadQueueFile();
    _saved.clear();
    for (const Request& request : read.requests) {
        if (auto addressed = ForTodaysBackend(request)) {
            _saved.push_back(std::move(*addressed));
        }
    }
    _isSavedRead = true;
    // A damaged file has gone aside, and what could be read of it is written anew at once.
    if (read.isDamaged || _saved.size() != read.requests.size()) {
        WriteSaved();
    }
}

void EventQueue::Settle(std::int64_t arrivedBefore) {
    std::set<std::string> arrived;
    std::erase_if(_handed, [&](Handed& handed) {
        if (handed.handedAt >= arrivedBefore) {
            return false;
        }
        arrived.insert(std::move(handed.key));
        return true;
    });
    if (!arrived.empty() &&
        std::erase_if(_saved, [&arrived](const Request& saved) { return arrived.contains(KeyOf(saved)); }) > 0) {
        WriteSaved();
    }
}

void EventQueue::Forget(const Request& request) {
    if (std::erase_if(_saved, [key = KeyOf(request)](const Request& saved) { return KeyOf(saved) == key; }) > 0) {
        WriteSaved();
    }
}

void EventQueue::WriteSaved() {
    FileUtils::SaveToFile(FileType::TandrilDataQueue, QueueData{_saved});
}

void EventQueue::Enqueue(std::shared_ptr<EventPayload> payload) {
    EnqueueRequest(Request::New(RequestType::Events, std::move(payload), "POST"));
}

std::vector<Request> EventQueue::TakeDue(std::size_t examined, std::size_t most) {
    const std::int64_t now = Utils::TimestampMilliseconds();
    const std::size_t first = _failedQueue.size() - std::min(examined, _failedQueue.size());
    std::vector<Request> due;
    for (std::size_t i = _failedQueue.size(); due.size() < most && i-- > first;) {
        const bool waitsForSettings = !hasBackendSettings && _failedQueue[i].type == RequestType::Events;
        if (!waitsForSettings && IsDue(_failedQueue[i], now)) {
            due.push_back(std::move(_failedQueue[i]));
            _failedQueue.erase(_failedQueue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return due;
}

Routine EventQueue::BatchPost() {
    while (!_failedQueue.empty()) {
        TandrilLogger::Log("BatchPost start new batch");
        std::size_t left = _failedQueue.size();
        for (Request& request : TakeDue(kBatchSize, kBatchSize)) {
            if (!isCircuitBreakerEnabled) {
                TandrilLogger::Log("BatchPost request: " + request.url);
                TandrilLogger::Log(fmt::format("BatchPost batch count: {}", --left));
                CallApi(std::move(request), true);
            } else {
                Forget(request);
            }
        }
        TandrilLogger::Log("BatchPost wait 3:");
        co_await Seconds(kSecondsBetweenBatches);
    }
}

void EventQueue::CallApi(Request request, bool isRetry) {
    TandrilLogger::Log("CallApi: eventName: " + request.EventName);
    if (request.type == RequestType::Events) {
        std::optional<ActivityKind> kind;
        if (!request.ActivityKind.empty()) {
            kind = EnumExtensions::ToEnum<ActivityKind>(StringExtensions::ToPascalCase(request.ActivityKind));
        }
        if (!CanSendEvent(request.EventName, kind)) {
            TandrilLogger::Log("no call api");
            Forget(request);
            return;
        }
    }
    if (isRetry) {
        _handed.push_back({request, KeyOf(request), Utils::TimestampMilliseconds()});
    }
    _api.Request(std::move(request));
}

} // namespace TandrilSDK
