#include "services_sdk/core/queue_file.h"

#include <fmt/core.h>

#include "services_sdk/storage/file_utils.h"

namespace TandrilSDK {
namespace {

constexpr std::string_view kWhitespace = " \t\r\n";

/// Skips the whitespace at `at` and then `token`, if it comes next; says whether it did.
bool SkipPast(std::string_view text, std::size_t& at, std::string_view token) {
    at = std::min(text.find_first_not_of(kWhitespace, at), text.size());
    if (!text.substr(at).starts_with(token)) {
        return false;
    }
    at += token.size();
    return true;
}

/// Where the item that starts at `at` ends: at the comma or the closing bracket after it. Npos when the text ends
/// first.
std::size_t EndOfItem(std::string_view text, std::size_t at) {
    int depth = 0;
    for (bool isInString = false; at < text.size(); ++at) {
        const char c = text[at];
        if (isInString) {
            if (c == '\\') {
                ++at;
            } else if (c == '"') {
                isInString = false;
            }
        } else if (c == '"') {
            isInString = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth-- == 0) {
                return at;
            }
        } else if (c == ',' && depth == 0) {
            return at;
        }
    }
    return std::string_view::npos;
}

/// Empty when the record is no request.
std::optional<Request> RequestOf(const Json& record) {
    if (!record.AsObject()) {
        return std::nullopt;
    }
    try {
        return FromJson<Request>(record);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// The JSON texts of the items of the file's "queue" list, in order, up to the first that the end of the text cuts
/// short. An item that is broken inside ends at its comma all the same, so that it costs no other.
std::vector<std::string_view> WholeQueueItems(std::string_view text) {
    std::vector<std::string_view> items;
    std::size_t at = 0;
    if (!SkipPast(text, at, "{") || !SkipPast(text, at, "\"queue\"") || !SkipPast(text, at, ":") ||
        !SkipPast(text, at, "[")) {
        return items;
    }
    while (!SkipPast(text, at, "]") && at < text.size()) {
        const std::size_t end = EndOfItem(text, at);
        if (end == std::string_view::npos) {
            break;
        }
        items.push_back(text.substr(at, end - at));
        if (text[end] != ',') {
            break;
        }
        at = end + 1;
    }
    return items;
}

} // namespace

QueueFile ReadQueueFile() {
    QueueFile read;
    if (!FileUtils::IsFileExists(FileType::TandrilDataQueue)) {
        return read;
    }
    const std::optional<std::string> text = FileUtils::ReadText(FileType::TandrilDataQueue);
    if (!text) {
        // Kept aside and reported as it was read.
        read.isDamaged = true;
        return read;
    }
    const std::optional<Json> file = Json::TryParse(*text);
    const Json::Items* whole = file ? (*file)["queue"].AsArray() : nullptr;
    Json::Items scanned;
    if (!whole) {
        read.isDamaged = true;
        for (const std::string_view item : WholeQueueItems(*text)) {
            scanned.push_back(Json::TryParse(item).value_or(Json()));
        }
    }
    for (const Json& record : whole ? *whole : scanned) {
        if (std::optional<Request> request = RequestOf(record)) {
            read.requests.push_back(std::move(*request));
        } else {
            read.isDamaged = true;
        }
    }
    if (read.isDamaged) {
        FileUtils::ReportDamaged(
            FileType::TandrilDataQueue,
            fmt::format("is damaged; the game goes on with the {} requests that it can read", read.requests.size()));
    }
    return read;
}

} // namespace TandrilSDK
