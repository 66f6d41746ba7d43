// Built twice by the compile tests: as it stands it must compile, and with UNSUBSCRIBE_A_LAMBDA it must
// not. Everything but that one line is shared, so the failing build can fail for no other reason.
#include "platform/engine/core/Object.h"
#include "platform/engine/events/Event.h"

namespace {

class Listener : public engine::Object {
public:
    void OnRaised(int /*value*/) {}
};

}  // namespace

int main() {
    Listener listener;
    engine::Event<int> event;
    event += engine::Action<int>::Bind(&listener, &Listener::OnRaised);
    const engine::Subscription token = event += [](int) {};
#ifdef UNSUBSCRIBE_A_LAMBDA
    event -= [](int) {};
#endif
    event -= engine::Action<int>::Bind(&listener, &Listener::OnRaised);
    event -= token;
    return event.Empty() ? 0 : 1;
}
