// What each lesson says and draws, as JSON, for the tests: they hold it
// against the shapes' definitions and the lesson files.
#include "Lessons.h"

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "LessonFrames.h"
#include "LessonPictures.h"
#include "LessonScript.h"
#include "formats/FmtLesson.h"

namespace DataGen {
namespace Lessons {

namespace {

// Gives four decimals a coordinate, so a corner at (1.5, 2) becomes [1.5000, 2.0000]; an empty
// list gives []. snprintf cuts text that would overrun buf.
std::string Points(const std::vector<P>& pts) {
    std::string out = "[";
    char buf[64];
    for (size_t i = 0; i < pts.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%s[%.4f, %.4f]", i ? ", " : "", pts[i].x, pts[i].y);
        out += buf;
    }
    return out + "]";
}

// Puts the separator before each string but the first, so one string has no comma and an empty
// list gives [].
std::string Strings(const std::vector<std::string>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i)
        out += (i ? ", " : "") + JsonQuoted(list[i]);
    return out + "]";
}

}  // namespace

}  // namespace Lessons

// Writes the JSON by hand, one object a lesson. The string that opens a list also closes the one
// before it ("],"), so a block cannot be moved or dropped without mending the brackets on both
// sides.
std::string LessonFacts() {
    using namespace Lessons;
    std::ostringstream out;
    out << "[\n";
    const std::vector<Lesson> lessons = AllLessons();
    for (size_t n = 0; n < lessons.size(); ++n) {
        const Lesson& l = lessons[n];
        // Must live until the lesson's frames are written: the steps planned below hold pointers
        // to the clips inside it.
        const Script s = ScriptOf(l);
        out << " {\"folder\": " << JsonQuoted(FolderOf(l)) << ", \"uk\": " << (l.uk ? "true" : "false")
            << ", \"title\": " << JsonQuoted(l.text.title) << ", \"caption\": " << JsonQuoted(CaptionHint(l))
            << ",\n  \"intro\": " << JsonQuoted(Spoken(l.text.intro))
            << ", \"rule\": " << JsonQuoted(Spoken(l.text.rule)) << ",\n  \"clips\": [";
        // Three calls fill one JSON array. "first" says that nothing stands in the array yet, and
        // only then does a list's opening clip go without a comma.
        auto clips = [&](const std::vector<Clip>& list, const char* section, bool first) {
            for (size_t i = 0; i < list.size(); ++i)
                out << (first && i == 0 ? "" : ",") << "\n   {\"file\": " << JsonQuoted(list[i].file)
                    << ", \"section\": \"" << section << "\", \"words\": " << JsonQuoted(list[i].words) << "}";
        };
        clips(s.intro, "intro", true);
        // With no intro the parts open the array, so their first clip must take no comma. The rule
        // passes false and so counts on a clip before it.
        clips(s.parts, "parts", s.intro.empty());
        clips(s.rule, "rule", false);
        // The counted groups, in the order they are counted.
        out << "],\n  \"runs\": [";
        // A flag, not the group's index, decides the comma: when group 0 is not counted and group
        // 1 is, index 1 would put a comma before the first entry.
        bool firstRun = true;
        for (const Group& g : l.model.groups) {
            if (!g.counted)
                continue;
            out << (firstRun ? "" : ", ") << "{\"heading\": " << JsonQuoted(g.heading)
                << ", \"parts\": " << g.parts.size() << "}";
            firstRun = false;
        }
        // Every picture a frame may light, under the label of its group.
        out << "],\n  \"pictures\": [";
        // Runs on through all groups, counted or not, as the numbering in Plan does. With groups
        // of 4 and 3 parts the second begins at part04.png. Starting again at each group would
        // break the match with the "lit" lists below.
        size_t part = 0;
        for (const Group& g : l.model.groups)
            for (size_t i = 0; i < g.parts.size(); ++i, ++part)
                out << (part ? ", " : "") << "{\"url\": " << JsonQuoted(PartUrl(part))
                    << ", \"label\": " << JsonQuoted(LabelOf(g)) << "}";
        // Each frame of the lesson file in turn: what its sentence names and
        // what it lights.
        out << "],\n  \"frames\": [";
        // The same plan that Frames builds the lesson file from, so the facts follow any change to
        // what is lit or counted.
        const std::vector<Step> steps = Plan(l, s);
        for (size_t i = 0; i < steps.size(); ++i) {
            // The first step has a null clip, so each read through it is guarded; that frame is
            // written with empty words and names.
            const Step& st = steps[i];
            // Part numbers become file names here, so that a test can look them up in "pictures".
            std::vector<std::string> lit;
            for (size_t k : st.lit)
                lit.push_back(PartUrl(k));
            out << (i ? "," : "") << "\n   {\"section\": " << JsonQuoted(st.section)
                << ", \"clip\": " << JsonQuoted(st.clip ? st.clip->file : "")
                << ", \"words\": " << JsonQuoted(st.clip ? st.clip->words : "")
                << ", \"names\": " << Strings(st.clip ? st.clip->names : std::vector<std::string>{})
                << ", \"lit\": " << Strings(lit) << ", \"tally\": " << st.tally
                << ", \"number\": " << (st.number ? "true" : "false") << "}";
        }
        out << "],\n  \"shapes\": [";
        for (size_t i = 0; i < l.model.shapes.size(); ++i)
            out << (i ? "," : "") << "\n   {\"kind\": " << JsonQuoted(l.model.shapes[i].kind)
                << ", \"points\": " << Points(l.model.shapes[i].pts) << "}";
        // Leaves its object open: a solid is closed at once, while a net first adds its scale and
        // faces.
        auto solid = [&](const NetFact& net) {
            out << "{\"solid\": " << JsonQuoted(net.solid) << ", \"w\": " << net.w << ", \"h\": " << net.h
                << ", \"d\": " << net.d;
        };
        // The marks sides carry: ticks on equal sides, arrowheads on
        // parallel ones, each on the side from "from" to "to".
        out << "],\n  \"marks\": [";
        // Only the base is searched, and most of its drawing is passed over, so a flag again
        // decides the comma.
        bool firstMark = true;
        for (const Prim& p : l.model.base) {
            if (p.kind != Prim::Ticks && p.kind != Prim::Arrows)
                continue;
            out << (firstMark ? "" : ",") << "\n   {\"kind\": \"" << (p.kind == Prim::Ticks ? "ticks" : "arrows")
                << "\", \"count\": " << p.count << ", \"side\": " << Points(p.pts) << "}";
            firstMark = false;
        }
        out << "],\n  \"solids\": [";
        for (size_t i = 0; i < l.model.solids.size(); ++i) {
            out << (i ? ", " : "");
            solid(l.model.solids[i]);
            out << "}";
        }
        out << "],\n  \"nets\": [";
        for (size_t i = 0; i < l.model.nets.size(); ++i) {
            const NetFact& net = l.model.nets[i];
            out << (i ? "," : "") << "\n   ";
            solid(net);
            out << ", \"scale\": " << net.scale << ", \"faces\": [";
            for (size_t f = 0; f < net.faces.size(); ++f)
                out << (f ? ", " : "") << Points(net.faces[f]);
            out << "]}";
        }
        // JSON allows no comma after the last item, so the last lesson goes without one.
        out << "]}" << (n + 1 < lessons.size() ? "," : "") << "\n";
    }
    out << "]\n";
    return out.str();
}

}  // namespace DataGen
