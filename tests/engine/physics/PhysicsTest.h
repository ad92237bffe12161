/// The cast of the physics tests.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"
#include "support/EngineTest.h"

/// Writes down the trigger events that its node hears, as "enter Other".
struct TouchLog : Engine::Component {
    void OnTriggerEnter(Engine::Collider& other) override {
        // The event is written down before the callback runs, so it stays on record even when
        // `onEnter` destroys or switches off what took part.
        events.push_back("enter " + other.GetNode().Name());
        // `onEnter` is empty unless a test sets it, and calling an empty std::function throws.
        if (onEnter)
            onEnter(other);
    }

    void OnTriggerStay(Engine::Collider&) override { ++stays; }
    void OnTriggerExit(Engine::Collider& other) override { events.push_back("exit " + other.GetNode().Name()); }

    std::vector<std::string> events;
    int stays = 0;
    std::function<void(Engine::Collider&)> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    // Has to match the "radius" in the JSON of `Fighter`, because the tests work out resting
    // places and gaps from it.
    static constexpr float Radius = 0.4f;

    /// A capsule with a switched-off weapon in front of it; `layer` is also its name.
    static Engine::RigidBody& Fighter(const std::string& layer, Engine::Vec3 position, float drag = 0) {
        // The center at 0.9 is half the height of 1.8, so the capsule's foot lies at the node's
        // origin and a fighter at y 0 stands on the ground. The weapon's ball reaches from z 0 to
        // z 2.
        Engine::Node& node = Spawn(R"({
            "components": { "CapsuleCollider": { "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0] }, "RigidBody": {} },
            "children": [{ "name": "Weapon", "components": {
                "SphereCollider": { "radius": 1, "center": [0, 0.5, 1], "trigger": true, "enabled": false } } }] })");
        Put(node, layer, position);
        // The result of `Find` is used unchecked, so a fighter on "Hero" needs a layer
        // "HeroWeapon" too.
        node.FindChild("Weapon")->SetLayer(*Engine::Layers::Find(layer + "Weapon"));
        Engine::RigidBody& body = *node.Get<Engine::RigidBody>();
        body.SetDrag(drag);
        body.SetFirm(layer == "Hero");
        return body;
    }

    static Engine::BoxCollider& Wall(Engine::Vec3 position, Engine::Vec3 size, float yaw = 0) {
        Engine::Node& node = Spawn(R"({ "components": { "BoxCollider": {} } })");
        Put(node, "MapCol", position);
        node.SetRotation(Engine::AngleAxis(yaw, Engine::Axis::Up));
        // The scale alone gives the box its size: 0.05 thick at z 5, it spans 4.975 to 5.025.
        node.SetLocalScale(size);
        return *node.Get<Engine::BoxCollider>();
    }

    static void Put(Engine::Node& node, const std::string& layer, Engine::Vec3 position) {
        node.SetName(layer);
        node.SetLayer(*Engine::Layers::Find(layer));
        node.SetPosition(position);
    }

    static Engine::Collider& ColliderOf(const Engine::RigidBody& body) {
        return *body.GetNode().Get<Engine::Collider>();
    }
    static Engine::Collider& WeaponOf(const Engine::RigidBody& body) {
        return *body.GetNode().FindChild("Weapon")->Get<Engine::Collider>();
    }
    static Engine::Vec3 At(const Engine::Component& component) { return component.GetNode().Position(); }
};
