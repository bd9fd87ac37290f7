#pragma once

#include "engine/input/input_action_asset.h"

/// What the game's typed action maps share: actions that nobody else has, reached as a collection.
class ActionMapWrapper {
public:
    ActionMapWrapper(const ActionMapWrapper&) = delete;
    ActionMapWrapper& operator=(const ActionMapWrapper&) = delete;

    /// Empty once disposed of.
    const engine::AssetRef<engine::InputActionAsset>& asset() const { return _asset; }

    auto bindings() const { return _asset->Bindings(); }
    auto FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const
    {
        return _asset->FindAction(nameOrId, throwIfNotFound);
    }
    auto FindBinding(const engine::BindingMask& mask) const { return _asset->FindBinding(mask); }
    const auto& bindingMask() const { return _asset->Mask(); }
    void SetBindingMask(std::optional<engine::BindingMask> mask) { _asset->SetMask(std::move(mask)); }
    const auto& devices() const { return _asset->Devices(); }
    void SetDevices(engine::DeviceFilter devices) { _asset->SetDevices(std::move(devices)); }
    const auto& controlSchemes() const { return _asset->ControlSchemes(); }
    bool Contains(const engine::InputAction& action) const { return _asset->Contains(action); }

    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    auto begin() const { return _asset->Actions().begin(); }
    auto end() const { return _asset->Actions().end(); }
    void Dispose() { _asset = nullptr; }

protected:
    explicit ActionMapWrapper(std::string_view json) : _asset(engine::InputActionAsset::FromJson(json)) {}
    ~ActionMapWrapper() = default;

private:
    engine::AssetRef<engine::InputActionAsset> _asset;
};

/// A wrapper of the one map "gameplay", which hands every notification on to the registered `Receiver`s.
template <class Receiver>
class GameplayMapWrapper : public ActionMapWrapper {
public:
    /// The map as a whole. A wrapper's own view adds its actions.
    template <class Wrapper>
    class View {
    public:
        explicit View(Wrapper& wrapper) : m_Wrapper(&wrapper) {}

        engine::InputActionMap& Get() const { return *m_Wrapper->m_gameplay; }
        operator engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool enabled() const { return Get().IsEnabled(); }

        void AddCallbacks(engine::Ref<Receiver> receiver) const
        {
            if (receiver && std::find(Receivers().begin(), Receivers().end(), receiver) == Receivers().end())
                Receivers().push_back(receiver);
        }

        void RemoveCallbacks(engine::Ref<Receiver> receiver) const { std::erase(Receivers(), receiver); }

        void SetCallbacks(engine::Ref<Receiver> receiver) const
        {
            Receivers().clear();
            AddCallbacks(receiver);
        }

    protected:
        Wrapper* m_Wrapper;

    private:
        auto& Receivers() const { return m_Wrapper->m_GameplayActionsCallbackInterfaces; }
    };

protected:
    explicit GameplayMapWrapper(std::string_view json)
        : ActionMapWrapper(json), m_gameplay(asset()->FindActionMap("gameplay"))
    {
    }

    /// Finds the action and has `operation` of every receiver told whatever it does.
    engine::InputAction& Connect(std::string_view name, void (Receiver::*operation)(const engine::InputContext&))
    {
        const auto handOn = [this, operation](const engine::InputContext& context) {
            // A copy, because a receiver may change the list.
            for (const engine::Ref<Receiver>& receiver : std::vector(m_GameplayActionsCallbackInterfaces))
                if (receiver)
                    (*receiver.*operation)(context);
        };
        engine::InputAction& action = m_gameplay->FindAction(name);
        for (auto* notification : {&action.started, &action.performed, &action.canceled})
            notification->Add(_owner, handOn);
        return action;
    }

private:
    /// Ends the listeners with the wrapper, should somebody keep the asset for longer.
    engine::Object _owner;
    engine::Ref<engine::InputActionMap> m_gameplay;
    std::vector<engine::Ref<Receiver>> m_GameplayActionsCallbackInterfaces;
};
