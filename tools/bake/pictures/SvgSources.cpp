/*
 * Reads SVG files with their includes and joins each picture and its libraries into one plain
 * document. Loading a file fills in the palette's colours, finds the include tags and indexes
 * which ids each element refers to. A picture then holds its own file first and after it every
 * library it reaches, directly or through another. From that list come the digest for the cache
 * key, the check for missing ids and the flattened text. Loaded files are shared between pictures
 * and never change.
 */
#include "bake/pictures/SvgSources.h"

#include <algorithm>
#include <pugixml.hpp>
#include <regex>
#include <set>

#include "bake/Digest.h"
#include "engine/storage/Files.h"

namespace bake {

struct SvgFile {
    struct Include {
        // The tag's place in text, with end just past it. Whatever changes the text has to happen
        // before these are taken.
        std::size_t begin = 0;
        std::size_t end = 0;
        Path path;
    };
    using Ids = std::set<std::string>;

    Path path;
    std::string text;  // With its colours filled in, and without comments.
    std::string digest;
    std::vector<Include> includes;
    // Every id used anywhere in the file.
    Ids references;
    std::map<std::string, Ids> referencesById;  // For each element with an id, all those from inside it.
};

namespace {

using Palette = std::map<std::string, std::string, std::less<>>;
using SvgFiles = std::vector<std::shared_ptr<const SvgFile>>;
constexpr std::size_t kNowhere = std::string::npos;

Failure failureAt(std::string_view text, std::size_t offset, const std::string& reason) {
    const auto line = std::ranges::count(text.substr(0, offset), '\n') + 1;
    return {"line " + std::to_string(line) + ": " + reason};
}

// Line breaks stay, so that line numbers remain true.
void dropSpans(std::string& text, std::string_view opening, std::string_view closing) {
    for (std::size_t begin = 0; (begin = text.find(opening, begin)) != kNowhere;) {
        const std::size_t close = text.find(closing, begin + opening.size());
        // An opening that is never closed stays in the text, with all that follows it.
        if (close == kNowhere) return;
        const std::string_view span = std::string_view(text).substr(begin, close + closing.size() - begin);
        // The breaks are counted before the text under the view changes. A comment over three
        // lines leaves two of them.
        text.replace(begin, span.size(), std::ranges::count(span, '\n'), '\n');
    }
}

// With ink as #223344 in the palette, var(--ink) becomes #223344. An unknown name is a failure.
Result<> fillInColours(std::string& text, const Palette& palette) {
    constexpr std::string_view kOpening = "var(--";
    for (std::size_t begin = 0; (begin = text.find(kOpening, begin)) != kNowhere;) {
        const std::size_t nameBegin = begin + kOpening.size();
        const std::string name = text.substr(nameBegin, text.find_first_of(")\"\n", nameBegin) - nameBegin);
        const auto colour = palette.find(name);
        if (colour == palette.end()) return failureAt(text, begin, "the palette has no colour --" + name);
        text.replace(begin, kOpening.size() + name.size() + 1, colour->second);
        // Goes on after the colour, so a palette value is not itself searched for variables.
        begin += colour->second.size();
    }
    return {};
}

Result<> findIncludes(SvgFile& file) {
    static const std::regex kInclude(R"re(<xi:include\s+href="([^"]+)"\s*/>)re");
    const std::string& text = file.text;
    for (std::size_t begin = 0; (begin = text.find("<xi:include", begin)) != kNowhere; ++begin) {
        std::smatch tag;
        // The match has to start at this very tag. Otherwise a badly written include would be
        // passed over in favour of a good one further on.
        if (!std::regex_search(text.begin() + begin, text.end(), tag, kInclude,
                               std::regex_constants::match_continuous)) {
            return failureAt(text, begin, R"(an include is written <xi:include href="FILE"/>)");
        }
        // Relative to the including file: ../common/eyes.svg in art/loose/a.svg is
        // art/common/eyes.svg. Paths are compared as they are spelt from here on, so each needs
        // its normal form.
        const Path library = (file.path.parent_path() / tag.str(1)).lexically_normal();
        file.includes.push_back({begin, begin + tag.length(), library});
    }
    return {};
}

void addUrlReferences(std::string_view text, SvgFile::Ids& references) {
    constexpr std::string_view kOpening = "url(#";
    for (std::size_t begin = 0; (begin = text.find(kOpening, begin)) != kNowhere;) {
        begin += kOpening.size();
        references.emplace(text.substr(begin, text.find(')', begin) - begin));
    }
}

// Gives the references from inside a node, and notes them for every id on the way.
SvgFile::Ids indexReferences(const pugi::xml_node& node, SvgFile& file) {
    SvgFile::Ids references;
    // The value of a text node, which is where the rules of a style element are.
    addUrlReferences(node.value(), references);
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        const std::string_view value = attribute.value();
        // Matches both href and xlink:href.
        if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
            references.emplace(value.substr(1));
        }
        addUrlReferences(value, references);
    }
    for (const pugi::xml_node& child : node.children()) references.merge(indexReferences(child, file));
    // Comes after the children, when the set is complete. If an id occurs twice in a file, the
    // element whose tag closes first keeps the entry.
    if (const auto id = node.attribute("id")) file.referencesById.emplace(id.value(), references);
    return references;
}

Result<std::shared_ptr<const SvgFile>> readSvgFile(const Path& path, const Palette& palette) {
    if (std::error_code ignored; !exists(path, ignored)) return Failure{"there is no such file"};
    auto text = engine::readFile(path);
    if (!text) return text.failure();

    SvgFile file{.path = path, .text = std::move(*text)};
    // The XML declaration has to go because the text may end up in the middle of another document.
    // Comments go before the next two steps, so that variables and includes inside them do not
    // count.
    dropSpans(file.text, "<?xml", "?>");
    dropSpans(file.text, "<!--", "-->");
    if (const auto filled = fillInColours(file.text, palette); !filled) return filled.failure();
    // After the colours, which shift the offsets that it records.
    if (const auto found = findIncludes(file); !found) return found.failure();

    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(file.text.data(), file.text.size());
    if (!parsed) return failureAt(file.text, parsed.offset, parsed.description());
    file.references = indexReferences(document, file);
    // Taken from the finished text, so a new palette colour affects just the files that use it,
    // and rewording a comment affects none while its line breaks stay.
    file.digest = digestOf(file.text);
    return std::make_shared<const SvgFile>(std::move(file));
}

// Takes each library out of `waiting` as it is written, so that a second include of it adds nothing.
void appendFlattened(const SvgFile& file, SvgFiles& waiting, std::string& document) {
    // All text before this offset has been copied or was an include tag.
    std::size_t done = 0;
    for (const SvgFile::Include& include : file.includes) {
        document.append(file.text, done, include.begin - done);
        done = include.end;
        const auto found = std::ranges::find(waiting, include.path, &SvgFile::path);
        // Written already, or the picture itself: the tag is left out and nothing takes its place.
        if (found == waiting.end()) continue;
        const auto library = *found;
        // Removed before going deeper, so that libraries which include each other come to an end.
        waiting.erase(found);
        // What is inside defs is not drawn until something refers to it.
        document += "<defs>";
        appendFlattened(*library, waiting, document);
        document += "</defs>";
    }
    document.append(file.text, done);
}

}  // namespace

// Covers every text that flattened can draw on, in the order in which picture found the files.
std::string SvgPicture::digest() const {
    Digest digest;
    for (const auto& file : files_) digest.add(file->digest);
    return digest.text();
}

std::string SvgPicture::flattened() const {
    SvgFiles libraries(files_.begin() + 1, files_.end());
    std::string document;
    appendFlattened(*files_.front(), libraries, document);
    return document;
}

// Follows only what the picture uses: a library's other shapes may count on ids that their users bring.
Result<> SvgPicture::checkReferences() const {
    // Starts with all that the picture's own file uses. Each id found then adds only the
    // references from inside its element.
    std::vector<std::pair<const SvgFile*, const SvgFile::Ids*>> waiting{
        {files_.front().get(), &files_.front()->references}};
    SvgFile::Ids followed;
    while (!waiting.empty()) {
        const auto [user, ids] = waiting.back();
        waiting.pop_back();
        for (const std::string& id : *ids) {
            // An id is followed once, so elements that refer to each other do not loop for ever.
            if (!followed.insert(id).second) continue;
            const auto owner = std::ranges::find_if(
                files_, [&](const auto& file) { return file->referencesById.contains(id); });
            if (owner == files_.end()) {
                return Failure{"nothing has the id #" + id + ", used in " + user->path.filename().string()};
            }
            waiting.emplace_back(owner->get(), &(*owner)->referencesById.at(id));
        }
    }
    return {};
}

SvgSources::SvgSources(const Path& paletteFile) {
    auto css = engine::readFile(paletteFile);
    // Without a palette file the palette stays empty, and each picture that uses a colour variable
    // fails with its name.
    if (!css) return;
    dropSpans(*css, "/*", "*/");
    const std::regex declaration(R"(--([\w-]+):\s*([^;]+);)");
    for (std::sregex_iterator match(css->begin(), css->end(), declaration), end; match != end; ++match) {
        // A later declaration of the same name replaces the earlier one.
        palette_[match->str(1)] = match->str(2);
    }
}

Result<SvgPicture> SvgSources::picture(const Path& path) {
    std::vector<Path> paths{path.lexically_normal()};
    SvgFiles files;
    // The list grows during the walk, hence the index. Each path enters once, so circular includes
    // end, and the picture stays at the front, where flattened and checkReferences expect it.
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const Loaded& file = load(paths[i]);
        // The job already names this file as its source, so only failures in libraries need a path
        // added.
        if (!file && i == 0) return file.failure();
        if (!file) return Failure{"in the included " + paths[i].string() + ": " + file.failure().reason};
        files.push_back(*file);
        for (const SvgFile::Include& include : (*file)->includes) {
            if (std::ranges::find(paths, include.path) == paths.end()) paths.push_back(include.path);
        }
    }
    return SvgPicture(std::move(files));
}

// Failures are kept too, so a file is read once however many pictures include it. There is no
// lock: this is for planning, before the jobs run.
const SvgSources::Loaded& SvgSources::load(const Path& path) {
    if (!files_.contains(path)) files_.emplace(path, readSvgFile(path, palette_));
    return files_.at(path);
}

}  // namespace bake
