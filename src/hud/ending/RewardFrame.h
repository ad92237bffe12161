/// One cell of a list of rewards.
#pragma once

#include "core/Common.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quoril {

class BaseItemData;

class RewardFrame : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardFrame>& type);

    void SetData(int count);
    void SetData(const BaseItemData& data);
    void SetData(const BaseItemData& data, int count);

private:
    Ref<Engine::Text> _count;
    Ref<Engine::Image> _frame;
    Ref<Engine::Image> _icon;
};

} // namespace Quoril
