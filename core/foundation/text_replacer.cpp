/*
 * Refreshes the text on each update while the flag is set; otherwise the text from the last
 * enabling stays.
 */
#include "core/foundation/text_replacer.h"

using namespace engine;

namespace Gearwick::Variables {

void TextReplacer::Describe(Type<TextReplacer>& type)
{
    type.Field("Text", &TextReplacer::Text)
        .Field("Variable", &TextReplacer::Variable)
        .Field("AlwaysUpdate", &TextReplacer::AlwaysUpdate);
}

void TextReplacer::OnUpdate()
{
    if (AlwaysUpdate)
        Show();
}

} // namespace Gearwick::Variables
