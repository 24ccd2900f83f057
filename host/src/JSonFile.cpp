// JSON over nlohmann-json, parsed without exceptions. A Value is a pointer to
// a node of the parsed document plus a share of the document, so handles stay
// valid however long they are kept and however the file object is dropped.
#include "JSonFile.h"
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include "RegularFile.h"

namespace QRN {

namespace {

using Json = nlohmann::json;

const Json* Node(const void* p) { return static_cast<const Json*>(p); }

// Reads an integer node as a signed 64-bit value when it has one.
bool AsInt64(const Json& j, long long& out) {
    // Unsigned comes first because is_number_integer is true for unsigned nodes too, and a value
    // above LLONG_MAX, such as 9223372036854775808, would not survive the signed read.
    if (j.is_number_unsigned()) {
        unsigned long long u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(LLONG_MAX))
            return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return true;
    }
    return false;
}

// A number as a double, for the range checks of the integer reads.
bool AsReal(const Json& j, double& out) {
    if (!j.is_number())
        return false;
    out = j.get<double>();
    // Infinity and NaN are refused, as they have no integer to convert to.
    return std::isfinite(out);
}

}  // namespace

// A Value without a node stands for "nothing there": isNull is true, the other type tests are
// false, and the reads give zero or an empty string.
Value::Value() : node_(nullptr) {}

bool Value::isNull() const { return !node_ || Node(node_)->is_null(); }
bool Value::isBool() const { return node_ && Node(node_)->is_boolean(); }
// Goes by how the number is written: 3.0 is a double, 3 is not, while isNumeric accepts both.
bool Value::isDouble() const { return node_ && Node(node_)->is_number_float(); }
bool Value::isNumeric() const { return node_ && Node(node_)->is_number(); }
bool Value::isString() const { return node_ && Node(node_)->is_string(); }
bool Value::isArray() const { return node_ && Node(node_)->is_array(); }
bool Value::isObject() const { return node_ && Node(node_)->is_object(); }

bool Value::isInt() const {
    long long v;
    // v is set only when AsInt64 succeeds, so the range tests must come after it.
    return node_ && AsInt64(*Node(node_), v) && v >= INT_MIN && v <= INT_MAX;
}

bool Value::isUInt() const {
    long long v;
    if (!node_)
        return false;
    if (Node(node_)->is_number_unsigned())
        return Node(node_)->get<unsigned long long>() <= UINT_MAX;
    return AsInt64(*Node(node_), v) && v >= 0 && v <= static_cast<long long>(UINT_MAX);
}

// A member whose value is null still counts as present, which operator[] followed by isNull cannot
// tell from a missing one.
bool Value::isMember(const char* key) const {
    return key && isObject() && Node(node_)->find(key) != Node(node_)->end();
}

// A missing key or a node that is not an object gives an empty Value, so lookups can be chained
// without a check at each step.
Value Value::operator[](const char* key) const {
    if (!key || !isObject())
        return Value();
    auto it = Node(node_)->find(key);
    if (it == Node(node_)->end())
        return Value();
    return Value(doc_, &*it);
}

std::vector<std::string> Value::getMemberNames() const {
    std::vector<std::string> names;
    if (isObject()) {
        // nlohmann::json keeps its objects sorted by key, so the names come in that order and not
        // in the file's.
        for (auto it = Node(node_)->begin(); it != Node(node_)->end(); ++it)
            names.push_back(it.key());
    }
    return names;
}

Value Value::Item(unsigned long long index) const {
    // The index is compared at its full width, before the cast to size_t could cut it.
    if (!isArray() || index >= Node(node_)->size())
        return Value();
    return Value(doc_, &(*Node(node_))[static_cast<size_t>(index)]);
}

U32 Value::size() const {
    // Without this test a string or number would count as one element, as nlohmann's size() has
    // it.
    if (!isArray() && !isObject())
        return 0;
    size_t n = Node(node_)->size();
    return n > UINT32_MAX ? UINT32_MAX : static_cast<U32>(n);
}

int Value::asInt() const {
    if (!node_)
        return 0;
    long long v;
    // An integer outside int's range reads as 0 and is not clamped: 3000000000 gives 0.
    if (AsInt64(*Node(node_), v))
        return v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : 0;
    double d;
    // The bounds are open and one past the range, since the cast drops the fraction: 2147483647.9
    // gives 2147483647, while 2147483648.0 is refused. The 1.0 makes the sums doubles, so they
    // cannot overflow.
    if (Node(node_)->is_number_float() && AsReal(*Node(node_), d) && d > INT_MIN - 1.0 && d < INT_MAX + 1.0)
        return static_cast<int>(d);  // toward zero
    return 0;
}

unsigned Value::asUInt() const {
    if (!node_)
        return 0;
    const Json& j = *Node(node_);
    if (j.is_number_unsigned()) {
        unsigned long long u = j.get<unsigned long long>();
        return u <= UINT_MAX ? static_cast<unsigned>(u) : 0;
    }
    long long v;
    if (AsInt64(j, v))
        return v >= 0 && v <= static_cast<long long>(UINT_MAX) ? static_cast<unsigned>(v) : 0;
    double d;
    // As in asInt, with truncation toward zero: -0.5 passes and gives 0, and 4294967295.5 gives
    // 4294967295.
    if (j.is_number_float() && AsReal(j, d) && d > -1.0 && d < UINT_MAX + 1.0)
        return static_cast<unsigned>(d);
    return 0;
}

double Value::asDouble() const {
    double d;
    // Integers are converted too, though beyond 2^53 a double may not hold them exactly.
    return node_ && AsReal(*Node(node_), d) ? d : 0.0;
}

// No conversion from other types: the number 1 reads as false.
bool Value::asBool() const { return isBool() && Node(node_)->get<bool>(); }

std::string Value::asString() const { return isString() ? Node(node_)->get<std::string>() : std::string(); }

CJSonFile::CJSonFile(const Glib::ustring& path, int flags) : path_(path.raw()), flags_(flags), loaded_(false) {}

// Clears the old result first, so a failed load leaves a null root and a message in error_. Values
// taken from an earlier load keep their own share of that document and stay usable.
bool CJSonFile::Load() {
    loaded_ = false;
    root_ = Value();
    error_.clear();
    try {
        // Only a regular file: a pipe in its place would never end.
        bool notRegular = false;
        std::unique_ptr<FILE, int (*)(FILE*)> in(fopenRegular(path_.c_str(), "rb", &notRegular), fclose);
        if (!in) {
            error_ = "cannot open " + path_ + (notRegular ? ": not a regular file" : "");
            return false;
        }
        std::string text;
        char buffer[65536];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, in.get())) > 0)
            text.append(buffer, n);
        // fread returns 0 at the end of the file and on a failure alike; only ferror tells them
        // apart, and a text cut short must not be parsed.
        if (ferror(in.get())) {
            error_ = "cannot read " + path_;
            return false;
        }
        // The last argument turns exceptions off: bad syntax gives a discarded value, tested
        // below.
        auto doc = std::make_shared<Json>(Json::parse(text, nullptr, false));
        if (doc->is_discarded()) {
            error_ = path_ + " is not valid JSON";
            return false;
        }
        const Json* top = doc.get();
        // This shared_ptr points at the top node but shares ownership with doc, so the document
        // lives as long as any Value that holds a copy.
        root_ = Value(std::shared_ptr<const void>(doc, top), top);
        loaded_ = true;
        return true;
    } catch (const std::exception& e) {
        // Out of memory or an I/O failure of the stream: reported, not thrown.
        error_ = path_ + ": " + e.what();
        root_ = Value();
        return false;
    }
}

}  // namespace QRN
