/// Bullet's collision library, and the way from its vectors to ours. Only this folder's code needs it.
#pragma once

#include "engine/math/Math.h"

#include <btBulletCollisionCommon.h>

namespace Engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

} // namespace Engine
