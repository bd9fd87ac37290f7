/*
 * Keeps one line of text and a caret in it, and shows both through a label that slides sideways.
 * Pointer presses, keystrokes and SetText end in Edit, which stores the text, clamps the caret,
 * refreshes the display and raises the event if the text differs. The caret is counted in bytes
 * but moves by whole letters, and the label's caret stops turn it into a place. The label must be
 * set before the field is enabled, as Show writes to it.
 */
#include "engine/ui/input_field.h"

#include "engine/input/keyboard.h"
#include "engine/scene/type.h"
#include "engine/text/letters.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

bool IsInsideLetter(const std::string& text, size_t offset)
{
    return offset > 0 && offset < text.size() && ContinuesCodePoint(text[offset]);
}

size_t LetterBefore(const std::string& text, size_t offset)
{
    offset -= offset > 0 ? 1 : 0;
    // For a two-byte letter that starts at 1, offset 3 goes to 2, which is inside it, and then to
    // 1.
    while (IsInsideLetter(text, offset))
        --offset;
    return offset;
}

size_t LetterAfter(const std::string& text, size_t offset)
{
    offset += offset < text.size() ? 1 : 0;
    while (IsInsideLetter(text, offset))
        ++offset;
    return offset;
}

} // namespace

void InputField::Describe(Type<InputField>& type)
{
    type.Base<Selectable>()
        .Field("text", &InputField::_text)
        .Field("maxBytes", &InputField::_maxBytes)
        .Field("label", &InputField::_label)
        .Field("placeholder", &InputField::_placeholder)
        .Field("caret", &InputField::_caret)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onSubmit", &InputField::onSubmit)
        .Operation("SetText", &InputField::SetText);
}

void InputField::SetText(const std::string& text)
{
    // The uncut length may lie past the end of what is kept; Edit brings the caret back to it.
    Edit(OneLineOf(text, _maxBytes), text.size());
}

void InputField::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    if (!Accepts(event))
        return;
    const float x = _label->Owner().InverseTransformPoint(event.currentRaycast.worldPosition).x;
    const std::vector<CaretStop>& stops = _label->Geometry().caretStops;
    const auto isNearer = [x](const CaretStop& a, const CaretStop& b) {
        return std::abs(a.area.x - x) < std::abs(b.area.x - x);
    };
    // The same text goes in, so the caret moves and the blink restarts but no event is raised.
    Edit(_text, std::min_element(stops.begin(), stops.end(), isNearer)->offset);
}

void InputField::OnEnabled()
{
    Selectable::OnEnabled();
    Show();
}

void InputField::OnDisabled()
{
    Selectable::OnDisabled();
    _isFocused = false;
}

void InputField::OnUpdate()
{
    if (!_isFocused)
        return;
    // A field that is not interactable keeps its focus and its caret but lets the keystrokes go
    // by.
    if (const Ref<Keyboard> keyboard = Keyboard::Current(); keyboard && IsInteractable())
        for (const Keystroke& keystroke : keyboard->Keystrokes())
            Take(keystroke);
    ShowCaret();
}

void InputField::SetFocused(bool focused)
{
    _isFocused = focused;
    Show();
}

void InputField::Take(const Keystroke& keystroke)
{
    if (!keystroke.key)
        Insert(keystroke.text);
    else if (keystroke.key == Key::Backspace)
        Erase(LetterBefore(_text, _caretOffset), _caretOffset);
    else if (keystroke.key == Key::Delete)
        Erase(_caretOffset, LetterAfter(_text, _caretOffset));
    else if (keystroke.key == Key::LeftArrow)
        Edit(_text, LetterBefore(_text, _caretOffset));
    else if (keystroke.key == Key::RightArrow)
        Edit(_text, LetterAfter(_text, _caretOffset));
    else if (keystroke.key == Key::Home)
        Edit(_text, 0);
    else if (keystroke.key == Key::End)
        Edit(_text, _text.size());
}

void InputField::Insert(std::string typed)
{
    // With 250 of 254 bytes used, 4 are left for what was typed.
    typed = OneLineOf(std::move(typed), _maxBytes - static_cast<int>(_text.size()));
    Edit(std::string(_text).insert(_caretOffset, typed), _caretOffset + typed.size());
}

void InputField::Erase(size_t from, size_t to)
{
    Edit(std::string(_text).erase(from, to - from), from);
}

void InputField::Edit(const std::string& text, size_t caret)
{
    const bool isNew = text != _text;
    _text = text;
    _caretOffset = std::min(caret, _text.size());
    Show();
    // Raised last, so a handler finds the new text and caret in place.
    if (isNew)
        onValueChanged.Raise(_text);
}

void InputField::Show()
{
    _label->SetText(_text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty());
    _blinkStart = Time::Now();
    ShowCaret();
}

void InputField::ShowCaret()
{
    // Show resets the start, so the caret is lit for half a second after an edit before it first
    // goes dark.
    if (_caret)
        _caret->SetActive(_isFocused && std::fmod(Time::Now() - _blinkStart, kBlinkSeconds) < kBlinkSeconds / 2);
    RectTransform& rect = _label->GetRectTransform();
    if (!_isFocused) {
        rect.SetAnchoredPosition({0, 0});
        return;
    }

    const std::vector<CaretStop>& stops = _label->Geometry().caretStops;
    const auto isReached = [this](const CaretStop& stop) { return stop.offset >= _caretOffset; };
    // The search leaves out the last stop, which then serves for a caret that none of the others
    // reaches. There must be at least one stop.
    const Vec2 place = std::find_if(stops.begin(), stops.end() - 1, isReached)->area.Center();
    if (_caret)
        _caret->SetLocalPosition({place, 0});
    // With a label from 0 to 100 and the caret at 130, the clamp gives 100 and the label moves by
    // -30; a caret within that range gives 0.
    rect.SetAnchoredPosition({Clamp(place.x, rect.LocalRect().x, rect.LocalRect().Max().x) - place.x, 0});
}

} // namespace engine
