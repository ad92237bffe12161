/// The base of components that paint flat on the screen, between or over the cameras' pictures.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class OverlayPainter;

/// A subclass that overrides OnEnable or OnDisable calls these.
class Overlay : public Component {
public:
    /// Its place among the cameras' depths; it comes after a camera of the same depth.
    virtual float OverlayDepth() const = 0;
    /// Called once for each picture.
    virtual void Paint(OverlayPainter& painter) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    ListPlace m_Place;
};

} // namespace Engine
