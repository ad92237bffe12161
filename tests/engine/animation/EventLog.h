/// A component that notes the clip events it hears.
#pragma once

#include "engine/scene/Type.h"

struct EventLog : Engine::Component {
    static void Describe(Engine::Type<EventLog>& type) { type.Method("Note", &EventLog::Note); }

    void Note(int number) {
        heard.push_back(number);
        if (react)
            react(number);
    }

    std::vector<int> heard;
    std::function<void(int)> react;
};
