/*
 * Turns the lesson table into the words each geometry lesson shows and speaks, and cuts those
 * words into numbered clips. AllLessons pairs each table row with its line in kLessonDefs and
 * builds a plain and, where the row asks for one, a British Lesson with its picture model.
 * ScriptOf then splits the intro and rule into clips, counts the model's counted groups between
 * them and gives each clip a file name. One serial number runs through all three stages, so the
 * order in which clips are made fixes their names, and ClipsOf returns them in that same order.
 */
#include "LessonScript.h"

#include <cstring>
#include <utility>

#include "LessonDrawings.h"

namespace DataGen {
namespace Lessons {

namespace {

// One line a lesson: its name in the lesson table, the tutorial level it is
// for (0: every level), its words, the UK words where they differ (null: the
// same), and what it shows. Intro and rule are spoken a sentence a clip; a
// "|" marks where a long sentence may break between two phrases. A sentence
// or a phrase may open with "{label,...}": the groups it names, lit while it
// is said. A sentence that names several kinds of part lights one kind a
// phrase.
struct LessonDef {
    // Must equal the row's name exactly. A name may appear on several lines when their levels
    // differ, as "Parallelogram" does for levels 2 and 3.
    const char* name;
    // FindDef takes the first line that fits, so a level 0 line placed above a line of the same
    // name for one level would hide the latter.
    int level;
    // ScriptOf makes no clip of the title, so it takes neither labels nor "|" marks, and British
    // does not respell it.
    const char* title;
    // Its clips come first, so they take the lowest serial numbers, from 00 up.
    const char* intro;
    // Its clips come after the counted parts, so their numbers depend on how many parts the
    // model's counted groups hold.
    const char* rule;
    // Each UK field falls back to the plain one by itself: "Faces" sets just ukRule, so its
    // British version keeps the plain title and intro. Differences of the kind British handles
    // need no UK text here, as the spoken words pass through it later.
    const char* ukTitle;
    const char* ukIntro;
    // A UK rule replaces the plain one whole, so a fact changed in one has to be changed in the
    // other as well. Its labels may differ too, as "{cuboid faces}" does from "{rectangular prism
    // faces}", and the model is told which version it is built for.
    const char* ukRule;
    Model (*model)(bool uk);
};
// clang-format off
const LessonDef kLessonDefs[] = {
    {"Sides_Corners", 0, "Sides and corners", "Let us count together.", "{triangle sides}A triangle has three sides, |{triangle corners}and three corners. {square sides}A square has four sides, |{square corners}and four corners. {pentagon sides}A pentagon has five sides. {kite sides}A kite has four sides. Count the sides of any shape the same way.", nullptr, nullptr, nullptr, SidesCornersModel},
    {"Circle", 0, "Circle", "{circle}This is a circle.", "{curved line}A circle has one curved line. {circle}A circle is round. {circle}A circle has no sides and no corners. {oval}An oval is longer one way, so it is not a circle. {oval}An oval has no straight sides and no corners either.", nullptr, nullptr, nullptr, CircleLesson},
    {"Square", 0, "Square", "{square}This is a square. It is a flat shape.", "{sides}A square has four equal sides, |{corners}and four corners. {corners}All its corners are square corners. {turned square}A turned square is still a square. {cube}A cube is not flat.", nullptr, nullptr, nullptr, SquareModel},
    {"Rectangle", 0, "Rectangle", "{rectangle}This is a rectangle. It is a flat shape.", "{long sides}A rectangle has two long sides, |{short sides}two short sides, |{corners}and four corners. {corners}All its corners are square corners. {box}A box is not flat.", nullptr, nullptr, nullptr, RectangleModel},
    {"Triangle", 0, "Triangle", "{triangle}This is a triangle.", "{sides}A triangle has three sides, |{corners}and three corners. {triangle}Every flat shape with three straight sides is a triangle.", nullptr, nullptr, nullptr, TriangleModel},
    {"Pentagon", 0, "Pentagon", "{pentagon}This is a pentagon.", "{sides}A pentagon has five sides, |{corners}and five corners.", nullptr, nullptr, nullptr, PentagonModel},
    {"Hexagon", 0, "Hexagon", "{hexagon}This is a hexagon.", "{sides}A hexagon has six sides, |{corners}and six corners. {octagon}An octagon has eight sides, |{octagon corners}and eight corners.", nullptr, nullptr, nullptr, HexagonModel},
    {"Parallelogram", 2, "Parallelogram", "{parallelogram}This is a parallelogram.", "{parallel sides}A parallelogram has two pairs of parallel sides. {parallel sides}Parallel sides go the same way and never meet, like train tracks. {rhombus}A rhombus is a parallelogram, |{rhombus sides}with four equal sides. {rectangle}A rectangle is a parallelogram, |{rectangle corners}with square corners. {kite sides}A kite has two pairs of equal sides next to each other. {kite}A kite is not a parallelogram.", nullptr, nullptr, nullptr, ParallelogramModel},
    {"Parallelogram", 3, "Parallelogram", "{parallelogram}This is a parallelogram.", "{parallel sides}A parallelogram has two pairs of parallel sides. {parallel sides}Parallel sides go the same way and never meet, like train tracks. {rhombus}Rhombuses are parallelograms, |{rectangle}rectangles are too, |{square}and so are squares. {kite}A kite is not a parallelogram. {one pair of parallel sides}A shape with only one pair of parallel sides is not a parallelogram either.", nullptr, nullptr, nullptr, ParallelogramsModel},
    {"Polygon", 0, "Polygons", "{polygon}These are polygons.", "{polygon}A polygon is a closed shape with straight sides. {circle}A circle is not a polygon.", nullptr, nullptr, nullptr, PolygonModel},
    {"Quadrilateral", 0, "Quadrilaterals", "{quadrilateral}These are quadrilaterals.", "{quadrilateral}A quadrilateral is a closed shape with four straight sides. {triangle}A triangle has three sides, |{pentagon}a pentagon has five, |{triangle,pentagon}so neither is a quadrilateral.", nullptr, nullptr, nullptr, QuadrilateralModel},
    {"Equ_Triangle", 0, "Equilateral triangle", "{triangle}This is an equilateral triangle.", "{sides}An equilateral triangle has three equal sides. {angles}Its three angles are equal too.", nullptr, nullptr, nullptr, EquilateralModel},
    {"Iso_Triangle", 0, "Isosceles triangle", "{triangle}This is an isosceles triangle.", "{equal sides}An isosceles triangle has two equal sides. {corners}It has three corners.", nullptr, nullptr, nullptr, IsoscelesModel},
    {"Sca_Triangle", 0, "Scalene triangle", "{triangle}This is a scalene triangle.", "{sides}A scalene triangle has three sides of different lengths. {sides}No two of its sides are equal. {right-angled triangle}Beside it is a right-angled triangle. {right angle}Its square corner is called a right angle.", nullptr, nullptr, nullptr, ScaleneModel},
    {"Shape", 0, "Flat and solid shapes", "{flat shapes}Flat shapes are at the top. {solid shapes}Solid shapes are at the bottom.", "{flat shapes}Flat shapes lie flat on the page. {solid shapes}Solid shapes are not flat: you can hold them in your hand.", nullptr, nullptr, nullptr, ShapeModel},
    {"2D_3D", 0, "Flat and solid", "{flat shapes}Here are flat shapes, |{solid shapes}and solid shapes.", "{flat shapes}Flat shapes are two-dimensional. {solid shapes}Solid shapes are three-dimensional.", nullptr, nullptr, nullptr, FlatAndSolidModel},
    // The grade-one facts come first and whole; the prism and pyramid facts
    // the second grade's questions ask follow them.
    {"Faces", 0, "Flat faces", "{cube faces}A cube has six flat faces. {cube net}Its net is the cube opened out flat.", "{cylinder faces}A cylinder has two flat faces, |{cone face}a cone has one, |{sphere}and a sphere has none. {circle,flat triangle}A circle and a triangle are flat, |{cylinder,sphere}a cylinder and a sphere are not. {rectangular prism faces}A rectangular prism has six flat faces. {pyramid faces,prism faces}The pyramid and the prism have five flat faces each. {square base}Their bases are a square, |{triangle base}and a triangle. {circle base}The cylinder's base is a circle. {triangle pyramid faces}A triangle pyramid has four flat faces, |{six-sided end prism faces}a prism with a six-sided end has eight, |{five-sided end prism faces}and a prism with a five-sided end has seven.", nullptr, nullptr, "{cylinder faces}A cylinder has two flat faces, |{cone face}a cone has one, |{sphere}and a sphere has none. {circle,flat triangle}A circle and a triangle are flat, |{cylinder,sphere}a cylinder and a sphere are not. {cuboid faces}A cuboid has six flat faces. {pyramid faces,prism faces}The pyramid and the prism have five flat faces each. {square base}Their bases are a square, |{triangle base}and a triangle. {circle base}The cylinder's base is a circle. {triangle pyramid faces}A triangle pyramid has four flat faces, |{six-sided end prism faces}a prism with a six-sided end has eight, |{five-sided end prism faces}and a prism with a five-sided end has seven.", CubeFacesModel},
    {"Faces_Corners", 0, "Faces, edges, corners", "{triangular prism}Let us count the parts of this triangular prism. {prism net}Beside it is its net, the prism opened out flat.", "{prism faces}This prism has five faces, |{prism edges}nine edges, |{prism corners}and six corners. {prism corners}A prism's corners are also called vertices. {prism end faces}Every prism has two end faces, |{prism side faces}and one more face for each side of an end. {rectangular prism faces}A rectangular prism, or cuboid, has six faces. {pentagonal prism faces}A pentagonal prism has seven faces, |{pentagonal prism vertices}and ten vertices. {hexagonal prism faces}A hexagonal prism has eight faces, |{hexagonal prism edges}and eighteen edges. {cylinder faces}A cylinder has two flat faces.", nullptr, nullptr, nullptr, FacesCornersModel},
    {"Sphere", 1, "Sphere", "{sphere}This is a sphere.", "{curved surface}A sphere has one curved surface. It has no flat faces, no edges and no corners. It can roll in any direction. {cylinder}A cylinder can roll too, but only one way. {circle}A circle is flat, |{sphere}but a sphere is solid.", nullptr, nullptr, nullptr, SphereLesson},
    {"Sphere", 3, "Sphere", "{sphere}This is a sphere.", "{curved surface}A sphere has one curved surface. It has no flat faces, no edges and no vertices. It can roll in any direction. {cylinder}A cylinder can roll too, but only one way. {circle}A circle is flat, |{sphere}but a sphere is solid.", nullptr, nullptr, nullptr, SphereLesson},
    {"Cube", 0, "Cube", "{cube}This is a cube. {net}Beside it is its net, the cube opened out flat.", "{faces}A cube has six faces, |{edges}twelve edges, |{corners}and eight corners. {square face}Each face is a square. {corners}Corners are also called vertices.", nullptr, nullptr, nullptr, CubeModel},
    {"Rec_Prism", 1, "Rectangular prism", "{rectangular prism}This is a rectangular prism. It looks like a shoe box. {net}Beside it is its net, the prism opened out flat.", "{faces}A rectangular prism has six rectangular faces.", "Cuboid", "{cuboid}This is a cuboid. It looks like a shoe box. {net}Beside it is its net, the cuboid opened out flat.", "{faces}A cuboid has six rectangular faces.", CuboidFacesModel},
    {"Rec_Prism", 2, "Rectangular prism", "{rectangular prism}This is a rectangular prism. {net}Beside it is its net, the prism opened out flat.", "{faces}A rectangular prism has six rectangular faces. {rectangle base}Its base is a rectangle. {edges}It has twelve edges, |{corners}and eight corners. {corners}Corners are also called vertices.", "Cuboid", "{cuboid}This is a cuboid. {net}Beside it is its net, the cuboid opened out flat.", "{faces}A cuboid has six rectangular faces. {rectangle base}Its base is a rectangle. {edges}It has twelve edges, |{corners}and eight corners. {corners}Corners are also called vertices.", CuboidAllModel},
    {"Prism", 0, "Triangular prism", "{triangular prism}This is a triangular prism. {net}Beside it is its net, the prism opened out flat.", "{faces}A triangular prism has five faces. {triangles}Two are triangles, |{rectangles}and three are rectangles. {ends}A prism has the same flat shape at both ends. {rectangular prism}A rectangular prism is a prism too, |{rectangular prism edges}with twelve edges, |{rectangular prism vertices}and eight vertices. {pentagonal prism faces}A pentagonal prism has seven faces. {hexagonal prism faces}A hexagonal prism has eight faces.", nullptr, nullptr, "{faces}A triangular prism has five faces. {triangles}Two are triangles, |{rectangles}and three are rectangles. {ends}A prism has the same flat shape at both ends. {cuboid}A cuboid is a prism too, |{cuboid edges}with twelve edges, |{cuboid vertices}and eight vertices. {pentagonal prism faces}A pentagonal prism has seven faces. {hexagonal prism faces}A hexagonal prism has eight faces.", PrismModel},
    {"Cone", 0, "Cone", "{cone}This is a cone.", "{flat circle}A cone has one flat circle, |{curved surface}one curved surface, |{point}and one point. {circle base}The flat circle is its base. {point}The point is called its vertex. {cone}A cone can roll, |{point}but nothing stacks on its point. {cylinder}A cylinder can roll, and it can stack.", nullptr, nullptr, nullptr, ConeLesson},
    {"Pyramid", 2, "Pyramid", "{pyramid}This is a pyramid. {net}Beside it is its net, the pyramid opened out flat.", "{the square base,triangular faces}This pyramid has a square base and four triangular faces: five flat faces in all. {edges}It has eight edges, |{corners}and five corners, called vertices. {triangular pyramid}This is a triangular pyramid, |{triangle base}with a triangle for its base.", "Square-based pyramid", "{pyramid}This is a square-based pyramid. {net}Beside it is its net, the pyramid opened out flat.", nullptr, PyramidBaseModel},
    {"Pyramid", 3, "Pyramid", "{pyramid}This is a pyramid. {net}Beside it is its net, the pyramid opened out flat.", "{faces}It has five faces, |{edges}eight edges, |{corners}and five corners. {triangular pyramid faces}A triangular pyramid has four faces, |{triangular pyramid corners}and four corners. {corners}Corners are also called vertices.", "Square-based pyramid", "{pyramid}This is a square-based pyramid. {net}Beside it is its net, the pyramid opened out flat.", "{faces}It has five faces, |{edges}eight edges, |{corners}and five corners. {triangular pyramid}A tetrahedron is a triangular pyramid, |{triangular pyramid faces}with four faces, |{triangular pyramid corners}and four corners. {corners}Corners are also called vertices.", PyramidModel},
    {"Cylinder", 0, "Cylinder", "{cylinder}This is a cylinder.", "{flat circles}A cylinder has two flat circles, |{curved surface}and one curved surface. {circle base}Its base is a flat circle. It can roll, and it can stack. {cone}Beside it is a cone, |{cone flat circle}with one flat circle, |{cone point}and one point.", nullptr, nullptr, nullptr, CylinderLesson},
};
// clang-format on

// The line for a row of the lesson table, or null.
const LessonDef* FindDef(const tLessonRow& row) {
    // The level is the third character of the row's id, read as one digit: '3' gives 3. The id
    // must therefore have at least three characters.
    const int level = row.id[2] - '0';
    for (const LessonDef& d : kLessonDefs) {
        // Wrapping d.name in a std::string makes this compare the text, whatever kind of string
        // row.name is, and not two addresses.
        if (row.name == std::string(d.name) && (d.level == 0 || d.level == level))
            return &d;
    }
    // AllLessons skips a row that ends up here, so a new row brings no lesson until kLessonDefs
    // has a line for its name and level.
    return nullptr;
}

// Index 0 holds "one", so part i of a group is spoken with kNumbers[i], without adding one.
const char* const kNumbers[] = {"one",  "two", "three",  "four",   "five",     "six",      "seven",   "eight",
                                "nine", "ten", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen"};
// Taken from the array itself, so that a longer list of numbers needs no second change.
const size_t kNumberCount = sizeof(kNumbers) / sizeof(kNumbers[0]);

// British spelling where the two differ.
std::string British(std::string s) {
    // The match is on lower-case text anywhere in a word, so "colored" becomes "coloured" while
    // "Color" stays as it is.
    const std::pair<const char*, const char*> words[] = {{"color", "colour"}, {"center", "centre"}};
    for (const auto& w : words) {
        // The search goes on one character after the last hit. It ends because "colour" does not
        // contain "color", nor "centre" "center"; a new pair whose second word contains its first
        // could match its own result again and again.
        for (size_t at = s.find(w.first); at != std::string::npos; at = s.find(w.first, at + 1))
            s.replace(at, std::strlen(w.first), w.second);
    }
    return s;
}

// Spoken text in clips: one sentence a clip, so that the synthesiser says
// each as one utterance; a "|" inside a long sentence marks the one place
// where it may break, between two phrases, and is not spoken.
std::vector<std::string> Sentences(const std::string& text) {
    // For "A has one, |B has two. C." the result is three clips: "A has one,", "B has two." and
    // "C.".
    std::vector<std::string> out;
    std::string cur;
    // Ends the current clip. It runs at a "|", at the end of a sentence and once after the loop,
    // and does nothing but clear when there are just spaces to store.
    auto flush = [&]() {
        // The texts put a space between the comma and the "|". Dropping it leaves the comma as the
        // phrase's last character, which ScriptOf tests to see that a sentence goes on.
        while (!cur.empty() && cur.back() == ' ')
            cur.pop_back();
        // The space between two sentences lands at the head of the second. It has to go, because
        // Labelled looks for "{" at the very first character.
        size_t start = cur.find_first_not_of(' ');
        // An empty or blank piece gives npos and no clip, so a "|" at the edge of a text or a
        // doubled space uses up no serial number.
        if (start != std::string::npos)
            out.push_back(cur.substr(start));
        cur.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // Tested before the character is added, so the mark never reaches the spoken words.
        if (ch == '|') {
            flush();
            continue;
        }
        cur += ch;
        const bool end = ch == '.' || ch == '?' || ch == '!';
        // A stop counts when a space or the end of the text follows it. A number such as "1.5"
        // therefore stays in one clip, and so do two sentences written without a space between
        // them.
        if (end && (i + 1 == text.size() || text[i + 1] == ' '))
            flush();
    }
    // Keeps a last sentence that has no full stop; after a normal ending the buffer is already
    // empty and nothing is added.
    flush();
    return out;
}

// A sentence's words, and the labels it opens with.
Clip Labelled(const std::string& sentence) {
    // "{circle,flat triangle}A circle" gives the names "circle" and "flat triangle" and the words
    // "A circle". The file name stays empty until ScriptOf numbers the clip.
    Clip c;
    std::string text = sentence;
    // Only a label at the very start is read; braces further on stay in the words.
    if (!text.empty() && text[0] == '{') {
        const size_t end = text.find('}');
        // Without a closing brace the sentence is kept whole, its "{" included, and names no
        // group.
        if (end != std::string::npos) {
            std::string label;
            // The loop includes the closing brace, since that is what stores the last label.
            // Spaces are kept, so "{a, b}" would give " b" with a leading space as its second
            // name.
            for (size_t i = 1; i <= end; ++i) {
                if (text[i] == ',' || text[i] == '}') {
                    c.names.push_back(label);
                    label.clear();
                } else {
                    label += text[i];
                }
            }
            text = text.substr(end + 1);
        }
    }
    c.words = text;
    return c;
}

}  // namespace

// Each Lesson keeps a pointer into gLessonRows and not a copy of the row, so it relies on that
// table staying in place.
std::vector<Lesson> AllLessons() {
    std::vector<Lesson> out;
    for (unsigned i = 0; i < gLessonRowCount; ++i) {
        const tLessonRow& row = gLessonRows[i];
        const LessonDef* d = FindDef(row);
        if (!d)
            continue;  // the checker reports the lesson file as missing
        // The plain version goes first and is made for each row that has a line; the British one
        // follows just when the row has hasUK set.
        for (bool uk : {false, true}) {
            if (uk && !row.hasUK)
                continue;
            // The model is built anew for each version, so that its groups can match the labels of
            // that version's words. The empty braces leave the text to the three lines below.
            Lesson l{&row, uk, {}, d->model(uk)};
            // A null UK field picks the plain text. The test also keeps a null pointer from being
            // assigned to a std::string, which is not allowed.
            l.text.title = uk && d->ukTitle ? d->ukTitle : d->title;
            l.text.intro = uk && d->ukIntro ? d->ukIntro : d->intro;
            l.text.rule = uk && d->ukRule ? d->ukRule : d->rule;
            out.push_back(l);
        }
    }
    return out;
}

// ScriptOf cuts a fixed number of characters off the front of this name to make clip names, and
// the contact sheets use it for both the folder and the JSON file in it.
std::string FolderOf(const Lesson& l) { return LessonFolderName(*l.row, l.uk); }

std::string Spoken(const std::string& text) {
    std::string out;
    // Labels are dropped wherever they stand, not just at the start as in Labelled, and a "{" that
    // is never closed drops the rest of the text.
    bool inLabel = false;
    for (char ch : text) {
        if (ch == '{')
            inLabel = true;
        else if (ch == '}')
            inLabel = false;
        else if (!inLabel)
            out += ch;
    }
    return out;
}

Script ScriptOf(const Lesson& l) {
    Script s;
    // Swaps the folder's long prefix for the short clip prefix:
    // "TUT_GeometryHANDLES_ZADADU_GEO.abc" becomes "TUT_GEO.abc". Only the length of the prefix
    // counts here, not its letters, and a folder name shorter than it makes substr throw.
    const std::string stem = kClipPrefix + FolderOf(l).substr(std::string("TUT_GeometryHANDLES_ZADADU_GEO.").size());
    // Shared by intro, parts and rule. Adding or removing a sentence or a counted part renames
    // each clip after it, so recorded files must be matched up again.
    int serial = 0;
    // Numbers a clip and completes it. Each call uses up one number, so it has to be called once a
    // clip and in spoken order.
    auto clip = [&](Clip c) {
        // Pads to two digits: 0 gives "_00", 9 gives "_09" and 10 gives "_10".
        const std::string num = (serial < 10 ? "_0" : "_") + std::to_string(serial);
        ++serial;
        c.file = stem + num + ".ogg";
        if (l.uk)
            c.words = British(c.words);
        // Only the words were respelled. The names stay as written, because they have to match the
        // labels of the model's groups.
        return c;
    };
    // The second phrase of a broken sentence names what the first did.
    auto sentences = [&](const std::string& text, std::vector<Clip>& out) {
        // Used for the intro and for the rule, each with its own list, so a phrase can take over
        // names from its own text but not from the other one.
        for (const std::string& sentence : Sentences(text)) {
            Clip c = Labelled(sentence);
            // A comma at the end of the last clip means that its sentence goes on. After a full
            // stop nothing is taken over, so "It is a flat shape." names no group. A third
            // unlabelled phrase gets the names too, as the second has them by then.
            if (c.names.empty() && !out.empty() && !out.back().words.empty() && out.back().words.back() == ',')
                c.names = out.back().names;
            out.push_back(clip(c));
        }
    };
    // This call, the loop over the groups and the call for the rule must stay in this order, since
    // it decides the serial numbers.
    sentences(l.text.intro, s.intro);
    // Each counted group is counted from one: its heading, then the numbers.
    for (const Group& g : l.model.groups) {
        // An uncounted group gives no clips of its own; it can still be named by a label in the
        // intro or the rule.
        if (!g.counted)
            continue;
        for (size_t i = 0; i < g.parts.size(); ++i) {
            // A group with one part is spoken by its heading alone, without "one". The remainder
            // keeps the index inside kNumbers however many parts a group has.
            std::string words = g.parts.size() == 1 ? g.heading : std::string(kNumbers[i % kNumberCount]);
            // The heading shares the first number's clip: a group headed "Sides" with three parts
            // gives "Sides, one", "two" and "three".
            if (i == 0 && g.parts.size() > 1)
                words = g.heading + ", " + words;
            // Each of these clips carries the label of the whole group, not of the single part
            // being counted. The empty file name is filled in by clip.
            s.parts.push_back(clip(Clip{"", words, {LabelOf(g)}}));
        }
    }
    sentences(l.text.rule, s.rule);
    return s;
}

// Joins copies in the order ScriptOf numbered them, so the files run from 00 upwards without a
// gap.
std::vector<Clip> ClipsOf(const Script& s) {
    std::vector<Clip> all = s.intro;
    all.insert(all.end(), s.parts.begin(), s.parts.end());
    all.insert(all.end(), s.rule.begin(), s.rule.end());
    return all;
}

}  // namespace Lessons
}  // namespace DataGen
