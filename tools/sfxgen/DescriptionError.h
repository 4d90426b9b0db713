#pragma once

#include <stdexcept>
#include <string>

namespace jorvel {

// A fault in a sound description, located by sound name and JSON pointer.
class DescriptionError : public std::runtime_error {
public:
    DescriptionError(const std::string& sound, const std::string& path, const std::string& problem);

    const std::string& Sound() const { return sound_; }
    const std::string& Path() const { return path_; }

private:
    std::string sound_;
    std::string path_;
};

}  // namespace jorvel
