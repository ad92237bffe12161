/// A widget that the player operates. One that is not interactable is greyed, and stops pointers without answering.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Control : public Component, public PressHandler {
public:
    static void Describe(Type<Control>& type);

    bool IsInteractable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    /// False for one that only displays something: pointers pass through it.
    virtual bool TakesPointers() const { return true; }
    /// How far it is pushed in, from 0 to 1. It is drawn that much smaller and darker; its node is left alone.
    virtual float Dip() const { return 0; }

    void OnLoaded() override;
    void OnCreate() override;

private:
    bool m_Interactable = true;
};

} // namespace Engine
