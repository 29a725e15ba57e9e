/*
 * Turns XML property lists into Value trees and back. Reading lets pugixml parse the whole text,
 * then walks the elements: readValue picks a reader by element name, and readMap and readList call
 * it again one level deeper, so a Failure from below is passed up and ends the read. Writing
 * recurses in the same shape but appends straight to one string. The two directions share no
 * state, but must agree on element names and escapes.
 */
#include "engine/storage/PropertyList.h"

#include <charconv>
#include <pugixml.hpp>

namespace engine {
namespace {

constexpr std::size_t kMaxBytes = 16 << 20;
// Bounds the recursion, and with it the stack that a file can use up. The root is at depth 0, so
// an element at depth 64 is still read and one at 65 fails.
constexpr int kMaxDepth = 64;

constexpr std::string_view kOpening =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";
constexpr std::string_view kClosing = "</plist>\n";

// The blanks between elements are in the tree as text nodes, so a plain walk over siblings would
// take an indent for a value. A null node comes back null, which lets callers chain these helpers
// unchecked.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

pugi::xml_node firstElement(pugi::xml_node parent) {
    return elementFrom(parent.first_child());
}

pugi::xml_node nextElement(pugi::xml_node node) {
    return elementFrom(node.next_sibling());
}

bool isNamed(pugi::xml_node node, std::string_view name) {
    return node.name() == name;
}

// A comment or a CDATA section splits an element's text into several children.
std::string textOf(pugi::xml_node element) {
    // A nested element has an empty value of its own, so markup inside a text adds nothing.
    std::string text;
    for (const pugi::xml_node piece : element.children()) text += piece.value();
    return text;
}

Result<Value> readNumber(pugi::xml_node element) {
    const std::string text = textOf(element);
    // from_chars accepts neither leading blanks nor a plus sign, so both are stepped over: " +12"
    // is parsed from the "1" on.
    const std::size_t start = text.find_first_not_of(" \t\r\n+");
    double number = 0;
    if (start == std::string::npos ||
        std::from_chars(&text[start], text.data() + text.size(), number).ec == std::errc::invalid_argument) {
        return Failure{"\"" + text + "\" is not a number"};
    }
    if (!isNamed(element, "integer")) return Value(number);
    // A whole number keeps all of its 64 bits, which a double would not.
    return Value(Value(text.substr(start)).asWhole());
}

Result<Value> readValue(pugi::xml_node element, int depth);

Result<Value> readList(pugi::xml_node array, int depth) {
    Value::List list;
    for (pugi::xml_node item = firstElement(array); item; item = nextElement(item)) {
        Result<Value> value = readValue(item, depth + 1);
        if (!value) return value;
        list.push_back(std::move(*value));
    }
    return Value(std::move(list));
}

Result<Value> readMap(pugi::xml_node dict, int depth) {
    Value::Map map;
    // Steps by two, from key to key over the value between them. A last key with no value fails
    // the whole map.
    for (pugi::xml_node key = firstElement(dict); key; key = nextElement(nextElement(key))) {
        if (!isNamed(key, "key") || !nextElement(key)) return Failure{"keys and values do not pair up"};
        Result<Value> value = readValue(nextElement(key), depth + 1);
        if (!value) return value;
        // Of a repeated key, the last value stays.
        map.insert_or_assign(textOf(key), std::move(*value));
    }
    return Value(std::move(map));
}

Result<Value> readValue(pugi::xml_node element, int depth) {
    if (depth > kMaxDepth) return Failure{"nested too deeply"};
    const std::string name = element.name();
    if (name == "dict") return readMap(element, depth);
    if (name == "array") return readList(element, depth);
    if (name == "integer" || name == "real") return readNumber(element);
    if (name == "true" || name == "false") return Value(name == "true");
    // Nothing here has a use for dates or binary data, so they stay the text that they were written as.
    if (name == "string" || name == "date" || name == "data") return Value(textOf(element));
    return Failure{"<" + name + "> is not a property-list value"};
}

// Written by hand because a carriage return must be escaped to survive being read again.
std::string escaped(std::string_view text) {
    // Quotes are left alone, since the result goes between tags and not into an attribute.
    std::string xml;
    for (const char c : text) {
        switch (c) {
            case '&':
                xml += "&amp;";
                break;
            case '<':
                xml += "&lt;";
                break;
            case '>':
                xml += "&gt;";
                break;
            case '\r':
                xml += "&#13;";
                break;
            case '\t':
            case '\n':
                xml += c;
                break;
            // Where char is signed, the bytes of a non-ASCII UTF-8 character are negative. Without
            // the cast below they would count as control characters and be dropped.
            default:
                // XML has no way to hold the other control characters.
                if (static_cast<unsigned char>(c) >= ' ') xml += c;
        }
    }
    return xml;
}

void writeLine(std::string& xml, int depth, std::string_view line) {
    xml.append(depth, '\t').append(line).push_back('\n');
}

void writeElement(std::string& xml, int depth, const std::string& name, std::string_view text) {
    writeLine(xml, depth, "<" + name + ">" + escaped(text) + "</" + name + ">");
}

void writeValue(std::string& xml, int depth, const Value& value);

void writeMap(std::string& xml, int depth, const Value::Map& map) {
    writeLine(xml, depth, "<dict>");
    for (const auto& [key, value] : map) {
        writeElement(xml, depth + 1, "key", key);
        writeValue(xml, depth + 1, value);
    }
    writeLine(xml, depth, "</dict>");
}

void writeValue(std::string& xml, int depth, const Value& value) {
    if (value.is<Value::Map>()) {
        writeMap(xml, depth, value.asMap());
    } else if (value.is<Value::List>()) {
        writeLine(xml, depth, "<array>");
        for (const Value& item : value.asList()) writeValue(xml, depth + 1, item);
        writeLine(xml, depth, "</array>");
    } else if (value.is<bool>()) {
        writeLine(xml, depth, value.asBool() ? "<true/>" : "<false/>");
    } else {
        // What is none of the other types goes out as a string, so a date that was read is written
        // back as a string element.
        const char* name = value.is<long long>() ? "integer" : value.is<double>() ? "real" : "string";
        writeElement(xml, depth, name, value.asText());
    }
}

}  // namespace

Result<Value::Map> readPropertyList(std::string_view xml) {
    if (xml.size() > kMaxBytes) return Failure{"too large for a property list"};
    pugi::xml_document document;
    // parse_ws_pcdata keeps text made only of blanks, without which a string of two spaces would
    // be read as empty.
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) return Failure{std::string("not XML: ") + parsed.description()};

    // Without a plist element both steps give a null node, whose empty name fails the test below.
    const pugi::xml_node root = firstElement(document.child("plist"));
    if (!isNamed(root, "dict")) return Failure{"not a property list with a dictionary at its root"};
    const Result<Value> value = readValue(root, 0);
    if (!value) return value.failure();
    return value->asMap();
}

std::string writePropertyList(const Value::Map& map) {
    std::string xml(kOpening);
    writeMap(xml, 0, map);
    return xml.append(kClosing);
}

}  // namespace engine
