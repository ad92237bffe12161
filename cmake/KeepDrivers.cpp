/// Linked into sanitized programs only. The graphics driver keeps memory until the process ends; once it is unloaded,
/// the leak checker can no longer see who holds that memory. So nothing is ever unloaded.

extern "C" int dlclose(void*) { return 0; }
