/*
 * Turns one line of text into one call on the driver and its outcome into one line of JSON. The
 * first word picks a row from a fixed table; the row says which numbers must follow, in which
 * ranges, and whether free text ends the line. Only when all of that holds does the row's function
 * run, so handlers can index their numbers and cast them without checks of their own. Failures
 * travel back as values and become the "error" field.
 */
#include "hosts/drive/Protocol.h"

#include <charconv>
#include <climits>

#include "hosts/common/Device.h"
#include "hosts/drive/Reports.h"

namespace hosts {
namespace {

using engine::Failure;
using engine::TouchPhase;
using Reply = engine::Result<Json>;

// The carriage return counts as a blank so that lines ending in CR LF read the same as those
// ending in LF.
constexpr std::string_view kBlanks = " \t\r";

// The numbers that an argument may be.
struct Range {
    double least;
    double most;
    bool whole = false;

    // NaN, which the number parser accepts as a word, fails both comparisons and so lies in no
    // range. Infinities fall outside the finite bounds.
    bool holds(double number) const {
        return number >= least && number <= most && (!whole || number == std::floor(number));
    }
};

constexpr Range kMeasure{-1e6, 1e6};
// Up to 30 days, which is 2,592,000 seconds.
constexpr Range kWait{0, 30 * 24 * 3600};
constexpr Range kClockStep{-5e9, 5e9};
// The bounds keep the later cast to int defined, and `whole` keeps it from dropping a fraction.
constexpr Range kInteger{INT_MIN, INT_MAX, true};
constexpr Range kFrameCount{1, 1e6, true};

struct Arguments {
    std::vector<double> numbers;
    std::string_view text;

