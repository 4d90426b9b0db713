#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

namespace jorvel {

// What content files decode to, kept for the whole process instead of one Engine: a tool that runs
// engine after engine (the solver reloads a level thousands of times) would decode the same files
// each time. Only results that are never changed belong here. An entry is found by the file's full
// path, and only while the file has the size and modification time it had when it was decoded, so
// another content folder or a rewritten file is decoded afresh.
template <class T>
class DecodedFiles {
public:
    std::shared_ptr<const T> Find(const std::string& file) const {
        auto it = entries_.find(file);
        return it != entries_.end() && it->second.stamp == StampOf(file) ? it->second.decoded : nullptr;
    }
    void Keep(const std::string& file, std::shared_ptr<const T> decoded) {
        entries_[file] = {StampOf(file), std::move(decoded)};
    }

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        bool operator==(const Stamp&) const = default;
    };
    struct Entry {
        Stamp stamp;
        std::shared_ptr<const T> decoded;
    };

    static Stamp StampOf(const std::string& file) {
        std::error_code error;
        Stamp stamp{std::filesystem::file_size(file, error), std::filesystem::last_write_time(file, error)};
        return error ? Stamp{} : stamp;
    }

    std::map<std::string, Entry> entries_;
};

}  // namespace jorvel
