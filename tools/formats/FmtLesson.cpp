/*
 * Turns a LessonFile into JSON text and such text back into a LessonFile. The writer joins strings
 * in a fixed key order. The reader parses with nlohmann::json, then walks the root, its frames and
 * each frame's operations and children, and stops at the first value that breaks a rule. A frame
 * joins the output only once its parts have passed, so after a failure the output holds just the
 * frames before the bad one. Opcode 5 is a special case on both sides: its Oparg is a list of clip
 * names, where other opcodes take an integer.
 */
#include "FmtLesson.h"

#include <nlohmann/json.hpp>

namespace DataGen {

// Bytes other than the quote and the backslash pass through as they are, so UTF-8 text stays
// intact. The three characters a"b become six: the outer quotes, a, a backslash, the inner quote
// and b.
std::string JsonQuoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

namespace {

std::string Pair(int a, int b) { return "[" + std::to_string(a) + ", " + std::to_string(b) + "]"; }

// True for signed and unsigned integers; a number written as 1.0 parses as a float and fails.
bool IsInt(const nlohmann::json& v) { return v.is_number_integer(); }

// Reads a two-item array of integers; false when it is anything else.
bool ReadPair(const nlohmann::json& v, int& a, int& b) {
    // A third item may follow the two, as in a Position of [x, y, z]; it must be an integer as
    // well, and its value is dropped.
    if (!v.is_array() || v.size() < 2 || v.size() > 3)
        return false;
    for (const auto& item : v) {
        if (!IsInt(item))
            return false;
    }
    // Set only after the whole array has passed, so a refused pair leaves the caller's values
    // untouched.
    a = v[0].get<int>();
    b = v[1].get<int>();
    return true;
}

}  // namespace

std::string WriteLessonJson(const LessonFile& lesson) {
    std::string s = "{\n  \"Position\": " + Pair(lesson.originX, lesson.originY) + ",\n  \"Animation\": [\n";
    for (size_t f = 0; f < lesson.frames.size(); ++f) {
        const LessonFrame& frame = lesson.frames[f];
        s += "    {";
        // An empty label is left out, and the reader leaves the label empty when the key is
        // absent, so both directions agree.
        if (!frame.label.empty())
            s += "\"Label\": " + JsonQuoted(frame.label) + ", ";
        s += "\"Duration\": " + std::to_string(frame.duration);
        if (!frame.operations.empty()) {
            s += ",\n     \"Operations\": [";
            for (size_t i = 0; i < frame.operations.size(); ++i) {
                const LessonOperation& op = frame.operations[i];
                s += (i ? ", " : "") + std::string("{\"Opcode\": ") + std::to_string(op.opcode) + ", \"Oparg\": ";
                // Opcode 5 writes only clips and ignores argument; the other opcodes do the
                // reverse.
                if (op.opcode == 5) {
                    s += "[";
                    for (size_t c = 0; c < op.clips.size(); ++c)
                        s += (c ? ", " : "") + JsonQuoted(op.clips[c]);
                    s += "]";
                } else {
                    s += std::to_string(op.argument);
                }
                s += "}";
            }
            s += "]";
        }
        s += ",\n     \"Children\": [";
        for (size_t i = 0; i < frame.children.size(); ++i) {
            const LessonChild& c = frame.children[i];
            s += (i ? ",\n                  " : "") + std::string("{\"ElementType\": ") +
                 std::to_string(c.elementType) + ", \"ID\": " + std::to_string(c.id);
            // A child without a URL goes out with ElementType and ID alone; its Reg, Size and
            // Position are not written and read back as 0.
            if (!c.url.empty()) {
                s += ", \"URL\": " + JsonQuoted(c.url) + ", \"Reg\": " + Pair(c.regX, c.regY) +
                     ", \"Size\": " + Pair(c.width, c.height) + ", \"Position\": " + Pair(c.posX, c.posY);
            }
            s += "}";
        }
        s += "]}";
        // JSON allows no comma after the last item, so the last frame gets only the line break.
        s += f + 1 < lesson.frames.size() ? ",\n" : "\n";
    }
    return s + "  ]\n}\n";
}

std::string ReadLessonJson(const Bytes& text, LessonFile& out) {
    out = LessonFile();
    // The final false turns exceptions off: a syntax error gives a discarded value, which the next
    // test catches.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded())
        return "not valid JSON";
    if (!root.is_object())
        return "the root is not an object";
    // Position may be absent, which leaves the origin at (0, 0). The contains test comes first
    // because operator[] on this non-const root would insert a missing key as null.
    if (root.contains("Position") && !ReadPair(root["Position"], out.originX, out.originY))
        return "the root's Position is not [x, y]";
    if (!root.contains("Animation") || !root["Animation"].is_array())
        return "no Animation array";
    std::vector<std::string> labels;
    for (const nlohmann::json& f : root["Animation"]) {
        // Frames are appended at the end of the loop body, so the count so far is the zero-based
        // index of the frame being read.
        const std::string where = "frame " + std::to_string(out.frames.size()) + ": ";
        LessonFrame frame;
        if (!f.is_object())
            return where + "not an object";
        if (f.contains("Label")) {
            if (!f["Label"].is_string())
                return where + "Label is not a string";
            frame.label = f["Label"].get<std::string>();
            // Labels must be unique across the whole file, not just among neighbouring frames.
            for (const std::string& l : labels) {
                if (l == frame.label)
                    return where + "label \"" + l + "\" used twice";
            }
            labels.push_back(frame.label);
        }
        // Negative and fractional numbers fail the unsigned test. The range is compared in 64 bits
        // before narrowing: 4294967297 would otherwise shrink to 1 in a 32-bit unsigned and pass.
        if (!f.contains("Duration") || !f["Duration"].is_number_unsigned() || f["Duration"].get<uint64_t>() > 65535)
            return where + "Duration is not a 16-bit unsigned integer";
        frame.duration = f["Duration"].get<unsigned>();
        if (f.contains("Operations")) {
            if (!f["Operations"].is_array())
                return where + "Operations is not an array";
            for (const nlohmann::json& o : f["Operations"]) {
                LessonOperation op;
                if (!o.is_object() || !o.contains("Opcode") || !IsInt(o["Opcode"]))
                    return where + "an operation has no integer Opcode";
                op.opcode = o["Opcode"].get<int>();
                // An operation without an Oparg is accepted and keeps an empty clip list and
                // argument 0.
                if (o.contains("Oparg")) {
                    const nlohmann::json& arg = o["Oparg"];
                    if (op.opcode == 5) {
                        if (!arg.is_array() || arg.empty())
                            return where + "a clip list is not a non-empty array";
                        for (const auto& c : arg) {
                            if (!c.is_string())
                                return where + "a clip name is not a string";
                            op.clips.push_back(c.get<std::string>());
                        }
                    } else {
                        if (!IsInt(arg))
                            return where + "an Oparg is not an integer";
                        op.argument = arg.get<int>();
                    }
                }
                frame.operations.push_back(op);
            }
        }
        if (f.contains("Children")) {
            if (!f["Children"].is_array())
                return where + "Children is not an array";
            for (const nlohmann::json& c : f["Children"]) {
                LessonChild child;
                // The contains tests must stay ahead of the lookups, since operator[] on a const
                // object needs the key to exist.
                if (!c.is_object() || !c.contains("ElementType") || !IsInt(c["ElementType"]) || !c.contains("ID") ||
                    !IsInt(c["ID"]))
                    return where + "a child has no integer ElementType and ID";
                child.elementType = c["ElementType"].get<int>();
                child.id = c["ID"].get<int>();
                if (c.contains("URL")) {
                    if (!c["URL"].is_string())
                        return where + "a URL is not a string";
                    child.url = c["URL"].get<std::string>();
                }
                if (c.contains("Reg") && !ReadPair(c["Reg"], child.regX, child.regY))
                    return where + "a Reg is not [x, y]";
                if (c.contains("Size") && !ReadPair(c["Size"], child.width, child.height))
                    return where + "a Size is not [w, h]";
                if (c.contains("Position") && !ReadPair(c["Position"], child.posX, child.posY))
                    return where + "a Position is not [x, y] or [x, y, z]";
                frame.children.push_back(child);
            }
        }
        out.frames.push_back(frame);
    }
    return "";
}

}  // namespace DataGen
