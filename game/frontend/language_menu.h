#pragma once

#include "engine/scene/object_template.h"
#include "engine/ui/text.h"

/// One entry of the list of languages.
class LanguageOption : public engine::Component {
public:
    static void Describe(engine::Type<LanguageOption>& type);

    const std::string& GetText() const { return _text->GetText(); }
    void SetText(const std::string& text) { _text->SetText(text); }
    void Highlight(bool value);

private:
    engine::Ref<engine::Text> _text;
    // Either may be missing.
    engine::Ref<engine::SceneObject> _hightlightGraphicLeft;
    engine::Ref<engine::SceneObject> _hightlightGraphicRight;
    engine::Color _highlightTextColor = engine::kWhite;
    engine::Color _normalTextColor = engine::kWhite;
};

/// Lists every language under its own name, and highlights the current one.
class LanguageMenu : public engine::Component {
public:
    static void Describe(engine::Type<LanguageMenu>& type);

    void OnLanguageSet();

    /// Has a `LanguageOption`, and a `Button` that is bound to its `LanguageSwitch`.
    engine::AssetRef<engine::ObjectTemplate> LanguageOptionTemplate;
    engine::Ref<engine::SceneObject> LanguageContainer;

protected:
    void OnCreated() override;

private:
    std::vector<engine::Ref<LanguageOption>> _languageOptions;
};
