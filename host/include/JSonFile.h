// The platform's JSON reader: a file is read once into a tree that is then
// walked through Value handles.
//
// Every read is total: a member that is missing, an index past the end or a
// value of the wrong type reads as 0, false, the empty text or a null Value
// (with size 0), never as an error or an out-of-range access. Nothing here
// throws.
#pragma once
#include <glibmm/ustring.h>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "TesselTypes.h"

namespace QRN {

class Value {
public:
    Value();  // null

    bool isNull() const;
    bool isBool() const;
    bool isInt() const;      // an integer that fits in an int
    bool isUInt() const;     // an integer that fits in an unsigned int (so not negative)
    bool isDouble() const;   // a number with a fraction or exponent
    bool isNumeric() const;  // any number
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    // Object members.
    bool isMember(const char* key) const;
    bool isMember(const std::string& key) const { return isMember(key.c_str()); }
    Value operator[](const char* key) const;
    Value operator[](const std::string& key) const { return (*this)[key.c_str()]; }
    std::vector<std::string> getMemberNames() const;

    // Array items; any integer type may index.
    template <typename T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
    Value operator[](T index) const {
        if constexpr (std::is_signed<T>::value) {
            if (index < 0)
                return Value();
        }
        return Item(static_cast<unsigned long long>(index));
    }

    // Items of an array or members of an object; 0 for anything else.
    U32 size() const;
    bool empty() const { return size() == 0; }

    // Numbers out of the type's range read as 0, as do values of other types.
    int asInt() const;
    unsigned asUInt() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;  // the text of a string, else empty

private:
    Value(std::shared_ptr<const void> doc, const void* node) : doc_(std::move(doc)), node_(node) {}
    Value Item(unsigned long long index) const;

    std::shared_ptr<const void> doc_;  // keeps the parsed document alive
    const void* node_;                 // a node of it; null for a null Value
    friend class CJSonFile;
};

class CJSonFile {
public:
    // The flags are kept for the platform's interface; none changes reading.
    explicit CJSonFile(const Glib::ustring& path, int flags = 0);

    // Reads and parses the file. False (and a null root) when it cannot be
    // read or is not valid JSON; GetError() then says why.
    bool Load();
    bool IsLoaded() const { return loaded_; }
    const Value& GetRoot() const { return root_; }
    const std::string& GetError() const { return error_; }

private:
    std::string path_;
    [[maybe_unused]] int flags_;  // the modules are built against this layout
    bool loaded_;
    Value root_;
    std::string error_;
};

}  // namespace QRN
