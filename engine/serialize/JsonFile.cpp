#include "engine/serialize/JsonFile.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/serialize/ContentReport.h"
#include "engine/serialize/DecodedFiles.h"

namespace jorvel {

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest names line and column.
std::string WithoutExceptionId(const char* what) {
    std::string text(what);
    // Cuts through the first "] " only when the text opens with '['; a message without that prefix
    // comes back unchanged.
    if (std::size_t close = text.find("] "); !text.empty() && text.front() == '[' && close != std::string::npos)
        text.erase(0, close + 2);
    return text;
}

}  // namespace

std::shared_ptr<const Json> JsonFile::Read(const std::string& path, const std::string& label) {
    // A malformed file is not kept: every engine that reads it reports it.
    static DecodedFiles<Json> parsed;
    if (std::shared_ptr<const Json> kept = parsed.Find(path)) return kept;
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    try {
        auto document = std::make_shared<const Json>(Json::parse(text.str()));
        parsed.Keep(path, document);
        return document;
    } catch (const Json::exception& error) {
        ContentReport::Error(label, "", WithoutExceptionId(error.what()));
        return nullptr;
    }
}

}  // namespace jorvel
