#pragma once

#include "engine/scene/object_template.h"
#include "engine/ui/selectable.h"

namespace engine {

class Text;

/// One choice among texts, which a click unfolds as a list. Any click within it that no item takes folds it again.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    /// Also goes back to the first choice, without the event.
    void ClearOptions();

    /// The index of the chosen option.
    int Value() const { return _value; }
    /// Keeps it within the options, and raises the event when that changes it.
    void SetValue(int index);

    bool IsOpen() const { return _list && _list->IsActiveSelf(); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;

    Event<int> onValueChanged;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void FitList();
    void HangList();
    void AddItem(int index);
    void ShowValue();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _caption;
    /// A child that is active only while it is open.
    Ref<SceneObject> _list;
    /// The list's height as it was made, which it keeps while its items need as much.
    std::optional<float> _tallestList;
    /// The parent of the items.
    Ref<SceneObject> _items;
    /// Has a button, a text below it, and perhaps a child "Chosen" that only the chosen item shows.
    AssetRef<ObjectTemplate> _itemTemplate;
};

} // namespace engine
