/// What the scenes hand to each other beside the profile.
#pragma once

#include <string>

namespace Quoril {

class GameGlobal {
public:
    /// The member name of the chosen job, such as "WARRIOR".
    static inline std::string HeroName;
    /// The save holds a bought job.
    static inline bool islogin = false;
    static inline bool IsChoiceHero = true;
};

} // namespace Quoril
