#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace jorvel {

// Something loaded from content by its path ("audio/hit1", "prefabs/Block").
class Asset {
public:
    virtual ~Asset() = default;
    const std::string& assetPath() const { return assetPath_; }
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

private:
    std::string assetPath_;
};

// Loads assets by type and path, once each. Each asset type registers its loader.
class Assets {
public:
    using Loader = std::function<std::shared_ptr<Asset>(std::string_view path)>;

    static void RegisterLoader(std::type_index type, Loader loader);
    static std::shared_ptr<Asset> Load(std::type_index type, std::string_view path);
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(typeid(T), path));
    }
    // Forgets cached assets; the Engine calls it when it is created.
    static void ClearCache();
    // Full path of a file under the content folder; refuses paths that climb out of it (empty result).
    // Extra content folders are searched first; a file found in none of them names the built-in one.
    static std::string ContentFile(std::string_view relativePath);
    // How error messages name that file: "content/scenes/Main.json", or the full path in an extra folder.
    static std::string ContentLabel(std::string_view relativePath);
    // A folder searched before the built-in content (test fixtures); forgotten when an Engine is created.
    static void AddContentFolder(std::string folder);
};

}  // namespace jorvel
