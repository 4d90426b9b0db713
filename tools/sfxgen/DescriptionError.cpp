/*
 * Builds the exception text as location, then problem, and keeps the sound and path separately for
 * callers.
 */
#include "tools/sfxgen/DescriptionError.h"

namespace jorvel {

namespace {

std::string Describe(const std::string& sound, const std::string& path, const std::string& problem) {
    // An empty path means the whole document and is shown as "/".
    std::string pointer = path.empty() ? "/" : path;
    std::string where = sound.empty() ? pointer : "sound \"" + sound + "\" at " + pointer;
    return where + ": " + problem;
}

}  // namespace

DescriptionError::DescriptionError(const std::string& sound, const std::string& path, const std::string& problem)
    : std::runtime_error(Describe(sound, path, problem)), sound_(sound), path_(path) {}

}  // namespace jorvel
