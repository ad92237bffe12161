/// Loads all content and follows every reference from code, tables and content.
#pragma once

namespace Playtest {

/// Logs an error for each problem, and returns the number of resources that it loaded. It needs a started Game.
int CheckContent();

} // namespace Playtest
