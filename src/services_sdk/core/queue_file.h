#pragma once

#include "services_sdk/network/request.h"

namespace TandrilSDK {

/// What the retry file gave.
struct QueueFile {
    std::vector<Request> requests;
    /// The file was damaged and has been kept aside, so that `requests` are no longer on the disk.
    bool isDamaged = false;
};

/// Reads the retry file, `QueueData` as its JSON text. A damaged file costs only what cannot be read: each whole record
/// in its list, up to where it was cut short, is still a request. Such a file, like one that cannot be read at all, is
/// kept aside as `.TandrilDataQueue.json.damaged-N` and reported in one warning.
QueueFile ReadQueueFile();

} // namespace TandrilSDK