    // Needs two numbers, so only commands that list at least two ranges may call it.
    engine::Vec2 point() const { return {float(numbers[0]), float(numbers[1])}; }
};

// An aggregate: the table's short rows fill usage, numbers and run by position, so the order of
// these fields matters.
struct Command {
    std::string_view usage;  // Its first word is the command's name.
    std::vector<Range> numbers;
    std::function<Reply(Driver&, const Arguments&)> run;
    bool takesText = false;
};

std::string_view trimmed(std::string_view text) {
    // In a blank text the search gives npos, which min cuts down to the size, leaving nothing. The
    // search from the back then also gives npos, and adding 1 makes a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// Cuts the first word off `text` and leaves the rest trimmed, ready for the next call. Expects no
// blank in front, or the word comes out empty; at the end of the text it is empty too.
std::string_view takeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text = trimmed(text.substr(word.size()));
    return word;
}

std::optional<double> parseNumber(std::string_view word) {
    // from_chars knows no plus sign, so "+5" is read as "5". "+-5" keeps its plus and is refused,
    // where stripping would have made it -5.
    if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up: "12px" stops at "p" and is refused. An empty word is an
    // error as well, which is how a missing argument is noticed.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

std::optional<engine::Value> scalarOf(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // A whole number beyond the range of int is refused rather than wrapped.
    if (json.is_number_integer() && kInteger.holds(json.get<double>())) return json.get<int>();
    return std::nullopt;
}

// Text and fractions are accepted only inside a list. Nested lists, objects and null end in an
// empty optional, and so does text that failed to parse, since a discarded Json is of none of the
// accepted kinds.
std::optional<engine::Value> payloadOf(const Json& json) {
    if (!json.is_array()) return scalarOf(json);
    engine::Value::List list;
    for (const Json& item : json) {
        if (item.is_string()) {
            list.emplace_back(item.get<std::string>());
        } else if (item.is_number_float()) {
            list.emplace_back(item.get<double>());
        } else if (const auto scalar = scalarOf(item)) {
            list.push_back(*scalar);
        } else {
            return std::nullopt;
        }
    }
    return list;
}

Reply postEvent(Driver& driver, const Arguments& arguments) {
    std::string_view text = arguments.text;
    const std::string_view name = takeWord(text);
    // No payload is allowed and posts a default Value. The false turns off the parser's
    // exceptions, so malformed JSON reaches payloadOf as a discarded value.
    const auto payload = text.empty() ? engine::Value() : payloadOf(Json::parse(text, nullptr, false));
    if (!payload) return Failure{"an event carries an integer, a flag or a flat list"};
    driver.post(name, *payload);
    return Json::object();
}

Reply moveClock(Driver& driver, const Arguments& arguments) {
    const double step = arguments.numbers[0];
    // Checked against the resulting time before anything moves, so a refused step leaves the clock
    // as it was.
    if (!isClockTime(driver.host().wallClock() + step)) return Failure{"the clock runs from 1970 on"};
    driver.moveClock(step);
    return Json::object();
}

Reply takeEffects(Driver& driver, const Arguments&) {
    // The report has to be built before the effects are forgotten, or it would have nothing to
    // tell.
    Json report = reportEffects(driver.host());
    driver.host().forgetEffects();
    return report;
}

Reply shoot(Driver& driver, const Arguments& arguments) {
    const auto written = driver.shot(std::string(arguments.text));
    return written ? Reply(Json::object()) : written.failure();
}

Reply bench(Driver& driver, const Arguments& arguments) {
    const auto costs = driver.bench(int(arguments.numbers[0]));
    return costs ? Reply(reportCosts(*costs)) : costs.failure();
}

// For a command that cannot fail and has nothing to tell.
auto plain(void (*act)(Driver&, const Arguments&)) {
    // Only a plain function pointer is captured, so the handlers given to this must be functions
    // or lambdas without captures.
    return [act](Driver& driver, const Arguments& arguments) -> Reply {
        act(driver, arguments);
        return Json::object();
    };
}

template <TouchPhase phase>
void touch(Driver& driver, const Arguments& arguments) {
    driver.touch(phase, arguments.point());
}

const std::vector<Command>& commands() {
    using A = const Arguments&;
    // Built on the first call and kept from then on, so the views and references handed out stay
    // valid.
    static const std::vector<Command> table{
        {"wait SECONDS", {kWait}, plain([](Driver& d, A a) { d.wait(a.numbers[0]); })},
        {"down X Y", {kMeasure, kMeasure}, plain(touch<TouchPhase::Began>)},
        {"move X Y", {kMeasure, kMeasure}, plain(touch<TouchPhase::Moved>)},
        {"up X Y", {kMeasure, kMeasure}, plain(touch<TouchPhase::Ended>)},
        {"tap X Y", {kMeasure, kMeasure}, plain([](Driver& d, A a) { d.tap(a.point()); })},
        {"back", {}, plain([](Driver& d, A) { d.back(); })},
        {"shake X Y Z", {kMeasure, kMeasure, kMeasure}, plain([](Driver& d, A a) {
             d.shake({a.numbers[0], a.numbers[1], a.numbers[2]});
         })},
        {"background", {}, plain([](Driver& d, A) { d.background(); })},
        {"foreground", {}, plain([](Driver& d, A) { d.foreground(); })},
        {"clock SECONDS", {kClockStep}, moveClock},
        {"code N", {kInteger}, plain([](Driver& d, A a) { d.code(int(a.numbers[0])); })},
        {.usage = "event NAME [JSON]", .run = postEvent, .takesText = true},
        {"tree", {}, [](Driver& d, A) -> Reply { return reportTree(d.engine()); }},
        {"effects", {}, takeEffects},
        {.usage = "shot FILE", .run = shoot, .takesText = true},
        {"bench FRAMES", {kFrameCount}, bench},
    };
    return table;
}

Reply run(Driver& driver, const Command& command, std::string_view rest) {
    const std::string usage = "usage: " + std::string(command.usage);
    Arguments arguments;
    // Takes one word per range, in order. The first bad one ends the command before the driver has
    // been touched.
    for (const Range& range : command.numbers) {
        const std::string_view word = takeWord(rest);
        const std::optional<double> number = parseNumber(word);
        if (!number) return Failure{usage};
        if (!range.holds(*number)) return Failure{std::string(word) + " is out of range; " + usage};
        arguments.numbers.push_back(*number);
    }
    // Catches two mistakes at once: words left over where no text is taken, as the 3 in "down 1 2
    // 3", and text missing where it is required, as in a bare "shot".
    if (rest.empty() == command.takesText) return Failure{usage};
    arguments.text = rest;
    return command.run(driver, arguments);
}

Reply dispatch(Driver& driver, std::string_view line) {
    const std::string_view name = takeWord(line);
    for (const Command& command : commands()) {
        // A usage without a space, such as "tree", gives npos and is compared whole. Names must
        // match exactly, including case.
        if (command.usage.substr(0, command.usage.find(' ')) == name) return run(driver, command, line);
    }
    return Failure{name.empty() ? "no command" : "unknown command: " + std::string(name)};
}

}  // namespace

std::string obey(Driver& driver, std::string_view line) {
    const Reply reply = dispatch(driver, trimmed(line));
    Json answer{{"ok", bool(reply)}};
    // The handler's fields are merged in beside "ok", so a successful reply must be a JSON object,
    // and one with its own "ok" would overwrite this one.
    answer.update(reply ? *reply : Json{{"error", reply.failure().reason}});
    // Asked after the command has run, so the command that ends the game already says so.
    if (driver.engine().hasEnded()) answer["ended"] = true;
    // An indent of -1 keeps the answer on one line. Bytes that are not UTF-8 are replaced; by
    // default dump would throw on them.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hosts
