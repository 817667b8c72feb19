#pragma once
// Named shared resources: meshes, materials, sounds, sprites, text, templates. Each asset type
// may have a loader that is asked, once, for names not yet present (the content module installs
// loaders that read assets/). Lookups of unknown names return null.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace ail {

class AssetLibrary {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const std::string& name, std::string& error)>;

  template <class T>
  void Add(const std::string& name, std::shared_ptr<T> asset) {
    names_[asset.get()] = name;
    entries_[Key{typeid(T), name}] = std::move(asset);
  }

  // The asset, or null with `error` saying why: the loader's own reason, or that nothing has the name.
  template <class T>
  std::shared_ptr<T> Get(const std::string& name, std::string& error) {
    auto it = entries_.find(Key{typeid(T), name});
    if (it != entries_.end()) return std::static_pointer_cast<T>(it->second);
    auto loader = loaders_.find(typeid(T));
    std::shared_ptr<T> loaded;
    error.clear();
    if (loader != loaders_.end()) loaded = std::static_pointer_cast<T>(loader->second(name, error));
    if (!loaded) {
      if (error.empty()) error = "unknown asset \"" + name + "\"";
      return nullptr;
    }
    Add<T>(name, loaded);
    return loaded;
  }
  // The same, keeping the reason in lastError() until the next lookup of this kind.
  template <class T>
  std::shared_ptr<T> Get(const std::string& name) {
    std::string error;
    auto asset = Get<T>(name, error);
    lastError_ = std::move(error);
    return asset;
  }

  template <class T>
  void SetLoader(Loader<T> loader) {
    loaders_[typeid(T)] = [loader = std::move(loader)](const std::string& name, std::string& error) {
      return std::static_pointer_cast<void>(loader(name, error));
    };
  }

  // The name an asset was added under, or empty.
  std::string NameOf(const void* asset) const {
    auto it = names_.find(asset);
    return it == names_.end() ? std::string() : it->second;
  }
  // Why the last Get(name) without an error argument found nothing; empty after it found something.
  const std::string& lastError() const { return lastError_; }
  void Clear() {
    entries_.clear();
    names_.clear();
  }

 private:
  struct Key {
    std::type_index type;
    std::string name;
    bool operator==(const Key& o) const { return type == o.type && name == o.name; }
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return k.type.hash_code() ^ std::hash<std::string>()(k.name); }
  };
  std::unordered_map<Key, std::shared_ptr<void>, KeyHash> entries_;
  std::unordered_map<const void*, std::string> names_;
  std::unordered_map<std::type_index, std::function<std::shared_ptr<void>(const std::string&, std::string&)>> loaders_;
  std::string lastError_;
};

}  // namespace ail
