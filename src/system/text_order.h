#pragma once
// The order of texts without regard to case, as Qt's case-insensitive comparison gives it, by
// keys: a long list is sorted with each text folded once instead of at every comparison.

#include <QString>
#include <string>

namespace glyphora {

// The text as the case-insensitive comparison sees it, code unit by code unit, each folded to
// its case (the second half of a surrogate pair as its whole character, folded). Two keys
// compare as their texts do.
std::u32string caseFoldedOrderKey(const QString& text);

}  // namespace glyphora
