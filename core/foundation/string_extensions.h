#pragma once

#include "engine/scene/asset.h"

#include <string>
#include <string_view>

namespace Brackenloft::Core::StringExtensions {

/// Code point by code point, so that UTF-8 stays valid.
std::string Reverse(std::string_view text);
/// Drops every shortest run from "<" to ">" within a line.
std::string RemoveRichTextTags(std::string_view input);
/// Only ASCII letters change.
std::string ToLower(std::string_view text);

} // namespace Brackenloft::Core::StringExtensions

namespace Brackenloft::Core::DataAssetExtensions {

inline std::string GetNameLower(const engine::Asset& asset)
{
    return StringExtensions::ToLower(asset.Name());
}

} // namespace Brackenloft::Core::DataAssetExtensions
