#pragma once

#include <functional>
#include <memory>

namespace Engine {

class App;

/// Makes calls on a worker thread once their real time has passed: `app.Get<WorkerTimer>().After(2, ...)`.
///
/// A call that is due when a frame begins is made before that frame goes on, so a stepped clock gives the same game
/// every time. Calls must be brief and may touch nothing of the game; they hand their work to a `Mailbox`.
/// Calls still waiting when the app ends are dropped.
class WorkerTimer {
public:
    explicit WorkerTimer(App& app);
    ~WorkerTimer();

    void After(double seconds, std::function<void()> call);

private:
    class Worker;
    std::unique_ptr<Worker> _worker;
};

} // namespace Engine
