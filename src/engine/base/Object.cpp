/*
 * Gives each object a numbered slot with a generation count, which lets a handle detect a dead
 * target without touching its memory.
 */
#include "engine/base/Object.h"

#include "engine/base/Log.h"

#include <vector>

namespace Engine {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations;
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

} // namespace

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        m_Id.slot = static_cast<std::uint32_t>(slots.generations.size());
        slots.generations.push_back(0);
        // Growing the vector may move its data, so the shared pointer is refreshed.
        s_Generations = slots.generations.data();
    } else {
        m_Id.slot = slots.free.back();
        slots.free.pop_back();
    }
    m_Id.generation = slots.generations[m_Id.slot];
}

Object::~Object() { Retire(); }

void Object::Retire() {
    // An early Retire followed by the destructor must not free the slot twice.
    if (!IsAlive())
        return;
    ++TheSlots().generations[m_Id.slot];
    TheSlots().free.push_back(m_Id.slot);
}

void Object::ReportNullHandle() { Log::Bug("A null handle was followed"); }

} // namespace Engine
