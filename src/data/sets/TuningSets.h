/// The data sets of tuning values and buffs.
#pragma once

#include "data/sets/XmlDataSet.h"

namespace Quoril {

/// A tuning value, by its code.
struct Global_refStruct {
    std::string ID;
    std::string InfoTID;
    std::string SubtitleTID;
    float Dot = 0;
    float Min = 0;
    float Max = 0;
};

class Global_refStructDataSet : public XmlDataSet<Global_refStructDataSet, Global_refStruct> {};

/// A buff. The game ships no such table.
struct BuffersStruct {
    std::string ID;
    std::string Name;
    std::string InfoTID;
    std::string SubtitleTID;
    std::string BuffAnimation;
    std::string BuffEffect;
    int Bufftimes = 0;
    int BuffGHz = 0;
    std::string PropType;
    std::string PropDamageType;
    int PropValue = 0;
};

class BuffersStructDataSet : public XmlDataSet<BuffersStructDataSet, BuffersStruct> {};

} // namespace Quoril
