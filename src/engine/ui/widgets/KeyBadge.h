/// Shows which key works a button, while the player has a keyboard.
#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Component.h"

namespace Engine {

class Group;
class Text;

class KeyBadge : public Component {
public:
    static void Describe(Type<KeyBadge>& type);

    void OnCreate() override;
    void OnLateUpdate(float delta) override;

private:
    /// Without one it shows the key of the button above.
    Key m_Key = Key::None;
    Ref<Text> m_Label;
    Ref<Group> m_Group;
};

} // namespace Engine
