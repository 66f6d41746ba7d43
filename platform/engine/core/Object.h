#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything the engine owns (game objects, components, scenes' roots).
// Handles (Ref<T>) and delegates watch the object's lifetime token, which expires
// when the object is deleted: a destroyed object then reads as none.
//
// Threads, the one rule: engine objects, the Refs that reach them and the delegates bound to them are
// used on the main thread only, the thread that made the running engine (Engine::OnMainThread). Work on
// any other thread (a SystemTimer's Elapsed, the save's debounce, the web client's replies) reaches the
// game only by posting to Engine::GetMainThreadQueue(). A debug build ends the program when a delegate
// bound to an engine object is called on another thread.
class Object {
public:
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    Object(Object&&) = delete;
    Object& operator=(Object&&) = delete;

    // Virtual so that a component can answer with its game object's name, as the engine does.
    [[nodiscard]] virtual const std::string& Name() const noexcept { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] std::int32_t GetInstanceID() const noexcept { return instanceId_; }

    [[nodiscard]] std::weak_ptr<const void> Lifetime() const noexcept { return lifetime_; }

protected:
    explicit Object(std::string name = {});

private:
    std::string name_;
    std::int32_t instanceId_;
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace engine
