#pragma once
// The order of texts without regard to case, as Qt's case-insensitive comparison gives it, by
// keys: a long list is sorted with each text folded once instead of at every comparison.

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace glyphora {

// The bytes of one unit of an order key.
inline constexpr std::size_t kOrderKeyUnitSize = 3;

// The text as the case-insensitive comparison sees it, code unit by code unit, each folded to
// its case (the second half of a surrogate pair as its whole character, folded), each unit as
// kOrderKeyUnitSize bytes, the most significant first. Two keys compare (byte by byte, as
// std::string compares) as their texts do.
std::string caseFoldedOrderKey(const QString& text);

// Sorts the items by the text that `textOf` gives for each, without regard to case; items of
// texts equal so keep their order.
template <typename Container, typename TextOf>
void sortByTextWithoutCase(Container& items, TextOf textOf) {
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(static_cast<std::size_t>(items.size()));
    for (std::size_t i = 0; i < static_cast<std::size_t>(items.size()); ++i) {
        keys.emplace_back(caseFoldedOrderKey(textOf(items[i])), i);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    Container sorted;
    sorted.reserve(items.size());
    for (const auto& key : keys) {
        sorted.push_back(std::move(items[key.second]));
    }
    items = std::move(sorted);
}

// The same for a list of texts themselves.
inline void sortWithoutCase(QStringList& texts) {
    sortByTextWithoutCase(texts, [](const QString& text) -> const QString& { return text; });
}

}  // namespace glyphora
