/*
 * Finds a face for a style or a single character and remembers the answers, failures included.
 * Requests by asset, family or character each have a map of their own, and all of them open files
 * through faces_, so one face of a file is opened once however it was asked for. The language acts
 * through regionSuffix_, which steers the choice inside collections and the first fallback.
 */
#include "engine/text/FontShelf.h"

#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view kBoldSuffix = " Bold";
constexpr const char* kRegionalFamily = "Noto Sans CJK";

// Other languages, the empty one included, get the Japanese forms.
const char* regionSuffixOf(std::string_view language) {
    if (language == "zh-Hans") return " SC";
    if (language == "zh-Hant") return " TC";
    if (language == "ko") return " KR";
    return " JP";
}

template <class Map, class Make>
FontShelf::Face remembered(Map& faces, const typename Map::key_type& key, Make make) {
    const auto known = faces.find(key);
    return known != faces.end() ? known->second : faces.emplace(key, make()).first->second;
}

}  // namespace

FontShelf::FontShelf(Files& files) : files_(files), regionSuffix_(regionSuffixOf("")) {
    warmSystemFonts();
}

void FontShelf::setLanguage(std::string_view language) {
    if (regionSuffix_ == regionSuffixOf(language)) return;
    regionSuffix_ = regionSuffixOf(language);
    // Only assets are chosen by suffix under a key that lacks it. Family names contain the suffix,
    // and fallbackFor asks the regional face before its map, so those entries stay valid.
    assets_.clear();
}

FontShelf::Face FontShelf::faceFor(const TextStyle& style) {
    const bool bold = style.font.ends_with(kBoldSuffix);
    Face face;
    if (style.source == FontSource::Asset) {
        face = remembered(assets_, style.font, [&] { return openAsset(style.font); });
    } else if (!style.font.empty()) {
        // "Foo Bold" is looked up as the family "Foo" with bold set.
        face = family(style.font.substr(0, style.font.size() - (bold ? kBoldSuffix.size() : 0)), bold);
    }
    return face ? face : fallbackFor(U'A', bold);
}

FontShelf::Face FontShelf::fallbackFor(char32_t character, bool bold) {
    // Asked first because the same Han character is drawn differently by region, and a search by
    // character alone could pick another region's form.
    if (Face regional = regionalFace(bold); regional && regional->has(character)) return regional;
    return remembered(fallbacks_, {character, bold}, [&] { return open(findFontWith(character, bold)); });
}

FontShelf::Face FontShelf::open(const std::optional<FontFile>& file) {
    return file ? remembered(faces_, *file, [&] { return FontFace::open(*file); }) : nullptr;
}

// Of a collection, the face made for the language's region; failing that, the first.
FontShelf::Face FontShelf::openAsset(const std::string& name) {
    const auto path = files_.findAsset(name);
    if (!path) return nullptr;
    // The first index that cannot be opened ends the search. A plain font file without the suffix
    // fails at index 1 and is then taken by the line after the loop.
    for (int index = 0; Face face = open(FontFile{*path, index}); ++index) {
        if (face->family().ends_with(regionSuffix_)) return face;
    }
    Face first = open(FontFile{*path});
    if (!first) files_.reportBroken(name, {"not a scalable font"});
    return first;
}

FontShelf::Face FontShelf::family(const std::string& name, bool bold) {
    return remembered(families_, {name, bold}, [&] { return open(findFontFamily(name, bold)); });
}

FontShelf::Face FontShelf::regionalFace(bool bold) {
    return family(kRegionalFamily + regionSuffix_, bold);
}

}  // namespace engine
