#include "services_sdk/core/event_queue.h"

#include "services_sdk/core/tandril_settings.h"
#include "services_sdk/models/tandril_event.h"
#include "services_sdk/sessions/diagnostic_utils.h"
#include "services_sdk/storage/file_utils.h"
#include "services_sdk/utilities/enum_extensions.h"
#include "services_sdk/utilities/list_extensions.h"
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

/// A damaged file is logged and counts as empty.
std::vector<Request> ReadQueueFile() {
    QueueData file;
    if (FileUtils::IsFileExists(FileType::TandrilDataQueue)) {
        TandrilLogger::Try(
            [&file] { file = FileUtils::ReadFromFile<QueueData>(FileType::TandrilDataQueue).value_or(QueueData()); });
    }
    return std::move(file.queue);
}

/// The requests of both, each once. Beyond the cap, the newest are dropped.
std::vector<Request> Merge(std::vector<Request> older, const std::vector<Request>& newer) {
    older.insert(older.end(), newer.begin(), newer.end());
    auto merged = ListExtensions::DistinctBy(older, [](const Request& request) { return request.url + request.data; });
    merged.resize(std::min(merged.size(), TandrilAPI::kMaxFailedCount));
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
    if (!forceToSend && !_isProcessQueue) {
        return;
    }
    if (!isRequestLogicEnabled) {
        for (Request& request : TakeDue(_failedQueue.size(), forceToSend ? _failedQueue.size() : kRetriesPerFrame)) {
            CallApi(std::move(request));
        }
    } else if (_batchPost.IsDone()) {
        _batchPost = StartRoutine(this, BatchPost());
    }
    while (!_queue.empty()) {
        Request request = std::move(_queue.front());
        _queue.pop_front();
        CallApi(std::move(request));
    }
}

void EventQueue::SaveQueue() {
    _failedQueue.insert(_failedQueue.end(), _queue.begin(), _queue.end());
    _queue.clear();
    if (FileUtils::SaveToFile(FileType::TandrilDataQueue, QueueData{Merge(ReadQueueFile(), _failedQueue)})) {
        _failedQueue.clear();
    }
}

void EventQueue::RebuildQueue() {
    _isProcessQueue = true;
    if (!FileUtils::IsFileExists(FileType::TandrilDataQueue)) {
        TandrilLogger::Log(fmt::format("File not exist {} yet.", EnumName(FileType::TandrilDataQueue)));
        return;
    }
    std::vector<Request> saved = ReadQueueFile();
    TandrilLogger::Log(fmt::format("Queue {}", saved.size()));
    if (!saved.empty()) {
        for (Request& request : saved) {
            request.tryCount = 0;
            _hasSavedOpenRequest |= request.type == RequestType::UserOpen;
        }
        _failedQueue = Merge(std::move(saved), _failedQueue);
        FileUtils::SaveToFile(FileType::TandrilDataQueue, QueueData());
    }
}

void EventQueue::Enqueue(std::shared_ptr<EventPayload> payload) {
    EnqueueRequest(Request::New(RequestType::Events, std::move(payload), "POST"));
}

std::vector<Request> EventQueue::TakeDue(std::size_t examined, std::size_t most) {
    const std::int64_t now = Utils::TimestampMilliseconds();
    const std::size_t first = _failedQueue.size() - std::min(examined, _failedQueue.size());
    std::vector<Request> due;
    for (std::size_t i = _failedQueue.size(); due.size() < most && i-- > first;) {
        if (IsDue(_failedQueue[i], now)) {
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
                CallApi(std::move(request));
            }
        }
        TandrilLogger::Log("BatchPost wait 3:");
        co_await Seconds(kSecondsBetweenBatches);
    }
}

void EventQueue::CallApi(Request request) {
    TandrilLogger::Log("CallApi: eventName: " + request.EventName);
    if (request.type == RequestType::Events) {
        std::optional<ActivityKind> kind;
        if (!request.ActivityKind.empty()) {
            kind = EnumExtensions::ToEnum<ActivityKind>(StringExtensions::ToPascalCase(request.ActivityKind));
        }
        if (!CanSendEvent(request.EventName, kind)) {
            TandrilLogger::Log("no call api");
            return;
        }
    }
    _api.Request(std::move(request));
}

} // namespace TandrilSDK
