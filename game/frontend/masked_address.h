#pragma once

#include <string>
#include <string_view>

/// Enough of an e-mail address for the player to know it again in the log, and for nobody else to write to it:
/// "a…@example.org".
std::string MaskedAddress(const std::string& address);

/// The text with every e-mail address in it masked so. Its at sign may also be written as a JSON escape, as it is in
/// a web address, or as a web page's character reference.
std::string MaskedAddresses(std::string_view text);
