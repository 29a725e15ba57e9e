/*
 * Turns an asset into lines in two passes: splitAt() cuts at real line feeds, then each line loses
 * its CR and gets its written breaks.
 */
#include "game/data/QBFileLineReader.h"

#include <algorithm>

#include "engine/storage/Files.h"
#include "game/Prelude.h"

namespace game {

std::vector<std::string> QBFileLineReader(std::string_view name) {
    constexpr std::string_view kBreak = "\\n";
    std::vector<std::string> lines = splitAt(files().readAsset(name).value_or(""), '\n');
    for (std::string& line : lines) {
        if (line.ends_with('\r') && !line.ends_with("\r\r")) line.pop_back();
        // The break put in is a single character that cannot match kBreak, so searching on from
        // the same place always ends.
        for (auto at = line.find(kBreak); at != std::string::npos; at = line.find(kBreak, at)) {
            line.replace(at, kBreak.size(), 1, '\n');
        }
    }
    return lines;
}

std::vector<std::string> splitAt(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator, find() gives npos and min() the text's end. "a,,b" gives
        // "a", "" and "b", but "a," only "a".
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

}  // namespace game
