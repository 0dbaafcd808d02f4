#pragma once

#include <optional>
#include <vector>

#include "apps/idle/prelude.h"
#include "arcade_idle/characters/worker_ai.h"
#include "engine/json/json.h"
#include "engine/scene/object.h"
#include "tools/playtest/bots/farm_survey.h"
#include "tools/playtest/observer.h"

namespace Playtest::Farm {

/// The farm is finished when the onboarding is done, every building is bought, a bed and a character have been
/// upgraded, a hired worker has been seen to deliver, and soap has been seen on the stall.
class FarmObserver final : public Observer {
public:
    void Watch() override;
    bool IsFinished() const override { return _isFinished; }
    void AddTo(Json& report) const override;

private:
    void CountDeliveries();

    Survey _farm;
    /// Each worker, with what it carried in the last frame.
    std::vector<std::pair<Ref<WorkerAI>, int>> _loads;
    int _deliveries = 0;
    int _purchases = -1;
    std::optional<double> _onboardingSeconds;
    bool _sawSoapOnSale = false;
    bool _isFinished = false;
};

} // namespace Playtest::Farm
