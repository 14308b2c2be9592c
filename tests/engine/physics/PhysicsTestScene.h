#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using namespace engine;

// A static box whose top face lies at y = top.
inline GameObject* MakeGround(float top = 0.0f, Vector3 size = {100.0f, 1.0f, 100.0f}) {
    GameObject* go = GameObject::Create("Ground");
    go->transform()->SetPosition({0.0f, top - size.y * 0.5f, 0.0f});
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

// A unit box, dynamic unless body is false.
inline GameObject* MakeBox(Vector3 position, bool body = true, std::string name = "Box") {
    GameObject* go = GameObject::Create(std::move(name));
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>();
    if (body) go->AddComponent<Rigidbody>();
    return go;
}

// Records every contact and trigger callback its object receives.
class ContactRecorder : public Component {
public:
    struct Entry {
        std::string kind;      // "TriggerEnter", "CollisionStay", ...
        std::string otherTag;  // the other collider's tag
        int32_t otherLayer;    // the other collider's layer
        Collider* other;       // the other collider
        Collision collision;   // empty for triggers
    };

    void OnTriggerEnter(Collider& other) override { Add("TriggerEnter", other, {}); }
    void OnTriggerStay(Collider& other) override { Add("TriggerStay", other, {}); }
    void OnTriggerExit(Collider& other) override { Add("TriggerExit", other, {}); }
    void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", *c.collider, c); }
    void OnCollisionStay(const Collision& c) override { Add("CollisionStay", *c.collider, c); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", *c.collider, c); }

    int Count(const std::string& kind) const {
        int n = 0;
        for (const Entry& e : entries) n += e.kind == kind ? 1 : 0;
        return n;
    }
    const Entry* First(const std::string& kind) const {
        for (const Entry& e : entries)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    std::vector<Entry> entries;  // in arrival order

private:
    void Add(std::string kind, Collider& other, Collision c) {
        entries.push_back({std::move(kind), other.tag(), other.gameObject()->layer(), &other, std::move(c)});
    }
};

}  // namespace physics_test
