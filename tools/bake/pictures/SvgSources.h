// Reads our dialect of SVG, in which var(--name) is a colour of the palette and <xi:include href="..."/>
// brings in a library of shapes, once and undrawn. Every file is read once, however many pictures use it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bake/Job.h"

namespace bake {

struct SvgFile;

// A picture and the libraries that it reaches. Safe on any thread.
class SvgPicture {
public:
    explicit SvgPicture(std::vector<std::shared_ptr<const SvgFile>> files) : files_(std::move(files)) {}

    // Changes with any of its files and with the colours that they use, but not with their comments.
    std::string digest() const;
    // One document of plain SVG.
    std::string flattened() const;
    // A renderer passes over a reference to nothing in silence, which leaves a hole in the picture.
    Result<> checkReferences() const;

private:
    std::vector<std::shared_ptr<const SvgFile>> files_;  // The picture's own comes first.
};

class SvgSources {
public:
    explicit SvgSources(const Path& paletteFile);

    Result<SvgPicture> picture(const Path& path);

private:
    using Loaded = Result<std::shared_ptr<const SvgFile>>;

    const Loaded& load(const Path& path);

    std::map<std::string, std::string, std::less<>> palette_;
    std::map<Path, Loaded> files_;
};

}  // namespace bake
