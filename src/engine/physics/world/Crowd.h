/// Keeps bodies apart. They nudge each other sideways and pass on no speed, so a crowd neither bounces nor piles up.
#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace Engine {

class Mover;
class Shape;
class Space;
struct Overlap;

class Crowd {
public:
    /// Works out the `push` of each body in `moving` from the `motion` that they plan.
    void Separate(Space& moving);

private:
    struct Contact {
        Mover* first;
        Mover* second;
        /// From the second toward the first.
        Vec3 normal;
        float depth;
        /// The part of the way apart that falls to the first.
        float share;
    };

    void AddContact(const Shape& shape, const Overlap& overlap);
    static void Relax(const Contact& contact);

    std::vector<Contact> m_Contacts;
};

} // namespace Engine
