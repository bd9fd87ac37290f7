#pragma once

#include "engine/base/ref.h"

#include <memory>
#include <string>

namespace engine {

template <class T>
class Type;

/// Shared ownership of an asset. Reaching through an empty one throws, as with `Ref`.
template <class T>
class AssetRef : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    AssetRef(std::shared_ptr<T> asset) : std::shared_ptr<T>(std::move(asset)) {}

    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (this->get() == nullptr)
            ThrowEmptyReference(typeid(T*));
        return this->get();
    }

    /// The same asset as another type; empty when it is not one.
    template <class Other>
    AssetRef<Other> As() const
    {
        return std::dynamic_pointer_cast<Other>(*this);
    }
};

template <class T, class... Args>
AssetRef<T> MakeAsset(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

/// Something that objects share: a picture, a material, a template. It lives for as long as anybody holds it.
class Asset : public Object {
public:
    static void Describe(Type<Asset>& /*type*/) {}

    /// Its file's name without the extension, for an asset that came from one.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const override { return _name.empty() ? Object::Path() : _name; }

    /// Runs once its authored fields are set.
    virtual void OnLoaded() {}

private:
    std::string _name;
};

/// An asset that carries the game's state or settings. Once loaded from its file, it lives for the whole run.
class DataAsset : public Asset {};

} // namespace engine
