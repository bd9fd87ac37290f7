/*
 * Unfolds the options as a list of buttons made from a template, and keeps the index of the chosen
 * one. Open activates the list, fills it, fits its height, hangs it and scrolls to the choice, in
 * an order where each step needs the one before. Items carry fixed indices, so adding or clearing
 * options closes the list first.
 */
#include "engine/ui/dropdown.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace engine {

void Dropdown::Describe(Type<Dropdown>& type)
{
    type.Base<Selectable>()
        .Field("options", &Dropdown::_options)
        .Field("value", &Dropdown::_value)
        .Field("caption", &Dropdown::_caption)
        .Field("list", &Dropdown::_list)
        .Field("items", &Dropdown::_items)
        .Field("itemTemplate", &Dropdown::_itemTemplate)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Operation("SetValue", &Dropdown::SetValue);
}

void Dropdown::AddOptions(const std::vector<std::string>& options)
{
    Close();
    _options.insert(_options.end(), options.begin(), options.end());
    ShowValue();
}

void Dropdown::ClearOptions()
{
    Close();
    _options.clear();
    _value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index)
{
    // The outer max comes last so that an empty list gives 0 instead of -1. With three options, 7
    // becomes 2 and -4 becomes 0.
    const int allowed = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (std::exchange(_value, allowed) == allowed)
        return;
    ShowValue();
    onValueChanged.Raise(allowed);
}

void Dropdown::Open()
{
    if (IsOpen() || _options.empty())
        return;
    _list->SetActive(true);
    const int count = static_cast<int>(_options.size());
    for (int index = 0; index < count; ++index)
        AddItem(index);
    FitList();
    HangList();
    // Scroll position 1 stands for the first option and 0 for the last: index 1 of five options
    // gives 0.75.
    if (const Ref<ScrollView> scroll = _list->GetComponentInChildren<ScrollView>())
        scroll->ScrollTo(1 - InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(_value)));
}

void Dropdown::Close()
{
    if (!IsOpen())
        return;
    // Walks a copy, so that destroying items cannot disturb the loop.
    for (const Ref<SceneObject>& item : _items->CopyChildren())
        item->Destroy();
    _list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& event)
{
    // Closing does not ask Accepts, so a list can be folded even when the widget would refuse the
    // click.
    if (IsOpen())
        Close();
    else if (Accepts(event))
        Open();
}

void Dropdown::OnEnabled()
{
    Selectable::OnEnabled();
    ShowValue();
}

void Dropdown::OnDisabled()
{
    Selectable::OnDisabled();
    Close();
}

/// No taller than its items, so that a short list opens as a short box.
void Dropdown::FitList()
{
    RectTransform& list = RectTransform::Of(*_list);
    // Measured once, before the first shrinking, or each opening could start from an already
    // shortened list.
    if (!_tallestList)
        _tallestList = list.LocalRect().height;
    // Back to full height before measuring, since the spare room below is taken from that height.
    list.SetSize(LayoutAxis::Vertical, *_tallestList);
    Layout::RebuildNow(list);
    const float spare =
        RectTransform::Of(*_items->Parent()).LocalRect().height - RectTransform::Of(*_items).LocalRect().height;
    // With a full height of 200, a parent of 190 and items of 90, the spare 100 is cut and the
    // list is 100 high. Items that overflow give a negative spare, which cuts nothing.
    list.SetSize(LayoutAxis::Vertical, *_tallestList - std::max(spare, 0.0F));
}

/// Below the box, or above it where it would leave the screen.
void Dropdown::HangList()
{
    RectTransform& list = RectTransform::Of(*_list);
    const Ref<Camera> camera = Owner().GetComponentInParent<Canvas>()->WorldCamera();
    // Edge 0 hangs the list's top from the box's bottom, and edge 1 stands it on the box's top.
    // The second placement stays even if it does not fit either.
    for (const float edge : {0.0F, 1.0F}) {
        list.SetAnchors({{0, edge}, {1, edge}});
        list.SetPivot({0.5F, 1 - edge});
        const Vec3 bottom = list.WorldCorners().front();
        if ((camera ? camera->WorldToScreenPoint(bottom) : bottom).y >= 0)
            return;
    }
}

void Dropdown::AddItem(int index)
{
    const std::string& option = _options.at(index);
    const Ref<SceneObject> item = _itemTemplate->Instantiate(_items);
    item->SetName(option);
    item->GetComponentInChildren<Text>()->SetText(option);
    if (const Ref<SceneObject> mark = item->FindChild("Chosen"))
        mark->SetActive(index == _value);
    item->GetComponent<Button>()->onClick.Add(*this, [this, index] {
        // Folds first, so that listeners of onValueChanged find the list closed.
        Close();
        SetValue(index);
    });
}

void Dropdown::ShowValue()
{
    // Without options the value 0 is out of range too, and the caption goes blank.
    if (_caption)
        _caption->SetText(static_cast<size_t>(_value) < _options.size() ? _options[_value] : "");
}

} // namespace engine
