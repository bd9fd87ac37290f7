#include "engine/text/font.h"

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/assets.h"
#include "engine/scene/type.h"
#include "engine/text/letters.h"

#include <raqm.h>

namespace engine {
namespace {

constexpr size_t kMostLinesKept = 1024;
/// Old-style figures would make the counter "0/1" read as two small letters.
constexpr const char* kLiningFigures = "lnum";

/// What stands in for a default font that cannot be used.
struct UnusableDefault {
    AssetRef<Font> font;
};

} // namespace

void Font::Describe(Type<Font>& type)
{
    type.Field("typefaces", &Font::_choices);
}

void Font::Choice::Describe(Type<Choice>& type)
{
    type.Field("file", &Choice::typeface).Field("scale", &Choice::scale);
}

AssetRef<Font> Font::Default()
{
    // Every text asks for it in every frame, and a file that cannot be used is worth one line in the log, not those.
    AssetRef<Font>& standIn = PerRun<UnusableDefault>().font;
    if (standIn)
        return standIn;
    try {
        return Assets::Get().Load<Font>("fonts/default");
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        standIn = MakeAsset<Font>();
        return standIn;
    }
}

void Font::OnLoaded()
{
    // A typeface that cannot be read has been reported where it is named; its letters go to the others.
    std::erase_if(_choices, [](const Choice& choice) { return !choice.typeface; });
}

const std::vector<ShapedGlyph>& Font::Shape(std::u32string_view letters, TextDirection direction)
{
    std::pair key(std::u32string(letters), direction);
    if (const auto known = _shaped.find(key); known != _shaped.end())
        return known->second;
    if (_shaped.size() >= kMostLinesKept)
        _shaped.clear();
    return _shaped.emplace(std::move(key), ShapeAfresh(letters, direction)).first->second;
}

std::vector<const Font::Choice*> Font::ChooseTypefaces(std::u32string_view letters) const
{
    std::vector<const Choice*> chosen;
    for (const char32_t letter : letters) {
        const auto hasLetter = [letter](const Choice& choice) { return choice.typeface->HasLetter(letter); };
        // A change of typeface ends a run, and letters do not join across runs.
        if (!chosen.empty() && IsBlank(letter) && hasLetter(*chosen.back())) {
            chosen.push_back(chosen.back());
            continue;
        }
        const auto first = std::find_if(_choices.begin(), _choices.end(), hasLetter);
        chosen.push_back(first != _choices.end() ? &*first : &_choices.at(0));
    }
    return chosen;
}

std::vector<ShapedGlyph> Font::ShapeAfresh(std::u32string_view letters, TextDirection direction) const
{
    // Without a typeface there is nothing to show, and the reason is in the log already.
    if (letters.empty() || _choices.empty())
        return {};
    const std::vector<const Choice*> chosen = ChooseTypefaces(letters);
    const std::vector<uint32_t> codePoints(letters.begin(), letters.end());
    const std::unique_ptr<raqm_t, void (*)(raqm_t*)> line(raqm_create(), raqm_destroy);
    raqm_set_text(line.get(), codePoints.data(), codePoints.size());
    raqm_set_par_direction(line.get(),
                           direction == TextDirection::RightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    for (size_t i = 0; i < letters.size(); ++i)
        raqm_set_freetype_face_range(line.get(), chosen[i]->typeface->ForShaping(), i, 1);
    raqm_set_freetype_load_flags(line.get(), FT_LOAD_NO_HINTING);
    raqm_add_font_feature(line.get(), kLiningFigures, -1);
    if (!raqm_layout(line.get()))
        throw std::runtime_error("cannot shape a line of text");

    size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(line.get(), &count);
    std::vector<ShapedGlyph> shaped;
    for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
        const Choice& choice = *chosen.at(glyph.cluster);
        const float toEms = choice.scale / Typeface::kShapingUnits;
        shaped.push_back({choice.typeface.get(), choice.scale, glyph.index, glyph.cluster,
                          Vec2(glyph.x_offset, glyph.y_offset) * toEms, static_cast<float>(glyph.x_advance) * toEms});
    }
    return shaped;
}

} // namespace engine
