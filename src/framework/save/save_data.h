#pragma once

#include <string>

namespace VeskStudio {

/// Something that saves itself under one key.
class ISaveData {
public:
    virtual ~ISaveData() = default;

    virtual std::string DataKey() const = 0;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

} // namespace VeskStudio
