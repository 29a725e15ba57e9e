// The faces opened so far, and the choice among them for a style, a language and a character.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/text/FontFace.h"
#include "engine/text/Typesetter.h"

namespace engine {

class FontShelf {
public:
    using Face = std::shared_ptr<FontFace>;

    explicit FontShelf(Files& files);

    void setLanguage(std::string_view language);

    // The default font stands in for one that is not there. Null only on a machine without fonts.
    Face faceFor(const TextStyle& style);
    // Null when no font has the character.
    Face fallbackFor(char32_t character, bool bold);

private:
    Face open(const std::optional<FontFile>& file);
    Face openAsset(const std::string& name);
    Face family(const std::string& name, bool bold);
    Face regionalFace(bool bold);

    Files& files_;
    std::string regionSuffix_;  // How a CJK family's name ends for the language: " JP".
    std::map<FontFile, Face> faces_;
    std::map<std::string, Face> assets_;
    std::map<std::pair<std::string, bool>, Face> families_;
    std::map<std::pair<char32_t, bool>, Face> fallbacks_;
};

}  // namespace engine
