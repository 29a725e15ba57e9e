/*
 * Cuts UTF-8 text into paragraphs of whole characters, and a paragraph into lines that fit a width
 * wherever a break is permitted. Breaks are rated once for the paragraph, and then lines are taken
 * greedily, each starting where the last one ended, so the spans cover the paragraph without gaps.
 * HarfBuzz decodes the text and knows the scripts; libunibreak knows the line-breaking rules of
 * the language.
 */
#include "engine/text/LineBreaks.h"

#include <hb.h>
#include <linebreak.h>

#include <memory>
#include <mutex>

namespace engine {
namespace {

// A text measured to fit a box exactly must not wrap over a rounding error.
constexpr float kWidthTolerance = 0.01f;

// How good a place is for a line to end. A line takes the last of the best that fit.
enum class Break { Never, BeforePunctuation, InsideWord, Free };

// Nothing is shaped here, so each glyph info still holds a Unicode character and no font is
// needed.
std::u32string decode(std::string_view utf8) {
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), utf8.data(), int(utf8.size()), 0, int(utf8.size()));
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    std::u32string characters;
    for (const hb_glyph_info_t& info : std::span(infos, count)) characters += char32_t{info.codepoint};
    return characters;
}

bool endsParagraph(char32_t c) {
    return c == U'\n' || c == U'\u2028' || c == U'\u2029';
}

bool isControl(char32_t c) {
    return c < U' ' || (c >= 0x7F && c < 0xA0);
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\u3000';
}

bool isHangul(char32_t c) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), c) == HB_SCRIPT_HANGUL;
}

// Element i rates a break before character i.
std::vector<Break> rateBreaks(std::u32string_view text, std::span<const std::optional<float>> advances,
                              const std::string& language) {
    // libunibreak needs its tables set up before the first query, and the flag does that once even
    // when threads race.
    static std::once_flag tablesReady;
    std::call_once(tablesReady, init_linebreak);
    // Entry i speaks of the break after character i, so the rating of a break before i looks at
    // entry i - 1.
    std::string after(text.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), language.c_str(),
                         after.data());

    const auto rate = [&](std::size_t i) {
        // A break before a character without an advance would cut a glyph in two. None comes
        // before a space either, so spaces stay at the end of a line instead of opening the next.
        if (!advances[i] || isSpace(text[i])) return Break::Never;
        if (after[i - 1] != LINEBREAK_ALLOWBREAK) {
            // The ideograph stands in for any neighbour that permits a break. A Latin letter may
            // follow it on a new line, so the break is merely inside a word; a full stop may not,
            // which makes it the worse choice.
            const bool mayOpenLine =
                is_line_breakable(U'国', text[i], language.c_str()) == LINEBREAK_ALLOWBREAK;
            return mayOpenLine ? Break::InsideWord : Break::BeforePunctuation;
        }
        // Unicode allows a break between any two Korean syllables, but readers expect whole words.
        const bool inKoreanWord = !isSpace(text[i - 1]) && (isHangul(text[i - 1]) || isHangul(text[i]));
        return inKoreanWord ? Break::InsideWord : Break::Free;
    };
    std::vector<Break> breaks(text.size(), Break::Never);
    for (std::size_t i = 1; i < text.size(); ++i) breaks[i] = rate(i);
    return breaks;
}

// Remembers the latest break of the best rating until the ink passes the limit. With advances of
// 10 and a limit of 35, "ab cd" overflows at "c" with 40, and the line returned is {0, 3, 20}: it
// holds the space but does not count it.
LineSpan nextLine(std::u32string_view text, std::span<const std::optional<float>> advances,
                  std::span<const Break> breaks, std::size_t begin, float maxWidth) {
    LineSpan best;
    Break bestRating = Break::Never;
    float pen = 0;
    float inked = 0;
    for (std::size_t i = begin; i < text.size(); ++i) {
        if (i > begin && breaks[i] != Break::Never && breaks[i] >= bestRating) {
            best = {begin, i, inked};
            bestRating = breaks[i];
        }
        pen += advances[i].value_or(0);
        if (isSpace(text[i])) continue;
        inked = pen;
        // Without any break so far the line runs on too wide until the first one, so a line has at
        // least one character and breakLines moves on.
        if (inked > maxWidth + kWidthTolerance && bestRating != Break::Never) return best;
    }
    return {begin, text.size(), pen > maxWidth + kWidthTolerance ? inked : pen};
}

}  // namespace

std::vector<std::u32string> paragraphsOf(std::string_view utf8) {
    if (utf8.empty()) return {};
    std::vector<std::u32string> paragraphs(1);
    for (const char32_t c : decode(utf8)) {
        // A text that ends in a newline gets an empty last paragraph, and "\r\n" ends just one,
        // since the "\r" is dropped as a control character.
        if (endsParagraph(c)) {
            paragraphs.emplace_back();
        } else if (c == U'\t') {
            // Tested before isControl, which would drop the tab and join the words around it.
            paragraphs.back() += U' ';
        } else if (!isControl(c)) {
            paragraphs.back() += c;
        }
    }
    return paragraphs;
}

std::vector<LineSpan> breakLines(std::u32string_view paragraph,
                                 std::span<const std::optional<float>> advances, float maxWidth,
                                 const std::string& language) {
    float width = 0;
    for (const auto& advance : advances) width += advance.value_or(0);
    // Written as a negation so that a NaN width also means no wrapping. An empty paragraph leaves
    // here too, with its one empty line.
    if (!(maxWidth > 0) || width <= maxWidth) return {{0, paragraph.size(), width}};

    const std::vector<Break> breaks = rateBreaks(paragraph, advances, language);
    std::vector<LineSpan> lines;
    for (std::size_t begin = 0; begin < paragraph.size(); begin = lines.back().end) {
        lines.push_back(nextLine(paragraph, advances, breaks, begin, maxWidth));
    }
    return lines;
}

}  // namespace engine
