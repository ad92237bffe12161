/// What tweens and clips can change about a component's look without knowing its class.
#pragma once

#include "engine/math/Color.h"

namespace Engine {

class Fadeable {
public:
    virtual ~Fadeable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// A bar or dial that shows a share from 0 to 1.
class Fillable {
public:
    virtual ~Fillable() = default;
    virtual float Fill() const = 0;
    virtual void SetFill(float fill) = 0;
};

} // namespace Engine
