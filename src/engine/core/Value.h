// The loosely typed value of property lists, event payloads and Java calls.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(int number) : data_(static_cast<long long>(number)) {}
    Value(long long number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(List list) : data_(std::move(list)) {}
    Value(Map map) : data_(std::move(map)) {}

    bool isNull() const { return is<std::monostate>(); }
    // Whole numbers, of any size, are `long long`.
    template <class T>
    bool is() const {
        return std::holds_alternative<T>(data_);
    }

    // Every reading succeeds. Flags, numbers and texts convert into each other (a whole number saturates);
    // anything else reads as false, 0 or empty.
    bool asBool() const;
    int asInt() const;
    long long asWhole() const;
    double asDouble() const;
    float asFloat() const;
    std::string asText() const;
    const List& asList() const;
    const Map& asMap() const;

    // An entry of a list or of a map; null when there is none.
    const Value& at(std::size_t index) const;
    const Value& at(std::string_view key) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, long long, double, std::string, List, Map> data_;
};

}  // namespace engine
