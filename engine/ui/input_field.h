#pragma once

#include "engine/ui/selectable.h"

namespace engine {

class Text;
struct Keystroke;

/// One line of text that the player types while the field is selected.
class InputField : public Selectable, public ISelectHandler, public IDeselectHandler, public ISubmitHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return _text; }
    /// Takes as much of it as could be typed, puts the caret at the end, and raises the event when the text changes.
    void SetText(const std::string& text);

    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override { SetFocused(true); }
    void OnDeselect() override { SetFocused(false); }
    void OnSubmit() override { onSubmit.Raise(); }

    Event<const std::string&> onValueChanged;
    Event<> onSubmit;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnUpdate() override;

    void SetFocused(bool focused);
    void Take(const Keystroke& keystroke);
    void Insert(std::string typed);
    void Erase(size_t from, size_t to);
    void Edit(const std::string& text, size_t caret);
    void Show();
    void ShowCaret();

    std::string _text;
    int _maxBytes = 254;
    /// It does not wrap, and slides sideways within its parent to keep the caret in view.
    Ref<Text> _label;
    /// Active while there is no text.
    Ref<SceneObject> _placeholder;
    /// A child of the label.
    Ref<SceneObject> _caret;

    bool _isFocused = false;
    /// How many bytes come before the caret.
    size_t _caretOffset = 0;
    double _blinkStart = 0;
};

} // namespace engine
