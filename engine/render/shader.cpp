/*
 * Splits shader source into the text to compile and the default values of its uniforms. The
 * constructor passes each line through TakeUniform, which records the declared property and cuts
 * off its initial value. Materials later copy these defaults, so the declared type fixes the kind
 * of each property.
 */
#include "engine/render/shader.h"

#include "engine/base/time.h"
#include "engine/scene/assets.h"

#include <sstream>

namespace engine {
namespace {

/// Reads "2.0", "vec4(1.0)" or "vec2(0.5, 1.0)"; nothing is zero.
Vec4 ParseNumbers(std::string text)
{
    // Without a bracket, find gives npos, and adding 1 wraps to 0, so "2.0" stays whole.
    text.erase(0, text.find('(') + 1);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream words(text);
    Vec4 numbers(0);
    int count = 0;
    for (float number = 0; count < 4 && words >> number; ++count)
        numbers[count] = number;
    // A single number fills all four: "vec4(1.0)" gives (1, 1, 1, 1), while "vec2(0.5, 1.0)" gives
    // (0.5, 1, 0, 0).
    return count == 1 ? Vec4(numbers.x) : numbers;
}

/// Notes the property that a line "uniform TYPE NAME [= VALUE];" declares, and returns the line without the value.
std::string TakeUniform(const std::string& line, ShaderProperties& properties)
{
    const size_t end = std::min(line.find_first_of("=;"), line.size());
    std::string keyword;
    std::string type;
    std::string name;
    std::istringstream(line.substr(0, end)) >> keyword >> type >> name;
    if (keyword != "uniform")
        return line;

    // When neither sign was found, end is the line's size; reading there yields a null character,
    // and the value is zero.
    const Vec4 numbers = line[end] == '=' ? ParseNumbers(line.substr(end + 1, line.find(';') - end)) : Vec4(0);
    if (type == "sampler2D")
        properties.SetTexture(name, nullptr);
    else if (type == "float")
        properties.SetFloat(name, numbers.x);
    else if (type == "int")
        properties.SetInt(name, static_cast<int>(numbers.x));
    else if (type == "vec2" || type == "vec3" || type == "vec4")
        properties.SetVector(name, numbers);
    else
        throw std::runtime_error(fmt::format("a material cannot hold a '{}'", type));
    // "uniform float _Cut = 0.5;" comes back as "uniform float _Cut;".
    return line.substr(0, end) + ';';
}

} // namespace

Shader::Shader(const std::string& source)
    : _keepsAlpha(source.find("#pragma keeps_alpha") != std::string::npos),
      _cullsBackFaces(source.find("#pragma cull_back") != std::string::npos)
{
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);)
        _source += TakeUniform(line, _defaults) + '\n';
}

AssetRef<Shader> Shader::Find(std::string_view name)
{
    std::string file = "shaders/";
    // The letters are unsigned because tolower is undefined for negative values.
    for (const unsigned char letter : name)
        file += static_cast<char>(std::tolower(letter));
    return Assets::Get().Load<Shader>(file);
}

Vec4 Shader::GlobalTime()
{
    // When Now is 2, this is (0.1, 2, 4, 6).
    return static_cast<float>(Time::Now()) * Vec4(0.05F, 1, 2, 3);
}

} // namespace engine
