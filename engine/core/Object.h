#pragma once

#include <memory>
#include <string>

namespace jorvel {

// Shared between an object and every Ref to it; cleared when the object is really destroyed.
struct LifeToken {
    bool alive = true;
};

// Base of scene objects and components: a name, an id and a life that Refs can observe.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<LifeToken>& Life() const { return life_; }

    // Deferred to the end of the frame; see GameObject and Component.
    static void Destroy(Object& object);
    static void Destroy(Object* object) {
        if (object) Destroy(*object);
    }

protected:
    virtual void RequestDestroy() = 0;

private:
    int instanceId_;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace jorvel
