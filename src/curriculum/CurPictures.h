// What the frames of the curriculum's picture animation ("cur_shapes.anm")
// show, one record a frame. The data generator draws each frame from its
// record; the tests check questions and answers against them. No engine
// types here: the generator compiles this too.
#pragma once
#include <cstdint>

enum class CurPictureKind : uint8_t {
    FractionShape,  // a shape cut into equal parts, some orange
    Set,            // a set of objects, some orange, in rows
    FlatShape,      // one flat shape
    Solid,          // one solid, drawn in perspective
};

struct CUR_PICTURE {
    uint16_t frame;  // 1, 2, ...
    CurPictureKind kind;
    const char* shape;  // fraction shapes: circle, square, bar, triangle, hexagon, grid;
                        // sets: box, star, ball, fish, shell; else the shape's name
    uint8_t parts;      // fraction shapes: equal parts; sets: objects
    uint8_t orange;     // how many parts or objects are orange
    uint8_t rows;       // sets: the rows the objects stand in
    uint8_t sides;      // flat shapes
    uint8_t corners;    // flat shapes
    uint8_t faces;      // solids: flat faces
    uint8_t edges;      // solids: straight edges
    uint8_t vertices;   // solids
    uint8_t curved;     // 1: round (flat shapes) or with a curved surface (solids)
    uint8_t size;       // 0 medium, 1 small, 2 large or long
    int16_t turn;       // degrees the shape is turned from its usual stance
    const char* label;  // the label questions and answers give the picture
    const char* shows;  // the picture in words
};

extern const CUR_PICTURE g_CurPictures[];
extern const unsigned g_CurPictureCount;

// The record of a frame, or null.
const CUR_PICTURE* CurFindPicture(unsigned frame);
